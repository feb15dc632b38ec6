#pragma once

#include "HostNames.h"

#include <QString>
#include <functional>

namespace db::dialect {

// Tells the translator whether a dotted name ("korva.pkg_korva.get_empresa") is a host function.
using FunctionLookup = std::function<bool(const QString &lowerCaseName)>;

// The engine a statement is translated for. Both run the same oracle_* functions (SQLite's registered by the
// driver, PostgreSQL's installed in the database); they differ in how the host's tables are named and in the
// few constructs PostgreSQL's typing cannot take as a function (DECODE, concatenation, GREATEST/LEAST).
enum class Target { Sqlite, Postgres };

// Rewrites one Oracle-dialect statement into SQLite SQL. Works on tokens: string literals, quoted
// identifiers and comments are never changed. Tables "SCHEMA.NAME" of the host's schemas become the quoted
// table "schema.name". A construct it cannot run faithfully raises db::DbError naming the construct.
QString translateToSqlite(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction);
// The same for PostgreSQL: the host's schemas are real schemas ("KORVA_PCP.INVENTARIO" is korva_pcp.inventario),
// a host function "schema.package.routine" is the function "package.routine" of the schema, DECODE becomes a
// CASE and "a || b" keeps Oracle's NULL as empty text through concat().
QString translateToPostgres(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction);

// Statements translated so far in this process: a cache in front of the translator shows its reuse by this
// number standing still.
quint64 translationCount();

} // namespace db::dialect
