/*
 * Runs the host's Oracle SQL on a PostgreSQL server through libpq. The free functions open a
 * session, run SQL and turn a failed result into a DbError with an Oracle code where one fits; the
 * connection's methods are built on them. Opening connects, configures the session, then installs
 * the compatibility schema if its version differs, and a session found lost is reset and
 * configured again before the next statement. Flags and caches kept beside the libpq handle mirror
 * what the server session holds, so they must change with it. Autonomous statements and sequence
 * blocks use a second session, opened on first use.
 */
#include "PostgresConnection.h"

#include "../DbError.h"
#include "../SqlLiteral.h"
#include "../block/BlockExecutor.h"
#include "../dialect/NativeSqlAdapter.h"
#include "OracleCompatibility.h"
#include "PostgresPipeline.h"
#include "PostgresStatement.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <libpq-fe.h>

namespace db {

namespace postgres {

namespace {

// The Oracle code of a server error that the host registers a readable message for or that the plug-in
// tells by its code.
QString oracleCodeFor(const char *state, const QString &detail)
{
    // Keyed by SQLSTATE. A state that is not listed gives an empty code, and the server's message
    // then goes out without an Oracle prefix.
    static const QHash<QByteArray, QString> codes = {{"23505", QStringLiteral("ORA-00001")},
                                                     {"23502", QStringLiteral("ORA-01400")},
                                                     {"55P03", QStringLiteral("ORA-00054")},
                                                     {"57014", QStringLiteral("ORA-01013")},
                                                     {"40P01", QStringLiteral("ORA-00060")},
                                                     {"40001", QStringLiteral("ORA-08177")},
                                                     {"22012", QStringLiteral("ORA-01476")},
                                                     {"22P02", QStringLiteral("ORA-01722")}};
    // There is no state when there is no result, or when libpq itself raised the error.
    if (!state)
        return {};
    // One SQLSTATE covers both sides of a foreign key, which Oracle tells apart: deleting a parent
    // row that "is still referenced" is ORA-02292, while a child row whose parent is not present
    // is ORA-02291.
    if (qstrcmp(state, "23503") == 0)
        return detail.contains(QLatin1String("is still referenced")) ? QStringLiteral("ORA-02292")
                                                                     : QStringLiteral("ORA-02291");
    return codes.value(QByteArray(state));
}

} // namespace

// Must be called before the result is cleared, since it reads the result's fields. A 23505 with
// the detail "Key (id)=(7) already exists." becomes "ORA-00001: ", the server's primary message, a
// space and that detail.
QString errorMessage(pg_conn *handle, const pg_result *result)
{
    // Checked before the result's fields, so that a dropped session is reported as ORA-03113
    // whatever the result says.
    if (PQstatus(handle) == CONNECTION_BAD)
        return lostSessionMessage(handle);
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    // With no result, or one without a primary message, the handle's last error is used instead.
    QString message = QString::fromUtf8(primary ? primary : PQerrorMessage(handle)).trimmed();
    const char *detailText = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL) : nullptr;
    // A missing detail is a null pointer, which fromUtf8 turns into an empty string, so nothing is
    // appended.
    const QString detail = QString::fromUtf8(detailText).trimmed();
    if (!detail.isEmpty())
        message += QLatin1Char(' ') + detail;
    // A message raised by a host function already carries its code; a server error gets Oracle's.
    const QString code = oracleCodeFor(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr, detail);
    if (!code.isEmpty() && !message.startsWith(QLatin1String("ORA-")))
        message = code + QStringLiteral(": ") + message;
    return message;
}

// The caller owns the returned handle and must close it with PQfinish.
pg_conn *connect(const QString &connectionString)
{
    // libpq returns a handle even when the connection fails, so failure is read from its status.
    // The message has to be copied out before PQfinish frees the handle that holds it.
    pg_conn *handle = PQconnectdb(connectionString.toUtf8().constData());
    if (PQstatus(handle) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(handle)).trimmed();
        PQfinish(handle);
        throw DbError(QStringLiteral("Não foi possível conectar ao servidor de banco de dados: %1").arg(message));
    }
    // The server's notices ("does not exist, skipping") are for a console, not for the workstation's user.
    PQsetNoticeProcessor(handle, [](void *, const char *) {}, nullptr);
    return handle;
}

QString lostSessionMessage(pg_conn *handle)
{
    // Oracle's code for a session the server dropped, so that the windows word it as for Oracle.
    return QStringLiteral("ORA-03113: end-of-file on communication channel (%1)")
        .arg(QString::fromUtf8(PQerrorMessage(handle)).trimmed());
}

