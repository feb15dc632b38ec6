/*
 * Rewrites "||", date "+" and "-", and on PostgreSQL "/" by finding operators among the tokens and
 * replacing the text around them. Concatenation and date arithmetic change one place per round and
 * tokenize the result again, because a replacement shifts the token indexes. The date step looks
 * for oracle_ function names, so the names must have been translated before this code runs. An
 * operator whose operand cannot be found raises DbError.
 */
#include "OperatorRewriter.h"

#include "../DbError.h"
#include "TokenNavigation.h"

#include <QSet>

namespace db::dialect {

namespace {

bool isOperator(const Token &token, QLatin1String text)
{
    return token.is(TokenKind::Operator) && token.text == text;
}

// Both ends are inclusive; the text outside first..last is kept as written, blanks included.
QString replaceRange(const QVector<Token> &tokens, int first, int last, const QString &text)
{
    return textOf(tokens, 0, first - 1) + text + textOf(tokens, last + 1, int(tokens.size()) - 1);
}

// Gives a negative index when no operand stands before the operator; callers test for that.
int leftOperandStart(const QVector<Token> &tokens, int operatorIndex)
{
    return operandStart(tokens, previousSignificant(tokens, operatorIndex - 1));
}

[[noreturn]] void missingOperand(const Token &operatorToken)
{
    throw DbError(QStringLiteral("Cannot find the operands of \"%1\"").arg(operatorToken.text));
}

// One "a || b || ..." chain starting with the operator at `first`.
QString rewriteConcatenationChain(const QVector<Token> &tokens, int first, Target target)
{
    // The caller passes the first "||" of the statement, so the operand before it opens the chain.
    const int start = leftOperandStart(tokens, first);
    if (start < 0)
        missingOperand(tokens[first]);
    QStringList operands{textOf(tokens, start, previousSignificant(tokens, first - 1)).trimmed()};
    int operatorIndex = first;
    int end = -1;
    // Gathers operands until something other than "||" follows, so a || b || c ends as one call
    // with three arguments. Here `end` stays on the last token of the last operand, and whatever
    // follows the chain is left alone.
    for (;;) {
        const int operandFirst = nextSignificant(tokens, operatorIndex + 1);
        end = operandEnd(tokens, operandFirst);
        if (end < 0)
            missingOperand(tokens[operatorIndex]);
        operands << textOf(tokens, operandFirst, end).trimmed();
        operatorIndex = nextSignificant(tokens, end + 1);
        if (operatorIndex >= tokens.size() || !isOperator(tokens[operatorIndex], QLatin1String("||")))
            break;
    }
    if (target == Target::Sqlite)
        return replaceRange(tokens, start, end, QStringLiteral("oracle_concat(%1)").arg(operands.join(QStringLiteral(", "))));
    // Each operand written as Oracle writes it (numbers without a leading zero, dates as stored text).
    QStringList written;
    for (const QString &operand : operands)
        written << QStringLiteral("oracle_to_char(%1)").arg(operand);
    return replaceRange(tokens, start, end, QStringLiteral("NULLIF(concat(%1), '')").arg(written.join(QStringLiteral(", "))));
}

// An operand is copied unread, so a chain inside brackets waits for a later round: a || (b || c)
// first becomes oracle_concat(a, (b || c)), then oracle_concat(a, (oracle_concat(b, c))). The
// replacements hold no "||" of their own, so each round leaves fewer of them and the loop ends.
QString rewriteConcatenation(QString sql, Target target)
{
    for (;;) {
        const QVector<Token> tokens = tokenize(sql);
        const auto found = std::find_if(tokens.begin(), tokens.end(),
                                        [](const Token &t) { return isOperator(t, QLatin1String("||")); });
        if (found == tokens.end())
            return sql;
        sql = rewriteConcatenationChain(tokens, int(found - tokens.begin()), target);
    }
}

// The right operand of "+" or "-", with the multiplications and divisions that bind to it.
int termEnd(const QVector<Token> &tokens, int first)
{
    // Multiplication binds tighter than "+", so in oracle_sysdate() + 1 / 24 the right operand is
    // 1 / 24 and not just 1. A missing factor makes the result negative, which also ends the loop.
    int end = operandEnd(tokens, first);
    while (end >= 0) {
        const int next = nextSignificant(tokens, end + 1);
        if (next >= tokens.size()
            || !(isOperator(tokens[next], QLatin1String("*")) || isOperator(tokens[next], QLatin1String("/"))))
            break;
        end = operandEnd(tokens, nextSignificant(tokens, next + 1));
    }
    return end;
}

// Whether the operand left of the operator is a call of a function that can give a date. The start
// is tested before tokens[left] is read, since an operator at the head of the text has nothing
// before it.
bool startsDateCall(const QVector<Token> &tokens, int operatorIndex)
{
    // The two arithmetic functions are listed so that a sum can go on: oracle_sysdate() + 1 - 2
    // becomes oracle_date_add(oracle_sysdate(), 1) - 2, and the next round wraps that in
    // oracle_date_sub(..., 2).
    static const QSet<QString> dateFunctions = {QStringLiteral("oracle_sysdate"), QStringLiteral("oracle_to_date"),
                                                QStringLiteral("oracle_trunc"), QStringLiteral("oracle_date_add"),
                                                QStringLiteral("oracle_date_sub")};
    const int left = previousSignificant(tokens, operatorIndex - 1);
    const int start = operandStart(tokens, left);
    return start >= 0 && tokens[left].isSymbol(QLatin1String(")"))
           && dateFunctions.contains(tokens[start].text.toLower());
}

// Takes the leftmost matching operator in each round. Each replacement removes one "+" or "-" and
// adds none, so the loop ends.
QString rewriteDateArithmetic(QString sql)
{
    for (;;) {
        const QVector<Token> tokens = tokenize(sql);
        int found = -1;
        for (int i = 0; i < tokens.size() && found < 0; ++i)
            if ((isOperator(tokens[i], QLatin1String("+")) || isOperator(tokens[i], QLatin1String("-")))
                && startsDateCall(tokens, i))
                found = i;
        if (found < 0)
            return sql;
        const int start = leftOperandStart(tokens, found);
        const int rightFirst = nextSignificant(tokens, found + 1);
        const int end = termEnd(tokens, rightFirst);
        if (end < 0)
            missingOperand(tokens[found]);
        const QString function = tokens[found].text == QLatin1String("+") ? QStringLiteral("oracle_date_add")
                                                                          : QStringLiteral("oracle_date_sub");
        sql = replaceRange(tokens, start, end,
                           QStringLiteral("%1(%2, %3)")
                               .arg(function, textOf(tokens, start, previousSignificant(tokens, found - 1)).trimmed(),
                                    textOf(tokens, rightFirst, end).trimmed()));
    }
}

QString rewriteDivision(const QString &sql)
{
    // The places are collected before any text changes, so the token indexes stay valid while the
    // output is built.
    const QVector<Token> tokens = tokenize(sql);
    QSet<int> dividends;
    for (int i = 0; i < tokens.size(); ++i) {
        if (!isOperator(tokens[i], QLatin1String("/")))
            continue;
        const int start = leftOperandStart(tokens, i);
        if (start < 0)
            missingOperand(tokens[i]);
        dividends.insert(start);
    }
    if (dividends.isEmpty())
        return sql;
    QString out;
    for (int i = 0; i < tokens.size(); ++i)
        out += (dividends.contains(i) ? QStringLiteral("1.0 * ") : QString()) + tokens[i].text;
    return out;
}

} // namespace

QString rewriteOperators(const QString &sql, Target target)
{
    // Division comes last and so also reaches the arguments of the new date calls: on PostgreSQL
    // oracle_date_add(oracle_sysdate(), 1 / 24) gets 1.0 * 1 / 24, where the integer division
    // would give 0 days.
    const QString rewritten = rewriteDateArithmetic(rewriteConcatenation(sql, target));
    // On SQLite every arithmetic operation becomes a decimal call (DecimalArithmeticRewriter), which divides
    // exactly.
    return target == Target::Postgres ? rewriteDivision(rewritten) : rewritten;
}

} // namespace db::dialect
