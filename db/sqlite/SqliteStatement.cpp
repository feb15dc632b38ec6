/*
 * Runs one SQLite statement on the connection's main handle and converts values between QVariant
 * and SQLite storage in both directions. The constructor compiles the SQL and maps parameter names
 * to positions; bind fills those positions, step moves to the next row, and the column readers
 * look at the row step last stopped on. The flags started_ and done_ tie these together: bind
 * rewinds a started statement, and a finished one stays finished until reset. The declared column
 * types, gathered once at construction, refine how whole numbers and date text are read back.
 */
#include "SqliteStatement.h"

#include "../DbError.h"
#include "../OracleNumber.h"
#include "FaultPlan.h"
#include "SqliteConnection.h"

#include <sqlite3.h>

namespace db {

FieldType fieldTypeFromDeclaration(const char *declaredType)
{
    // SQLite reports no declared type for a computed column such as count(*); it stays Unknown and
    // is read by storage class alone.
    if (!declaredType)
        return FieldType::Unknown;
    const QByteArray type = QByteArray(declaredType).toUpper();
    if (type.startsWith("DATE") || type.startsWith("TIMESTAMP"))
        return FieldType::DateTime;
    // Matching the prefix accepts a precision and scale, so NUMBER(10,2) and NUMBER(10) both
    // become Float, even though the second holds whole numbers only.
    if (type.startsWith("NUMBER") || type.startsWith("FLOAT") || type.startsWith("REAL") || type.startsWith("DOUBLE")
        || type.startsWith("NUMERIC") || type.startsWith("DECIMAL"))
        return FieldType::Float;
    // INT may stand anywhere in the name, so INTEGER, SMALLINT and BIGINT all match.
    if (type.contains("INT"))
        return FieldType::Integer;
    if (type.startsWith("CLOB") || type.startsWith("LONG") || type == "TEXT")
        return FieldType::Memo;
    if (type.startsWith("BLOB") || type.startsWith("RAW"))
        return FieldType::Blob;
    if (type.contains("CHAR"))
        return FieldType::String;
    return FieldType::Unknown;
}

SqliteStatement::SqliteStatement(SqliteConnection &connection, const QString &sqliteSql)
    : connection_(connection), handle_(connection.handle())
{
    const QByteArray utf8 = sqliteSql.toUtf8();
    if (sqlite3_prepare_v2(handle_, utf8.constData(), int(utf8.size()), &statement_, nullptr) != SQLITE_OK)
        throwSqliteError(handle_);
    // SQLite reports success with a null statement for text made only of blanks or comments, so
    // the result code above does not catch that case.
    if (!statement_)
        throw DbError(QStringLiteral("Empty SQL statement"));
    const int parameterCount = sqlite3_bind_parameter_count(statement_);
    for (int index = 1; index <= parameterCount; ++index) {
        const char *raw = sqlite3_bind_parameter_name(statement_, index);
        if (!raw)
            throw DbError(QStringLiteral("Unnamed parameter '?' is not supported"));
        // The name SQLite returns includes its prefix character, as in ":id"; raw + 1 skips it.
        const QString name = QString::fromUtf8(raw + 1);
        const QString key = name.toLower();
        // SQLite tells :Id and :ID apart and numbers them 1 and 2. Here both fall under the key
        // "id" with positions [1, 2], so one bind fills both, while names_ keeps only the first
        // spelling, "Id".
        if (!indexesByName_.contains(key))
            names_ << name;
        indexesByName_[key].append(index);
    }
    const int columns = sqlite3_column_count(statement_);
    declaredTypes_.reserve(columns);
    for (int column = 0; column < columns; ++column)
        declaredTypes_.append(fieldTypeFromDeclaration(sqlite3_column_decltype(statement_, column)));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

// Returns SQLite's result code instead of throwing, so that bind can name the parameter in the
// error.
static int bindOne(sqlite3_stmt *statement, int index, const QVariant &value)
{
    const BoundKind kind = boundKindOf(value);
    switch (kind) {
    case BoundKind::Null:
        return sqlite3_bind_null(statement, index);
    case BoundKind::Real:
        return sqlite3_bind_double(statement, index, toOracleNumber(value.toDouble()));
    case BoundKind::Integer:
        return sqlite3_bind_int64(statement, index, value.toLongLong());
    case BoundKind::Bytes: {
        const QByteArray bytes = value.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local buffer is gone
        // once this function returns, well before the statement runs.
        return sqlite3_bind_blob(statement, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case BoundKind::DateTime:
    case BoundKind::Text:
        break;
    }
    // Dates have no storage class of their own in SQLite, so they are bound as text in the stored
    // form that columnValue decodes again.
    const QByteArray text = (kind == BoundKind::DateTime ? storedDateTimeOf(value) : value.toString()).toUtf8();
    return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(const QString &name, const QVariant &value)
{
    const QString key = parameterKey(name);
    const auto found = indexesByName_.constFind(key);
    // A name that the statement does not use is ignored, not reported as an error.
    if (found == indexesByName_.constEnd())
        return;
    // SQLite refuses new bindings on a statement that has been stepped and not reset. The reset
    // keeps the other bindings, so a rerun only needs the values that change.
    if (started_)
        reset();
    for (int index : *found)
        if (bindOne(statement_, index, value) != SQLITE_OK)
            throwSqliteError(handle_, QStringLiteral("Binding :%1").arg(name));
}

bool SqliteStatement::step()
{
    // Without this guard a further sqlite3_step would start the finished statement over, and an
    // INSERT would run twice.
    if (done_)
        return false;
    // The fault plan is told once per run, before the first step, and not again for each row.
    if (!started_)
        if (FaultPlan *faults = connection_.faultPlan())
            faults->beforeStatement(QString::fromUtf8(sqlite3_sql(statement_)));
    // sqlite3_changes keeps the count of the last data change on the handle. After an UPDATE of 5
    // rows, a SELECT would still see 5; comparing the running total before and after the step
    // shows that nothing changed, and rowsAffected_ becomes 0.
    const int changesBefore = sqlite3_total_changes(handle_);
    const int result = sqlite3_step(statement_);
    started_ = true;
    if (result == SQLITE_ROW)
        return true;
    // Set before the error test, so a failed statement also counts as finished and returns false
    // until it is reset or bound again.
    done_ = true;
    if (result != SQLITE_DONE)
        throwSqliteError(handle_);
    rowsAffected_ = sqlite3_total_changes(handle_) != changesBefore ? sqlite3_changes(handle_) : 0;
    return false;
}

int SqliteStatement::columnCount() const { return int(declaredTypes_.size()); }

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(statement_, column));
}

FieldType SqliteStatement::declaredType(int column) const { return declaredTypes_.value(column); }

QVariant SqliteStatement::value(int column) const { return columnValue(column, true); }

QVariant SqliteStatement::storedValue(int column) const { return columnValue(column, false); }

// Goes by the storage class of the value in the current row, because SQLite lets rows of one
// column differ in class. value and storedValue share this code and differ only in whether text of
// a DateTime column is decoded.
QVariant SqliteStatement::columnValue(int column, bool decodeDates) const
{
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        // SQLite may store 5.0 in a NUMBER column as the integer 5; returning a double keeps the
        // column's values in one type.
        if (declaredTypes_[column] == FieldType::Float)
            return double(sqlite3_column_int64(statement_, column));
        return qlonglong(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT:
        return toOracleNumber(sqlite3_column_double(statement_, column));
    case SQLITE_BLOB: {
        const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement_, column));
        return QByteArray(bytes, sqlite3_column_bytes(statement_, column));
    }
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement_, column));
        const int size = sqlite3_column_bytes(statement_, column);
        // Empty text reads as NULL, following Oracle, where the empty string is NULL.
        if (size == 0)
            return {};
        const QString string = QString::fromUtf8(text, size);
        if (decodeDates && declaredTypes_[column] == FieldType::DateTime)
            return fromStoredDateTime(string);
        return string;
    }
    }
}

