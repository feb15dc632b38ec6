/*
 * Snapshots the main database with VACUUM INTO on construction and later overwrites the live
 * connection's main database with that file through SQLite's backup API.
 */
#include "DatabaseCopy.h"

#include "db/DbError.h"

#include <sqlite3.h>

namespace reliability {

DatabaseCopy::DatabaseCopy(db::SqliteConnection &connection, QString copyPath) : path_(std::move(copyPath))
{
    connection.executeNative(QStringLiteral("VACUUM main INTO '%1'").arg(QString(path_).replace('\'', "''")));
}

void DatabaseCopy::restoreInto(db::SqliteConnection &connection) const
{
    sqlite3 *copy = nullptr;
    if (sqlite3_open_v2(path_.toUtf8().constData(), &copy, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(copy);
        throw db::DbError(QStringLiteral("cannot open the copy %1").arg(path_));
    }
    sqlite3_backup *backup = sqlite3_backup_init(connection.handle(), "main", copy, "main");
    // -1 copies all remaining pages in one call, so SQLITE_DONE is the one success result; a null
    // backup, when init failed, is turned into an error.
    const int result = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
    sqlite3_backup_finish(backup);
    sqlite3_close(copy);
    if (result != SQLITE_DONE)
        db::throwSqliteError(connection.handle(), QStringLiteral("Restoring the copy"));
}

} // namespace reliability
