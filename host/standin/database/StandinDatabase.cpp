#include "StandinDatabase.h"

#include "HostPackages.h"
#include "NativeSql.h"
#include "ServerSchema.h"
#include "SnapshotWatermark.h"
#include "db/DbError.h"
#include "db/postgres/PostgresConnection.h"

#include <QFile>

namespace standin {

namespace {

QString script(const QString &name)
{
    QFile file(QStringLiteral(":/standin/") + name);
    // Stopping here matters: an unreadable resource would otherwise pass as an empty script and
    // leave its objects uncreated.
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("Missing schema script %1").arg(name));
    return QString::fromUtf8(file.readAll());
}

const QStringList kMainScripts = {QStringLiteral("ddl/korva.sql"), QStringLiteral("ddl/korva_fis.sql"),
                                  QStringLiteral("ddl/korva_ven.sql"), QStringLiteral("ddl/korva_mat.sql"),
                                  QStringLiteral("ddl/korva_pcp.sql")};
// On an embedded file these run through executeAutonomous, outside the main transaction; on a
// server they join the main scripts in one database and one transaction.
const QStringList kAutonomousScripts = {QStringLiteral("ddl/autonomous.sql"), QStringLiteral("ddl/sequences.sql")};
const QString kSessionScript = QStringLiteral("ddl/session.sql");

// The session-private tables as this connection's store creates them; the server's form is converted once.
QString sessionScript(const db::Connection &connection)
{
    static const QString embedded = script(kSessionScript);
    static const QString server = serverScript(embedded);
    return isServer(connection) ? server : embedded;
}

// The snapshot's indexes that databases made before its one-row-per-label rule had instead of today's.
const QStringList kEarlierSnapshotIndexes = {QStringLiteral("lote"), QStringLiteral("marca"), QStringLiteral("contagem"),
                                             QStringLiteral("produto")};

// A column whose type or a table whose storage changed since the database was made takes today's; the changes
// made so far rewrite no row. Two workstations upgrading at once take turns on the table's lock.
void upgradeServerTables(db::Connection &connection)
{
    db::TransactionGuard transaction(connection);
    connection.executeNative(serverSchemaUpgrade());
    transaction.commit();
}

// Brings an existing database to today's schema. The presence of one object stands for the whole
// snapshot upgrade: cleanup, drops and new indexes are committed in a single transaction, so the
// object is not left behind by an upgrade that stopped halfway.
void upgradeSchema(db::Connection &connection)
{
    connection.setHostNames(hostNames());
    const bool server = isServer(connection);
    const QString present =
        server ? QStringLiteral("SELECT to_regclass('korva_pcp.temp_contagem_endereco_pallet_produto_contagem') IS NOT NULL")
               : QStringLiteral("SELECT count(*) FROM sqlite_master"
                                " WHERE name = 'korva_pcp.temp_contagem_endereco_pallet_produto_contagem'");
    // Runs at each opening of an existing server database, ahead of the check that may return,
    // because column and storage changes can be due even where the snapshot's indexes are current.
    if (server)
        upgradeServerTables(connection);
    // The server answers with a boolean and the embedded store with a count of 0 or 1; toBool
    // reads both.
    if (scalar(connection, present).toBool())
        return;
    // A label's first row is the one an earlier snapshot took its marks from; any later one goes.
    QString upgrade = QStringLiteral(
        "DELETE FROM \"korva_pcp.temp_contagem_endereco_pallet\" AS later WHERE EXISTS (SELECT 1"
        "  FROM \"korva_pcp.temp_contagem_endereco_pallet\" earlier WHERE earlier.ID_INVENTARIO = later.ID_INVENTARIO"
        "   AND earlier.ID_LOTE_ENTRADA = later.ID_LOTE_ENTRADA AND earlier.NUMERO_CONTAGEM = later.NUMERO_CONTAGEM"
        "   AND earlier.ID_TEMP_CONTAGEM_ENDERECO < later.ID_TEMP_CONTAGEM_ENDERECO);");
    // The drops follow the duplicate removal and precede the schema script. If one label has rows
    // 5, 9 and 12 in the same inventory and count, only row 5 is left by then, as an index
    // allowing one row per label needs.
    for (const QString &suffix : kEarlierSnapshotIndexes)
        upgrade += (server ? QStringLiteral("DROP INDEX IF EXISTS korva_pcp.temp_contagem_endereco_pallet_%1;")
                           : QStringLiteral("DROP INDEX IF EXISTS \"korva_pcp.temp_contagem_endereco_pallet_%1\";"))
                       .arg(suffix);
    // The schema script creates only what is missing, here the snapshot's current indexes.
    const QString schema = script(QStringLiteral("ddl/korva_pcp.sql"));
    upgrade += server ? serverScript(schema) : schema;
    db::TransactionGuard transaction(connection);
    connection.executeNative(upgrade);
    transaction.commit();
}

} // namespace

