#include "OracleTranslator.h"

#include "../DbError.h"
#include "DmlTargetRewriter.h"
#include "NameRewriter.h"
#include "OperatorRewriter.h"
#include "RowLimitRewriter.h"
#include "TokenNavigation.h"

namespace db::dialect {

namespace {

bool isSymbolAt(const QVector<Token> &tokens, int index, QLatin1String symbol)
{
    return index < tokens.size() && tokens[index].isSymbol(symbol);
}

// Oracle constructs that SQLite would either reject with an obscure message or run with another meaning.
void rejectUnsupported(const QString &sql)
{
    const QVector<Token> tokens = tokenize(sql);
    for (int i = 0; i < tokens.size(); ++i) {
        const int next = nextSignificant(tokens, i + 1);
        if (tokens[i].isSymbol(QLatin1String("(")) && isSymbolAt(tokens, next, QLatin1String("+"))
            && isSymbolAt(tokens, nextSignificant(tokens, next + 1), QLatin1String(")")))
            throw DbError(QStringLiteral("The outer-join operator (+) is not supported: write the join as LEFT JOIN"));
        if (tokens[i].isWord(QLatin1String("CONNECT")) && next < tokens.size()
            && tokens[next].isWord(QLatin1String("BY")))
            throw DbError(QStringLiteral("Hierarchical queries (CONNECT BY) are not supported"));
    }
    const int first = nextSignificant(tokens, 0);
    if (first < tokens.size() && tokens[first].isWord(QLatin1String("MERGE")))
        throw DbError(QStringLiteral("MERGE is not supported"));
}

} // namespace

QString translateToSqlite(const QString &oracleSql, const FunctionLookup &isFunction)
{
    rejectUnsupported(oracleSql);
    const FunctionLookup lookup = isFunction ? isFunction : [](const QString &) { return false; };
    QString sql = rewriteNames(oracleSql, lookup);
    sql = rewriteRowLimits(sql);
    sql = rewriteOperators(sql);
    return rewriteDmlTargets(sql);
}

} // namespace db::dialect
