#pragma once

#include "db/Connection.h"

#include <functional>

namespace standin {

// Inserts rows into one table, many rows per statement: a server answers each statement over the network,
// and the embedded store parses one statement for a whole batch. Host objects that post many rows and the
// demo generator use it.
class RowBatchWriter {
public:
    RowBatchWriter(db::Connection &connection, QString table, const QStringList &columns);

    // One value per column, in the order the columns were given. Kept until the batch is full; then
    // `batchFull` runs, which must flush this writer (and the writers of the tables it refers to first).
    void insert(const QVariantList &values);
    // Writes the rows kept so far.
    void flush();

    std::function<void()> batchFull;

private:
    std::unique_ptr<db::Statement> statementFor(int rows);

    db::Connection &connection_;
    QString table_;
    QStringList columns_;
    int batchRows_;
    std::unique_ptr<db::Statement> fullBatch_;
    QList<QVariantList> pending_;
};

} // namespace standin
