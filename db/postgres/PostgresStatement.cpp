/*
 * Turns translated SQL into a libpq command and hands its rows out one at a time. The constructor
 * rewrites named parameters as $1, $2 and so on, binding fills the values, and the first step, or
 * the first question about columns, sends the statement. A single command runs under a savepoint
 * when a transaction is open, so its failure can be undone alone. The current result and a row
 * index are shared by the stepping and reading methods; a one-pass read replaces that result with
 * each row, and the connection takes no other command until the stream has been drained.
 */
#include "PostgresStatement.h"

#include "../DbError.h"
#include "../dialect/SqlTokenizer.h"
#include "PostgresConnection.h"
#include "PostgresParameters.h"

#include <cstdlib>
#include <libpq-fe.h>

namespace db {

namespace {

// Type identifiers of the server's catalogue (pg_type.oid), fixed for the built-in types.
enum Oid : unsigned int {
    kBool = 16,
    kBytea = 17,
    kChar = 18,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kNumeric = 1700,
};

// A bool counts as Integer because columnValue turns it into 1 or 0. An oid without a case of its
// own falls to Unknown, whose values are read as plain text.
FieldType fieldTypeOf(unsigned int oid, bool tableColumn)
{
    switch (oid) {
    case kBool:
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
        return FieldType::Integer;
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return FieldType::Float;
    case kDate:
    case kTimestamp:
    case kTimestampTz:
        return FieldType::DateTime;
    case kBytea:
        return FieldType::Blob;
    case kText:
        // A text column is a CLOB; text computed by an expression tells its type by its values.
        return tableColumn ? FieldType::Memo : FieldType::Unknown;
    case kChar:
    case kName:
    case kBpchar:
    case kVarchar:
        return FieldType::String;
    default:
        return FieldType::Unknown;
    }
}

} // namespace

// Two uses of one parameter share a number whatever their case: "a = :Id OR b = :ID" becomes "a =
// $1 OR b = $1", and names_ keeps only "Id", the first spelling.
PostgresStatement::PostgresStatement(PostgresConnection &connection, const QString &postgresSql)
    : connection_(connection)
{
    QString numbered;
    for (const dialect::Token &token : dialect::tokenize(postgresSql)) {
        // A doubled quote inside a quoted name stands for one quote. A quoted name replaces an
        // entry already under its key, while among unquoted spellings the first one stays.
        if (token.is(dialect::TokenKind::QuotedIdentifier)) {
            const QString name = token.text.mid(1, token.text.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
            writtenNames_.insert(name, name);
        } else if (token.is(dialect::TokenKind::Identifier) && !writtenNames_.contains(token.text.toLower())) {
            writtenNames_.insert(token.text.toLower(), token.text);
        }
        if (!token.is(dialect::TokenKind::Parameter)) {
            numbered += token.text;
            continue;
        }
        const QString name = token.text.mid(1);
        const QString key = name.toLower();
        if (!positionByName_.contains(key)) {
            positionByName_.insert(key, int(names_.size()));
            names_ << name;
        }
        // Positions count from 0 in names_ and values_, but the server's placeholders count from
        // 1.
        numbered += QLatin1Char('$') + QString::number(positionByName_.value(key) + 1);
    }
    if (numbered.trimmed().isEmpty())
        throw DbError(QStringLiteral("Empty SQL statement"));
    sql_ = numbered.toUtf8();
    values_.resize(names_.size());
}

// Rows still on their way must be read off first, since the connection outlives this statement and
// libpq refuses a new command until they are.
PostgresStatement::~PostgresStatement()
{
    if (streaming_)
        finishStream();
    PQclear(result_);
}

// A name the statement does not use is ignored. Binding after a run drops the old result, so the
// next step runs the statement again; the other parameters keep their values.
void PostgresStatement::bind(const QString &name, const QVariant &value)
{
    const QString key = parameterKey(name);
    const auto found = positionByName_.constFind(key);
    if (found == positionByName_.constEnd())
        return;
    if (started_)
        reset();
    values_[*found] = value;
}

// Returns the first result, which the caller must clear. The last argument, 0, asks for text
// results, which columnValue relies on when it parses.
pg_result *PostgresStatement::send(bool untypedAsText)
{
    const postgres::ParameterValues parameters(values_, untypedAsText);
    if (!onePass_)
        return PQexecParams(connection_.handle(), sql_.constData(), parameters.count(), parameters.types().data(),
                            parameters.texts(), parameters.lengths(), parameters.formats(), 0);
    // When nothing could be sent, PQgetResult may give null; PQresultStatus reads null as a fatal
    // error, so run() takes its failure path.
    if (!PQsendQueryParams(connection_.handle(), sql_.constData(), parameters.count(), parameters.types().data(),
                           parameters.texts(), parameters.lengths(), parameters.formats(), 0))
        return PQgetResult(connection_.handle());
    // Single-row mode can only be chosen here, after sending and before the first PQgetResult.
    PQsetSingleRowMode(connection_.handle());
    streaming_ = true;
    pg_result *first = PQgetResult(connection_.handle());
    // An empty result, a command without rows or an error has no rows to follow, so the connection
    // is drained at once. In the error case run() needs it free for its rollback to the savepoint.
    if (PQresultStatus(first) != PGRES_SINGLE_TUPLE)
        finishStream();
    return first;
}

// PQgetResult has to return null before libpq accepts another command on the connection.
void PostgresStatement::finishStream()
{
    while (pg_result *rest = PQgetResult(connection_.handle()))
        PQclear(rest);
    streaming_ = false;
}

// Each row arrives as a result of its own holding one row, so row_ goes back to 0 and rows_ stays
// at the 1 that describe() found.
bool PostgresStatement::receiveRow()
{
    pg_result *next = PQgetResult(connection_.handle());
    const ExecStatusType status = PQresultStatus(next);
    if (status == PGRES_SINGLE_TUPLE) {
        PQclear(result_);
        result_ = next;
        row_ = 0;
        return true;
    }
    // The stream closes with an empty PGRES_TUPLES_OK; another status is a failure after some rows
    // were already delivered. The message is taken before the result is cleared and the stream
    // drained.
    const QString message = status == PGRES_TUPLES_OK ? QString() : postgres::errorMessage(connection_.handle(), next);
    PQclear(next);
    finishStream();
    // Puts the position past the last row, so that columnValue answers null instead of repeating
    // the final row.
    row_ = rows_;
    if (message.isEmpty())
        return false;
    // The rollback is a command itself, so it can only follow finishStream().
    if (guarded_)
        postgres::run(connection_.handle(), QStringLiteral("ROLLBACK TO SAVEPOINT korva_statement"));
    throw DbError(message);
}

// Makes at most two attempts: the first lets the server infer types for untyped parameters, the
// second sends those as text. The second attempt either returns or throws, so the loop does not
// run out.
void PostgresStatement::run()
{
    // Nothing of this statement has reached the server yet: a lost session may be opened again for it.
    connection_.ensureSession();
    connection_.synchroniseSessionUser();
    // Inside a transaction a failed statement must undo only itself, as in Oracle; the server would
    // otherwise refuse everything until the rollback.
    guarded_ = connection_.inTransaction();
    for (const bool untypedAsText : {false, true}) {
        if (guarded_)
            connection_.placeStatementSavepoint();
        pg_result *result = send(untypedAsText);
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK || status == PGRES_SINGLE_TUPLE) {
            result_ = result;
            started_ = true;
            describe();
            return;
        }
        // Both the message and the SQLSTATE are read before PQclear, because state points into the
        // result.
        const QString message = postgres::errorMessage(connection_.handle(), result);
        const char *state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        // A parameter only compared with NULL ("(:X IS NULL OR ...)") has no type to infer: it is sent as text.
        const bool retry = !untypedAsText && postgres::isUntypedParameterError(state);
        PQclear(result);
        // Needed before a retry as well as before an error: the failed attempt has aborted the
        // transaction, and the server would refuse the next savepoint.
        if (guarded_)
            postgres::run(connection_.handle(), QStringLiteral("ROLLBACK TO SAVEPOINT korva_statement"));
        if (!retry)
            throw DbError(message);
    }
}

// In a one-pass read this sees only the first row's result; the column data found here serves for
// the rows that follow.
void PostgresStatement::describe()
{
    rows_ = PQntuples(result_);
    // The position starts before the first row, so step() must be called once before values can be
    // read.
    row_ = -1;
    const char *affected = PQcmdTuples(result_);
    rowsAffected_ = affected && *affected ? std::atoll(affected) : 0;
    const int columns = PQnfields(result_);
    types_.resize(columns);
    typeOids_.resize(columns);
    columnNames_.clear();
    for (int column = 0; column < columns; ++column) {
        typeOids_[column] = PQftype(result_, column);
        types_[column] = fieldTypeOf(typeOids_[column], PQftable(result_, column) != 0);
        // The server folds unquoted names to lower case: a column is named as the statement writes it, as
        // on the embedded store, and a column the statement does not name (SELECT *) as Oracle names it.
        const QString name = QString::fromUtf8(PQfname(result_, column));
        columnNames_ << writtenNames_.value(name, name.toUpper());
    }
}

// Rows already held come first, then those still streaming. After the end, further calls keep
// returning false without running the statement again; only reset() or a new bind() allows that.
bool PostgresStatement::step()
{
    if (!started_)
        run();
    if (row_ + 1 < rows_) {
        ++row_;
        return true;
    }
    if (streaming_)
        return receiveRow();
    row_ = rows_;
    return false;
}

// Asking for columns runs the statement, with its effects on the data and the values bound so far.
// columnName() and declaredType() call this for the same reason.
int PostgresStatement::columnCount() const
{
    if (!started_)
        const_cast<PostgresStatement *>(this)->run();
    return int(types_.size());
}

QString PostgresStatement::columnName(int column) const
{
    columnCount();
    return columnNames_.value(column);
}

FieldType PostgresStatement::declaredType(int column) const
{
    columnCount();
    return types_.value(column);
}

QVariant PostgresStatement::value(int column) const { return columnValue(column, true); }

QVariant PostgresStatement::storedValue(int column) const { return columnValue(column, false); }

// Gives an invalid QVariant for SQL NULL and when there is no current row, before the first step
// or after the last.
QVariant PostgresStatement::columnValue(int column, bool decodeDates) const
{
    if (!result_ || row_ < 0 || row_ >= rows_ || PQgetisnull(result_, row_, column))
        return {};
    const char *text = PQgetvalue(result_, row_, column);
    const int size = PQgetlength(result_, row_, column);
    switch (types_[column]) {
    case FieldType::Integer:
        if (typeOids_[column] == kBool)
            return qlonglong(text[0] == 't' ? 1 : 0);
        return qlonglong(std::strtoll(text, nullptr, 10));
    case FieldType::Float:
        return QByteArray(text, size).toDouble();
    case FieldType::DateTime: {
        // Whole seconds, without a time zone suffix.
        const QString stored = QString::fromUtf8(text, qMin(size, 19));
        return decodeDates ? QVariant(fromStoredDateTime(stored)) : QVariant(stored);
    }
    case FieldType::Blob: {
        // The server sends bytea as escaped text. The decoded bytes are copied into the QByteArray
        // before PQfreemem releases libpq's buffer.
        size_t length = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &length);
        const QByteArray blob = length == 0 ? QByteArray() : QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return blob;
    }
    default:
        if (size == 0)
            return {};
        return QString::fromUtf8(text, size);
    }
}

