/*
 * Passes one statement through a fixed chain of text rewrites, each working on the SQL the
 * previous one returned, once SET ROLE has been answered separately and unsupported constructs
 * refused.
 */
#include "OracleTranslator.h"

#include "DmlTargetRewriter.h"
#include "NameRewriter.h"
#include "NulLiteralRewriter.h"
#include "OperatorRewriter.h"
#include "RoleStatement.h"
#include "RowLimitRewriter.h"
#include "UnsupportedConstructs.h"

#include <atomic>

namespace db::dialect {

namespace {
std::atomic<quint64> translations{0};
}

quint64 translationCount() { return translations.load(); }

QString translateToSqlite(const QString &oracleSql, const HostNames &host, const FunctionLookup &isFunction)
{
    // Counted before anything can throw, so refused statements count too.
    ++translations;
    if (const auto roleCall = translateSetRole(oracleSql, host.roleFunction))
        return *roleCall;
    rejectUnsupportedConstructs(oracleSql);
    // Calling an empty std::function throws, so a missing lookup becomes one that knows no
    // functions.
    const FunctionLookup lookup = isFunction ? isFunction : [](const QString &) { return false; };
    QString sql = rewriteNames(oracleSql, host, lookup);
    sql = rewriteRowLimits(sql);
    sql = rewriteOperators(sql);
    return rewriteNulLiterals(rewriteDmlTargets(sql));
}

} // namespace db::dialect
