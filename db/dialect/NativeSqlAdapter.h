#pragma once

#include "HostNames.h"

namespace db::dialect {

// The stand-in's native SQL, written for the embedded store, as PostgreSQL runs it: each host table named
// as one quoted "schema.name" becomes the schema's table (or the session's temporary table, emptied by
// TRUNCATE), a CROSS JOIN with an ON condition (SQLite's way of fixing the join order) an inner join, and every
// FROM subquery gets a name.
QString adaptNativeToPostgres(const QString &sql, const HostNames &host);

} // namespace db::dialect
