#include "OracleTranslator.h"

#include "DmlTargetRewriter.h"
#include "NameRewriter.h"
#include "OperatorRewriter.h"
#include "RoleStatement.h"
#include "RowLimitRewriter.h"
#include "UnsupportedConstructs.h"

namespace db::dialect {

QString translateToSqlite(const QString &oracleSql, const FunctionLookup &isFunction)
{
    if (const auto roleCall = translateSetRole(oracleSql))
        return *roleCall;
    rejectUnsupportedConstructs(oracleSql);
    const FunctionLookup lookup = isFunction ? isFunction : [](const QString &) { return false; };
    QString sql = rewriteNames(oracleSql, lookup);
    sql = rewriteRowLimits(sql);
    sql = rewriteOperators(sql);
    return rewriteDmlTargets(sql);
}

} // namespace db::dialect
