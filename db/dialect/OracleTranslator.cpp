#include "OracleTranslator.h"

#include "DecodeRewriter.h"
#include "DmlTargetRewriter.h"
#include "LockingClauseRewriter.h"
#include "NameRewriter.h"
#include "NulLiteralRewriter.h"
#include "OperatorRewriter.h"
#include "RoleStatement.h"
#include "RowLimitRewriter.h"
#include "SubqueryAliasRewriter.h"
#include "UnsupportedConstructs.h"

#include <atomic>

namespace db::dialect {

namespace {
std::atomic<quint64> translations{0};
}

quint64 translationCount() { return translations.load(); }

namespace {

QString translate(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction, Target target)
{
    ++translations;
    if (const auto roleCall = translateSetRole(oracleSql, host.roleFunction, target))
        return *roleCall;
    rejectUnsupportedConstructs(oracleSql);
    const FunctionLookup lookup = isFunction ? isFunction : [](const QString &) { return false; };
    QString sql = target == Target::Postgres ? rewriteDecodes(oracleSql) : oracleSql;
    sql = rewriteNames(sql, host, lookup, target);
    sql = rewriteRowLimits(sql, target);
    sql = rewriteOperators(sql, target);
    sql = rewriteDmlTargets(sql);
    sql = rewriteLockingClause(sql, target);
    // PostgreSQL refuses a NUL in text with an error of its own.
    return target == Target::Sqlite ? rewriteNulLiterals(sql) : nameFromSubqueries(sql);
}

} // namespace

QString translateToSqlite(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction)
{
    return translate(oracleSql, host, isFunction, Target::Sqlite);
}

QString translateToPostgres(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction)
{
    return translate(oracleSql, host, isFunction, Target::Postgres);
}

} // namespace db::dialect
