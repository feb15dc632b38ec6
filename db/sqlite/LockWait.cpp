/*
 * Makes SQLite wait for a lock held by another connection, with pauses that grow until a total
 * time is spent. SQLite calls the handler with the attempt number, and the pause is worked out
 * from that number alone, so no state is kept between calls.
 */
#include "LockWait.h"

#include "FaultPlan.h"
#include "SqliteConnection.h"

#include <algorithm>
#include <iterator>
#include <sqlite3.h>

namespace db {

namespace {

constexpr int kPausesMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

int waitForLock(void *data, int attempt)
{
    // Returning 0 stops the waiting and SQLite reports the database as busy; 1 makes it try the
    // lock again.
    const FaultPlan *plan = static_cast<SqliteConnection *>(data)->faultPlan();
    if (plan && !plan->keepWaitingForLock(attempt))
        return 0;
    const std::optional<int> pause = lockWaitPauseMs(attempt);
    if (!pause)
        return 0;
    sqlite3_sleep(*pause);
    return 1;
}

} // namespace

// The twelve listed pauses add up to 328 ms, and later ones repeat the last, 100. At attempt 108,
// 9928 ms are spent, so the pause is cut to 72; attempt 109 gets none.
std::optional<int> lockWaitPauseMs(int attempt)
{
    const int listed = int(std::size(kPausesMs));
    const auto pauseOf = [&](int index) { return index < listed ? kPausesMs[index] : kPausesMs[listed - 1]; };
    int spent = 0;
    for (int index = 0; index < attempt && spent < kLockWaitMs; ++index)
        spent += pauseOf(index);
    if (spent >= kLockWaitMs)
        return std::nullopt;
    return std::min(pauseOf(attempt), kLockWaitMs - spent);
}

// SQLite keeps the bare pointer, so the connection must live as long as the handle is in use.
void installLockWait(sqlite3 *handle, SqliteConnection &connection)
{
    sqlite3_busy_handler(handle, waitForLock, &connection);
}

} // namespace db
