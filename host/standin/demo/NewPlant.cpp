/*
 * Puts a generated plant into a new SQLite file pair or into a server database. Generation comes
 * last in both paths, once the connection is open.
 */
#include "NewPlant.h"

#include "db/DbError.h"
#include "host/standin/database/StandinDatabase.h"

#include <QFile>

namespace standin {

namespace {

QStringList removeLeftovers(const QString &path)
{
    // The companion has its own write-ahead log files, so both halves of the pair are covered.
    const QString companion = db::SqliteConnection::autonomousPathFor(path);
    QStringList removed;
    for (const QString &file : {companion, companion + QStringLiteral("-wal"), companion + QStringLiteral("-shm"),
                                path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        if (!QFile::exists(file))
            continue;
        // A failure stops the creation; files removed before it stay removed.
        if (!QFile::remove(file))
            throw db::DbError(QStringLiteral("Cannot remove %1, left by a deleted database at %2").arg(file, path));
        removed << file;
    }
    return removed;
}

} // namespace

QStringList createPlant(const QString &path, DemoSize size)
{
    if (QFile::exists(path))
        throw db::DbError(QStringLiteral("%1 already exists").arg(path));
    const QStringList removed = removeLeftovers(path);
    createDatabase(path);
    auto connection = open(path);
    generateDemoData(*connection, size);
    return removed;
}

std::unique_ptr<db::Connection> openServerPlant(const QString &address, DemoSize size, bool &created)
{
    auto connection = openServerDatabase(address, db::Session::defaultSession(), created);
    // A database that already existed keeps its plant; generating again would add a second one.
    if (created)
        generateDemoData(*connection, size);
    return connection;
}

} // namespace standin
