#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

// Type of a result column or field, as the grids, the filter builder and the JSON writer see it.
enum class FieldType { Unknown, String, Integer, Float, DateTime, Date, Memo, Blob, Boolean };

QString fieldTypeName(FieldType type);

// SQL NULL is an invalid QVariant throughout the runtime.
inline bool isNull(const QVariant &value) { return !value.isValid() || value.isNull(); }

// Dates travel to and from the embedded store as text in this form, so that they sort and compare as text.
inline constexpr const char *kStoredDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

QString toStoredDateTime(const QDateTime &value);

// How a parameter value travels to a driver: NULL (empty text included, as Oracle has no empty strings), a
// real or whole number, a date (QDateTime or QDate, sent as its stored text), bytes, or text.
enum class BoundKind { Null, Real, Integer, DateTime, Bytes, Text };
BoundKind boundKindOf(const QVariant &value);
// The stored text of a date parameter, a QDate counting from midnight.
QString storedDateTimeOf(const QVariant &value);
// Parses "yyyy-MM-dd", "yyyy-MM-dd HH:mm" or "yyyy-MM-dd HH:mm:ss"; an invalid QDateTime otherwise.
QDateTime fromStoredDateTime(const QString &text);
// The same reading into a date and a time of day, for callers that need no QDateTime (building one in local
// time consults the time zone); false, with neither set, when the text is not a valid stored date-time.
bool readStoredDateTime(const QString &text, QDate *date, QTime *time);
bool looksLikeStoredDateTime(const QString &text);

} // namespace db