// The caller owns the returned result and must PQclear it. The text may hold several statements
// separated by semicolons: PQexec stops at the first that fails and returns only the last result,
// which is why a query whose rows matter must come last.
pg_result *execute(pg_conn *handle, const QString &sql)
{
    pg_result *result = PQexec(handle, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(result);
    // Blank text is accepted too. A null result reads as PGRES_FATAL_ERROR and so falls through to
    // the error below.
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
        return result;
    const QString message = errorMessage(handle, result);
    PQclear(result);
    throw DbError(message);
}

void run(pg_conn *handle, const QString &sql) { PQclear(execute(handle, sql)); }

// No rows, no columns and an SQL NULL all give the same null QVariant, so a caller cannot tell
// them apart. The text is copied before the result that holds it is cleared.
QVariant scalar(pg_conn *handle, const QString &sql)
{
    pg_result *result = execute(handle, sql);
    QVariant value;
    if (PQntuples(result) > 0 && PQnfields(result) > 0 && !PQgetisnull(result, 0, 0))
        value = QString::fromUtf8(PQgetvalue(result, 0, 0));
    PQclear(result);
    return value;
}

} // namespace postgres

namespace {

// Applies to one server session only, so it runs again after a reset and on the second session.
// The search path may name the compatibility schema before it exists, as it does on the first
// connection to a new database.
void configureSession(pg_conn *handle)
{
    // Dates travel as "yyyy-MM-dd HH:mm:ss" and SYSDATE is the workstation's local time, as on the embedded store.
    const QString zone = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    postgres::run(handle, QStringLiteral("SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, YMD';"
                                         " SET search_path = %1, public; SET TimeZone = %2;"
                                         // A row another workstation holds is waited for as long as the
                                         // embedded store waits for its file, then reported.
                                         " SET lock_timeout = '10s';"
                                         // Compiling a statement costs tens of milliseconds, more than it saves
                                         // on the statements of a window, which the planner often overrates.
                                         " SET jit = off;"
                                         // A plant's tables live in the server's memory, where reading a page
                                         // out of order costs about what reading the next one costs; at the
                                         // default of four times as much the planner scans a whole table
                                         // rather than look a few thousand rows up by their index.
                                         " SET random_page_cost = 1.1")
                              .arg(QLatin1String(postgres::kOracleCompatibilitySchema),
                                   quotedLiteral(zone.isEmpty() ? QStringLiteral("UTC") : zone)));
}

} // namespace

// Only the URI form counts, and in lower case: a "host=... dbname=..." string, though open() takes
// it, gives false here.
bool PostgresConnection::isServerAddress(const QString &databaseName)
{
    return databaseName.startsWith(QLatin1String("postgresql://")) || databaseName.startsWith(QLatin1String("postgres://"));
}

PostgresConnection::PostgresConnection(Session &session, QString connectionString)
    : Connection(session), connectionString_(std::move(connectionString))
{
}

std::unique_ptr<PostgresConnection> PostgresConnection::open(const QString &connectionString, Session &session)
{
    // The object exists before the session does, so that if a later step throws, its destructor
    // closes whatever handle was stored.
    std::unique_ptr<PostgresConnection> connection(new PostgresConnection(session, connectionString));
    connection->handle_ = postgres::connect(connectionString);
    configureSession(connection->handle_);
    connection->ensureOracleCompatibility();
    return connection;
}

PostgresConnection::~PostgresConnection()
{
    // PQfinish accepts null, which is what the handle still is when connecting failed. The server
    // rolls back a transaction left open on a closed session.
    PQfinish(handle_);
    if (autonomous_)
        PQfinish(autonomous_);
}

