#pragma once

#include "GridLayout.h"

#include <QVector>

namespace db {
class DatasetModel;
}

namespace framework {

// The text of a summary over every record of the model's query, formatted by the summary's display format;
// empty while the query is closed. A field the query lacks is summed from the model's side query.
QString summaryText(const db::DatasetModel &model, const GridSummary &summary);

// The same over some records, given by their row numbers from 0.
QString summaryText(const db::DatasetModel &model, const GridSummary &summary, const QVector<int> &rows);

} // namespace framework
