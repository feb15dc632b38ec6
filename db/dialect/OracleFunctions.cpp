#include "OracleFunctions.h"

namespace db::dialect {

void registerOracleFunctions(sqlite3 *, Connection &) {}

} // namespace db::dialect
