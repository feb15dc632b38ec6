#pragma once

#include <optional>

struct sqlite3;

namespace db {

class SqliteConnection;

// How long a write waits for another connection's write lock before it fails (docs/embedded-driver.md).
inline constexpr int kLockWaitMs = 10000;

// The pause before retry `attempt` (0 is the first): SQLite's own back-off, short pauses first and then a
// tenth of a second, until kLockWaitMs are spent; nothing once they are.
std::optional<int> lockWaitPauseMs(int attempt);

// Makes a handle of the connection wait so for a lock held elsewhere; the connection's fault plan, when it
// has one, sees each wait and may end it.
void installLockWait(sqlite3 *handle, SqliteConnection &connection);

} // namespace db