// Follows the same storage classes as columnValue but writes straight into the cells without a
// QVariant per value. Dates stay in their stored text, as with storedValue.
void SqliteStatement::appendStoredRow(FetchedCells &cells) const
{
    const int row = cells.appendRow();
    for (int column = 0; column < declaredTypes_.size(); ++column) {
        switch (sqlite3_column_type(statement_, column)) {
        case SQLITE_NULL:
            // Nothing is written for NULL; the cell stays as appendRow made it.
            break;
        case SQLITE_INTEGER:
            if (declaredTypes_[column] == FieldType::Float)
                cells.setFloat(row, column, double(sqlite3_column_int64(statement_, column)));
            else
                cells.setInteger(row, column, sqlite3_column_int64(statement_, column));
            break;
        case SQLITE_FLOAT:
            cells.setFloat(row, column, toOracleNumber(sqlite3_column_double(statement_, column)));
            break;
        case SQLITE_BLOB: {
            const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement_, column));
            cells.setBlob(row, column, bytes, sqlite3_column_bytes(statement_, column));
            break;
        }
        default: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement_, column));
            cells.setText(row, column, text, sqlite3_column_bytes(statement_, column));
        }
        }
    }
}

void SqliteStatement::reset()
{
    // The result is not checked because sqlite3_reset only repeats the error of the last step,
    // which step has already thrown.
    sqlite3_reset(statement_);
    done_ = false;
    started_ = false;
}

} // namespace db
