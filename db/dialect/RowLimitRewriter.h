#pragma once

#include "OracleTranslator.h"

#include <QString>

namespace db::dialect {

// Turns Oracle's row limits into LIMIT clauses:
// - a condition "ROWNUM <= n", "ROWNUM < n" or "ROWNUM = 1" joined by AND to its WHERE clause is replaced by
//   "1 = 1" and its SELECT gets "LIMIT n" (a member of a UNION is wrapped as "SELECT * FROM (... LIMIT n)",
//   where SQLite allows a LIMIT, and put in parentheses for PostgreSQL); LIMIT applies after ORDER BY, so
//   such a query returns its first rows;
// - "[OFFSET m ROWS] FETCH FIRST|NEXT n ROW|ROWS ONLY" becomes "LIMIT n [OFFSET m]".
// Any other use of ROWNUM raises db::DbError.
QString rewriteRowLimits(const QString &sql, Target target = Target::Sqlite);

} // namespace db::dialect
