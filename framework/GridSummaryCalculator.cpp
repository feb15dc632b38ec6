/*
 * Turns a grid summary into its footer text by summing a field or counting rows. Both public
 * functions end in the same helper and differ only in how a position becomes a row number: the
 * position itself, or the entry at that position in the given list.
 */
#include "GridSummaryCalculator.h"

#include "db/FieldFormat.h"
#include "db/Query.h"

namespace framework {

namespace {

template<typename RowVisitor>
QString computed(db::Query &query, const GridSummary &summary, int rowCount, RowVisitor rowAt)
{
    if (!query.isActive())
        return {};
    // A count is complete here without looking up a field.
    double value = rowCount;
    if (summary.kind == GridSummary::Kind::Sum) {
        const db::Field *field = query.findField(summary.summedField());
        if (!field)
            return {};
        value = 0;
        for (int position = 0; position < rowCount; ++position)
            value += query.valueAt(rowAt(position), field->index()).toDouble();
    }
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
