/*
 * Rewrites the tail of a statement so that it sorts by one column, then opens the query again
 * under a wait cursor. Everything from the last ORDER BY marker is cut before the new ordering is
 * appended, so repeated sorting does not pile up clauses.
 */
#include "OrderByClause.h"

#include "WaitCursor.h"
#include "db/Query.h"

namespace framework {

int lastMarkerLine(const QStringList &lines, const QString &marker)
{
    for (int index = int(lines.size()) - 1; index > 0; --index) {
        if (lines.at(index).contains(marker))
            return index;
    }
    return 0;
}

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
    // The second rule searches only the lines left after the cut above.
    const bool appendWhere = rule == WhereMarkerRule::WhenNoOrderByMarker
        ? orderByLine == 0
        : !lines.join(QLatin1Char('\n')).contains(kWhereMarker);
    if (appendWhere)
        lines << kWhereMarker;
    QString orderBy = QStringLiteral("ORDER BY ") + quotedFieldName(fieldName);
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
