/*
 * Reduces each user table of the main database to a SHA-1 digest and a row count, and compares two
 * such states by table name. Reading lists the tables, then serialises, sorts and hashes their
 * rows. Both comparisons share one helper and differ only in whether they look at the digest or
 * the count.
 */
#include "DatabaseState.h"

#include <QCryptographicHash>
#include <algorithm>

namespace reliability {

namespace {

QStringList tableNames(db::SqliteConnection &connection)
{
    // The underscore is escaped because LIKE would otherwise match any character there; the filter
    // leaves out SQLite's own tables, such as sqlite_sequence.
    auto statement = connection.prepareNative(QStringLiteral(
        "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
    QStringList names;
    while (statement->step())
        names << statement->value(0).toString();
    return names;
}

struct TableRows {
    QByteArray digest;
    qsizetype count;
};

TableRows rowsOf(db::SqliteConnection &connection, const QString &table)
{
    auto statement = connection.prepareNative(QStringLiteral("SELECT * FROM main.\"%1\"").arg(table));
    QList<QByteArray> rows;
    while (statement->step()) {
        QByteArray row;
        for (int column = 0; column < statement->columnCount(); ++column) {
            const QVariant value = statement->storedValue(column);
            // NULL becomes byte 01 so that it differs from an empty string, and 1F ends each
            // column: (NULL, 'a') gives 01 1F 61 1F.
            row += value.isNull() ? QByteArray("\x01") : value.toString().toUtf8();
            row += '\x1f';
        }
        rows << row;
    }
    // A SELECT without ORDER BY promises no order, so sorting keeps the digest independent of it;
    // duplicate rows are kept and counted.
    std::sort(rows.begin(), rows.end());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QByteArray &row : rows)
        hash.addData(row + '\x1e');
    return {hash.result(), rows.size()};
}

} // namespace

DatabaseState DatabaseState::read(db::SqliteConnection &connection)
{
    DatabaseState state;
    for (const QString &table : tableNames(connection)) {
        const TableRows rows = rowsOf(connection, table);
        state.tables_.insert(table, {rows.digest, rows.count});
    }
    return state;
}

namespace {

template<typename Value>
QStringList tablesWhere(const QMap<QString, Value> &one, const QMap<QString, Value> &other, auto differ)
{
    QStringList names;
    // A table missing from either state is listed without calling differ.
    for (auto table = one.cbegin(); table != one.cend(); ++table)
        if (!other.contains(table.key()) || differ(table.value(), other.value(table.key())))
            names << table.key();
    for (auto table = other.cbegin(); table != other.cend(); ++table)
        if (!one.contains(table.key()))
            names << table.key();
    return names;
}

} // namespace

QStringList DatabaseState::tablesChangedSince(const DatabaseState &earlier) const
{
    return tablesWhere(tables_, earlier.tables_, [](const Table &a, const Table &b) { return a.digest != b.digest; });
}

QStringList DatabaseState::tablesCountedDifferentlyFrom(const DatabaseState &other) const
{
    return tablesWhere(tables_, other.tables_, [](const Table &a, const Table &b) { return a.rows != b.rows; });
}

} // namespace reliability
