#pragma once

struct sqlite3;

namespace db {
class Connection;
}

namespace db::dialect {

// Registers the Oracle built-ins the translated SQL relies on (NVL, DECODE, TO_CHAR, TO_DATE, TO_NUMBER,
// TRUNC, Unicode UPPER/LOWER, SUBSTR with Oracle positions, null-tolerant concatenation, SYSDATE, USER,
// sequence access) on one SQLite handle.
void registerOracleFunctions(sqlite3 *handle, Connection &connection);

} // namespace db::dialect
