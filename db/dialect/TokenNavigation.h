#pragma once

#include "SqlTokenizer.h"

namespace db::dialect {

// Index of the first token at or after `from` that is not a blank or a comment; tokens.size() when none.
int nextSignificant(const QVector<Token> &tokens, int from);
// Index of the last token at or before `from` that is not a blank or a comment; -1 when none.
int previousSignificant(const QVector<Token> &tokens, int from);

// The ")" that closes the "(" at `open`; tokens.size() when it is never closed.
int closingParenthesis(const QVector<Token> &tokens, int open);
// The "(" that the ")" at `close` closes; -1 when there is none.
int openingParenthesis(const QVector<Token> &tokens, int close);

// A reserved word that never names a column, table or function (SELECT, AND, THEN, ...).
bool isKeyword(const Token &token);

// Extent of one operand of a binary operator: a literal, a parameter, a dotted name, a function call (with
// an OVER window), a parenthesised expression or a CASE ... END. Both return -1 when no operand is there.
int operandEnd(const QVector<Token> &tokens, int first);
int operandStart(const QVector<Token> &tokens, int last);

// True when the tokens first..last form a whole item of a SELECT list (so an alias may follow them).
bool isWholeSelectItem(const QVector<Token> &tokens, int first, int last);

// "+", "-", "*" or "/"; "=", "<>", "!=", "<", ">", "<=" or ">=".
bool isArithmetic(const Token &token);
bool isComparison(const Token &token);
// True when the arithmetic operator at `index` joins two operands (it is no sign, nor the "*" of COUNT(*)).
bool isBinaryArithmetic(const QVector<Token> &tokens, int index);
// Extent of an arithmetic expression (operands joined by + - * /) from its last or its first token.
int expressionStart(const QVector<Token> &tokens, int last);
int expressionEnd(const QVector<Token> &tokens, int first);
// True when the tokens first..last join operands with an arithmetic operator.
bool holdsArithmetic(const QVector<Token> &tokens, int first, int last);

// Text of the tokens first..last, both included.
QString textOf(const QVector<Token> &tokens, int first, int last);

} // namespace db::dialect
