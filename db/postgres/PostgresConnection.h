#pragma once

#include "../Connection.h"
#include "../dialect/TranslationCache.h"

#include <memory>

struct pg_conn;
struct pg_result;

namespace db {

// Connection to a PostgreSQL server through libpq. The host's Oracle SQL is translated for PostgreSQL
// (db/dialect) and runs with the oracle_* functions of the korva_oracle schema, which the first connection to
// a database installs. Each statement inside a transaction runs under a savepoint, so that a failing
// statement undoes only itself and the transaction goes on, as in Oracle. What must commit on its own (the
// integration log) goes through a second session of the same server.
class PostgresConnection : public Connection {
public:
    // Opens a session from a libpq connection URI or key=value string ("postgresql://user@host:port/db").
    static std::unique_ptr<PostgresConnection> open(const QString &connectionString,
                                                    Session &session = Session::defaultSession());
    ~PostgresConnection() override;

    // Whether a database name is a server address rather than an embedded database file.
    static bool isServerAddress(const QString &databaseName);

    std::unique_ptr<Statement> prepare(const QString &oracleSql) override;
    // The runs go out pipelined (db/postgres/PostgresPipeline.h).
    qint64 executeEach(const QString &oracleSql, const QList<QVariantMap> &parameterSets) override;
    QString translate(const QString &oracleSql) override;

    void startTransaction() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;

    double nextSequenceValue(const QString &sequenceName) override;
    double currentSequenceValue(const QString &sequenceName) override;

    // PostgreSQL SQL; a host table named "schema.name" is the schema's table (db::Connection::prepareNative).
    std::unique_ptr<Statement> prepareNative(const QString &sql) override;
    void executeNative(const QString &sql) override;
    // The same on the second session, committed at once whatever this session's transaction does.
    void executeAutonomous(const QString &sql) override;
    std::pair<qint64, qint64> reserveSequenceValues(const QString &sequenceName, qint64 count) override;
    void raiseSequenceAbove(const QString &sequenceName, qint64 value) override;
    // First column of the first row of a native query (as text), or NULL.
    QVariant scalarNative(const QString &sql);

    void setHostNames(dialect::HostNames names) override;

    const QString &connectionString() const { return connectionString_; }
    pg_conn *handle() const { return handle_; }

    // Before each statement: the session setting behind USER follows the connection's user name.
    void synchroniseSessionUser();
    // Before a statement inside a transaction: a savepoint just before it, so that its failure undoes only
    // itself. The previous statement's savepoint is released in the same round trip.
    void placeStatementSavepoint();
    // Before a statement: a session the server dropped (a restart, a terminated backend) is opened again
    // and set up as the first one was; not while a transaction it held is still to be rolled back, since
    // the statements after it would run outside that transaction.
    void ensureSession();

protected:
    // A session value is also the server setting of that name, which the database's host functions read.
    void sessionValueChanged(const QString &key, const QVariant &value) override;
    void installFunction(const QString &name, int argumentCount, const FunctionFn &function) override;
    std::unique_ptr<Connection> openReader() override;

private:
    PostgresConnection(Session &session, QString connectionString);
    void ensureOracleCompatibility();
    pg_conn *autonomousSession();
    // The lower-case name of an existing sequence; ORA-02289 when there is none.
    QString existingSequence(const QString &sequenceName);

    QString connectionString_;
    pg_conn *handle_ = nullptr;
    pg_conn *autonomous_ = nullptr;
    dialect::TranslationCache translations_{dialect::Target::Postgres};
    QHash<QString, double> currentValues_;
    QString sessionUser_;
    // Whether this transaction holds the savepoint of its last statement.
    bool statementSavepoint_ = false;
    // Whether the session was in a transaction when last seen: once the session is lost the server can no
    // longer say, and the transaction's rollback must come before a new session.
    bool transactionOpen_ = false;
};

namespace postgres {

// Opens a libpq session; DbError with the server's message when it fails.
pg_conn *connect(const QString &connectionString);
// Runs native SQL and returns its result, or raises DbError with the server's message (the result freed).
pg_result *execute(pg_conn *handle, const QString &sql);
// Runs native SQL whose result is not needed.
void run(pg_conn *handle, const QString &sql);
// First column of the first row of native SQL (as text), or NULL.
QVariant scalar(pg_conn *handle, const QString &sql);
// The server's message of a failed result, without libpq's "ERROR:" prefix; ORA-03113 when the session is
// lost.
QString errorMessage(pg_conn *handle, const pg_result *result);
QString lostSessionMessage(pg_conn *handle);

} // namespace postgres

} // namespace db
