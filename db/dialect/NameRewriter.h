#pragma once

#include "OracleTranslator.h"

namespace db::dialect {

// Word-level part of the translation:
// - "SCHEMA.NAME" of the host's schemas becomes the quoted table "schema.name"; a dotted name the
//   connection knows as a host function becomes a call of it, with "()" added when Oracle's call had none;
//   a "schema.package.routine" it does not know raises db::DbError "Unknown function SCHEMA.PACKAGE.ROUTINE";
// - "[schema.]sequence.NEXTVAL" / ".CURRVAL" become oracle_nextval('schema.sequence') / oracle_currval(...);
// - TABLE(schema.package.function) reads the table "schema.package.function", which the host object fills
//   in the connection's private (temp) schema;
// - SYSDATE and USER become oracle_sysdate() and oracle_user();
// - Oracle built-ins whose SQLite namesake behaves differently (or is missing) are renamed (NVL becomes
//   oracle_nvl, GREATEST becomes max, ...);
// - the literal '' becomes NULL, as Oracle has no empty text, and MINUS becomes EXCEPT.
// For PostgreSQL the host's tables keep their schema (korva_pcp.inventario), a host function is the function
// "package.routine" of its schema, and GREATEST/LEAST keep their names (its max and min are aggregates only).
QString rewriteNames(const QString &sql, const HostNames &host, const FunctionLookup &isFunction,
                     Target target = Target::Sqlite);

// The stand-in's native SQL names a host table as one quoted "schema.name", as the embedded store keeps it;
// for PostgreSQL each such name becomes the schema's table (or the session's temporary table).
QString qualifyNativeNames(const QString &sql, const HostNames &host);

} // namespace db::dialect
