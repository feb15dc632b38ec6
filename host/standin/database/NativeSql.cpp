/*
 * Runs native SQL with named parameters and converts the loosely typed arguments of host routines.
 * The query helpers build their statement through prepared(), which binds the whole map, and
 * differ in how far they step and how they read the columns. The argument helpers go through
 * argument(), so a missing position and an explicit NULL are handled alike.
 */
#include "NativeSql.h"

#include "db/DbError.h"
#include "db/Types.h"

namespace standin {

namespace {

std::unique_ptr<db::Statement> prepared(db::Connection &connection, const QString &sql,
                                        const QVariantMap &parameters)
{
    auto statement = connection.prepareNative(sql);
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        statement->bind(it.key(), it.value());
    return statement;
}

} // namespace

qint64 execute(db::Connection &connection, const QString &sql, const QVariantMap &parameters)
{
    // Stepping to the end comes before rowsAffected(), so the count is read once the statement has
    // finished.
    auto statement = prepared(connection, sql, parameters);
    while (statement->step()) {
    }
    return statement->rowsAffected();
}

QVariant scalar(db::Connection &connection, const QString &sql, const QVariantMap &parameters)
{
    auto statement = prepared(connection, sql, parameters);
    // No row and a NULL in the first column both look null to the caller.
    return statement->step() ? statement->storedValue(0) : QVariant();
}

QList<QVariantList> rows(db::Connection &connection, const QString &sql, const QVariantMap &parameters)
{
    // The temporary statement lives until the full expression ends, so it is still valid while
    // allRows reads it.
    return db::allRows(*prepared(connection, sql, parameters), &db::Statement::storedValue);
}

QString joined(db::Connection &connection, const QString &sql, const QString &separator, const QVariantMap &parameters)
{
    QStringList values;
    // A NULL becomes empty text but keeps its place: A, NULL, B gives "A,,B".
    for (const QVariantList &row : rows(connection, sql, parameters))
        values << row.value(0).toString();
    return values.join(separator);
}

QList<qint64> ids(db::Connection &connection, const QString &sql, const QVariantMap &parameters)
{
    auto statement = prepared(connection, sql, parameters);
    QList<qint64> result;
    while (statement->step())
        result << statement->value(0).toLongLong();
    return result;
}

QString now() { return db::toStoredDateTime(QDateTime::currentDateTime()); }

QVariant argument(const QVariantList &arguments, int index)
{
    // Only the upper bound is checked; the index must not be negative.
    return index < arguments.size() ? arguments.at(index) : QVariant();
}

double numberArgument(const QVariantList &arguments, int index, double fallback)
{
    const QVariant value = argument(arguments, index);
    if (db::isNull(value))
        return fallback;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : fallback;
}

qint64 requiredId(const QVariantList &arguments, int index, const QString &name)
{
    const QVariant value = argument(arguments, index);
    bool ok = false;
    const double number = db::isNull(value) ? 0 : value.toDouble(&ok);
    if (!ok)
        throw db::DbError(QStringLiteral("ORA-20000: Parâmetro %1 não informado.").arg(name.toUpper()));
    return qint64(number);
}

QString dateArgument(const QVariantList &arguments, int index)
{
    const QVariant value = argument(arguments, index);
    if (db::isNull(value))
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return db::toStoredDateTime(value.toDateTime());
    // A date without a time becomes the start of its day, such as 2024-03-05 00:00:00.
    if (value.typeId() == QMetaType::QDate)
        return db::toStoredDateTime(value.toDate().startOfDay());
    // Other types pass through as text, with no check that they hold a date.
    return value.toString();
}

} // namespace standin
