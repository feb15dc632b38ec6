/*
 * Walks the tokens once, keeping for each open parenthesis the clause being read at that level, so
 * that a "(" can be judged by the clause around it. Each new name is recorded under the index of
 * the closing parenthesis, and a second pass writes the text out with the names in place. The
 * tokens are not changed in between, so the recorded indexes stay valid.
 */
#include "SubqueryAliasRewriter.h"

#include "TokenNavigation.h"

#include <QMap>

namespace db::dialect {

namespace {

bool isClauseKeyword(const Token &token)
{
    for (const char *word : {"SELECT", "FROM", "WHERE", "GROUP", "HAVING", "ORDER", "UNION", "MINUS", "EXCEPT",
                             "INTERSECT", "CONNECT", "START", "SET", "VALUES", "INTO", "RETURNING", "ON", "USING"})
        if (token.isWord(QLatin1String(word)))
            return true;
    return false;
}

// Whether the "(" at `open` starts a subquery that is an item of a FROM list.
bool opensFromSubquery(const QVector<Token> &tokens, int open, const QString &clause)
{
    const int first = nextSignificant(tokens, open + 1);
    // "FROM (a JOIN b)" only groups tables and is left alone.
    if (first >= tokens.size() || !(tokens[first].isWord(QLatin1String("SELECT")) || tokens[first].isWord(QLatin1String("WITH"))))
        return false;
    const int before = previousSignificant(tokens, open - 1);
    if (before < 0)
        return false;
    // "IS [NOT] DISTINCT FROM (SELECT ...)" compares with a subquery; it lists no table.
    const bool comparison = tokens[before].isWord(QLatin1String("FROM"))
                            && previousSignificant(tokens, before - 1) >= 0
                            && tokens[previousSignificant(tokens, before - 1)].isWord(QLatin1String("DISTINCT"));
    // A comma counts only inside FROM: in "SELECT a, (SELECT ...)" the clause is SELECT, so that
    // subquery gets no name.
    return (tokens[before].isWord(QLatin1String("FROM")) && !comparison) || tokens[before].isWord(QLatin1String("JOIN"))
           || (tokens[before].isSymbol(QLatin1String(",")) && clause == QLatin1String("FROM"));
}

bool isNamed(const QVector<Token> &tokens, int close)
{
    const int next = nextSignificant(tokens, close + 1);
    if (next >= tokens.size())
        return false;
    // A keyword such as WHERE or LEFT continues the statement and is no name.
    const Token &token = tokens[next];
    return token.isWord(QLatin1String("AS")) || token.is(TokenKind::QuotedIdentifier)
           || (token.is(TokenKind::Identifier) && !isKeyword(token));
}

} // namespace

QString nameFromSubqueries(const QString &sql)
{
    const QVector<Token> tokens = tokenize(sql);
    QMap<int, QString> namesAfter; // closing parenthesis -> the name to write after it
    QVector<QString> clauseAtDepth{QString()};
    for (int i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        if (token.isSymbol(QLatin1String("("))) {
            // Asked before the new level is pushed, while last() is still the clause outside the
            // parenthesis.
            if (opensFromSubquery(tokens, i, clauseAtDepth.last())) {
                const int close = closingParenthesis(tokens, i);
                // Numbers follow the opening parentheses: in "FROM (SELECT * FROM (SELECT 1))" the
                // outer subquery becomes subquery_1, the inner one subquery_2.
                if (close < tokens.size() && !isNamed(tokens, close))
                    namesAfter.insert(close, QStringLiteral(" subquery_%1").arg(namesAfter.size() + 1));
            }
            clauseAtDepth.append(QString());
        } else if (token.isSymbol(QLatin1String(")"))) {
            // The bottom entry stays even after a surplus ")", because last() needs an element.
            if (clauseAtDepth.size() > 1)
                clauseAtDepth.removeLast();
        } else if (isClauseKeyword(token)) {
            clauseAtDepth.last() = token.text.toUpper();
        }
    }
    if (namesAfter.isEmpty())
        return sql;
    QString out;
    for (int i = 0; i < tokens.size(); ++i)
        out += tokens[i].text + namesAfter.value(i);
    return out;
}

} // namespace db::dialect
