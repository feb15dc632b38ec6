/*
 * Rewrites the ordering of a statement by plain text search, without parsing the SQL. The text
 * before the first keyword is kept, the condition is added again, and the new ordering goes last.
 * The direction is remembered only in the statement itself, through the comment marks written
 * after ASC and DESC.
 */
#include "TitleOrdering.h"

#include "OrderByClause.h"

namespace framework {

namespace {
const QString kWhere = QStringLiteral("where");
const QString kOrderBy = QStringLiteral("order by");
const QString kAscending = QStringLiteral(" ASC /* ORDER ASC */");
const QString kDescending = QStringLiteral(" DESC /* ORDER DESC */");

// A trailing line break would keep a bare ordering column from comparing equal to the quoted name.
QString withoutFinalLineBreak(const QString &text)
{
    return text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text;
}
} // namespace

QString orderedByTitle(const QString &statement, const QString &fieldName)
{
    const QString text = withoutFinalLineBreak(statement);
    const QString quoted = quotedFieldName(fieldName);
    const qsizetype where = text.indexOf(kWhere, 0, Qt::CaseInsensitive);
    const qsizetype orderBy = text.indexOf(kOrderBy, 0, Qt::CaseInsensitive);

    qsizetype headEnd = text.size();
    if (where >= 0)
        headEnd = where;
    if (orderBy >= 0 && orderBy < headEnd)
        headEnd = orderBy;
    QString result = text.left(headEnd);

    if (where >= 0 && (orderBy < 0 || where < orderBy)) {
        // The extra 1 skips the character after the keyword.
        const qsizetype conditionStart = where + kWhere.size() + 1;
        const qsizetype conditionEnd = orderBy >= 0 ? orderBy : text.size();
        const QString condition = text.mid(conditionStart, conditionEnd - conditionStart).trimmed();
        if (!condition.isEmpty())
            result += QStringLiteral(" where ") + condition;
    }
    const QString ordering = orderBy >= 0 ? text.mid(orderBy + kOrderBy.size() + 1) : QString();
    if (ordering != quoted) {
        // Only the exact text written below counts as ascending. Successive clicks on one column
        // therefore give ASC, DESC and ASC again.
        const bool ascending = text.contains(QStringLiteral(" order by ") + quoted + kAscending);
        result += QStringLiteral(" order by ") + quoted + (ascending ? kDescending : kAscending);
    }
    return result;
}

} // namespace framework
