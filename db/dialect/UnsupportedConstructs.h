#pragma once

#include <QString>

namespace db::dialect {

// Raises db::DbError naming the first Oracle construct that SQLite would reject obscurely or run with another
// meaning: the (+) outer-join marker, hierarchical queries (CONNECT BY, START WITH, PRIOR) and MERGE.
void rejectUnsupportedConstructs(const QString &sql);

} // namespace db::dialect
