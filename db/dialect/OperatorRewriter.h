#pragma once

#include "OracleTranslator.h"

#include <QString>

namespace db::dialect {

// Gives Oracle's meaning to operators that SQLite reads differently:
// - "a || b || c" becomes oracle_concat(a, b, c), which treats NULL as empty text and writes numbers as Oracle
//   does;
// - "d + n" and "d - x", where d is SYSDATE, TO_DATE(...) or TRUNC(...), become oracle_date_add / oracle_date_sub
//   (days added, or the days between two dates); date columns are not recognised, their arithmetic must be
//   written with these functions' Oracle forms;
// - on PostgreSQL, "a / b" divides without truncating integers ("1.0 * a / b").
// On PostgreSQL the chain becomes NULLIF(concat(oracle_to_char(a), ...), ''): concat() skips NULLs, and an
// empty result is NULL.
QString rewriteOperators(const QString &sql, Target target = Target::Sqlite);

} // namespace db::dialect
