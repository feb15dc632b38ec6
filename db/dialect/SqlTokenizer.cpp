/*
 * Cuts SQL text into consecutive tokens by looking at one character and its successor, then
 * letting a scan find where the token ends. The scans return the index just past the token, and
 * the next token starts exactly there, which is why no character is lost. The order of the tests
 * matters: comments are recognised before operators, and numbers such as .5 before punctuation.
 * Parameter names are collected from the same tokens, so a colon inside a string or comment is
 * never mistaken for one.
 */
#include "SqlTokenizer.h"

namespace db::dialect {

namespace {

// Letters are Unicode letters, so accented names are single words; digits, $ and # count only
// after the first character.
bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

int scanUntil(const QString &sql, int from, QLatin1String terminator)
{
    // An absent terminator makes the token run to the end of the text.
    const int end = sql.indexOf(terminator, from);
    return end < 0 ? int(sql.size()) : end + int(terminator.size());
}

int scanQuoted(const QString &sql, int from, QChar quote)
{
    int i = from + 1;
    while (i < sql.size()) {
        if (sql[i] == quote) {
            // A doubled quote is content, not an end: 'it''s' is one token.
            if (i + 1 < sql.size() && sql[i + 1] == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return int(sql.size());
}

int scanNumber(const QString &sql, int from)
{
    int i = from;
    while (i < sql.size() && sql[i].isDigit())
        ++i;
    // The dot belongs to the number only when a digit follows, so "1." gives the number 1 and a
    // separate dot.
    if (i < sql.size() && sql[i] == QLatin1Char('.') && i + 1 < sql.size() && sql[i + 1].isDigit()) {
        ++i;
        while (i < sql.size() && sql[i].isDigit())
            ++i;
    }
    // The exponent is taken only when digits really follow: "1e3" is one number, while "2END"
    // gives 2 and the word END.
    if (i + 1 < sql.size() && (sql[i] == QLatin1Char('e') || sql[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < sql.size() && (sql[j] == QLatin1Char('+') || sql[j] == QLatin1Char('-')))
            ++j;
        if (j < sql.size() && sql[j].isDigit()) {
            i = j;
            while (i < sql.size() && sql[i].isDigit())
                ++i;
        }
    }
    return i;
}

int scanOperator(const QString &sql, int from)
{
    static const char *twoCharacter[] = {"||", ":=", "<=", ">=", "<>", "!=", "=>", "**"};
    // At the last character this view holds one character, matches no pair, and a one-character
    // operator results.
    const QStringView rest = QStringView(sql).mid(from, 2);
    for (const char *op : twoCharacter)
        if (rest == QLatin1String(op))
            return from + 2;
    return from + 1;
}

} // namespace

QVector<Token> tokenize(const QString &sql)
{
    QVector<Token> tokens;
    int i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        // At the end of the text this is a null character, which matches none of the tests below.
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        int end;
        TokenKind kind;
        if (c.isSpace()) {
            end = i;
            while (end < sql.size() && sql[end].isSpace())
                ++end;
            kind = TokenKind::Whitespace;
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            // The line break stays out of the comment and becomes part of the next whitespace
            // token, so replacing a comment cannot join two lines.
            end = sql.indexOf(QLatin1Char('\n'), i);
            end = end < 0 ? int(sql.size()) : end;
            kind = TokenKind::Comment;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            end = scanUntil(sql, i + 2, QLatin1String("*/"));
            kind = TokenKind::Comment;
        } else if (c == QLatin1Char('\'')) {
            end = scanQuoted(sql, i, c);
            kind = TokenKind::String;
        } else if (c == QLatin1Char('"')) {
            end = scanQuoted(sql, i, c);
            kind = TokenKind::QuotedIdentifier;
        } else if (isWordStart(c)) {
            end = i + 1;
            while (end < sql.size() && isWordChar(sql[end]))
                ++end;
            kind = TokenKind::Identifier;
        } else if (c.isDigit() || (c == QLatin1Char('.') && next.isDigit())) {
            end = scanNumber(sql, c == QLatin1Char('.') ? i : i);
            if (end == i)
                end = i + 1;
            kind = TokenKind::Number;
        } else if (c == QLatin1Char(':') && (isWordChar(next))) {
            end = i + 1;
            while (end < sql.size() && isWordChar(sql[end]))
                ++end;
            kind = TokenKind::Parameter;
        } else if (QStringLiteral("(),;.").contains(c)) {
            end = i + 1;
            kind = TokenKind::Punctuation;
        } else {
            end = scanOperator(sql, i);
            kind = TokenKind::Operator;
        }
        // Each branch sets end beyond i, so the loop always advances and no token is empty.
        tokens.append(Token{kind, sql.mid(i, end - i), i});
        i = end;
    }
    return tokens;
}

QStringList parameterNames(const QString &sql)
{
    QStringList names;
    for (const Token &token : tokenize(sql)) {
        if (token.kind != TokenKind::Parameter)
            continue;
        const QString name = token.text.mid(1);
        // The first spelling is kept: ":Id" followed by ":ID" gives just "Id".
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

QString join(const QVector<Token> &tokens)
{
    QString sql;
    for (const Token &token : tokens)
        sql += token.text;
    return sql;
}

} // namespace db::dialect
