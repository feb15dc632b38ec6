#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace db::dialect {

enum class TokenKind {
    Whitespace,
    Comment,          // -- line or /* block */ comment
    Identifier,       // bare word: keyword or name
    QuotedIdentifier, // "name"
    String,           // 'text' with '' inside
    Number,           // 12, 1.5, .5, 1e3
    Parameter,        // :name or :1 (never :=)
    Operator,         // || := <= >= <> != and single-character operators
    Punctuation       // ( ) , ; .
};

struct Token {
    TokenKind kind;
    QString text;
    int offset = 0;

    bool is(TokenKind k) const { return kind == k; }
    // Case-insensitive comparison of a bare word.
    bool isWord(QLatin1String word) const
    {
        return kind == TokenKind::Identifier && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(QLatin1String symbol) const
    {
        return (kind == TokenKind::Operator || kind == TokenKind::Punctuation) && text == symbol;
    }
    bool isTrivia() const { return kind == TokenKind::Whitespace || kind == TokenKind::Comment; }
};

// Splits SQL into tokens without losing a character: joining the texts gives back the input. An unclosed
// string, quoted identifier or comment runs to the end of the text.
QVector<Token> tokenize(const QString &sql);

// Parameter names (without the colon) in order of first use, each once (compared without regard to case).
QStringList parameterNames(const QString &sql);

// Joins token texts back into SQL.
QString join(const QVector<Token> &tokens);

} // namespace db::dialect
