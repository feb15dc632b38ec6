#pragma once

#include <QString>

namespace standin {

// The embedded store's schema script as a PostgreSQL server runs it: Oracle's type names become the server's,
// "INSERT OR IGNORE" skips rows that conflict, an index is named without its table's schema, and the
// sequences of the sequence table become server sequences. Host tables keep their quoted "schema.name", which
// the server connection maps to its schemas.
QString serverScript(const QString &embeddedScript);

// The statements that give a server database made earlier the column types and table storage the server
// script writes today, as a native script run on the server: each statement changes a column or a table only
// while it differs.
QString serverSchemaUpgrade();

} // namespace standin
