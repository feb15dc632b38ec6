#pragma once

#include "../Connection.h"
#include "BlockEnvironment.h"

#include <memory>
#include <unordered_map>

namespace db::block {

// Runs the SQL fragments of a block on the connection with the environment's current values. Each
// fragment is prepared once and reused while the block lives (loop bodies run it for every row).
class FragmentRunner {
public:
    FragmentRunner(Connection &connection, const BlockEnvironment &environment);

    // Runs a DML statement; returns the rows it changed.
    qint64 execute(const SqlFragment &statement);
    // Every row of a query, read before the caller acts on any of them.
    QVector<Row> fetchAll(const SqlFragment &query);
    QVariantList values(const ValueList &values);
    bool holds(const SqlFragment &condition);

private:
    // The fragment's statement, reset and bound to the current values.
    Statement &ready(const SqlFragment &fragment);
    // The single row of an expression SELECT.
    QVariantList singleRow(const SqlFragment &select);

    Connection &connection_;
    const BlockEnvironment &environment_;
    std::unordered_map<const SqlFragment *, std::unique_ptr<Statement>> statements_;
};

} // namespace db::block
