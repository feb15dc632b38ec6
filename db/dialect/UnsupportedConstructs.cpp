/*
 * Tokenizes one SQL text and walks it from left to right, throwing DbError at the first construct
 * it refuses; text that passes simply returns. Blanks and comments inside a construct do not hide
 * it, because the lookahead goes through nextSignificant. That search answers tokens.size() when
 * it finds nothing, which the isSymbolAt and isWordAt helpers accept as "no match".
 */
#include "UnsupportedConstructs.h"

#include "../DbError.h"
#include "TokenNavigation.h"

namespace db::dialect {

namespace {

[[noreturn]] void reject(const QString &construct)
{
    throw DbError(QStringLiteral("Unsupported Oracle construct: %1").arg(construct));
}

bool isSymbolAt(const QVector<Token> &tokens, int index, QLatin1String symbol)
{
    return index < tokens.size() && tokens[index].isSymbol(symbol);
}

bool isWordAt(const QVector<Token> &tokens, int index, QLatin1String word)
{
    return index < tokens.size() && tokens[index].isWord(word);
}

bool isOuterJoinMarker(const QVector<Token> &tokens, int open)
{
    const int plus = nextSignificant(tokens, open + 1);
    // When "(" is the last token, plus equals tokens.size(): the second test is false and && stops
    // before the third searches further.
    return tokens[open].isSymbol(QLatin1String("(")) && isSymbolAt(tokens, plus, QLatin1String("+"))
           && isSymbolAt(tokens, nextSignificant(tokens, plus + 1), QLatin1String(")"));
}

bool isWordPair(const QVector<Token> &tokens, int index, QLatin1String first, QLatin1String second)
{
    return tokens[index].isWord(first) && isWordAt(tokens, nextSignificant(tokens, index + 1), second);
}

bool isColumnOfAlias(const QVector<Token> &tokens, int index)
{
    const int before = previousSignificant(tokens, index - 1);
    return before >= 0 && tokens[before].isSymbol(QLatin1String("."));
}

} // namespace

void rejectUnsupportedConstructs(const QString &sql)
{
    const QVector<Token> tokens = tokenize(sql);
    // Tested on the first significant token alone, so the word MERGE further on passes.
    if (isWordAt(tokens, nextSignificant(tokens, 0), QLatin1String("MERGE")))
        reject(QStringLiteral("MERGE"));
    for (int i = 0; i < tokens.size(); ++i) {
        if (isOuterJoinMarker(tokens, i))
            reject(QStringLiteral("(+) outer join (write the join as LEFT JOIN)"));
        // A word after a dot is a column name: t.prior passes, a bare PRIOR is refused.
        if (isColumnOfAlias(tokens, i))
            continue;
        if (isWordPair(tokens, i, QLatin1String("CONNECT"), QLatin1String("BY")))
            reject(QStringLiteral("CONNECT BY"));
        if (isWordPair(tokens, i, QLatin1String("START"), QLatin1String("WITH")))
            reject(QStringLiteral("START WITH"));
        if (tokens[i].isWord(QLatin1String("PRIOR")))
            reject(QStringLiteral("PRIOR"));
    }
}

} // namespace db::dialect
