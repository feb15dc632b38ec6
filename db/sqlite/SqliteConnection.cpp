/*
 * Runs the embedded store through two SQLite handles: one on the main file, with the autonomous
 * file attached, and one on the autonomous file alone. Transactions belong to the first handle,
 * while sequences advance through the second, so their steps are committed apart from the main
 * transaction and outlast its rollback. Oracle SQL is translated on its way to a statement, except
 * anonymous blocks, which go to the block executor as written. Engine errors are raised as
 * DbError.
 */
#include "SqliteConnection.h"

#include "../DbError.h"
#include "../PrivateFiles.h"
#include "../SqlLiteral.h"
#include "../block/BlockExecutor.h"
#include "../dialect/OracleFunctions.h"
#include "../dialect/OracleNumbers.h"
#include "FaultPlan.h"
#include "LockWait.h"
#include "SqliteStatement.h"
#include "SqliteValues.h"

#include <QDir>
#include <QFileInfo>
#include <optional>
#include <sqlite3.h>

namespace db {

namespace {


// Accepts several statements separated by semicolons; the first failure stops the rest. SQLite
// allocates the error text, so it is copied and freed before the throw.
void runOn(sqlite3 *handle, const QString &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw DbError(message);
    }
}

// The caller owns the handle returned. An empty path or one starting with a colon, such as
// ":memory:", names no file to create.
sqlite3 *openHandle(const QString &path)
{
    sqlite3 *handle = nullptr;
    // A new store holds the consoles' passwords: it is its owner's alone, and SQLite gives its journal files
    // the same mode.
    if (!path.startsWith(QLatin1Char(':')) && !path.isEmpty())
        createPrivateFile(path);
    // NOMUTEX leaves out SQLite's own locking of the handle, so two threads must not use one
    // connection at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr) != SQLITE_OK) {
        // A failed open can still yield a handle that carries the message and has to be closed; it
        // is null only when memory ran out, which sqlite3_close accepts.
        const QString message = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : "out of memory");
        sqlite3_close(handle);
        throw DbError(QStringLiteral("Cannot open database %1: %2").arg(path, message));
    }
    sqlite3_extended_result_codes(handle, 1);
    return handle;
}

// What SQLite hands back to callHostFunction on each call: one is allocated per installed function
// and deleted by SQLite through the callback given at registration.
struct FunctionContext {
    Connection *connection;
    FunctionFn function;
};

void callHostFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    auto *host = static_cast<FunctionContext *>(sqlite3_user_data(context));
    QVariantList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << fromSqliteValue(argv[i]);
    // Exceptions must not pass through SQLite's C code, so they become an error of the SQL
    // function and make the calling statement fail.
    try {
        setSqliteResult(context, host->function(*host->connection, arguments));
    } catch (const DbError &error) {
        const QByteArray message = error.message().toUtf8();
        sqlite3_result_error(context, message.constData(), int(message.size()));
    } catch (const std::exception &error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

} // namespace

// sqlite3_errmsg describes the handle's latest failure, so call this before using the handle for
// anything else.
[[noreturn]] void throwSqliteError(sqlite3 *handle, const QString &context)
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
    throw DbError(context.isEmpty() ? message : context + QStringLiteral(": ") + message);
}

// Only the last suffix is replaced: "data/store.v2.db" gives "data/store.v2.autonomous.db", in the
// same directory.
QString SqliteConnection::autonomousPathFor(const QString &mainPath)
{
    const QFileInfo info(mainPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".autonomous.db"));
}

SqliteConnection::SqliteConnection(Session &session, QString mainPath)
    : Connection(session), mainPath_(std::move(mainPath))
{
}

std::unique_ptr<SqliteConnection> SqliteConnection::open(const QString &mainPath, Session &session)
{
    std::unique_ptr<SqliteConnection> connection(new SqliteConnection(session, mainPath));
    const QString autonomousPath = autonomousPathFor(mainPath);
    connection->autonomous_ = openHandle(autonomousPath);
    installLockWait(connection->autonomous_, *connection);
    runOn(connection->autonomous_, QStringLiteral("PRAGMA journal_mode=WAL"));
    runOn(connection->autonomous_,
          QStringLiteral("CREATE TABLE IF NOT EXISTS sequences (name TEXT PRIMARY KEY, last_value INTEGER NOT NULL,"
                         " increment_by INTEGER NOT NULL DEFAULT 1)"));
    connection->handle_ = openHandle(mainPath);
    installLockWait(connection->handle_, *connection);
    runOn(connection->handle_, QStringLiteral("PRAGMA journal_mode=WAL"));
    // SQLite keeps this setting per connection, not in the file, so it is made at each open.
    runOn(connection->handle_, QStringLiteral("PRAGMA foreign_keys=ON"));
    runOn(connection->handle_, QStringLiteral("ATTACH DATABASE %1 AS autonomous").arg(quotedLiteral(autonomousPath)));
    connection->createRuntimeTables();
    dialect::registerOracleFunctions(connection->handle_, *connection);
    dialect::registerOracleNumbers(connection->handle_);
    return connection;
}

