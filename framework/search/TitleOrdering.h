#pragma once

#include <QString>

namespace framework {

// The statement of a plain search query ordered by a column: the text is split at its first "where" and
// first "order by" (in any case); the head and the condition are kept and the ordering becomes the quoted
// column with " ASC /* ORDER ASC */", or " DESC /* ORDER DESC */" when the text was already ordered
// ascending by that column. An ordering that is exactly the quoted column is dropped.
QString orderedByTitle(const QString &statement, const QString &fieldName);

} // namespace framework
