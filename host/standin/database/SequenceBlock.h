#pragma once

#include "db/Connection.h"

namespace standin {

// Consecutive values of one sequence drawn in a single step, for host objects that insert many rows.
// Like every sequence value they are never given back, even when the caller's transaction rolls back.
class SequenceBlock {
public:
    SequenceBlock(db::Connection &connection, const QString &sequenceName, qint64 count);
    // The next value of the block; the block must not be used beyond the count it was drawn for.
    qint64 next();
    // First value and step, for set-based inserts that number their rows themselves.
    qint64 first() const { return first_; }
    qint64 increment() const { return increment_; }

private:
    qint64 first_ = 0;
    qint64 next_ = 0;
    qint64 increment_ = 1;
};

} // namespace standin
