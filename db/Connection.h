#pragma once

#include "Session.h"
#include "Types.h"
#include "dialect/HostNames.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Connection;

// One prepared statement of a connection. Parameters are named (":name", ":1"); a name used several times
// takes one value. Values: an invalid QVariant is NULL; dates are QDateTime.
class Statement {
public:
    virtual ~Statement() = default;

    // Parameter names as written (without the colon), each once, in order of first use.
    virtual const QStringList &parameterNames() const = 0;
    // Binds every occurrence of the name, compared without regard to case; an unknown name is ignored.
    // Empty text is bound as NULL, as Oracle does.
    virtual void bind(const QString &name, const QVariant &value) = 0;
    // Runs the statement on the first call and moves to the next row on later calls; true while a row is
    // available.
    virtual bool step() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    // The type declared for a column read straight from a table; Unknown for expressions.
    virtual FieldType declaredType(int column) const = 0;
    virtual QVariant value(int column) const = 0;
    // The value with dates left in their stored text form, for readers that decode dates only when used.
    virtual QVariant storedValue(int column) const { return value(column); }
    // Rows changed by the last run (for a block: by its last DML statement).
    virtual qint64 rowsAffected() const = 0;
    // Makes the statement ready to run again; bindings are kept.
    virtual void reset() = 0;
    // The caller will step this statement to its end before the connection runs anything else, so a driver
    // may pass the rows on as they arrive instead of holding the whole result. Call before the first step.
    virtual void readInOnePass() {}
};

// Steps the statement to its end: every row, each as its columns in order, read with `value` (Statement::value,
// or Statement::storedValue for dates as stored text).
QList<QVariantList> allRows(Statement &statement, QVariant (Statement::*value)(int) const = &Statement::value);

// A parameter name as statements look it up: without its colon, in lower case.
QString parameterKey(const QString &name);

// Binds every parameter of the statement: the value the map names (compared without regard to case), NULL
// for a parameter the map does not name.
void bindEach(Statement &statement, const QVariantMap &parameters);

// A host procedure callable from anonymous blocks. Arguments arrive in call order.
using ProcedureFn = std::function<void(Connection &, const QVariantList &args)>;
// A host function callable from SQL.
using FunctionFn = std::function<QVariant(Connection &, const QVariantList &args)>;

// One database session with its own transaction and its own session state (current company, user, loaded
// stock balance, staged IN lists). The plug-in writes Oracle SQL; a driver translates it when needed.
class Connection {
public:
    explicit Connection(Session &session = Session::defaultSession()) : session_(&session) {}
    virtual ~Connection() = default;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    Session &session() const { return *session_; }

    // Prepares an Oracle-dialect statement or an anonymous block ("BEGIN ... END;").
    virtual std::unique_ptr<Statement> prepare(const QString &oracleSql) = 0;
    // The statement as the driver runs it (for support tools and tests).
    virtual QString translate(const QString &oracleSql) = 0;

    virtual void startTransaction() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool inTransaction() const = 0;

    // Next value of a sequence ("schema.name"); never given back, even when the transaction rolls back.
    virtual double nextSequenceValue(const QString &sequenceName) = 0;
    virtual double currentSequenceValue(const QString &sequenceName) = 0;

    // The store's own SQL, run without the Oracle translation: the stand-in host's objects and schema scripts.
    // Host tables are named as one quoted "schema.table"; a server connection finds them in that schema.
    virtual std::unique_ptr<Statement> prepareNative(const QString &sql) = 0;
    // Runs native SQL as it stands; several statements may follow each other.
    virtual void executeNative(const QString &sql) = 0;
    // The same, committed at once whatever this session's transaction does.
    virtual void executeAutonomous(const QString &sql) = 0;
    // count consecutive values of a sequence ("schema.name") drawn in one step, committed at once and never
    // given back: the first value and the step.
    virtual std::pair<qint64, qint64> reserveSequenceValues(const QString &sequenceName, qint64 count) = 0;
    // Makes the sequence's next values greater than value (a loader that wrote its own keys).
    virtual void raiseSequenceAbove(const QString &sequenceName, qint64 value) = 0;
    // The host's schemas and role function, which the translation of the host's SQL needs.
    virtual void setHostNames(dialect::HostNames names) = 0;

