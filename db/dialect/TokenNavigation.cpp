/*
 * Finds the extent of SQL constructs in a token vector by index, without building a syntax tree.
 * Blanks and comments are stepped over by nextSignificant and previousSignificant, on which the
 * other searches rest. Operands are measured first, from either end, and the arithmetic functions
 * chain them into expressions. A failed forward search for a token or parenthesis gives
 * tokens.size(), a failed backward search or a missing operand gives -1, and callers have to test
 * for these before indexing.
 */
#include "TokenNavigation.h"

#include <QSet>

namespace db::dialect {

namespace {

// A quoted identifier is a name even when its text spells a keyword.
bool isName(const Token &token)
{
    return (token.is(TokenKind::Identifier) && !isKeyword(token)) || token.is(TokenKind::QuotedIdentifier);
}

bool isValue(const Token &token)
{
    return token.is(TokenKind::String) || token.is(TokenKind::Number) || token.is(TokenKind::Parameter);
}

// Counts nested CASE words: in "CASE WHEN a THEN CASE WHEN b THEN 1 END END" the depth goes 1, 2,
// 1, 0, so the second END is returned. `caseIndex` must be at a CASE; the result is -1 when it is
// never closed.
int caseEnd(const QVector<Token> &tokens, int caseIndex)
{
    int depth = 0;
    for (int i = caseIndex; i < tokens.size(); ++i) {
        if (tokens[i].isWord(QLatin1String("CASE")))
            ++depth;
        else if (tokens[i].isWord(QLatin1String("END")) && --depth == 0)
            return i;
    }
    return -1;
}

// The same count run backwards from an END, so an inner CASE is passed before the matching one is
// found.
int caseStart(const QVector<Token> &tokens, int endIndex)
{
    int depth = 0;
    for (int i = endIndex; i >= 0; --i) {
        if (tokens[i].isWord(QLatin1String("END")))
            ++depth;
        else if (tokens[i].isWord(QLatin1String("CASE")) && --depth == 0)
            return i;
    }
    return -1;
}

// Last token of a dotted name that starts at `first`.
int nameChainEnd(const QVector<Token> &tokens, int first)
{
    int end = first;
    for (;;) {
        const int dot = nextSignificant(tokens, end + 1);
        if (dot >= tokens.size() || !tokens[dot].isSymbol(QLatin1String(".")))
            return end;
        const int part = nextSignificant(tokens, dot + 1);
        // In "t.*" the star is no name, so the chain ends at "t" and the dot stays outside it.
        if (part >= tokens.size() || !isName(tokens[part]))
            return end;
        end = part;
    }
}

// Walks from the last part to the first: from "c" in "s.t.c" it steps to "t", then to "s".
int nameChainStart(const QVector<Token> &tokens, int last)
{
    int start = last;
    for (;;) {
        const int dot = previousSignificant(tokens, start - 1);
        if (dot < 0 || !tokens[dot].isSymbol(QLatin1String(".")))
            return start;
        const int part = previousSignificant(tokens, dot - 1);
        if (part < 0 || !isName(tokens[part]))
            return start;
        start = part;
    }
}

// Extends a call ending at `close` over a following "OVER (...)" window.
int windowEnd(const QVector<Token> &tokens, int close)
{
    const int over = nextSignificant(tokens, close + 1);
    if (over >= tokens.size() || !tokens[over].isWord(QLatin1String("OVER")))
        return close;
    const int open = nextSignificant(tokens, over + 1);
    if (open >= tokens.size() || !tokens[open].isSymbol(QLatin1String("(")))
        return close;
    // An unclosed window runs to the last token, so the result can still be used as an index.
    return std::min(closingParenthesis(tokens, open), int(tokens.size()) - 1);
}

} // namespace

int nextSignificant(const QVector<Token> &tokens, int from)
{
    int i = std::max(from, 0);
    while (i < tokens.size() && tokens[i].isTrivia())
        ++i;
    return i;
}

// A `from` of -1 is allowed and gives -1, so callers can pass index - 1 without checking for the
// first token.
int previousSignificant(const QVector<Token> &tokens, int from)
{
    int i = std::min(from, int(tokens.size()) - 1);
    while (i >= 0 && tokens[i].isTrivia())
        --i;
    return i;
}

// Parentheses inside strings and comments don't disturb the depth, as they are part of those
// tokens and isSymbol looks only at operators and punctuation.
int closingParenthesis(const QVector<Token> &tokens, int open)
{
    int depth = 0;
    for (int i = open; i < tokens.size(); ++i) {
        if (tokens[i].isSymbol(QLatin1String("(")))
            ++depth;
        else if (tokens[i].isSymbol(QLatin1String(")")) && --depth == 0)
            return i;
    }
    return int(tokens.size());
}

int openingParenthesis(const QVector<Token> &tokens, int close)
{
    int depth = 0;
    for (int i = close; i >= 0; --i) {
        if (tokens[i].isSymbol(QLatin1String(")")))
            ++depth;
        else if (tokens[i].isSymbol(QLatin1String("(")) && --depth == 0)
            return i;
    }
    return -1;
}

bool isKeyword(const Token &token)
{
    // Words not listed here count as names; NULL, for one, is therefore accepted as an operand.
    static const QSet<QString> keywords = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"),   QStringLiteral("WHERE"),     QStringLiteral("AND"),
        QStringLiteral("OR"),     QStringLiteral("NOT"),    QStringLiteral("IN"),        QStringLiteral("IS"),
        QStringLiteral("LIKE"),   QStringLiteral("BETWEEN"), QStringLiteral("EXISTS"),   QStringLiteral("CASE"),
        QStringLiteral("WHEN"),   QStringLiteral("THEN"),   QStringLiteral("ELSE"),      QStringLiteral("END"),
        QStringLiteral("AS"),     QStringLiteral("ON"),     QStringLiteral("BY"),        QStringLiteral("GROUP"),
        QStringLiteral("ORDER"),  QStringLiteral("HAVING"), QStringLiteral("UNION"),     QStringLiteral("ALL"),
        QStringLiteral("MINUS"),  QStringLiteral("INTERSECT"), QStringLiteral("EXCEPT"), QStringLiteral("DISTINCT"),
        QStringLiteral("INTO"),   QStringLiteral("VALUES"), QStringLiteral("SET"),       QStringLiteral("JOIN"),
        QStringLiteral("LEFT"),   QStringLiteral("RIGHT"),  QStringLiteral("INNER"),     QStringLiteral("OUTER"),
        QStringLiteral("FULL"),   QStringLiteral("CROSS"),  QStringLiteral("WITH"),      QStringLiteral("ESCAPE"),
        QStringLiteral("ASC"),    QStringLiteral("DESC"),   QStringLiteral("OVER"),      QStringLiteral("PARTITION"),
        QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),    QStringLiteral("LIMIT"),
        QStringLiteral("OFFSET"), QStringLiteral("FETCH"),  QStringLiteral("RETURNING"), QStringLiteral("USING")};
    return token.is(TokenKind::Identifier) && keywords.contains(token.text.toUpper());
}

