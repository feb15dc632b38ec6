#pragma once

#include "db/Connection.h"

namespace standin::demo {

// Inserts rows into one table through a single prepared statement, reused for every row.
class DemoTableWriter {
public:
    DemoTableWriter(db::Connection &connection, const QString &table, const QStringList &columns);

    // One value per column, in the order the columns were given.
    void insert(const QVariantList &values);

private:
    std::unique_ptr<db::Statement> statement_;
    QStringList parameters_;
};

} // namespace standin::demo
