/*
 * Converts values between QVariants and the forms the database layer exchanges. A parameter is
 * first sorted into a bound kind, and dates are written as zero-padded text. Reading back checks
 * the shape of the text first, then takes the digits by position, and finally checks that they
 * form a real date and time.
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
    // Without a default label, compilers can warn when a new type has no case here.
    case FieldType::Unknown: break;
    }
    return QStringLiteral("Unknown");
}

QString toStoredDateTime(const QDateTime &value)
{
    return value.toString(QString::fromLatin1(kStoredDateTimeFormat));
}

BoundKind boundKindOf(const QVariant &value)
{
    // Tested before the type, so a null value that still carries a type is bound as Null.
    if (isNull(value))
        return BoundKind::Null;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return BoundKind::Real;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Bool:
        return BoundKind::Integer;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return BoundKind::DateTime;
    case QMetaType::QByteArray:
        return BoundKind::Bytes;
    default:
        // Besides empty text, a value that QVariant cannot turn into text also ends up as Null.
        return value.toString().isEmpty() ? BoundKind::Null : BoundKind::Text;
    }
}

QString storedDateTimeOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return toStoredDateTime(QDateTime(value.toDate(), QTime(0, 0)));
    return toStoredDateTime(value.toDateTime());
}

bool looksLikeStoredDateTime(const QString &text)
{
    // Checks the shape only: "2024-13-45" passes here and is turned down later by
    // readStoredDateTime().
    static const QRegularExpression pattern(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}(:\\d{2})?)?$"));
    return pattern.match(text).hasMatch();
}

namespace {

// The caller must have matched the pattern first, since digitValue() gives -1 for a non-digit. For
// "2024-03-05", from 5 and count 2 read 0, then 0 * 10 + 3 = 3.
int digitsAt(const QString &text, int from, int count)
{
    int value = 0;
    for (int index = from; index < from + count; ++index)
        value = value * 10 + text[index].digitValue();
    return value;
}

} // namespace

bool readStoredDateTime(const QString &text, QDate *date, QTime *time)
{
    if (!looksLikeStoredDateTime(text))
        return false;
    // Read by position, as the pattern fixed where every digit is: parsing a format for each value made
    // reading the dates of a long result many times slower than reading the result itself.
    const QDate day(digitsAt(text, 0, 4), digitsAt(text, 5, 2), digitsAt(text, 8, 2));
    // A text with no time means midnight, and one of 16 characters has no seconds: "2024-03-05
    // 14:30" reads as 14:30:00.
    const QTime clock = text.size() < 16 ? QTime(0, 0)
                                         : QTime(digitsAt(text, 11, 2), digitsAt(text, 14, 2),
                                                 text.size() == 19 ? digitsAt(text, 17, 2) : 0);
    // Catches well-shaped but impossible values such as 2024-02-30, before either output is
    // written.
    if (!day.isValid() || !clock.isValid())
        return false;
    *date = day;
    *time = clock;
    return true;
}

QDateTime fromStoredDateTime(const QString &text)
{
    QDate date;
    QTime time;
    if (!readStoredDateTime(text, &date, &time))
        return {};
    return QDateTime(date, time);
}

} // namespace db
