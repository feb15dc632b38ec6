/*
 * Writes one changed record back with the statement of the given kind. The lines are joined and
 * prepared, each parameter is filled from the record by its name, and the statement is run to its
 * end before the affected rows are counted.
 */
#include "UpdateSql.h"

#include "Connection.h"
#include "DbError.h"

namespace db {

namespace {

QString kindName(UpdateKind kind)
{
    switch (kind) {
    case UpdateKind::Modify: return QStringLiteral("modify");
    case UpdateKind::Insert: return QStringLiteral("insert");
    case UpdateKind::Delete: break;
    }
    return QStringLiteral("delete");
}

QVariant parameterValue(const QString &parameter, const RecordValues &record)
{
    static const QLatin1String oldPrefix("old_");
    const QString name = parameter.toLower();
    // :OLD_NAME gives the field name "name" and reads the original values; :NAME reads the current
    // ones.
    const bool old = name.startsWith(oldPrefix);
    const QString fieldName = old ? name.mid(oldPrefix.size()) : name;
    const auto found = record.indexByName.constFind(fieldName);
    if (found == record.indexByName.constEnd())
        throw DbError(QStringLiteral("Field '%1' not found").arg(fieldName.toUpper()));
    return (old ? record.original : record.current).value(*found);
}

} // namespace

void UpdateSql::apply(UpdateKind kind, Connection &connection, const RecordValues &record) const
{
    const QStringList &lines = sql(kind);
    // Joined and trimmed, so lines holding nothing but blanks count as a missing statement.
    if (lines.join(QString()).trimmed().isEmpty())
        throw DbError(QStringLiteral("The update object has no %1 statement").arg(kindName(kind)));
    auto statement = connection.prepare(lines.join(QLatin1Char('\n')));
    for (const QString &parameter : statement->parameterNames())
        statement->bind(parameter, parameterValue(parameter, record));
    while (statement->step()) {
    }
    // Zero means that no row matched, more than one that the condition was too wide. The throw
    // does not undo rows already written; that is left to the caller.
    if (statement->rowsAffected() != 1)
        throw DbError(QStringLiteral("Update failed"));
}

} // namespace db