void PostgresConnection::ensureOracleCompatibility()
{
    const QString schema = QLatin1String(postgres::kOracleCompatibilitySchema);
    // Looks the function up in the catalogue before calling it, because calling a missing function
    // is an error. A database without the schema counts as version 0.
    const auto installedVersion = [&] {
        const bool present = scalarNative(QStringLiteral("SELECT count(*) FROM pg_proc p JOIN pg_namespace n ON n.oid = "
                                                         "p.pronamespace WHERE n.nspname = '%1' AND p.proname = "
                                                         "'compatibility_version'")
                                              .arg(schema))
                                 .toInt()
                             > 0;
        return present ? scalarNative(QStringLiteral("SELECT %1.compatibility_version()").arg(schema)).toInt() : 0;
    };
    // Any difference leads to an installation, not only an older version: with 3 expected, both 2
    // and 4 run the script.
    if (installedVersion() == postgres::kOracleCompatibilityVersion)
        return;
    // Workstations opening a new database at once install it one after the other.
    postgres::run(handle_, QStringLiteral("BEGIN; SELECT pg_advisory_xact_lock(hashtext('korva_oracle'))"));
    try {
        // Asked again under the lock: a workstation that waited while another installed the schema
        // now finds the right version and skips the script. The lock belongs to the transaction
        // and is released by COMMIT or ROLLBACK.
        if (installedVersion() != postgres::kOracleCompatibilityVersion) {
            postgres::run(handle_, QString::fromUtf8(postgres::kOracleCompatibilitySql));
            // Created in the same transaction as the script, so other sessions see the new number
            // only together with the functions it stands for.
            postgres::run(handle_, QStringLiteral("CREATE OR REPLACE FUNCTION %1.compatibility_version() RETURNS integer"
                                                  " LANGUAGE sql IMMUTABLE AS 'SELECT %2'")
                                       .arg(QLatin1String(postgres::kOracleCompatibilitySchema))
                                       .arg(postgres::kOracleCompatibilityVersion));
        }
        postgres::run(handle_, QStringLiteral("COMMIT"));
    } catch (...) {
        postgres::run(handle_, QStringLiteral("ROLLBACK"));
        throw;
    }
}

void PostgresConnection::setHostNames(dialect::HostNames names) { translations_.setHostNames(std::move(names)); }

QString PostgresConnection::translate(const QString &oracleSql)
{
    // The result depends on which names are registered as functions, which is why installFunction
    // empties the cache.
    return translations_.translate(oracleSql, [this](const QString &name) { return hasFunction(name); });
}

void PostgresConnection::ensureSession()
{
    // The status is what libpq last noticed and does not ask the server. A drop therefore usually
    // shows as the failure of one statement, and the session is reopened at the next.
    if (PQstatus(handle_) == CONNECTION_OK) {
        const PGTransactionStatusType status = PQtransactionStatus(handle_);
        transactionOpen_ = status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
        return;
    }
    // Raised at every call until rollback() clears the flag; only then may a new session be
    // opened.
    if (transactionOpen_)
        throw DbError(postgres::lostSessionMessage(handle_));
    // Reconnects with the same parameters under the same handle pointer, so pointers already
    // handed out stay valid.
    PQreset(handle_);
    if (PQstatus(handle_) != CONNECTION_OK)
        throw DbError(QStringLiteral("ORA-03114: not connected to the server (%1)")
                          .arg(QString::fromUtf8(PQerrorMessage(handle_)).trimmed()));
    configureSession(handle_);
    // The new session knows nothing of the old one's state. An empty user name makes the next
    // synchronisation send a differing name again, the savepoint is gone, and CURRVAL raises
    // ORA-08002 until the sequence is drawn from once more.
    sessionUser_.clear();
    statementSavepoint_ = false;
    currentValues_.clear();
    restoreSession();
}

std::unique_ptr<Statement> PostgresConnection::prepare(const QString &oracleSql)
{
    ensureSession();
    // An anonymous block is passed on as Oracle text, before any translation.
    if (block::isAnonymousBlock(oracleSql))
        return block::prepareBlock(*this, oracleSql);
    return std::make_unique<PostgresStatement>(*this, translate(oracleSql));
}

qint64 PostgresConnection::executeEach(const QString &oracleSql, const QList<QVariantMap> &parameterSets)
{
    // The text is checked even when there are no parameter sets; after that an empty list returns
    // 0 without opening a transaction.
    requireSingleStatement(oracleSql);
    if (parameterSets.isEmpty())
        return 0;
    TransactionGuard unitOfWork(*this);
    PostgresStatement statement(*this, translate(oracleSql));
    const qint64 changed = postgres::runEachPipelined(*this, statement, parameterSets);
    // Reached only when the pipelined runs returned without throwing.
    unitOfWork.commit();
    return changed;
}

void PostgresConnection::synchroniseSessionUser()
{
    // Compared with the name last sent, so an unchanged user costs no round trip.
    if (userName() == sessionUser_)
        return;
    postgres::run(handle_, QStringLiteral("SELECT set_config('korva.user', %1, false)").arg(quotedLiteral(userName())));
    sessionUser_ = userName();
}

void PostgresConnection::startTransaction()
{
    ensureSession();
    if (inTransaction())
        throw DbError(QStringLiteral("A transaction is already active"));
    postgres::run(handle_, QStringLiteral("BEGIN"));
    transactionOpen_ = true;
    // A new transaction holds no savepoint; a flag left over from the previous one would make the
    // first statement release a savepoint that does not exist, which fails.
    statementSavepoint_ = false;
}

