/*
 * Adapts Oracle DELETE and UPDATE targets to SQLite by editing the token list. The edits are first
 * collected by token index, as text to put before a token and as runs to leave out, and then
 * applied in one pass that copies the rest unchanged. Other statements come back as they were.
 */
#include "DmlTargetRewriter.h"

#include "TokenNavigation.h"

#include <QMap>

namespace db::dialect {

namespace {

// Index of the alias following the table that starts at `table`, or -1.
int aliasAfter(const QVector<Token> &tokens, int table)
{
    const int tableEnd = operandEnd(tokens, table);
    if (tableEnd < 0)
        return -1;
    const int alias = nextSignificant(tokens, tableEnd + 1);
    // A keyword here ends the target without an alias, so nothing is inserted.
    if (alias >= tokens.size() || isKeyword(tokens[alias])
        || !(tokens[alias].is(TokenKind::Identifier) || tokens[alias].is(TokenKind::QuotedIdentifier)))
        return -1;
    return alias;
}

// SQLite names the columns of a SET list without qualifier: "SET i.situacao = 2" loses its "i.".
void unqualifySetColumns(const QVector<Token> &tokens, int from, QMap<int, int> &dropped)
{
    int set = nextSignificant(tokens, from);
    while (set < tokens.size() && !tokens[set].isWord(QLatin1String("SET")))
        set = nextSignificant(tokens, set + 1);
    for (int i = set + 1; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        // Skipping parentheses keeps commas inside calls and subqueries from looking like the
        // start of an assignment: in SET a = f(b, i.c), i.d = 1 only i.d loses its qualifier.
        if (token.isSymbol(QLatin1String("(")))
            i = closingParenthesis(tokens, i);
        else if (token.isWord(QLatin1String("WHERE")) || token.isWord(QLatin1String("RETURNING")))
            return;
        // A column to assign follows SET or a comma; i.b in SET a = i.b follows the equals sign
        // and keeps its qualifier.
        const int before = previousSignificant(tokens, i - 1);
        if (token.isTrivia() || !(before == set || tokens[before].isSymbol(QLatin1String(","))))
            continue;
        const int dot = nextSignificant(tokens, i + 1);
        const int column = nextSignificant(tokens, dot + 1);
        // The run ends just before the column, so blanks around the dot go too.
        if (dot < tokens.size() && tokens[dot].isSymbol(QLatin1String(".")) && column < tokens.size())
            dropped.insert(i, column - 1);
    }
}

} // namespace

QString rewriteDmlTargets(const QString &sql)
{
    const QVector<Token> tokens = tokenize(sql);
    const int verb = nextSignificant(tokens, 0);
    if (verb >= tokens.size())
        return sql;
    QMap<int, QString> insertions;
    QMap<int, int> dropped; // first token -> last token left out
    int table = nextSignificant(tokens, verb + 1);
    if (tokens[verb].isWord(QLatin1String("DELETE"))) {
        if (table < tokens.size() && tokens[table].isWord(QLatin1String("FROM")))
            table = nextSignificant(tokens, table + 1);
        else
            insertions.insert(table, QStringLiteral("FROM "));
    } else if (tokens[verb].isWord(QLatin1String("UPDATE"))) {
        unqualifySetColumns(tokens, table, dropped);
    } else {
        return sql;
    }
    if (const int alias = aliasAfter(tokens, table); alias >= 0)
        insertions.insert(alias, QStringLiteral("AS "));
    if (insertions.isEmpty() && dropped.isEmpty())
        return sql;
    // UPDATE t i SET i.a = 2 comes out as UPDATE t AS i SET a = 2, and DELETE t x as DELETE FROM t
    // AS x.
    QString out;
    for (int i = 0; i < tokens.size(); ++i) {
        out += insertions.value(i);
        if (dropped.contains(i))
            i = dropped.value(i);
        else
            out += tokens[i].text;
    }
    return out;
}

} // namespace db::dialect
