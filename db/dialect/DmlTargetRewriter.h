#pragma once

#include <QString>

namespace db::dialect {

// Oracle's forms of the target of DELETE and UPDATE: "DELETE table WHERE ..." gets its FROM, and a table alias
// written without AS ("DELETE FROM t x WHERE", "UPDATE t x SET") gets the AS that SQLite requires.
QString rewriteDmlTargets(const QString &sql);

} // namespace db::dialect
