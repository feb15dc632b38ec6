#pragma once

#include "../Connection.h"
#include "../QueryFetchedCells.h"

#include <QVector>

struct pg_result;

namespace db {

class PostgresConnection;

// A statement of translated SQL run on the server with its parameters ($1, $2 ... in place of the named
// ones), speaking the runtime's value conventions: NULL for empty text, dates as "yyyy-MM-dd HH:mm:ss".
// The whole result is read when the statement runs (also when its columns are asked for first); step()
// then walks it. A statement read in one pass gets its rows one at a time instead (libpq's single-row mode),
// so that a long result is never held twice.
class PostgresStatement : public Statement, public CellSource {
public:
    PostgresStatement(PostgresConnection &connection, const QString &postgresSql);
    ~PostgresStatement() override;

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
    void readInOnePass() override { onePass_ = true; }

    // The statement with $1, $2 ... for its parameters, and the values bound to them in that order.
    const QByteArray &numberedSql() const { return sql_; }
    const QVector<QVariant> &boundValues() const { return values_; }

private:
    void run();
    // The next row of a result read in one pass; false at its end.
    bool receiveRow();
    // Reads and drops what the server still sends for this statement.
    void finishStream();
    pg_result *send(bool untypedAsText);
    void describe();
    QVariant columnValue(int column, bool decodeDates) const;

    PostgresConnection &connection_;
    QByteArray sql_;
    QStringList names_;
    QHash<QString, int> positionByName_;
    QVector<QVariant> values_;
    // Names of the statement as written, by the name the server gives them (quoted ones as they are,
    // others in lower case).
    QHash<QString, QString> writtenNames_;
    pg_result *result_ = nullptr;
    QVector<FieldType> types_;
    QVector<unsigned int> typeOids_;
    QStringList columnNames_;
    int row_ = -1;
    int rows_ = 0;
    bool started_ = false;
    bool onePass_ = false;
    // Rows of a one-pass result are still coming.
    bool streaming_ = false;
    // The statement runs inside a transaction, under a savepoint.
    bool guarded_ = false;
    qint64 rowsAffected_ = 0;
};

} // namespace db
