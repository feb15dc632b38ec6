/*
 * Finds marker lines in a statement and rewrites its tail with a new ordering, working on a copy
 * of the lines that is written back at the end.
 */
#include "SqlSections.h"

#include "db/QuerySqlLines.h"

namespace framework {

int lastLineContaining(const QStringList &lines, const QString &marker)
{
    for (int index = int(lines.size()) - 1; index >= 0; --index) {
        if (lines.at(index).contains(marker))
            return index;
    }
    return -1;
}

QString quotedIdentifier(const QString &name)
{
    QString doubled = name;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

void replaceOrderingSection(db::SqlLines &sql, const QString &fieldName, const QString &direction)
{
    QStringList lines = sql.lines();
    const int orderBy = lastLineContaining(lines, kOrderByMarker);
    if (orderBy >= 0)
        lines.erase(lines.begin() + orderBy, lines.end());
    lines << kOrderByMarker;
    QString ordering = QStringLiteral("ORDER BY ") + quotedIdentifier(fieldName);
    if (!direction.isEmpty())
        ordering += QLatin1Char(' ') + direction;
    lines << ordering;
    sql.setLines(lines);
}

} // namespace framework