int operandEnd(const QVector<Token> &tokens, int first)
{
    // An index out of range is answered with -1, so the result of a navigation call can be passed
    // in directly.
    if (first < 0 || first >= tokens.size())
        return -1;
    const Token &token = tokens[first];
    if (token.isSymbol(QLatin1String("(")))
        return std::min(closingParenthesis(tokens, first), int(tokens.size()) - 1);
    // CASE is a keyword and would be refused by the isName test below, so it has to be handled
    // before it.
    if (token.isWord(QLatin1String("CASE")))
        return caseEnd(tokens, first);
    // A sign belongs to the operand that follows it, so "-5" ends at "5"; repeated signs recurse.
    if (token.isSymbol(QLatin1String("-")) || token.isSymbol(QLatin1String("+")))
        return operandEnd(tokens, nextSignificant(tokens, first + 1));
    if (isValue(token))
        return first;
    if (!isName(token))
        return -1;
    const int end = nameChainEnd(tokens, first);
    const int open = nextSignificant(tokens, end + 1);
    if (open >= tokens.size() || !tokens[open].isSymbol(QLatin1String("(")))
        return end;
    const int close = closingParenthesis(tokens, open);
    return close >= tokens.size() ? int(tokens.size()) - 1 : windowEnd(tokens, close);
}

// Leading signs are not included: for the "5" of "-5" the result is the "5" itself.
// expressionStart decides whether a sign belongs to it.
int operandStart(const QVector<Token> &tokens, int last)
{
    if (last < 0 || last >= tokens.size())
        return -1;
    const Token &token = tokens[last];
    if (token.isWord(QLatin1String("END")))
        return caseStart(tokens, last);
    if (isValue(token))
        return last;
    if (isName(token))
        return nameChainStart(tokens, last);
    if (!token.isSymbol(QLatin1String(")")))
        return -1;
    const int open = openingParenthesis(tokens, last);
    if (open < 0)
        return -1;
    const int before = previousSignificant(tokens, open - 1);
    // For "SUM(x) OVER (ORDER BY y)" the last ")" leads back to OVER; the search then restarts at
    // the ")" of "SUM(x)" and returns SUM.
    if (before >= 0 && tokens[before].isWord(QLatin1String("OVER"))) {
        const int callEnd = previousSignificant(tokens, before - 1);
        return callEnd >= 0 && tokens[callEnd].isSymbol(QLatin1String(")")) ? operandStart(tokens, callEnd) : -1;
    }
    // A name before "(" makes it a call. After a keyword, as in "AND (a + b)", the operand starts
    // at the parenthesis.
    if (before >= 0 && isName(tokens[before]))
        return nameChainStart(tokens, before);
    return open;
}

