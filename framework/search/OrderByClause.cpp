/*
 * Finds the marker comments that divide a statement into sections and rewrites the ordering
 * section behind them. markerLines runs the SQL tokenizer over the joined lines and maps comment
 * offsets back to line indexes; the other functions build on its result.
 */
#include "OrderByClause.h"

#include "db/dialect/SqlTokenizer.h"
#include "db/Query.h"
#include "framework/ui/WaitCursor.h"

namespace framework {

namespace {

// Indexes of the lines on which the marker stands as a comment, in order.
QList<int> markerLines(const QStringList &lines, const QString &marker)
{
    QList<int> found;
    int line = 0;
    qsizetype lineEnd = lines.isEmpty() ? 0 : lines.first().size();
    for (const db::dialect::Token &token : db::dialect::tokenize(lines.join(QLatin1Char('\n')))) {
        if (!token.is(db::dialect::TokenKind::Comment) || token.text != marker)
            continue;
        // lineEnd is the offset of the line break after the current line. For the lines AB and CD
        // it starts at 2; a comment at offset 3 lies beyond it, so line becomes 1 and lineEnd 2 +
        // 1 + 2 = 5.
        while (token.offset > lineEnd) {
            ++line;
            lineEnd += 1 + lines.at(line).size();
        }
        found << line;
    }
    return found;
}

} // namespace

int lastMarkerLine(const QStringList &lines, const QString &marker)
{
    const QList<int> found = markerLines(lines, marker);
    return found.isEmpty() ? 0 : found.last();
}

// Unlike lastMarkerLine, this also reports a marker on the first line.
bool holdsMarker(const QStringList &lines, const QString &marker) { return !markerLines(lines, marker).isEmpty(); }

QString quotedFieldName(const QString &fieldName)
{
    QString doubled = fieldName;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

void replaceOrderBy(db::SqlLines &sql, const QString &fieldName, WhereMarkerRule rule, const QString &direction)
{
    const int orderByLine = lastMarkerLine(sql.lines(), kOrderByMarker);
    QStringList lines = sql.lines();
    if (orderByLine > 0)
        lines = lines.mid(0, orderByLine);
    const bool appendWhere = rule == WhereMarkerRule::WhenNoOrderByMarker
        ? orderByLine == 0
        : !holdsMarker(lines, kWhereMarker);
    if (appendWhere)
        lines << kWhereMarker;
    QString orderBy = QStringLiteral("ORDER BY ") + quotedFieldName(fieldName);
    // The direction enters the text unquoted, so it has to be an SQL keyword such as DESC.
    if (!direction.isEmpty())
        orderBy += QLatin1Char(' ') + direction;
    lines << kOrderByMarker << orderBy;
    sql.setLines(lines);
}

void orderQueryBy(db::Query &query, const QString &fieldName, WhereMarkerRule rule, const QString &direction)
{
    WaitCursor hourglass;
    replaceOrderBy(query.sql(), fieldName, rule, direction);
    query.open();
}

} // namespace framework
