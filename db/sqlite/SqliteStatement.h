/*
 * Declares a prepared statement that holds one sqlite3_stmt and offers it through two interfaces,
 * Statement and CellSource. Parameter names and the affected row count are answered from members,
 * without asking SQLite.
 */
#pragma once

#include "../Connection.h"
#include "../QueryFetchedCells.h"

#include <QVector>

// Only pointers to these types are held, so incomplete declarations suffice and sqlite3.h stays
// out of every file including this one.
struct sqlite3;
struct sqlite3_stmt;

namespace db {

class SqliteConnection;

// A prepared SQLite statement speaking the runtime's value conventions.
class SqliteStatement : public Statement, public CellSource {
public:
    SqliteStatement(SqliteConnection &connection, const QString &sqliteSql);
    ~SqliteStatement() override;

    const QStringList &parameterNames() const override { return names_; }
    void bind(const QString &name, const QVariant &value) override;
    bool step() override;
    int columnCount() const override;
    QString columnName(int column) const override;
    FieldType declaredType(int column) const override;
    QVariant value(int column) const override;
    QVariant storedValue(int column) const override;
    void appendStoredRow(FetchedCells &cells) const override;
    qint64 rowsAffected() const override { return rowsAffected_; }
    void reset() override;

private:
    QVariant columnValue(int column, bool decodeDates) const;

    // Held by reference, so the connection must outlive the statement.
    SqliteConnection &connection_;
    sqlite3 *handle_;
    sqlite3_stmt *statement_ = nullptr;
    QStringList names_;
    // A list per name, so one parameter name can stand for several positions.
    QHash<QString, QVector<int>> indexesByName_;
    QVector<FieldType> declaredTypes_;
    bool done_ = false;
    bool started_ = false;
    qint64 rowsAffected_ = 0;
};

// Maps a declared column type ("NUMBER(10)", "VARCHAR2(60)", "DATE", "CLOB") to a field type.
FieldType fieldTypeFromDeclaration(const char *declaredType);

} // namespace db