bool isWholeSelectItem(const QVector<Token> &tokens, int first, int last)
{
    const int after = nextSignificant(tokens, last + 1);
    if (after < tokens.size() && !tokens[after].isSymbol(QLatin1String(","))
        && !tokens[after].isWord(QLatin1String("FROM")))
        return false;
    static const QSet<QString> clauses = {QStringLiteral("SELECT"), QStringLiteral("FROM"),  QStringLiteral("WHERE"),
                                          QStringLiteral("SET"),    QStringLiteral("VALUES"), QStringLiteral("BY"),
                                          QStringLiteral("ON"),     QStringLiteral("HAVING"), QStringLiteral("INTO"),
                                          QStringLiteral("WHEN"),   QStringLiteral("THEN"),  QStringLiteral("ELSE")};
    const int before = previousSignificant(tokens, first - 1);
    if (before < 0)
        return false;
    if (!tokens[before].isSymbol(QLatin1String(",")) && !tokens[before].isWord(QLatin1String("SELECT"))
        && !tokens[before].isWord(QLatin1String("DISTINCT")))
        return false;
    // A comma alone doesn't show which list it separates, so the nearest clause word to the left
    // decides: SELECT for "SELECT a, b", but BY for "ORDER BY a, b". Closed parentheses are jumped
    // over, while an unclosed "(" means the tokens are inside a call's arguments or a group.
    for (int i = before; i >= 0; --i) {
        const Token &token = tokens[i];
        if (token.isSymbol(QLatin1String(")")))
            i = openingParenthesis(tokens, i);
        else if (token.isSymbol(QLatin1String("(")))
            return false;
        else if (token.is(TokenKind::Identifier) && clauses.contains(token.text.toUpper()))
            return token.isWord(QLatin1String("SELECT"));
        if (i < 0)
            return false;
    }
    return false;
}

bool isArithmetic(const Token &token)
{
    return token.is(TokenKind::Operator)
           && (token.text == QLatin1String("+") || token.text == QLatin1String("-")
               || token.text == QLatin1String("*") || token.text == QLatin1String("/"));
}

bool isComparison(const Token &token)
{
    static const QSet<QString> comparisons = {QStringLiteral("="),  QStringLiteral("<>"), QStringLiteral("!="),
                                              QStringLiteral("<"),  QStringLiteral(">"),  QStringLiteral("<="),
                                              QStringLiteral(">=")};
    return token.is(TokenKind::Operator) && comparisons.contains(token.text);
}

// True when the arithmetic operator at `index` joins two operands (it is no sign, nor the "*" of COUNT(*)).
bool isBinaryArithmetic(const QVector<Token> &tokens, int index)
{
    if (!isArithmetic(tokens[index]))
        return false;
    // In "a * -1" the "*" has operands on both sides and counts; the "-" follows an operator,
    // where no operand ends, and is only a sign.
    const int before = previousSignificant(tokens, index - 1);
    return before >= 0 && operandStart(tokens, before) >= 0
           && operandEnd(tokens, nextSignificant(tokens, index + 1)) >= 0;
}

// First token of the arithmetic expression (operands joined by + - * /) whose last token is `last`.
int expressionStart(const QVector<Token> &tokens, int last)
{
    // For "a - -b" from "b": the second "-" follows an operator and becomes the new start, then
    // the first "-" has "a" on its left, so "a" is returned. Precedence plays no part.
    int start = operandStart(tokens, last);
    while (start >= 0) {
        const int sign = previousSignificant(tokens, start - 1);
        if (sign < 0 || !isArithmetic(tokens[sign]))
            break;
        const int before = previousSignificant(tokens, sign - 1);
        const int operand = operandStart(tokens, before);
        if (operand >= 0)
            start = operand;
        else if (before >= 0 && isArithmetic(tokens[before]))
            start = sign; // the sign of an operand after an operator: "a - -b"
        else
            return sign;
    }
    return start;
}

// Last token of the arithmetic expression whose first token is `first`.
int expressionEnd(const QVector<Token> &tokens, int first)
{
    int end = operandEnd(tokens, first);
    while (end >= 0) {
        const int sign = nextSignificant(tokens, end + 1);
        if (sign >= tokens.size() || !isArithmetic(tokens[sign]))
            break;
        const int operand = operandEnd(tokens, nextSignificant(tokens, sign + 1));
        // An operator without a right operand is left out, and the expression ends at the last
        // complete operand.
        if (operand < 0)
            break;
        end = operand;
    }
    return end;
}

// Looks inside parentheses and call arguments too, so "F(a + 1)" holds arithmetic. Both indexes
// must lie within the vector; an empty range gives false.
bool holdsArithmetic(const QVector<Token> &tokens, int first, int last)
{
    for (int i = first; i <= last; ++i)
        if (isBinaryArithmetic(tokens, i))
            return true;
    return false;
}

QString textOf(const QVector<Token> &tokens, int first, int last)
{
    QString text;
    // Blanks and comments in the range are kept. `last` may lie past the end, but `first` must not
    // be negative.
    for (int i = first; i <= last && i < tokens.size(); ++i)
        text += tokens[i].text;
    return text;
}

} // namespace db::dialect
