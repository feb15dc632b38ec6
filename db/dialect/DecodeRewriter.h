#pragma once

#include <QString>

namespace db::dialect {

// DECODE(e, s1, r1, ..., [default]) becomes CASE WHEN (e) IS NOT DISTINCT FROM (s1) THEN r1 ... ELSE default END:
// NULL matches NULL, as in Oracle. PostgreSQL cannot take DECODE as a function, whose arguments mix types.
// Fewer than three arguments raise db::DbError (ORA-00938).
QString rewriteDecodes(const QString &sql);

} // namespace db::dialect