// Needs a current row, so step() must have returned true; unlike columnValue() it does not check
// the position. NULL cells are left as appendRow() made them.
void PostgresStatement::appendStoredRow(FetchedCells &cells) const
{
    const int row = cells.appendRow();
    for (int column = 0; column < types_.size(); ++column) {
        if (PQgetisnull(result_, row_, column))
            continue;
        const char *text = PQgetvalue(result_, row_, column);
        const int size = PQgetlength(result_, row_, column);
        switch (types_[column]) {
        case FieldType::Integer:
            cells.setInteger(row, column, columnValue(column, false).toLongLong());
            break;
        case FieldType::Float:
            // The wrapped bytes are not copied; they belong to result_, which outlives the
            // conversion.
            cells.setFloat(row, column, QByteArray::fromRawData(text, size).toDouble());
            break;
        case FieldType::DateTime:
            cells.setText(row, column, text, qMin(size, 19));
            break;
        case FieldType::Blob: {
            const QByteArray blob = columnValue(column, false).toByteArray();
            cells.setBlob(row, column, blob.constData(), blob.size());
            break;
        }
        default:
            cells.setText(row, column, text, size);
        }
    }
}

// Bound values survive, so the next step() runs the statement again with the same parameters.
void PostgresStatement::reset()
{
    if (streaming_)
        finishStream();
    PQclear(result_);
    result_ = nullptr;
    started_ = false;
    row_ = -1;
    rows_ = 0;
}

} // namespace db