// The pointer form of dynamic_cast yields null for another connection type, where the reference
// form would throw.
bool isServer(const db::Connection &connection) { return dynamic_cast<const db::PostgresConnection *>(&connection); }

// The autonomous scripts run first and are not covered by the transaction below, so a failing main
// script leaves their objects in place. Running it again is possible because the scripts create
// only what is missing.
void createDatabase(const QString &path)
{
    auto connection = db::SqliteConnection::open(path);
    for (const QString &name : kAutonomousScripts)
        connection->executeAutonomous(script(name));
    db::TransactionGuard transaction(*connection);
    for (const QString &name : kMainScripts)
        connection->executeNative(script(name));
    transaction.commit();
}

// to_regclass gives NULL for an unknown table instead of raising an error. One table can stand for
// the whole schema because createServerSchema commits everything together.
bool hasServerSchema(db::Connection &connection)
{
    return scalar(connection, QStringLiteral("SELECT to_regclass('korva_pcp.inventario') IS NOT NULL")).toBool();
}

void createServerSchema(db::Connection &connection)
{
    connection.setHostNames(hostNames());
    // The advisory lock taken next belongs to this transaction and is released when it ends, so a
    // waiting workstation goes on only after the first one's objects are committed.
    db::TransactionGuard transaction(connection);
    // Workstations opening a new database at once create it one after the other.
    execute(connection, QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('korva_standin_schema'))"));
    QString schemas;
    for (const QString &schema : hostNames().schemas)
        schemas += QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1;").arg(schema.toLower());
    // The schemas must exist before the scripts put tables in them. KORVA_PCP is created as
    // korva_pcp, the spelling the to_regclass checks use.
    connection.executeNative(schemas);
    for (const QString &name : kMainScripts + kAutonomousScripts)
        connection.executeNative(serverScript(script(name)));
    // Already server SQL, so it skips serverScript.
    connection.executeNative(script(QStringLiteral("server/host_functions.sql")));
    transaction.commit();
}

std::unique_ptr<db::SqliteConnection> open(const QString &path, db::Session &session)
{
    auto connection = db::SqliteConnection::open(path, session);
    upgradeSchema(*connection);
    installSnapshotWatermark(*connection);
    installHostObjects(*connection);
    return connection;
}

std::unique_ptr<db::Connection> openDatabase(const QString &name, db::Session &session)
{
    if (!db::PostgresConnection::isServerAddress(name))
        return open(name, session);
    bool created = false;
    return openServerDatabase(name, session, created);
}

std::unique_ptr<db::Connection> openServerDatabase(const QString &address, db::Session &session, bool &created)
{
    auto connection = db::PostgresConnection::open(address, session);
    // This is tested before createServerSchema takes its lock, so two workstations opening a new
    // database together can both get true; the second then finds the objects in place.
    created = !hasServerSchema(*connection);
    if (created)
        createServerSchema(*connection);
    else
        upgradeSchema(*connection);
    installSnapshotWatermark(*connection);
    installHostObjects(*connection);
    return connection;
}

db::dialect::HostNames hostNames()
{
    // The values are matched to the fields of HostNames by position, so their order must follow
    // that type.
    return {{QStringLiteral("KORVA"), QStringLiteral("KORVA_PCP"), QStringLiteral("KORVA_MAT"), QStringLiteral("KORVA_FIS"),
             QStringLiteral("KORVA_VEN")},
            QStringLiteral("korva.set_role"),
            {QStringLiteral("korva.clausula_in"), QStringLiteral("korva.korva_session"),
             QStringLiteral("korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque"),
             QStringLiteral("korva_pcp.pkg_inventario.etiqueta_contagem"),
             QStringLiteral("korva_fis.inconsistencia_contabilizacao")}};
}

// The host names are set before any script runs, and the session tables exist before the packages
// are registered. The setup callback works on the connection it is handed and rebuilds only the
// session tables.
void installHostObjects(db::Connection &connection)
{
    connection.setHostNames(hostNames());
    connection.executeNative(sessionScript(connection));
    // A server session opened again after the server dropped the first one needs its session tables again.
    connection.addSessionSetup([](db::Connection &again) { again.executeNative(sessionScript(again)); });
    registerSessionPackage(connection);
    registerErrorMessagePackage(connection);
    registerAccountingInconsistencyPackage(connection);
    registerStockQueryPackage(connection);
    registerInventoryItemsPackage(connection);
    registerLabelBlocking(connection);
    registerInventoryFinalization(connection);
    registerCountSnapshot(connection);
    registerCountControlPackage(connection);
}

} // namespace standin