void PostgresConnection::placeStatementSavepoint()
{
    // Releasing first keeps a single savepoint alive however many statements the transaction runs;
    // repeating SAVEPOINT with the same name would stack them up on the server.
    postgres::run(handle_, statementSavepoint_
                               ? QStringLiteral("RELEASE SAVEPOINT korva_statement; SAVEPOINT korva_statement")
                               : QStringLiteral("SAVEPOINT korva_statement"));
    statementSavepoint_ = true;
}

void PostgresConnection::commit()
{
    if (!inTransaction())
        return;
    pg_result *result = postgres::execute(handle_, QStringLiteral("COMMIT"));
    // Cleared only once the server has answered: if COMMIT throws because the session was lost,
    // the flag stays set and the caller still has to roll back.
    transactionOpen_ = false;
    // A transaction the server had already failed answers COMMIT with a rollback.
    const bool rolledBack = qstrcmp(PQcmdStatus(result), "ROLLBACK") == 0;
    PQclear(result);
    if (rolledBack)
        throw DbError(QStringLiteral("The transaction was rolled back by the server"));
}

void PostgresConnection::rollback()
{
    // Read before the flag is cleared, because for a lost session the answer comes from that flag.
    const bool open = inTransaction();
    // A lost session took its transaction with it: nothing is left to roll back on the server.
    transactionOpen_ = false;
    if (open && PQstatus(handle_) == CONNECTION_OK)
        postgres::run(handle_, QStringLiteral("ROLLBACK"));
}

