/*
 * Turns Oracle's ROWNUM conditions and FETCH FIRST clauses into LIMIT. Each pass of
 * rewriteRowLimits tokenizes the text, rewrites the first ROWNUM, or the first FETCH once no
 * ROWNUM is left, and starts again on the result. Token indexes hold only for the list they came
 * from, so the changes of one pass are gathered in an Edits and applied together. Forms that
 * cannot be expressed as a LIMIT raise DbError.
 */
#include "RowLimitRewriter.h"

#include "../DbError.h"
#include "TokenNavigation.h"

#include <QMap>

namespace db::dialect {

namespace {

// Never returns, which is why limitFor can end on a call to it.
[[noreturn]] void unsupportedRownum()
{
    throw DbError(QStringLiteral("ROWNUM is supported only as a row limit joined by AND to the WHERE clause: "
                                 "\"ROWNUM <= n\", \"ROWNUM < n\" or \"ROWNUM = 1\""));
}

// Text pieces to put before given tokens, or in place of token ranges.
struct Edits {
    QMap<int, QString> before;
    QMap<int, QString> after;
    // Both ends of a range are inclusive, and ranges are looked up only by their first token.
    QMap<int, std::pair<int, QString>> replaced; // first token -> (last token, text)

    QString apply(const QVector<Token> &tokens) const
    {
        QString out;
        for (int i = 0; i < tokens.size(); ++i) {
            out += before.value(i);
            if (const auto range = replaced.constFind(i); range != replaced.constEnd()) {
                out += range->second;
                // Text anchored inside a replaced range must survive. In "WHERE ROWNUM <= 5" the 5
                // is both the end of the range and the last token of the SELECT, so " LIMIT 5"
                // hangs on it.
                for (int j = i; j <= range->first; ++j)
                    out += after.value(j);
                i = range->first;
                continue;
            }
            out += tokens[i].text + after.value(i);
        }
        return out;
    }
};

bool isSetOperator(const Token &token)
{
    return token.isWord(QLatin1String("UNION")) || token.isWord(QLatin1String("INTERSECT"))
           || token.isWord(QLatin1String("MINUS")) || token.isWord(QLatin1String("EXCEPT"));
}

// Tokens of the query level holding `index`: inside the nearest enclosing parentheses, or the statement.
std::pair<int, int> levelAround(const QVector<Token> &tokens, int index)
{
    // Walking left, a closing parenthesis jumps to its partner, so sibling subqueries are passed
    // over and the first opening one met encloses the index. The returned range excludes its end.
    for (int i = index - 1; i >= 0; --i) {
        if (tokens[i].isSymbol(QLatin1String(")")))
            i = openingParenthesis(tokens, i);
        else if (tokens[i].isSymbol(QLatin1String("(")))
            return {i + 1, closingParenthesis(tokens, i)};
        if (i < 0)
            break;
    }
    return {0, int(tokens.size())};
}

// Both token indexes are inclusive, unlike the range levelAround returns.
struct Component {
    int first;
    int last;
    bool inCompound;
};

// The SELECT of a level that holds `index`, when the level is a UNION/INTERSECT/MINUS of several.
Component componentAround(const QVector<Token> &tokens, int index, std::pair<int, int> level)
{
    Component component{nextSignificant(tokens, level.first), -1, false};
    int end = level.second;
    for (int i = level.first; i < level.second; ++i) {
        const Token &token = tokens[i];
        // Set operators inside a subquery belong to another level and must not split this one.
        if (token.isSymbol(QLatin1String("("))) {
            i = closingParenthesis(tokens, i);
            continue;
        }
        if (isSetOperator(token)) {
            component.inCompound = true;
            // An operator after the index closes the component at the nearest such place; one
            // before it moves the start to the SELECT that follows, past an ALL.
            if (i > index) {
                end = std::min(end, i);
                continue;
            }
            int next = nextSignificant(tokens, i + 1);
            if (next < tokens.size() && tokens[next].isWord(QLatin1String("ALL")))
                next = nextSignificant(tokens, next + 1);
            // In a compound, ORDER BY sorts the whole result, so the member's limit has to come
            // before it. In a lone SELECT it stays inside, since LIMIT is written after ORDER BY.
            component.first = next;
        } else if (token.isWord(QLatin1String("ORDER")) && i > index && component.inCompound) {
            end = std::min(end, i);
        }
    }
    int last = previousSignificant(tokens, end - 1);
    // The limit must land before a closing semicolon.
    if (last >= 0 && tokens[last].isSymbol(QLatin1String(";")))
        last = previousSignificant(tokens, last - 1);
    component.last = last;
    return component;
}

// The LIMIT that "ROWNUM <op> <value>" stands for.
QString limitFor(const Token &comparison, const Token &value)
{
    const QString op = comparison.text;
    // A parameter's value is unknown here, so it is accepted only where it can be used unchanged
    // as the limit.
    if (value.is(TokenKind::Parameter) && op == QLatin1String("<="))
        return value.text;
    bool isInteger = false;
    const qlonglong number = value.text.toLongLong(&isInteger);
    if (!value.is(TokenKind::Number) || !isInteger)
        unsupportedRownum();
    if (op == QLatin1String("<="))
        return QString::number(std::max(number, 0LL));
    // "ROWNUM < 10" gives 9 and "ROWNUM < 1" gives 0. The floor at zero matters because SQLite
    // reads a negative LIMIT as no limit at all.
    if (op == QLatin1String("<"))
        return QString::number(std::max(number - 1, 0LL));
    // Numbering starts at 1 and advances only with accepted rows, so "ROWNUM = 5" matches nothing
    // and becomes LIMIT 0.
    if (op == QLatin1String("="))
        return number == 1 ? QStringLiteral("1") : QStringLiteral("0");
    unsupportedRownum();
}

QString rewriteOneRownum(const QVector<Token> &tokens, int rownum, Target target)
{
    const int comparison = nextSignificant(tokens, rownum + 1);
    const int value = nextSignificant(tokens, comparison + 1);
    const int before = previousSignificant(tokens, rownum - 1);
    const int after = nextSignificant(tokens, value + 1);
    // An OR right after the condition is refused because a limit would also cut the rows admitted
    // by the other side. The bounds test comes first, as the tokens are read below.
    if (value >= tokens.size() || before < 0
        || !(tokens[before].isWord(QLatin1String("WHERE")) || tokens[before].isWord(QLatin1String("AND")))
        || (after < tokens.size() && tokens[after].isWord(QLatin1String("OR"))))
        unsupportedRownum();
    const QString limit = limitFor(tokens[comparison], tokens[value]);
    const Component component = componentAround(tokens, rownum, levelAround(tokens, rownum));

    Edits edits;
    // A true condition keeps the surrounding WHERE and AND valid: "WHERE ROWNUM <= 5 AND b = 1"
    // becomes "WHERE 1 = 1 AND b = 1 LIMIT 5".
    edits.replaced.insert(rownum, {value, QStringLiteral("1 = 1")});
    if (component.inCompound && target == Target::Postgres) {
        // A parenthesised member keeps its place in the UNION's typing, where a subquery would type its
        // NULL columns as text on its own.
        edits.before.insert(component.first, QStringLiteral("("));
        edits.after.insert(component.last, QStringLiteral(" LIMIT %1)").arg(limit));
    } else if (component.inCompound) {
        // SQLite takes neither a parenthesised member nor a LIMIT before a set operator, so the
        // member becomes a subquery.
        edits.before.insert(component.first, QStringLiteral("SELECT * FROM ("));
        edits.after.insert(component.last, QStringLiteral(" LIMIT %1) row_limit").arg(limit));
    } else {
        edits.after.insert(component.last, QStringLiteral(" LIMIT %1").arg(limit));
    }
    return edits.apply(tokens);
}

bool isWordAt(const QVector<Token> &tokens, int index, std::initializer_list<const char *> words)
{
    if (index < 0 || index >= tokens.size())
        return false;
    for (const char *word : words)
        if (tokens[index].isWord(QLatin1String(word)))
            return true;
    return false;
}

bool isCountAt(const QVector<Token> &tokens, int index)
{
    return index >= 0 && index < tokens.size()
           && (tokens[index].is(TokenKind::Number) || tokens[index].is(TokenKind::Parameter));
}

// "[OFFSET m ROWS] FETCH FIRST n ROWS ONLY" starting at the FETCH token.
QString rewriteFetch(const QVector<Token> &tokens, int fetch)
{
    // These steps may run past the end of the statement; isWordAt and isCountAt check the bounds,
    // so a truncated clause ends in the error.
    const int first = nextSignificant(tokens, fetch + 1);
    const int count = nextSignificant(tokens, first + 1);
    const int rows = nextSignificant(tokens, count + 1);
    const int only = nextSignificant(tokens, rows + 1);
    if (!isWordAt(tokens, first, {"FIRST", "NEXT"}) || !isCountAt(tokens, count)
        || !isWordAt(tokens, rows, {"ROW", "ROWS"}) || !isWordAt(tokens, only, {"ONLY"}))
        throw DbError(QStringLiteral("FETCH is supported only as \"FETCH FIRST n ROWS ONLY\""));
    QString limit = QStringLiteral("LIMIT ") + tokens[count].text;
    int start = fetch;
    const int offsetRows = previousSignificant(tokens, fetch - 1);
    const int offsetCount = previousSignificant(tokens, offsetRows - 1);
    const int offset = previousSignificant(tokens, offsetCount - 1);
    // LIMIT comes first in the output, so an OFFSET part is taken into the same replaced range:
    // "OFFSET 20 ROWS FETCH NEXT 10 ROWS ONLY" becomes "LIMIT 10 OFFSET 20".
    if (isWordAt(tokens, offsetRows, {"ROW", "ROWS"}) && isCountAt(tokens, offsetCount)
        && isWordAt(tokens, offset, {"OFFSET"})) {
        limit += QStringLiteral(" OFFSET ") + tokens[offsetCount].text;
        start = offset;
    }
    Edits edits;
    edits.replaced.insert(start, {only, limit});
    return edits.apply(tokens);
}

int findWord(const QVector<Token> &tokens, QLatin1String word)
{
    for (int i = 0; i < tokens.size(); ++i) {
        // A word after a dot is a column or member name, such as t.fetch, and is left alone.
        const int before = previousSignificant(tokens, i - 1);
        if (tokens[i].isWord(word) && !(before >= 0 && tokens[before].isSymbol(QLatin1String("."))))
            return i;
    }
    return -1;
}

} // namespace

QString rewriteRowLimits(const QString &sql, Target target)
{
    QString text = sql;
    // Ends because each rewrite either removes the word it found or throws.
    for (;;) {
        const QVector<Token> tokens = tokenize(text);
        if (const int rownum = findWord(tokens, QLatin1String("ROWNUM")); rownum >= 0)
            text = rewriteOneRownum(tokens, rownum, target);
        else if (const int fetch = findWord(tokens, QLatin1String("FETCH")); fetch >= 0)
            text = rewriteFetch(tokens, fetch);
        else
            return text;
    }
}

} // namespace db::dialect
