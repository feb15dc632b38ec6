/*
 * Computes a summary in one loop shared by both overloads, which differ only in how a position is
 * turned into a row number: unchanged for all records, or looked up in a list.
 */
#include "GridSummaryCalculator.h"

#include "db/DatasetModel.h"
#include "db/FieldFormat.h"
#include "db/Query.h"

#include <QSet>

namespace framework {

namespace {

template<typename RowVisitor>
QString computed(const db::DatasetModel &model, const GridSummary &summary, int rowCount, RowVisitor rowAt)
{
    if (!model.query() || !model.query()->isActive())
        return {};
    if (summary.kind == GridSummary::Kind::Count)
        return db::formatNumber(rowCount, summary.displayFormat);
    // The field is resolved once here and the returned function is then called per row; Count has
    // already returned, as it needs no field.
    const std::function<QVariant(int)> valueAt = model.valuesOf(summary.summedField());
    if (!valueAt)
        return {};
    double value = 0;
    QSet<QString> distinct;
    for (int position = 0; position < rowCount; ++position) {
        const QVariant cell = valueAt(rowAt(position));
        // A null or non-numeric cell adds 0 to a sum. Distinct values are compared as text: A,
        // empty, null, A, B count as 2.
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

QString summaryText(const db::DatasetModel &model, const GridSummary &summary)
{
    const int rows = model.query() ? model.query()->recordCount() : 0;
    return computed(model, summary, rows, [](int position) { return position; });
}

QString summaryText(const db::DatasetModel &model, const GridSummary &summary, const QVector<int> &rows)
{
    return computed(model, summary, int(rows.size()), [&rows](int position) { return rows[position]; });
}

} // namespace framework
