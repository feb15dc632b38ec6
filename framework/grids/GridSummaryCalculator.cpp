#include "GridSummaryCalculator.h"

#include "db/FieldFormat.h"
#include "db/Query.h"

#include <QSet>

namespace framework {

namespace {

template<typename RowVisitor>
QString computed(db::Query &query, const GridSummary &summary, int rowCount, RowVisitor rowAt)
{
    if (!query.isActive())
        return {};
    if (summary.kind == GridSummary::Kind::Count)
        return db::formatNumber(rowCount, summary.displayFormat);
    const db::Field *field = query.findField(summary.summedField());
    if (!field)
        return {};
    double value = 0;
    QSet<QString> distinct;
    for (int position = 0; position < rowCount; ++position) {
        const QVariant cell = query.valueAt(rowAt(position), field->index());
        if (summary.kind == GridSummary::Kind::Sum)
            value += cell.toDouble();
        else if (!cell.isNull() && !cell.toString().isEmpty())
            distinct.insert(cell.toString());
    }
    if (summary.kind == GridSummary::Kind::DistinctCount)
        value = distinct.size();
    return db::formatNumber(value, summary.displayFormat);
}

} // namespace

QString summaryText(db::Query &query, const GridSummary &summary)
{
    return computed(query, summary, query.recordCount(), [](int position) { return position; });
}

QString summaryText(db::Query &query, const GridSummary &summary, const QVector<int> &rows)
{
    return computed(query, summary, int(rows.size()), [&rows](int position) { return rows[position]; });
}

} // namespace framework
