#pragma once

#include "HostNames.h"

#include <QString>
#include <functional>

namespace db::dialect {

// Tells the translator whether a dotted name ("korva.pkg_korva.get_empresa") is a host function.
using FunctionLookup = std::function<bool(const QString &lowerCaseName)>;

// Rewrites one Oracle-dialect statement into SQLite SQL. Works on tokens: string literals, quoted
// identifiers and comments are never changed. Tables "SCHEMA.NAME" of the host's schemas become the quoted
// table "schema.name". A construct it cannot run faithfully raises db::DbError naming the construct.
QString translateToSqlite(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction);

// Statements translated so far in this process: a cache in front of the translator shows its reuse by this
// number standing still.
quint64 translationCount();

} // namespace db::dialect
