/*
 * Gives typed access to one column of a query's current record. A read fetches the raw value from
 * the query and turns it into text, a number, a date or a boolean, dealing with NULL before any
 * conversion. A write runs the other way: setValue() checks the read-only flag, converts to the
 * column's type and hands the result to the query's edit buffer, which refuses it outside edit or
 * insert state. No value is held here, so results follow the query's cursor.
 */
#include "Field.h"

#include "DbError.h"
#include "FieldFormat.h"
#include "Query.h"

#include <cmath>

namespace db {

namespace {

// Bool is not counted as a number; the conversions that accept it test for it separately.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant &value)
{
    return value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
}

// Whole numbers are rounded half to even, as the classic layer did.
qlonglong roundToInteger(double value) { return qlonglong(std::nearbyint(value)); }

// Declared as not returning, so a caller can use the parsed value right after its check.
[[noreturn]] void notA(const QString &what, const QString &text)
{
    throw DbError(QStringLiteral("'%1' is not a valid %2").arg(text, what));
}

} // namespace

Field::Field(Query &query, QString name) : query_(query), name_(std::move(name)) {}

// Query::adoptFields() calls this on open and on refresh, because a kept field can come back at
// another position or with another type.
void Field::bindColumn(int index, FieldType type)
{
    index_ = index;
    type_ = type;
}

QVariant Field::value() const { return query_.currentValue(index_); }

QVariant Field::oldValue() const { return query_.currentOldValue(index_); }

bool Field::isModified() const { return query_.isColumnModified(index_); }

// Floats are written with the configured decimal separator so that parsed() can read them back:
// 2.5 becomes "2,5" with the default settings.
QString Field::textOf(const QVariant &value) const
{
    if (db::isNull(value))
        return {};
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return formatNumber(value.toDouble(), QString());
    if (isDate(value))
        return formatDateTime(value.toDateTime(), QString());
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

// Values that are neither numbers nor dates ignore the display format and fall back to textOf().
QString Field::displayTextOf(const QVariant &value) const
{
    if (displayFormat_.isEmpty() || db::isNull(value))
        return textOf(value);
    if (isNumber(value))
        return formatNumber(value.toDouble(), displayFormat_);
    if (isDate(value))
        return formatDateTime(value.toDateTime(), displayFormat_);
    return textOf(value);
}

// Unlike textOf(), this sends whole numbers through the number format as well, so editFormat_
// applies to them.
QString Field::editText() const
{
    const QVariant current = value();
    if (db::isNull(current))
        return {};
    if (isNumber(current))
        return formatNumber(current.toDouble(), editFormat_);
    if (isDate(current))
        return formatDateTime(current.toDateTime(), editFormat_);
    return textOf(current);
}

double Field::asFloat() const
{
    const QVariant current = value();
    if (db::isNull(current))
        return 0;
    if (isNumber(current) || current.typeId() == QMetaType::Bool)
        return current.toDouble();
    // Text columns may hold numbers too; they are read with the format settings, so "1.234,5"
    // gives 1234.5 by default.
    bool ok = false;
    const double number = parseNumber(textOf(current), &ok);
    if (!ok)
        notA(QStringLiteral("floating point value"), textOf(current));
    return number;
}

qlonglong Field::asInteger() const
{
    const QVariant current = value();
    if (db::isNull(current))
        return 0;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    if (current.typeId() == QMetaType::Double || current.typeId() == QMetaType::Float)
        return roundToInteger(current.toDouble());
    if (isNumber(current) || current.typeId() == QMetaType::Bool)
        return current.toLongLong();
    bool ok = false;
    // Text must already be a whole number; "2,5" throws instead of being rounded.
    const qlonglong number = textOf(current).trimmed().toLongLong(&ok);
    if (!ok)
        notA(QStringLiteral("integer value"), textOf(current));
    return number;
}

QDateTime Field::asDateTime() const
{
    const QVariant current = value();
    if (db::isNull(current))
        return {};
    if (isDate(current))
        return current.toDateTime();
    const QDateTime parsedValue = parseDateTime(textOf(current));
    if (!parsedValue.isValid())
        notA(QStringLiteral("date and time"), textOf(current));
    return parsedValue;
}

bool Field::asBoolean() const
{
    const QVariant current = value();
    if (db::isNull(current))
        return false;
    if (isNumber(current) || current.typeId() == QMetaType::Bool)
        return current.toDouble() != 0;
    // Text starting with neither letter reads as false; unlike the other conversions, this one
    // does not throw for unsuitable text.
    const QString text = textOf(current);
    return text.startsWith(QLatin1Char('T'), Qt::CaseInsensitive) || text.startsWith(QLatin1Char('Y'), Qt::CaseInsensitive);
}

QVariant Field::parsed(const QString &text) const
{
    // Only truly empty text means NULL. A single space throws for number and date columns and is
    // kept as it is in text columns.
    if (text.isEmpty())
        return {};
    bool ok = false;
    switch (type_) {
    case FieldType::Float: {
        const double number = parseNumber(text, &ok);
        if (!ok)
            notA(QStringLiteral("floating point value"), text);
        return number;
    }
    case FieldType::Integer: {
        const qlonglong number = text.trimmed().toLongLong(&ok);
        if (!ok)
            notA(QStringLiteral("integer value"), text);
        return number;
    }
    case FieldType::DateTime:
    case FieldType::Date: {
        const QDateTime date = parseDateTime(text);
        if (!date.isValid())
            notA(QStringLiteral("date and time"), text);
        return date;
    }
    case FieldType::Blob:
        return text.toUtf8();
    default:
        return text;
    }
}

QVariant Field::converted(const QVariant &value) const
{
    if (db::isNull(value))
        return {};
    // Text takes the same path as setAsString(), so both calls store the same value for the same
    // text.
    if (value.typeId() == QMetaType::QString)
        return parsed(value.toString());
    switch (type_) {
    case FieldType::Float:
        if (isDate(value))
            notA(QStringLiteral("floating point value"), textOf(value));
        return value.toDouble();
    case FieldType::Integer:
        if (isDate(value))
            notA(QStringLiteral("integer value"), textOf(value));
        // A double is rounded half to even here, as asInteger() does when reading.
        return value.typeId() == QMetaType::Double ? roundToInteger(value.toDouble()) : value.toLongLong();
    case FieldType::DateTime:
    case FieldType::Date:
        if (!isDate(value))
            notA(QStringLiteral("date and time"), textOf(value));
        return value.toDateTime();
    case FieldType::Blob:
        return value.toByteArray();
    default:
        // The remaining types store text, so the number 2.5 is kept as "2,5" with the default
        // settings.
        return parsed(textOf(value));
    }
}

void Field::setValue(const QVariant &value)
{
    if (readOnly_)
        throw DbError(QStringLiteral("Field '%1' cannot be modified").arg(name_));
    // The conversion runs before the query is touched, so a value that cannot be converted leaves
    // the edit buffer as it was.
    query_.setCurrentValue(index_, converted(value));
}

void Field::setAsString(const QString &text) { setValue(text); }

} // namespace db
