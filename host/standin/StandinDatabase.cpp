/*
 * Builds the SQLite database from schema scripts compiled in as Qt resources, and equips
 * connections to it with the host's stored objects. Creation runs the autonomous scripts first, on
 * their own, then the main scripts inside one transaction. Opening takes a different path: it runs
 * no schema script, but hands the fresh connection to the installer, which sets the host names,
 * runs the session script and registers the packages one after another.
 */
#include "StandinDatabase.h"

#include "HostPackages.h"
#include "db/DbError.h"

#include <QFile>

namespace standin {

namespace {

QString script(const QString &name)
{
    QFile file(QStringLiteral(":/standin/ddl/") + name);
    // A name absent from the resources ends in an exception, so a caller never runs an empty
    // script in its place.
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("Missing schema script %1").arg(name));
    return QString::fromUtf8(file.readAll());
}

const QStringList kMainScripts = {QStringLiteral("korva.sql"), QStringLiteral("korva_fis.sql"),
                                  QStringLiteral("korva_ven.sql"), QStringLiteral("korva_mat.sql"),
                                  QStringLiteral("korva_pcp.sql")};
const QStringList kAutonomousScripts = {QStringLiteral("autonomous.sql"), QStringLiteral("sequences.sql")};

} // namespace

void createDatabase(const QString &path)
{
    auto connection = db::SqliteConnection::open(path);
    for (const QString &name : kAutonomousScripts)
        connection->executeAutonomous(script(name));
    db::TransactionGuard transaction(*connection);
    for (const QString &name : kMainScripts)
        connection->executeNative(script(name));
    // Reached only when every main script was found and ran; an exception from any of them leaves
    // the function before the commit.
    transaction.commit();
}

std::unique_ptr<db::SqliteConnection> open(const QString &path, db::Session &session)
{
    auto connection = db::SqliteConnection::open(path, session);
    // createDatabase has no such step, so its scripts run without the packages registered here.
    installHostObjects(*connection);
    return connection;
}

db::dialect::HostNames hostNames()
{
    return {{QStringLiteral("KORVA"), QStringLiteral("KORVA_PCP"), QStringLiteral("KORVA_MAT"), QStringLiteral("KORVA_FIS"),
             QStringLiteral("KORVA_VEN")},
            QStringLiteral("korva.set_role")};
}

void installHostObjects(db::SqliteConnection &connection)
{
    connection.setHostNames(hostNames());
    connection.executeNative(script(QStringLiteral("session.sql")));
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
