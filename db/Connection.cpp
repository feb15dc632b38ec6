/*
 * Carries the driver-independent half of a database session: lookup of host routines, the optional
 * second session, one-call helpers for running statements, and transaction scope. The helpers
 * prepare through the driver's virtual prepare(), bind by name and step to the end; scalar() stops
 * at the first row. executeEach() reuses one prepared statement inside a TransactionGuard and a
 * savepoint, so a failed batch is undone without ending a transaction the caller opened. Routine
 * names are lower-cased both when stored and when looked up, so the two sides must stay in step.
 */
#include "Connection.h"

#include "DbError.h"
#include "block/BlockExecutor.h"

namespace db {

QString parameterKey(const QString &name)
{
    // ":Data_Base" and "data_base" both become "data_base".
    const QString key = name.toLower();
    return key.startsWith(QLatin1Char(':')) ? key.mid(1) : key;
}

void bindEach(Statement &statement, const QVariantMap &parameters)
{
    QHash<QString, QVariant> byKey;
    // Keys differing only in case or colon fall together; the map iterates in sorted order, so
    // with "ID" and "id" the value of "id" wins.
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        byKey.insert(parameterKey(it.key()), it.value());
    // Walks the statement's names, not the map's: a reused statement keeps its bindings, so a name
    // missing from this set must be overwritten with NULL.
    for (const QString &name : statement.parameterNames())
        statement.bind(name, byKey.value(parameterKey(name)));
}

void Connection::registerProcedure(const QString &name, ProcedureFn procedure)
{
    procedures_.insert(name.toLower(), std::move(procedure));
}

void Connection::registerFunction(const QString &name, int argumentCount, FunctionFn function)
{
    functions_.insert(name.toLower(), argumentCount);
    installFunction(name.toLower(), argumentCount, function);
}

bool Connection::hasProcedure(const QString &name) const { return procedures_.contains(name.toLower()); }

bool Connection::hasFunction(const QString &name) const { return functions_.contains(name.toLower()); }

void Connection::callProcedure(const QString &name, const QVariantList &arguments)
{
    auto found = procedures_.constFind(name.toLower());
    if (found == procedures_.constEnd())
        throw DbError(QStringLiteral("ORA-06550: identifier '%1' must be declared").arg(name.toUpper()));
    (*found)(*this, arguments);
}

Connection *Connection::reader()
{
    if (!reader_ && !readerUnavailable_) {
        // A reader only saves time: when it cannot be opened, everything runs on this session.
        try {
            reader_ = openReader();
        } catch (const DbError &) {
        }
        // Set after an exception and after a nullptr alike, so opening is tried once per
        // connection.
        readerUnavailable_ = !reader_;
    }
    // Repeated on each call, since the user may have changed after the reader was opened.
    if (reader_)
        reader_->setUserName(userName_);
    return reader_.get();
}

namespace {

std::unique_ptr<Statement> bound(Connection &connection, const QString &oracleSql, const QVariantMap &parameters)
{
    auto statement = connection.prepare(oracleSql);
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        statement->bind(it.key(), it.value());
    return statement;
}

} // namespace

void Connection::restoreSession()
{
    for (auto value = sessionValues_.cbegin(); value != sessionValues_.cend(); ++value)
        sessionValueChanged(value.key(), value.value());
    // Iterates over a copy because a setup may itself call addSessionSetup(), which could
    // reallocate the vector under the loop.
    for (const SessionSetup &setup : std::vector<SessionSetup>(sessionSetups_))
        setup(*this);
}

QVariant Connection::scalar(const QString &oracleSql, const QVariantMap &parameters)
{
    auto statement = bound(*this, oracleSql, parameters);
    // No row and a NULL in the first column look the same to the caller.
    if (!statement->step() || statement->columnCount() == 0)
        return {};
    return statement->value(0);
}

QList<QVariantList> Connection::rows(const QString &oracleSql, const QVariantMap &parameters)
{
    return allRows(*bound(*this, oracleSql, parameters));
}

QList<QVariantList> allRows(Statement &statement, QVariant (Statement::*value)(int) const)
{
    QList<QVariantList> result;
    while (statement.step()) {
        QVariantList row;
        for (int column = 0; column < statement.columnCount(); ++column)
            row << (statement.*value)(column);
        result << row;
    }
    return result;
}

qint64 Connection::execute(const QString &oracleSql, const QVariantMap &parameters)
{
    auto statement = bound(*this, oracleSql, parameters);
    while (statement->step()) {
    }
    return statement->rowsAffected();
}

qint64 Connection::executeEach(const QString &oracleSql, const QList<QVariantMap> &parameterSets)
{
    requireSingleStatement(oracleSql);
    if (parameterSets.isEmpty())
        return 0;
    TransactionGuard unitOfWork(*this);
    // Both stores' own SQL has savepoints: the runs before a failing one are undone with it.
    executeNative(QStringLiteral("SAVEPOINT korva_each"));
    qint64 changed = 0;
    try {
        // Lives inside the try, so it is destroyed before the handler rolls back to the savepoint.
        auto statement = prepare(oracleSql);
        for (const QVariantMap &parameters : parameterSets) {
            bindEach(*statement, parameters);
            while (statement->step()) {
            }
            // Added up before the reset: runs changing 1, 0 and 2 rows return 3.
            changed += statement->rowsAffected();
            statement->reset();
        }
    } catch (...) {
        // A failure that ended the transaction took the savepoint with it.
        if (inTransaction())
            executeNative(QStringLiteral("ROLLBACK TO SAVEPOINT korva_each; RELEASE SAVEPOINT korva_each"));
        throw;
    }
    // In a joined transaction the guard commits nothing, so the savepoint would otherwise stay
    // open.
    executeNative(QStringLiteral("RELEASE SAVEPOINT korva_each"));
    unitOfWork.commit();
    return changed;
}

void Connection::requireSingleStatement(const QString &oracleSql)
{
    if (block::isAnonymousBlock(oracleSql))
        throw DbError(QStringLiteral("A block cannot run once per set of parameters; only a single statement can"));
}

TransactionGuard::TransactionGuard(Connection &connection, Ends ends)
    : connection_(connection), owned_(!connection.inTransaction()), ends_(ends)
{
    if (owned_)
        connection_.startTransaction();
}

TransactionGuard::~TransactionGuard()
{
    if (finished_)
        return;
    // An exception leaving a destructor would terminate the program, so a failed rollback is
    // swallowed.
    try {
        rollback();
    } catch (...) {
    }
}

void TransactionGuard::commit()
{
    // A commit that fails leaves the transaction to the destructor's rollback.
    if (endsTransaction() && connection_.inTransaction())
        connection_.commit();
    // Also set when a joined guard ended nothing, which keeps the destructor from rolling back.
    finished_ = true;
}

void TransactionGuard::rollback()
{
    // Set before the attempt, so the destructor does not repeat a rollback that threw.
    finished_ = true;
    if (endsTransaction() && connection_.inTransaction())
        connection_.rollback();
}

} // namespace db
