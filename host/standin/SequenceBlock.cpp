/*
 * Draws a run of sequence values with one UPDATE on the autonomous file and hands them out from
 * memory. The constructor calls advance(), which returns the last value of the run and the step,
 * and works back from there to the first. After that next() only adds the step, and the database
 * is not touched again.
 */
#include "SequenceBlock.h"

#include "db/DbError.h"

#include <sqlite3.h>

namespace standin {

namespace {

constexpr int kBusyTimeoutMs = 10000;

// Raises the sequence by count steps on a short-lived handle of the autonomous file, so the numbers are
// committed at once whatever transaction the connection holds. Returns the last value and the step.
std::pair<qint64, qint64> advance(const QString &autonomousPath, const QString &sequenceName, qint64 count)
{
    sqlite3 *handle = nullptr;
    sqlite3_stmt *statement = nullptr;
    auto cleanUp = [&] {
        sqlite3_finalize(statement);
        sqlite3_close_v2(handle);
    };
    // Callers build the message from sqlite3_errmsg before this runs, which matters because that
    // text belongs to the handle that cleanUp closes.
    auto fail = [&](const QString &message) {
        cleanUp();
        throw db::DbError(message);
    };
    if (sqlite3_open_v2(autonomousPath.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(QStringLiteral("Cannot open %1").arg(autonomousPath));
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    const char *sql = "UPDATE sequences SET last_value = last_value + increment_by * ?2 WHERE name = ?1 "
                      "RETURNING last_value, increment_by";
    if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sqlite3_errmsg(handle)));
    const QByteArray name = sequenceName.trimmed().toLower().toUtf8();
    sqlite3_bind_text(statement, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 2, count);
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW) {
        if (result == SQLITE_DONE)
            fail(QStringLiteral("ORA-02289: sequence does not exist: %1").arg(sequenceName.trimmed().toUpper()));
        fail(QString::fromUtf8(sqlite3_errmsg(handle)));
    }
    const std::pair<qint64, qint64> values{sqlite3_column_int64(statement, 0), sqlite3_column_int64(statement, 1)};
    // The first step stops at the returned row; this one runs the statement to its end, where
    // SQLite autocommits it.
    sqlite3_step(statement);
    cleanUp();
    return values;
}

} // namespace

SequenceBlock::SequenceBlock(db::SqliteConnection &connection, const QString &sequenceName, qint64 count)
{
    // An empty block leaves the sequence alone, and next() must not be called on it.
    if (count <= 0)
        return;
    const auto [last, increment] =
        advance(db::SqliteConnection::autonomousPathFor(connection.mainPath()), sequenceName, count);
    increment_ = increment;
    // From a last value of 100 with step 10, a count of 3 moves the sequence to 130. The first
    // value is then 130 - 10 * 2 = 110, and the block holds 110, 120 and 130.
    first_ = last - increment * (count - 1);
    next_ = first_;
}

qint64 SequenceBlock::next()
{
    const qint64 value = next_;
    next_ += increment_;
    return value;
}

} // namespace standin