    // A second session on the same database, for reading committed rows in another thread while this one
    // works; nullptr when the store has none or it cannot be opened. Opened on first use and kept. It has
    // the host's names and the user but none of this session's state: no session tables, host functions or
    // uncommitted changes.
    Connection *reader();

    // Called now and then while a long statement runs (empty: nothing), so that a window can keep
    // repainting; the callback must not use this connection.
    virtual void setProgressCallback(std::function<void()> callback) { Q_UNUSED(callback); }

    // Name of the database user of this session.
    QString userName() const { return userName_; }
    void setUserName(const QString &name) { userName_ = name; }

    // Work that makes a session of this connection what the first one was (its session tables, its role):
    // a server connection that lost its session runs each again, in order, in the new one.
    using SessionSetup = std::function<void(Connection &)>;
    void addSessionSetup(SessionSetup setup) { sessionSetups_.push_back(std::move(setup)); }

    // Free-form session state kept by host objects (current company and the like).
    QVariant sessionValue(const QString &key) const { return sessionValues_.value(key); }
    void setSessionValue(const QString &key, const QVariant &value)
    {
        sessionValues_.insert(key, value);
        sessionValueChanged(key, value);
    }

    // Host objects. Names are "schema.package.routine" or "schema.routine", compared without regard to case.
    void registerProcedure(const QString &name, ProcedureFn procedure);
    void registerFunction(const QString &name, int argumentCount, FunctionFn function);
    bool hasProcedure(const QString &name) const;
    bool hasFunction(const QString &name) const;
    void callProcedure(const QString &name, const QVariantList &arguments);

    // Convenience for one statement: runs it and returns the first column of the first row (or NULL).
    QVariant scalar(const QString &oracleSql, const QVariantMap &parameters = {});
    // Every row of a query, each as its columns in order.
    QList<QVariantList> rows(const QString &oracleSql, const QVariantMap &parameters = {});
    // Runs a statement or block and returns the rows it changed.
    qint64 execute(const QString &oracleSql, const QVariantMap &parameters = {});
    // Runs one statement (not a block) once for each set of parameters, in order, as execute would run each,
    // and returns the rows the runs changed. The runs are one step of the open transaction (of their own
    // when none is open): the first that fails undoes them all, the later ones are not made, its error is
    // raised and the transaction goes on. A server driver sends the runs without waiting for each answer.
    virtual qint64 executeEach(const QString &oracleSql, const QList<QVariantMap> &parameterSets);

protected:
    // DbError for an anonymous block, which executeEach does not run.
    static void requireSingleStatement(const QString &oracleSql);
    // For a driver that opened a new session: the session values again, then the session setups.
    void restoreSession();
    // Lets a server's own functions read the session state too.
    virtual void sessionValueChanged(const QString &key, const QVariant &value)
    {
        Q_UNUSED(key);
        Q_UNUSED(value);
    }
    // Lets the driver make a function known to its engine.
    virtual void installFunction(const QString &name, int argumentCount, const FunctionFn &function) = 0;
    // A new session for reader(), or nullptr.
    virtual std::unique_ptr<Connection> openReader() { return nullptr; }

private:
    std::unique_ptr<Connection> reader_;
    bool readerUnavailable_ = false;
    Session *session_;
    QString userName_;
    QHash<QString, QVariant> sessionValues_;
    std::vector<SessionSetup> sessionSetups_;
    QHash<QString, ProcedureFn> procedures_;
    QHash<QString, int> functions_;
};

// The unit of work: begins a transaction unless the connection already has one (then it joins it), commits
// it, and rolls it back when left without commit(), by an exception or a return. A guard that joined ends
// nothing unless made with EndsJoined: the window's save ends the transaction a service opened around it.
class TransactionGuard {
public:
    enum Ends { EndsOwnOnly, EndsJoined };

    explicit TransactionGuard(Connection &connection, Ends ends = EndsOwnOnly);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    // Commits the transaction if this guard ends it and it is still open (a block's own COMMIT may have
    // ended it already).
    void commit();
    // Rolls back now, for a caller that must undo more after the rollback before passing an error on.
    void rollback();

private:
    bool endsTransaction() const { return owned_ || ends_ == EndsJoined; }

    Connection &connection_;
    bool owned_;
    Ends ends_;
    bool finished_ = false;
};

} // namespace db
