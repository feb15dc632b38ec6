#pragma once

struct sqlite3;

namespace db {
class Connection;
}

namespace db::dialect {

// Session value (seconds, may be negative) added to the machine clock to give SYSDATE, so that a stand-in
// database can play a server whose clock differs from the workstation's.
inline constexpr const char *kServerClockOffsetKey = "server_clock_offset_seconds";

// Registers, on one SQLite handle, the Oracle built-ins the translated SQL calls: oracle_nvl, oracle_nvl2,
// oracle_decode (NULL matches NULL), oracle_to_char, oracle_to_date, oracle_to_number, oracle_trunc (dates and
// numbers), oracle_upper/oracle_lower (Unicode), oracle_substr (Oracle positions), oracle_lpad/oracle_rpad,
// oracle_concat (NULL as empty text), oracle_date_add/oracle_date_sub, oracle_sysdate, oracle_user,
// oracle_nextval/oracle_currval (the connection's sequences). Also makes LIKE case-sensitive, as in Oracle.
// Dates travel as stored date text; empty text results are NULL.
void registerOracleFunctions(sqlite3 *handle, Connection &connection);

} // namespace db::dialect
