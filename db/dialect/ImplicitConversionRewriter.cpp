/*
 * Finds text literals that meet a number and wraps them in a conversion call. A first pass over
 * the tokens only collects the indexes of such literals, by arithmetic operators, comparisons and
 * IN lists; a second writes the text out. Keeping the two apart lets the helpers work on unchanged
 * token positions.
 */
#include "ImplicitConversionRewriter.h"

#include "SqlTokenizer.h"
#include "TokenNavigation.h"

#include <QSet>

namespace db::dialect {

namespace {

// True when the operand next to a comparison, from `first` to `last`, is a number: a number literal, a
// signed one, or an arithmetic expression.
bool isNumberOperand(const QVector<Token> &tokens, int first, int last)
{
    // Callers pass expression bounds unchecked, so a negative start or end is answered here as
    // "not a number".
    if (first < 0 || last < first)
        return false;
    if (holdsArithmetic(tokens, first, last))
        return true;
    // Skips a leading minus, so that "-5" counts as a number; whatever follows must be one number
    // token that ends the operand.
    const int digits = tokens[first].isSymbol(QLatin1String("-")) ? nextSignificant(tokens, first + 1) : first;
    return digits == last && tokens[digits].is(TokenKind::Number);
}

void markArithmeticOperands(const QVector<Token> &tokens, int index, QSet<int> &texts)
{
    // Only the tokens directly beside the operator are looked at, and both can be marked: "'1' +
    // '2'" converts each side.
    const int before = previousSignificant(tokens, index - 1);
    const int after = nextSignificant(tokens, index + 1);
    if (before >= 0 && tokens[before].is(TokenKind::String))
        texts.insert(before);
    if (after < tokens.size() && tokens[after].is(TokenKind::String))
        texts.insert(after);
}

void markComparedText(const QVector<Token> &tokens, int index, QSet<int> &texts)
{
    const int leftLast = previousSignificant(tokens, index - 1);
    const int rightFirst = nextSignificant(tokens, index + 1);
    if (leftLast < 0 || rightFirst >= tokens.size())
        return;
    // The literal has to touch the comparison, but the other side is measured as a whole
    // expression, so in "'5' < a + 1" the arithmetic is recognized and '5' is marked.
    const int leftFirst = expressionStart(tokens, leftLast);
    const int rightLast = expressionEnd(tokens, rightFirst);
    if (tokens[leftLast].is(TokenKind::String) && isNumberOperand(tokens, rightFirst, rightLast))
        texts.insert(leftLast);
    if (tokens[rightFirst].is(TokenKind::String) && isNumberOperand(tokens, leftFirst, leftLast))
        texts.insert(rightFirst);
}

// "x IN (a, b, ...)": a list of texts meets a number, or a text meets a list of numbers.
void markInList(const QVector<Token> &tokens, int in, QSet<int> &texts)
{
    const int open = nextSignificant(tokens, in + 1);
    const int leftLast = previousSignificant(tokens, in - 1);
    if (open >= tokens.size() || !tokens[open].isSymbol(QLatin1String("(")) || leftLast < 0)
        return;
    const int close = closingParenthesis(tokens, open);
    QList<int> items;
    bool numbers = false;
    // Each round starts at an item and moves i to the comma after it; the loop's own step then
    // passes the comma. For ('10', '11') it visits '10', the comma, '11', and leaves at the
    // closing parenthesis.
    for (int i = nextSignificant(tokens, open + 1); i < close; i = nextSignificant(tokens, i + 1)) {
        const int end = expressionEnd(tokens, i);
        if (end < 0)
            return; // a subquery or something else than a list of values
        // Only an item that is a single literal can be wrapped; a text inside a longer expression
        // is not collected.
        if (end == i && tokens[i].is(TokenKind::String))
            items << i;
        numbers = numbers || isNumberOperand(tokens, i, end);
        i = nextSignificant(tokens, end + 1);
        if (i >= close)
            break;
        if (!tokens[i].isSymbol(QLatin1String(",")))
            return;
    }
    // Marking waits until the whole list has been read, because an item that is no plain value
    // makes the function return with nothing changed.
    if (isNumberOperand(tokens, expressionStart(tokens, leftLast), leftLast))
        for (int item : items)
            texts.insert(item);
    // One number in the list is enough to convert the text on the left.
    if (numbers && tokens[leftLast].is(TokenKind::String))
        texts.insert(leftLast);
}

} // namespace

QString rewriteImplicitConversions(const QString &sql)
{
    const QVector<Token> tokens = tokenize(sql);
    // A set, because neighbouring operators can mark the same literal: in "2 + '3' + 4" both plus
    // signs mark '3', which must be wrapped once.
    QSet<int> texts;
    for (int i = 0; i < tokens.size(); ++i) {
        if (isBinaryArithmetic(tokens, i))
            markArithmeticOperands(tokens, i, texts);
        else if (isComparison(tokens[i]))
            markComparedText(tokens, i, texts);
        else if (tokens[i].isWord(QLatin1String("IN")))
            markInList(tokens, i, texts);
    }
    if (texts.isEmpty())
        return sql;
    QString out;
    for (int i = 0; i < tokens.size(); ++i)
        out += texts.contains(i) ? QStringLiteral("oracle_to_number(%1)").arg(tokens[i].text) : tokens[i].text;
    return out;
}

} // namespace db::dialect
