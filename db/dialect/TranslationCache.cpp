/*
 * Looks each statement up by its exact text and runs the rewriter only on a miss, storing the
 * result for the next call.
 */
#include "TranslationCache.h"

#include "DecimalArithmeticRewriter.h"

namespace db::dialect {

void TranslationCache::setHostNames(HostNames names)
{
    hostNames_ = std::move(names);
    // Translations depend on the names; the decimal rewrites take only the SQL text and stay.
    translations_.clear();
}

QString TranslationCache::translate(const QString &oracleSql, const FunctionLookup &isFunction)
{
    // `isFunction` is not part of the key, so clear() must follow a change in its answers.
    if (const QString *cached = translations_.object(oracleSql))
        return *cached;
    const QString translated = target_ == Target::Sqlite ? translateToSqlite(oracleSql, hostNames_, isFunction)
                                                         : translateToPostgres(oracleSql, hostNames_, isFunction);
    translations_.insert(oracleSql, new QString(translated));
    return translated;
}

QString TranslationCache::decimalNative(const QString &sqliteSql)
{
    if (const QString *cached = nativeTranslations_.object(sqliteSql))
        return *cached;
    const QString rewritten = rewriteDecimalArithmetic(sqliteSql);
    nativeTranslations_.insert(sqliteSql, new QString(rewritten));
    return rewritten;
}

} // namespace db::dialect
