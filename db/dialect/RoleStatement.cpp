/*
 * Recognises SET ROLE by its leading tokens and turns it into a SELECT that calls the host's role
 * function. Role and password are unquoted, then written back as string literals, so neither
 * enters the SQL as bare text.
 */
#include "RoleStatement.h"

#include "../DbError.h"
#include "../SqlLiteral.h"
#include "TokenNavigation.h"

namespace db::dialect {

namespace {

// Inside the quotes a doubled quote stands for one: "a""b" gives a"b. Other tokens keep their
// case.
QString unquoted(const Token &token)
{
    if (!token.is(TokenKind::QuotedIdentifier))
        return token.text;
    return token.text.mid(1, token.text.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
}

// Dropping trivia and one final semicolon lets the caller tell the forms apart by token count.
QVector<Token> significantTokens(const QString &sql)
{
    QVector<Token> tokens;
    for (const Token &token : tokenize(sql))
        if (!token.isTrivia())
            tokens << token;
    if (!tokens.isEmpty() && tokens.last().isSymbol(QLatin1String(";")))
        tokens.removeLast();
    return tokens;
}

} // namespace

std::optional<QString> translateSetRole(const QString &sql, const QString &roleFunction, Target target)
{
    const QVector<Token> words = significantTokens(sql);
    if (words.size() < 2 || !words[0].isWord(QLatin1String("SET")) || !words[1].isWord(QLatin1String("ROLE")))
        return std::nullopt;
    // Six tokens with a password, three without; any other count raises an error.
    const bool withPassword = words.size() == 6 && words[3].isWord(QLatin1String("IDENTIFIED"))
                              && words[4].isWord(QLatin1String("BY"));
    if (words.size() != 3 && !withPassword)
        throw DbError(QStringLiteral("Unsupported Oracle construct: SET ROLE other than \"SET ROLE role "
                                     "[IDENTIFIED BY password]\""));
    // A missing password is passed as SQL NULL, distinct from an empty one.
    const QString password = withPassword ? quotedLiteral(unquoted(words[5])) : QStringLiteral("NULL");
    if (roleFunction.isEmpty())
        throw DbError(QStringLiteral("SET ROLE needs the host's role function"));
    // One quoted name on SQLite, which has no schemas; the schema's function on PostgreSQL.
    const QString function = target == Target::Sqlite ? QLatin1Char('"') + roleFunction + QLatin1Char('"') : roleFunction;
    return QStringLiteral("SELECT %1(%2, %3)").arg(function, quotedLiteral(unquoted(words[2])), password);
}

} // namespace db::dialect