// sqlite3_close_v2 puts off the actual closing while prepared statements of the handle remain,
// instead of refusing it.
SqliteConnection::~SqliteConnection()
{
    sqlite3_close_v2(handle_);
    sqlite3_close_v2(autonomous_);
}

void SqliteConnection::setHostNames(dialect::HostNames names) { translations_.setHostNames(std::move(names)); }

QString SqliteConnection::translate(const QString &oracleSql)
{
    return translations_.translate(oracleSql, [this](const QString &name) { return hasFunction(name); });
}

// The block test comes before translation because the block executor takes the Oracle text itself.
std::unique_ptr<Statement> SqliteConnection::prepare(const QString &oracleSql)
{
    if (block::isAnonymousBlock(oracleSql))
        return block::prepareBlock(*this, oracleSql);
    return std::make_unique<SqliteStatement>(*this, translate(oracleSql));
}

std::unique_ptr<Statement> SqliteConnection::prepareNative(const QString &sqliteSql)
{
    return std::make_unique<SqliteStatement>(*this, translations_.decimalNative(sqliteSql));
}

void SqliteConnection::startTransaction()
{
    if (inTransaction())
        throw DbError(QStringLiteral("A transaction is already active"));
    // Take the write lock of the main file only: a BEGIN IMMEDIATE would also lock the attached
    // autonomous file and stop the sequence and log writers of other connections.
    runOn(handle_, QStringLiteral("BEGIN"));
    // The UPDATE matches no row, yet it makes SQLite take the main file's write lock now instead
    // of at the first real change. If the lock cannot be had, the BEGIN is undone, so that
    // inTransaction() is false again when the error arrives.
    try {
        runOn(handle_, QStringLiteral("UPDATE main.transaction_lock SET touched = touched WHERE 0"));
    } catch (...) {
        runOn(handle_, QStringLiteral("ROLLBACK"));
        throw;
    }
}

void SqliteConnection::commit()
{
    if (!inTransaction())
        return;
    // The plan is asked before COMMIT, so a fault it throws leaves the transaction open for a
    // rollback. A commit without a transaction has returned already and does not count as a step.
    if (faultPlan_)
        faultPlan_->beforeCommit();
    runOn(handle_, QStringLiteral("COMMIT"));
}

// SQLite ends a transaction by itself after some errors, and a ROLLBACK would then fail; asking
// the engine first makes this a harmless call.
void SqliteConnection::rollback()
{
    if (inTransaction())
        runOn(handle_, QStringLiteral("ROLLBACK"));
}

// Autocommit is off exactly while a transaction is open. Asking the engine keeps the answer right
// even when it has rolled back on its own.
bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(handle_) == 0; }

void SqliteConnection::setProgressCallback(std::function<void()> callback)
{
    // About every hundred thousand virtual-machine steps: often enough to repaint, rare enough to cost nothing.
    constexpr int kStepsBetweenCalls = 100000;
    progress_ = std::move(callback);
    // An empty callback removes the handler, since the lambda below calls progress_ without
    // checking it.
    if (!progress_) {
        sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
        return;
    }
    sqlite3_progress_handler(
        handle_, kStepsBetweenCalls,
        [](void *self) {
            static_cast<SqliteConnection *>(self)->progress_();
            // Zero lets the running statement go on; another value would interrupt it.
            return 0;
        },
        this);
}

namespace {

// Raises a sequence of the autonomous file by count steps; its last value and step, or nothing when the
// sequence does not exist.
std::optional<std::pair<qint64, qint64>> advanceSequence(sqlite3 *autonomous, const QByteArray &name, qint64 count)
{
    sqlite3_stmt *statement = nullptr;
    // Adding and reading back in one statement keeps two connections from being given the same
    // values.
    const char *sql = "UPDATE sequences SET last_value = last_value + increment_by * ?2 WHERE name = ?1 "
                      "RETURNING last_value, increment_by";
    if (sqlite3_prepare_v2(autonomous, sql, -1, &statement, nullptr) != SQLITE_OK)
        throwSqliteError(autonomous);
    sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 2, count);
    const int result = sqlite3_step(statement);
    // A row means the sequence was found and raised; SQLITE_DONE without a row means no such name,
    // and the result stays empty.
    std::optional<std::pair<qint64, qint64>> values;
    if (result == SQLITE_ROW)
        values = std::pair{sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1)};
    // The columns are read before this and errors thrown after it, so the statement is released on
    // both paths.
    sqlite3_finalize(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throwSqliteError(autonomous);
    return values;
}

