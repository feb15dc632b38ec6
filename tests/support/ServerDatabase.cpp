/*
 * Creates and drops whole databases through short-lived connections to the maintenance database,
 * as a server cannot drop the database a session is using.
 */
#include "ServerDatabase.h"

#include "db/postgres/PostgresConnection.h"

#include <QCoreApplication>
#include <atomic>
#include <libpq-fe.h>

namespace {

std::atomic<int> created{0};

// Runs one statement on the server's maintenance database.
void onServer(const QString &sql)
{
    pg_conn *handle = db::postgres::connect(QStringLiteral("dbname=postgres"));
    try {
        db::postgres::run(handle, sql);
    } catch (...) {
        PQfinish(handle);
        throw;
    }
    PQfinish(handle);
}

} // namespace

// template0 is the template that accepts an encoding and locale different from the server's
// defaults.
ServerDatabase::ServerDatabase()
    : ServerDatabase(QStringLiteral("TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'"))
{
}

// Process id and counter keep names apart, such as korva_test_4711_2 for the second database of
// process 4711.
ServerDatabase::ServerDatabase(const QString &creation)
    : name_(QStringLiteral("korva_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++created))
{
    // Clears a leftover of an earlier process that had the same id; FORCE ends sessions still
    // connected.
    onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    onServer(QStringLiteral("CREATE DATABASE %1 %2").arg(name_, creation));
}

std::unique_ptr<ServerDatabase> ServerDatabase::copyOf(const ServerDatabase &source)
{
    return std::unique_ptr<ServerDatabase>(new ServerDatabase(QStringLiteral("TEMPLATE ") + source.name_));
}

ServerDatabase::~ServerDatabase()
{
    try {
        onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    } catch (...) {
        // The cluster is thrown away after the run.
    }
}
