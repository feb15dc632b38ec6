/*
 * Builds one INSERT for a table and its columns when constructed, then runs it again for each row
 * with that row's values.
 */
#include "DemoTableWriter.h"

#include "db/DbError.h"

namespace standin::demo {

DemoTableWriter::DemoTableWriter(db::Connection &connection, const QString &table, const QStringList &columns)
{
    for (int index = 0; index < columns.size(); ++index)
        parameters_ << QStringLiteral("v%1").arg(index);
    // Columns A and B of table T give INSERT INTO "T" (A, B) VALUES (:v0, :v1).
    const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (:%3)")
                            .arg(table, columns.join(QStringLiteral(", ")), parameters_.join(QStringLiteral(", :")));
    statement_ = connection.prepareNative(sql);
}

void DemoTableWriter::insert(const QVariantList &values)
{
    if (values.size() != parameters_.size())
        throw db::DbError(QStringLiteral("Demo row with %1 values for %2 columns").arg(values.size()).arg(parameters_.size()));
    // From the second row on the statement has already been stepped, so it is reset before taking
    // new values.
    statement_->reset();
    for (int index = 0; index < values.size(); ++index)
        statement_->bind(parameters_[index], values[index]);
    statement_->step();
}

} // namespace standin::demo
