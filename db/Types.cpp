/*
 * Names the field types and converts between QDateTime and the text form kept in the store.
 * Reading checks the shape of the text first and then lets its length choose the format.
 */
#include "Types.h"

#include <QRegularExpression>

namespace db {

QString fieldTypeName(FieldType type)
{
    switch (type) {
    case FieldType::String: return QStringLiteral("String");
    case FieldType::Integer: return QStringLiteral("Integer");
    case FieldType::Float: return QStringLiteral("Float");
    case FieldType::DateTime: return QStringLiteral("DateTime");
    case FieldType::Date: return QStringLiteral("Date");
    case FieldType::Memo: return QStringLiteral("Memo");
    case FieldType::Blob: return QStringLiteral("Blob");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    // Unknown shares the final return with values outside the enumeration.
    case FieldType::Unknown: break;
    }
    return QStringLiteral("Unknown");
}

QString toStoredDateTime(const QDateTime &value)
{
    return value.toString(QString::fromLatin1(kStoredDateTimeFormat));
}

bool looksLikeStoredDateTime(const QString &text)
{
    // Checks the shape, not the calendar: 2024-13-45 passes here, and the parsing afterwards
    // yields an invalid QDateTime.
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}(:\\d{2})?)?$"));
    return pattern.match(text).hasMatch();
}

QDateTime fromStoredDateTime(const QString &text)
{
    if (!looksLikeStoredDateTime(text))
        return {};
    // Length 10 is a date alone, which gets midnight; 16 adds hours and minutes; the full form
    // with seconds has 19.
    switch (text.size()) {
    case 10: return QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    case 16: return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm"));
    default: return QDateTime::fromString(text, QString::fromLatin1(kStoredDateTimeFormat));
    }
}

} // namespace db
