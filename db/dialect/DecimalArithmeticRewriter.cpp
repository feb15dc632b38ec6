#include "DecimalArithmeticRewriter.h"

#include "SqlTokenizer.h"
#include "TokenNavigation.h"

#include <QSet>
#include <optional>

namespace db::dialect {

namespace {

// Operands joined by + - * /, as their first and last tokens and the operators between them.
struct Chain {
    QList<int> operandFirsts;
    QList<int> operandLasts;
    QList<int> operators;
};

Chain chainFrom(const QVector<Token> &tokens, int first)
{
    Chain chain;
    int last = operandEnd(tokens, first);
    chain.operandFirsts << first;
    chain.operandLasts << last;
    for (;;) {
        const int sign = nextSignificant(tokens, last + 1);
        if (sign >= tokens.size() || !isArithmetic(tokens[sign]))
            break;
        const int next = nextSignificant(tokens, sign + 1);
        const int nextLast = operandEnd(tokens, next);
        if (nextLast < 0)
            break;
        chain.operators << sign;
        chain.operandFirsts << next;
        chain.operandLasts << nextLast;
        last = nextLast;
    }
    return chain;
}

QString functionFor(const Token &sign)
{
    if (sign.text == QLatin1String("+"))
        return QStringLiteral("oracle_add(");
    if (sign.text == QLatin1String("-"))
        return QStringLiteral("oracle_subtract(");
    if (sign.text == QLatin1String("*"))
        return QStringLiteral("oracle_multiply(");
    return QStringLiteral("oracle_divide(");
}

bool isAdditive(const Token &token) { return token.text == QLatin1String("+") || token.text == QLatin1String("-"); }

// What is written before and after each token: calls open before the first operand of their group, the
// operator becomes the comma between the arguments, and the call closes after its right operand.
struct Edits {
    QVector<QString> before;
    QVector<std::optional<QString>> replacement;
    QVector<int> closed;
};

// One operation of a left-to-right fold: it encloses what was folded before it, so it opens outside it.
void addCall(const QVector<Token> &tokens, Edits &edits, int groupFirst, int sign, int rightLast)
{
    edits.before[groupFirst].prepend(functionFor(tokens[sign]));
    edits.replacement[sign] = QStringLiteral(",");
    if (sign > 0 && tokens[sign - 1].is(TokenKind::Whitespace))
        edits.replacement[sign - 1] = QString();
    ++edits.closed[rightLast];
}

// Multiplications and divisions fold within their term first, then the terms fold by additions.
void addCalls(const QVector<Token> &tokens, const Chain &chain, Edits &edits)
{
    int termFirst = 0;
    QList<int> additions;
    for (int k = 0; k < chain.operators.size(); ++k) {
        if (isAdditive(tokens[chain.operators[k]])) {
            additions << k;
            termFirst = k + 1;
        } else {
            addCall(tokens, edits, chain.operandFirsts[termFirst], chain.operators[k], chain.operandLasts[k + 1]);
        }
    }
    for (int n = 0; n < additions.size(); ++n) {
        const int termEnd = n + 1 < additions.size() ? additions[n + 1] : int(chain.operators.size());
        addCall(tokens, edits, chain.operandFirsts[0], chain.operators[additions[n]], chain.operandLasts[termEnd]);
    }
}

} // namespace

QString rewriteDecimalArithmetic(const QString &sql)
{
    const QVector<Token> tokens = tokenize(sql);
    Edits edits{QVector<QString>(tokens.size()), QVector<std::optional<QString>>(tokens.size()),
                QVector<int>(tokens.size())};
    QSet<int> chainsSeen;
    bool changed = false;
    for (int i = 0; i < tokens.size(); ++i) {
        if (!isBinaryArithmetic(tokens, i))
            continue;
        const int first = expressionStart(tokens, previousSignificant(tokens, i - 1));
        if (first < 0 || chainsSeen.contains(first))
            continue;
        chainsSeen.insert(first);
        addCalls(tokens, chainFrom(tokens, first), edits);
        changed = true;
    }
    if (!changed)
        return sql;
    QString out;
    for (int i = 0; i < tokens.size(); ++i)
        out += edits.before[i] + edits.replacement[i].value_or(tokens[i].text)
               + QStringLiteral(")").repeated(edits.closed[i]);
    return out;
}

} // namespace db::dialect
