#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>

namespace db {

class Connection;

enum class UpdateKind { Modify, Insert, Delete };

// One record as the update statements see it: ":FIELD" takes the current value, ":OLD_FIELD" the value the
// record had when it was read from the database.
struct RecordValues {
    const QHash<QString, int> &indexByName; // lower-case field name to position
    const QVector<QVariant> &current;
    const QVector<QVariant> &original;
};

// The statements that write a query's changed records back: one each for modified, inserted and deleted
// records, each kept as lines of Oracle SQL.
class UpdateSql {
public:
    QStringList &sql(UpdateKind kind) { return statements_[size_t(kind)]; }
    const QStringList &sql(UpdateKind kind) const { return statements_[size_t(kind)]; }
    QStringList &modifySql() { return sql(UpdateKind::Modify); }
    QStringList &insertSql() { return sql(UpdateKind::Insert); }
    QStringList &deleteSql() { return sql(UpdateKind::Delete); }

    // Runs the statement of the kind for one record; throws DbError "Update failed" unless exactly one
    // row was affected.
    void apply(UpdateKind kind, Connection &connection, const RecordValues &record) const;

private:
    std::array<QStringList, 3> statements_;
};

} // namespace db
