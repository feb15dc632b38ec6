#pragma once

#include <QVariant>

struct sqlite3_value;
struct sqlite3_context;

namespace db {

// Argument of a SQL function as a QVariant: NULL invalid, integers qlonglong, reals double, text QString
// (dates stay in their stored text form), blobs QByteArray.
QVariant fromSqliteValue(sqlite3_value *value);
// Result of a SQL function; QDateTime becomes stored date text, empty text becomes NULL.
void setSqliteResult(sqlite3_context *context, const QVariant &value);

} // namespace db
