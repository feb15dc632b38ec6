#pragma once

#include <QStringList>

// The two statements of a detail level read on demand (DataGrid::setDetailLevelOnDemand), made from the
// statement of all its records: a select in the Oracle dialect, as lines, with its own parameters and order.
// Both wrap it whole, so it runs as written.
namespace framework::detail_statements {

// One row per link: the link fields, then the number of records under the link in a column named
// kRecordCount.
QStringList countedPerLink(const QStringList &statement, const QStringList &links);
inline constexpr const char *kRecordCount = "DETAIL_RECORD_COUNT";

// The records of one link, in the statement's order: those whose link fields equal the parameters named
// by linkParameter.
QStringList ofOneLink(const QStringList &statement, const QStringList &links);
QString linkParameter(const QString &link);

} // namespace framework::detail_statements
