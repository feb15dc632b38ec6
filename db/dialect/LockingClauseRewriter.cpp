/*
 * Cuts a query at its outermost FOR UPDATE and, for a target other than SQLite, appends a rebuilt
 * clause that keeps just the waiting mode. A query without the clause comes back unchanged.
 */
#include "LockingClauseRewriter.h"

#include "SqlTokenizer.h"
#include "TokenNavigation.h"

namespace db::dialect {

namespace {

// The index of the FOR of a top-level "FOR UPDATE", or -1.
int lockingClause(const QVector<Token> &tokens)
{
    // Depth counts open parentheses, so a FOR inside a subquery or a function call is passed over.
    int depth = 0;
    for (int index = 0; index < tokens.size(); ++index) {
        if (tokens[index].isSymbol(QLatin1String("(")))
            ++depth;
        else if (tokens[index].isSymbol(QLatin1String(")")))
            --depth;
        else if (depth == 0 && tokens[index].isWord(QLatin1String("FOR"))) {
            const int next = nextSignificant(tokens, index + 1);
            if (next < tokens.size() && tokens[next].isWord(QLatin1String("UPDATE")))
                return index;
        }
    }
    return -1;
}

} // namespace

QString rewriteLockingClause(const QString &sql, Target target)
{
    const QVector<Token> tokens = tokenize(sql);
    const int clause = lockingClause(tokens);
    if (clause < 0)
        return sql;
    QString kept;
    // Starts after UPDATE. Column lists and "WAIT n" match neither word and so drop out: "FOR
    // UPDATE OF a NOWAIT" leaves " NOWAIT".
    for (int index = nextSignificant(tokens, nextSignificant(tokens, clause + 1) + 1); index < tokens.size();
         index = nextSignificant(tokens, index + 1)) {
        if (tokens[index].isWord(QLatin1String("NOWAIT")))
            kept = QStringLiteral(" NOWAIT");
        else if (tokens[index].isWord(QLatin1String("SKIP")))
            kept = QStringLiteral(" SKIP LOCKED");
    }
    const QString before = join(tokens.mid(0, clause)).trimmed();
    return target == Target::Sqlite ? before : before + QStringLiteral(" FOR UPDATE") + kept;
}

} // namespace db::dialect
