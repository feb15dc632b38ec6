#pragma once

#include "OracleTranslator.h"

namespace db::dialect {

// Oracle's "FOR UPDATE [OF columns] [NOWAIT | WAIT n | SKIP LOCKED]" at the end of a query locks the rows it
// reads until the transaction ends. The embedded store's transaction already holds the database's write lock,
// so the clause goes; PostgreSQL keeps FOR UPDATE (and NOWAIT or SKIP LOCKED), with the session's lock
// timeout standing for WAIT n.
QString rewriteLockingClause(const QString &sql, Target target);

} // namespace db::dialect
