/*
 * Fits SQL written for the embedded store to PostgreSQL through a chain of text rewrites, each
 * taking the whole statement and handing its result to the next. Session tables come first,
 * because they are recognised by the quoted "schema.name" that qualifyNativeNames then replaces.
 * Cross joins and FROM subqueries follow. The passes defined here work on tokens and return the
 * text they were given when nothing matched.
 */
#include "NativeSqlAdapter.h"

#include "NameRewriter.h"
#include "SqlTokenizer.h"
#include "SubqueryAliasRewriter.h"
#include "TokenNavigation.h"

namespace db::dialect {

namespace {

// Whether the join that starts at `join` has an ON condition before the next clause of its level.
bool hasJoinCondition(const QVector<Token> &tokens, int join)
{
    // Counts the brackets opened since the join: an ON inside a subquery belongs to that subquery,
    // and a closing bracket that takes the depth below zero ends the level the join stands in.
    int depth = 0;
    for (int index = nextSignificant(tokens, join + 1); index < tokens.size(); index = nextSignificant(tokens, index + 1)) {
        const Token &token = tokens[index];
        if (token.isSymbol(QLatin1String("(")))
            ++depth;
        else if (token.isSymbol(QLatin1String(")")) && --depth < 0)
            return false;
        if (depth > 0)
            continue;
        if (token.isWord(QLatin1String("ON")))
            return true;
        for (const char *clause : {"JOIN", "WHERE", "GROUP", "ORDER", "UNION", "LIMIT"})
            if (token.isWord(QLatin1String(clause)))
                return false;
        if (token.isSymbol(QLatin1String(";")) || token.isSymbol(QLatin1String(",")))
            return false;
    }
    return false;
}

// PostgreSQL accepts no ON after CROSS JOIN, so only the word CROSS is blanked where a condition
// follows. A CROSS JOIN without one stays as it is, since a plain JOIN would need a condition.
QString innerCrossJoins(const QString &sql)
{
    QVector<Token> tokens = tokenize(sql);
    bool changed = false;
    for (int index = 0; index < tokens.size(); ++index) {
        if (!tokens[index].isWord(QLatin1String("CROSS")))
            continue;
        const int join = nextSignificant(tokens, index + 1);
        if (join < tokens.size() && tokens[join].isWord(QLatin1String("JOIN")) && hasJoinCondition(tokens, join)) {
            tokens[index].text.clear();
            changed = true;
        }
    }
    return changed ? join(tokens) : sql;
}

bool isStatementEnd(const QVector<Token> &tokens, int index)
{
    return index >= tokens.size() || tokens[index].isSymbol(QLatin1String(";"));
}

// Emptying a session table: the server never vacuums temporary tables, so their deleted rows would pile up for
// the whole session; TRUNCATE frees them at once and is undone by a rollback as the delete is.
QString truncatedSessionTables(const QString &sql, const HostNames &host)
{
    QVector<Token> tokens = tokenize(sql);
    bool changed = false;
    for (int index = 0; index < tokens.size(); ++index) {
        if (!tokens[index].isWord(QLatin1String("DELETE")))
            continue;
        const int from = nextSignificant(tokens, index + 1);
        const int table = nextSignificant(tokens, from + 1);
        // The table is searched for after FROM, so a table index inside the list vouches for the
        // FROM index too. A WHERE or anything else after the table keeps the DELETE, as TRUNCATE
        // would empty the whole table.
        if (table >= tokens.size() || !tokens[from].isWord(QLatin1String("FROM"))
            || !tokens[table].is(TokenKind::QuotedIdentifier)
            || !host.isSessionTable(tokens[table].text.mid(1, tokens[table].text.size() - 2))
            || !isStatementEnd(tokens, nextSignificant(tokens, table + 1)))
            continue;
        tokens[index].text = QStringLiteral("TRUNCATE");
        // FROM goes as well: DELETE FROM "s.t" becomes TRUNCATE "s.t".
        for (int between = index + 1; between <= from; ++between)
            tokens[between].text.clear();
        changed = true;
    }
    return changed ? join(tokens) : sql;
}

} // namespace

QString adaptNativeToPostgres(const QString &sql, const HostNames &host)
{
    return nameFromSubqueries(innerCrossJoins(qualifyNativeNames(truncatedSessionTables(sql, host), host)));
}

} // namespace db::dialect
