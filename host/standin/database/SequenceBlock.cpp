/*
 * Draws a run of sequence values in one call and hands them out by adding the sequence's step each
 * time.
 */
#include "SequenceBlock.h"

namespace standin {

SequenceBlock::SequenceBlock(db::Connection &connection, const QString &sequenceName, qint64 count)
{
    if (count <= 0)
        return;
    std::tie(first_, increment_) = connection.reserveSequenceValues(sequenceName, count);
    next_ = first_;
}

qint64 SequenceBlock::next()
{
    const qint64 value = next_;
    next_ += increment_;
    return value;
}

} // namespace standin
