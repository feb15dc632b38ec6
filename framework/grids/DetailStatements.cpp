/*
 * Builds the SQL for detail records read link by link: one statement counts the records under each
 * link, the other selects those of a single link. Both put the caller's statement into a subquery
 * aliased D, so its joins, grouping and parameters stay as they are and the link fields are
 * reached by their output names. Before counting, a closing ORDER BY is cut off, found by tokens
 * rather than by a text search.
 */
#include "DetailStatements.h"

#include "db/dialect/SqlTokenizer.h"

namespace framework::detail_statements {

namespace {

using db::dialect::Token;

// The statement without the ORDER BY that ends it: counting needs no order, and a server would sort every
// record for nothing. A statement whose order limits its rows (FETCH, OFFSET, LIMIT) or locks them keeps it.
QStringList unordered(const QStringList &statement)
{
    const QString text = statement.join(QLatin1Char('\n'));
    const QVector<Token> tokens = db::dialect::tokenize(text);
    int depth = 0;
    qsizetype order = -1;
    const Token *previousWord = nullptr;
    for (const Token &token : tokens) {
        if (token.isSymbol(QLatin1String("(")))
            ++depth;
        else if (token.isSymbol(QLatin1String(")")))
            --depth;
        // Words inside parentheses are passed over, so the ORDER BY of a subquery or an OVER (...)
        // clause is not taken for the statement's own.
        if (depth != 0 || token.kind != db::dialect::TokenKind::Identifier)
            continue;
        if (token.isWord(QLatin1String("BY")) && previousWord && previousWord->isWord(QLatin1String("ORDER")))
            order = previousWord->offset;
        // These clauses follow the ORDER BY, so cutting there would drop them too and could change
        // which rows are counted.
        for (const char *limiting : {"FETCH", "OFFSET", "LIMIT", "FOR"})
            if (order >= 0 && token.isWord(QLatin1String(limiting)))
                return statement;
        previousWord = &token;
    }
    return order < 0 ? statement : text.left(order).split(QLatin1Char('\n'));
}

QString qualified(const QString &link) { return QStringLiteral("D.") + link; }

QStringList wrapped(const QStringList &statement)
{
    return QStringList{QStringLiteral("  FROM (")} + statement + QStringList{QStringLiteral("       ) D")};
}

} // namespace

// Links A and B give SELECT D.A, D.B, COUNT(*) ... GROUP BY D.A, D.B, so at least one link is
// needed.
QStringList countedPerLink(const QStringList &statement, const QStringList &links)
{
    QStringList fields;
    for (const QString &link : links)
        fields << qualified(link);
    const QString grouped = fields.join(QStringLiteral(", "));
    return QStringList{QStringLiteral("SELECT %1, COUNT(*) %2").arg(grouped, QLatin1String(kRecordCount))}
           + wrapped(unordered(statement)) + QStringList{QStringLiteral(" GROUP BY ") + grouped};
}

QStringList ofOneLink(const QStringList &statement, const QStringList &links)
{
    QStringList lines = QStringList{QStringLiteral("SELECT D.*")} + wrapped(statement);
    // Links A and B add WHERE D.A = :LINK_A, then AND D.B = :LINK_B; a null on either side matches
    // no record, as SQL equality is not true for null.
    for (qsizetype index = 0; index < links.size(); ++index)
        lines << QStringLiteral(" %1 %2 = :%3")
                     .arg(index == 0 ? QStringLiteral("WHERE") : QStringLiteral("  AND"), qualified(links[index]),
                          linkParameter(links[index]));
    return lines;
}

QString linkParameter(const QString &link) { return QStringLiteral("LINK_") + link; }

} // namespace framework::detail_statements
