#pragma once

#include "BlockTree.h"

#include <QHash>
#include <QVariant>
#include <QVector>

namespace db::block {

// A fetched row of a FOR loop, by lower-case column name.
using Row = QHash<QString, QVariant>;

// The values a running block reads: its bind parameters, variables, current loop records and the row count
// of its last DML statement.
class BlockEnvironment {
public:
    void bind(const QString &name, const QVariant &value);
    // Clears what a previous run left; the bindings stay.
    void start(int variableCount, int recordCount);

    QVariant value(const Reference &reference) const;

    void setVariable(int slot, const QVariant &value) { variables_[slot] = value; }
    void setRecord(int slot, Row row) { records_[slot] = std::move(row); }
    void setRowCount(qint64 rows) { rowCount_ = rows; }
    // SQL%ROWCOUNT; NULL before the first DML statement.
    const QVariant &rowCount() const { return rowCount_; }

private:
    QHash<QString, QVariant> bindings_;
    QVector<QVariant> variables_;
    QVector<Row> records_;
    QVariant rowCount_;
};

} // namespace db::block