DbError missingSequence(const QString &sequenceName)
{
    return DbError(QStringLiteral("ORA-02289: sequence does not exist: %1").arg(sequenceName.trimmed().toUpper()));
}

} // namespace

// Names are trimmed and put in lower case, matching the key under which currentSequenceValue()
// looks. The value is used up even if the caller's transaction is rolled back.
double SqliteConnection::nextSequenceValue(const QString &sequenceName)
{
    const QString name = sequenceName.trimmed().toLower();
    const auto values = advanceSequence(autonomous_, name.toUtf8(), 1);
    if (!values)
        throw missingSequence(sequenceName);
    currentValues_.insert(name, double(values->first));
    return double(values->first);
}

// Returns the first reserved value and the step. With last_value 10, step 2 and count 3 the row
// moves to 16, and the first value is 16 - 2 * 2 = 12, for 12, 14 and 16. A count of zero or less
// touches nothing, and the current value of the session is not changed.
std::pair<qint64, qint64> SqliteConnection::reserveSequenceValues(const QString &sequenceName, qint64 count)
{
    if (count <= 0)
        return {0, 1};
    const auto values = advanceSequence(autonomous_, sequenceName.trimmed().toLower().toUtf8(), count);
    if (!values)
        throw missingSequence(sequenceName);
    const auto [last, increment] = *values;
    return {last - increment * (count - 1), increment};
}

void SqliteConnection::raiseSequenceAbove(const QString &sequenceName, qint64 value)
{
    sqlite3_stmt *statement = nullptr;
    // max() means the sequence is not lowered: with last_value 40, a value of 50 makes it 50,
    // while 30 leaves it at 40. A name that matches no row changes nothing and raises no error.
    const char *sql = "UPDATE sequences SET last_value = max(last_value, ?2) WHERE name = ?1";
    if (sqlite3_prepare_v2(autonomous_, sql, -1, &statement, nullptr) != SQLITE_OK)
        throwSqliteError(autonomous_);
    const QByteArray name = sequenceName.trimmed().toLower().toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 2, value);
    const int result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE)
        throwSqliteError(autonomous_);
}

// Answers from memory alone: only nextSequenceValue() on this connection sets the value, so
// advances made by other connections do not show here.
double SqliteConnection::currentSequenceValue(const QString &sequenceName)
{
    const QString name = sequenceName.trimmed().toLower();
    if (!currentValues_.contains(name))
        throw DbError(QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session")
                          .arg(name.toUpper()));
    return currentValues_.value(name);
}

void SqliteConnection::createRuntimeTables()
{
    // Checked by reading first, so that opening a second connection never waits for another one's write lock.
    const QVariant present = scalarNative(
        QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE name IN ('dual', 'transaction_lock')"));
    if (present.toInt() == 2)
        return;
    // Another connection may create the tables after the check above, so each statement tolerates
    // finding its work done, and dual is not given a second row.
    runOn(handle_, QStringLiteral("CREATE TABLE IF NOT EXISTS main.transaction_lock (touched INTEGER);"
                                  "CREATE TABLE IF NOT EXISTS main.dual (dummy VARCHAR2(1));"
                                  "INSERT INTO main.dual SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM main.dual)"));
}

// Gives the first column of the first row; a query without rows gives an invalid QVariant, as a
// NULL may do too.
QVariant SqliteConnection::scalarNative(const QString &sqliteSql)
{
    SqliteStatement statement(*this, sqliteSql);
    return statement.step() ? statement.value(0) : QVariant();
}

void SqliteConnection::executeNative(const QString &sqliteSql) { runOn(handle_, sqliteSql); }

void SqliteConnection::executeAutonomous(const QString &sqliteSql) { runOn(autonomous_, sqliteSql); }

void SqliteConnection::installFunction(const QString &name, int argumentCount, const FunctionFn &function)
{
    // A cached translation may have read this name as a table or column.
    translations_.clear();
    // SQLite owns the context from here and calls the deleter when the function is replaced or the
    // handle closes, and also when the registration fails, so the error path below must not delete
    // it.
    auto *context = new FunctionContext{this, function};
    const int result = sqlite3_create_function_v2(
        handle_, name.toUtf8().constData(), argumentCount, SQLITE_UTF8, context, callHostFunction, nullptr, nullptr,
        [](void *data) { delete static_cast<FunctionContext *>(data); });
    if (result != SQLITE_OK)
        throwSqliteError(handle_, QStringLiteral("Registering %1").arg(name));
}

// The reader has handles of its own on the same files, so it does not see changes this connection
// has not yet committed. Host names are copied so that it translates with the same ones.
std::unique_ptr<Connection> SqliteConnection::openReader()
{
    auto reader = open(mainPath_, session());
    reader->setHostNames(translations_.hostNames());
    return reader;
}

} // namespace db
