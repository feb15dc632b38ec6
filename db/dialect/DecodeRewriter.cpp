/*
 * Replaces DECODE calls one at a time until none is left. Each round tokenizes the text again,
 * finds the first call, splits its arguments at their own level and splices a CASE expression in
 * its place. Calls nested in the arguments are copied as text and found by a later round.
 */
#include "DecodeRewriter.h"

#include "../DbError.h"
#include "TokenNavigation.h"

namespace db::dialect {

namespace {

// Index of the next DECODE( call, or -1.
int nextDecode(const QVector<Token> &tokens)
{
    for (int i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].isWord(QLatin1String("DECODE")))
            continue;
        // A DECODE after a dot belongs to a qualified name, and one without a parenthesis is an
        // ordinary name; both stay.
        const int before = previousSignificant(tokens, i - 1);
        const int open = nextSignificant(tokens, i + 1);
        if ((before < 0 || !tokens[before].isSymbol(QLatin1String("."))) && open < tokens.size()
            && tokens[open].isSymbol(QLatin1String("(")))
            return i;
    }
    return -1;
}

// The texts of the arguments between the parentheses at `open` and `close`, split at the commas of that level.
QStringList argumentsBetween(const QVector<Token> &tokens, int open, int close)
{
    QStringList arguments;
    // Commas inside nested parentheses belong to inner calls: "f(a, b), 1" splits into "f(a, b)"
    // and "1".
    int depth = 0;
    int start = open + 1;
    for (int i = open + 1; i < close; ++i) {
        if (tokens[i].isSymbol(QLatin1String("(")))
            ++depth;
        else if (tokens[i].isSymbol(QLatin1String(")")))
            --depth;
        else if (depth == 0 && tokens[i].isSymbol(QLatin1String(","))) {
            arguments << textOf(tokens, start, i - 1).trimmed();
            start = i + 1;
        }
    }
    arguments << textOf(tokens, start, close - 1).trimmed();
    return arguments;
}

bool isTextLiteral(const QString &argument)
{
    const QVector<Token> tokens = tokenize(argument);
    return tokens.size() == 1 && tokens.first().is(TokenKind::String);
}

QString caseFor(const QStringList &arguments)
{
    if (arguments.size() < 3)
        throw DbError(QStringLiteral("ORA-00938: not enough arguments for function DECODE"));
    // Oracle compares in the type of the first search value: against text, the expression is read as text.
    const QString expression = isTextLiteral(arguments[1]) ? QStringLiteral("CAST((%1) AS text)").arg(arguments[0])
                                                            : QStringLiteral("(%1)").arg(arguments[0]);
    QString text = QStringLiteral("CASE");
    // With (a, 1, 'x', 'y') the loop writes one WHEN for 1 and 'x', then stops at i = 3, which has
    // no partner. The count of 4 is even, so 'y' becomes the ELSE; with an odd count there is no
    // default and CASE gives NULL.
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2)
        text += QStringLiteral(" WHEN %1 IS NOT DISTINCT FROM (%2) THEN %3").arg(expression, arguments[i], arguments[i + 1]);
    if (arguments.size() % 2 == 0)
        text += QStringLiteral(" ELSE ") + arguments.last();
    return text + QStringLiteral(" END");
}

} // namespace

QString rewriteDecodes(const QString &sql)
{
    QString rewritten = sql;
    for (;;) {
        const QVector<Token> tokens = tokenize(rewritten);
        const int decode = nextDecode(tokens);
        if (decode < 0)
            return rewritten;
        const int open = nextSignificant(tokens, decode + 1);
        const int close = closingParenthesis(tokens, open);
        if (close >= tokens.size())
            throw DbError(QStringLiteral("DECODE without its closing parenthesis"));
        // The splice shifts token positions, so the indexes above are valid for this round only.
        rewritten = textOf(tokens, 0, decode - 1) + caseFor(argumentsBetween(tokens, open, close))
                    + textOf(tokens, close + 1, int(tokens.size()) - 1);
    }
}

} // namespace db::dialect
