#pragma once

#include "GridLayout.h"

#include <QVector>

namespace db {
class Query;
}

namespace framework {

// The text of a summary over every record of the query, formatted by the summary's display format; empty
// while the query is closed.
QString summaryText(db::Query &query, const GridSummary &summary);

// The same over some records, given by their row numbers from 0.
QString summaryText(db::Query &query, const GridSummary &summary, const QVector<int> &rows);

} // namespace framework