bool PostgresConnection::inTransaction() const
{
    if (PQstatus(handle_) != CONNECTION_OK)
        return transactionOpen_;
    const PGTransactionStatusType status = PQtransactionStatus(handle_);
    // A failed transaction still counts as open, since it has to be ended before the session can
    // be used again.
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

QString PostgresConnection::existingSequence(const QString &sequenceName)
{
    const QString name = sequenceName.trimmed().toLower();
    // to_regclass gives NULL for an unknown name instead of an error, which leaves the Oracle
    // wording to this method. The name is lower-cased because the server folds unquoted
    // identifiers that way: " SEQ_A " becomes "seq_a".
    if (scalarNative(QStringLiteral("SELECT to_regclass(%1)").arg(quotedLiteral(name))).isNull())
        throw DbError(QStringLiteral("ORA-02289: sequence does not exist: %1").arg(name.toUpper()));
    return name;
}

double PostgresConnection::nextSequenceValue(const QString &sequenceName)
{
    const QString name = existingSequence(sequenceName);
    const double value = scalarNative(QStringLiteral("SELECT nextval(%1::regclass)").arg(quotedLiteral(name))).toDouble();
    // Stored under the folded name, so CURRVAL finds it whatever case the caller writes.
    currentValues_.insert(name, value);
    return value;
}

double PostgresConnection::currentSequenceValue(const QString &sequenceName)
{
    // Answered from memory without a round trip; only values drawn through nextSequenceValue are
    // known here.
    const QString name = sequenceName.trimmed().toLower();
    if (!currentValues_.contains(name))
        throw DbError(QStringLiteral("ORA-08002: sequence %1.CURRVAL is not yet defined in this session")
                          .arg(name.toUpper()));
    return currentValues_.value(name);
}

std::unique_ptr<Statement> PostgresConnection::prepareNative(const QString &sql)
{
    ensureSession();
    return std::make_unique<PostgresStatement>(*this, dialect::adaptNativeToPostgres(sql, translations_.hostNames()));
}

void PostgresConnection::executeNative(const QString &sql)
{
    ensureSession();
    // This text goes to the server directly, without a PostgresStatement, so the user is brought
    // up to date here.
    synchroniseSessionUser();
    postgres::run(handle_, dialect::adaptNativeToPostgres(sql, translations_.hostNames()));
}

pg_conn *PostgresConnection::autonomousSession()
{
    // A dead second session is simply replaced.
    if (autonomous_ && PQstatus(autonomous_) != CONNECTION_OK) {
        PQfinish(autonomous_);
        autonomous_ = nullptr;
    }
    if (!autonomous_) {
        autonomous_ = postgres::connect(connectionString_);
        configureSession(autonomous_);
    }
    return autonomous_;
}

void PostgresConnection::executeAutonomous(const QString &sql)
{
    // No BEGIN is sent, so the server commits the text on its own. It cannot see what the main
    // transaction has not committed, and a row that transaction has locked makes it wait until the
    // lock timeout and then fail.
    postgres::run(autonomousSession(), dialect::adaptNativeToPostgres(sql, translations_.hostNames()));
}

std::pair<qint64, qint64> PostgresConnection::reserveSequenceValues(const QString &sequenceName, qint64 count)
{
    // Nothing is reserved and the server is not contacted.
    if (count <= 0)
        return {0, 1};
    const QString name = existingSequence(sequenceName);
    // A server sequence hands out single values only. Altering it inside a transaction of the second session
    // holds every other session's nextval until the block is taken and committed.
    pg_conn *session = autonomousSession();
    postgres::run(session, QStringLiteral("BEGIN"));
    try {
        // Read first so that the ALTER below can set the increment to the value it already has: it
        // is there for its lock, not for a change.
        const qint64 increment = postgres::scalar(session, QStringLiteral("SELECT seqincrement FROM pg_sequence"
                                                                           " WHERE seqrelid = %1::regclass")
                                                               .arg(quotedLiteral(name)))
                                     .toLongLong();
        postgres::run(session, QStringLiteral("ALTER SEQUENCE %1 INCREMENT BY %2").arg(name).arg(increment));
        // Must follow the ALTER: read before the lock, the position could be moved by another
        // session's nextval, and two callers would get the same values.
        pg_result *state = postgres::execute(session, QStringLiteral("SELECT last_value, is_called FROM %1").arg(name));
        const qint64 last = QByteArray(PQgetvalue(state, 0, 0)).toLongLong();
        const bool called = *PQgetvalue(state, 0, 1) == 't';
        PQclear(state);
        // last_value has been handed out only if is_called is true. With increment 1 and count 5,
        // a used sequence at 100 gives first 101 and is set to 105, so the next nextval is 106; a
        // fresh one at 1 gives first 1 and is set to 5.
        const qint64 first = called ? last + increment : last;
        postgres::run(session, QStringLiteral("SELECT setval(%1::regclass, %2, true); COMMIT")
                                   .arg(quotedLiteral(name))
                                   .arg(first + increment * (count - 1)));
        return {first, increment};
    } catch (...) {
        // Ends the transaction so that the sequence's lock is released and the second session can
        // be used again.
        postgres::run(session, QStringLiteral("ROLLBACK"));
        throw;
    }
}

void PostgresConnection::raiseSequenceAbove(const QString &sequenceName, qint64 value)
{
    const QString name = existingSequence(sequenceName);
    // Takes the larger of the value and the last number handed out, so an ascending sequence is
    // not moved back. At 50 and used, a value of 80 makes the next number 81, while 30 leaves it
    // at 51. A fresh sequence at 1 with increment 1 counts as 0, since its 1 is still to be given
    // out.
    postgres::run(autonomousSession(),
                  QStringLiteral("SELECT setval(%1::regclass, greatest(%2, CASE WHEN s.is_called THEN s.last_value"
                                 " ELSE s.last_value - p.seqincrement END)) FROM %3 s, pg_sequence p"
                                 " WHERE p.seqrelid = %1::regclass")
                      .arg(quotedLiteral(name))
                      .arg(value)
                      .arg(name));
}

QVariant PostgresConnection::scalarNative(const QString &sql)
{
    // The SQL is sent as it stands, without the host-name adaptation that the other native methods
    // apply.
    ensureSession();
    return postgres::scalar(handle_, sql);
}

void PostgresConnection::sessionValueChanged(const QString &key, const QVariant &value)
{
    // Only a name the server takes for a setting of its own ("korva.pkg_korva.empresa"); the other session
    // values are the workstation's alone.
    static const QRegularExpression settingName(QStringLiteral("^[a-z_][a-z0-9_]*(\\.[a-z_][a-z0-9_]*)+$"));
    // At least two lower-case parts joined by a dot are needed, so "empresa" alone is not sent.
    if (!settingName.match(key).hasMatch())
        return;
    postgres::run(handle_, QStringLiteral("SELECT set_config(%1, %2, false)")
                               .arg(quotedLiteral(key), quotedLiteral(isNull(value) ? QString() : value.toString())));
}

void PostgresConnection::installFunction(const QString &, int, const FunctionFn &)
{
    // The server runs no code of this process: a host function is a function of the database, and
    // registering its name only makes the translation call it. A cached translation may have read it as a table.
    translations_.clear();
}

std::unique_ptr<Connection> PostgresConnection::openReader()
{
    // A session of its own, which does not see this one's uncommitted changes. It starts with an
    // empty translation cache, so the host names have to be handed over.
    auto reader = open(connectionString_, session());
    reader->setHostNames(translations_.hostNames());
    return reader;
}

} // namespace db
