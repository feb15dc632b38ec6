/*
 * Converts numbers and date-times to text and back by Oracle's format models. Date models are cut
 * into elements by dateTokens, which both directions share: formatDateTime writes one piece per
 * element, while parseDateTime walks the text beside the elements, gathers the values in
 * DateFields and lets validated check them at the end. formatNumber checks its model first, then
 * builds the integer and fraction parts separately and places the sign last. Bad models and bad
 * date text raise DbError with an ORA- message, whereas parseNumber reports failure through an
 * empty optional.
 */
#include "OracleFormats.h"

#include "../DbError.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace db::dialect {

namespace {

// Text without a decimal point is returned untouched, or 100 would shrink to 1. With a point,
// 2.500 becomes 2.5 and 3.000 becomes 3.
QString withoutTrailingZeros(QString text)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// These three decide which characters a number model may hold. D and G are accepted in either
// case, and the output always uses "." and "," for them, whatever the locale.
bool isDigitSlot(QChar c) { return c == QLatin1Char('9') || c == QLatin1Char('0'); }
bool isDecimalPoint(QChar c) { return c == QLatin1Char('.') || c.toUpper() == QLatin1Char('D'); }
bool isGroupSeparator(QChar c) { return c == QLatin1Char(',') || c.toUpper() == QLatin1Char('G'); }

[[noreturn]] void invalidNumberModel(const QString &model)
{
    throw DbError(QStringLiteral("ORA-01481: invalid number format model: %1").arg(model));
}

// The integer digits written into the positions of the model's integer part, right to left.
QString fillIntegerPart(const QString &positions, const QString &digits, bool hasFraction)
{
    // From the leftmost 0 of the model onwards every position is filled, with zeros where digits
    // run out; positions before it become blanks. The model 0,999 writes 42 as 0,042, while 9,999
    // writes it as three blanks and 42. The caller has made sure that the digits fit.
    const int firstZero = int(positions.indexOf(QLatin1Char('0')));
    int next = int(digits.size()) - 1;
    QString out;
    for (int j = int(positions.size()) - 1; j >= 0; --j) {
        const bool forcedZero = firstZero >= 0 && j >= firstZero;
        // A separator is written only if digits remain to its left or a forced zero stands there;
        // otherwise it becomes a blank, so the width stays the same.
        if (isDigitSlot(positions[j]))
            out.prepend(next >= 0 ? digits[next--] : forcedZero ? QLatin1Char('0') : QLatin1Char(' '));
        else
            out.prepend(next >= 0 || (firstZero >= 0 && j > firstZero) ? QLatin1Char(',') : QLatin1Char(' '));
    }
    // Zero with no fraction still shows one digit.
    if (!hasFraction && !out.isEmpty() && out.trimmed().isEmpty())
        out[out.size() - 1] = QLatin1Char('0');
    return out;
}

enum class DateElement { Literal, Year4, Year2, RoundYear2, RoundYear4, Month, Day, Hour24, Hour12, Minute, Second,
                         Meridian, FillMode };

struct DateToken {
    DateElement element;
    QString literal;
};

QVector<DateToken> dateTokens(const QString &model)
{
    // The first match wins, so a longer name must stand before its own prefix: YYYY before YY,
    // RRRR before RR, HH24 and HH12 before HH. With HH first, HH24 would leave 24 behind as an
    // unknown element.
    static const std::pair<const char *, DateElement> names[] = {
        {"YYYY", DateElement::Year4},   {"RRRR", DateElement::RoundYear4}, {"HH24", DateElement::Hour24},
        {"HH12", DateElement::Hour12},  {"YY", DateElement::Year2},        {"RR", DateElement::RoundYear2},
        {"MM", DateElement::Month},     {"DD", DateElement::Day},          {"HH", DateElement::Hour12},
        {"MI", DateElement::Minute},    {"SS", DateElement::Second},       {"AM", DateElement::Meridian},
        {"PM", DateElement::Meridian},  {"FM", DateElement::FillMode}};
    QVector<DateToken> tokens;
    int i = 0;
    while (i < model.size()) {
        const QChar c = model[i];
        if (c == QLatin1Char('"')) {
            const int end = int(model.indexOf(QLatin1Char('"'), i + 1));
            // A quote that is never closed takes the rest of the model as literal text.
            const int stop = end < 0 ? int(model.size()) : end;
            tokens.append({DateElement::Literal, model.mid(i + 1, stop - i - 1)});
            i = stop + 1;
            continue;
        }
        if (QStringLiteral(" -/,.;:").contains(c)) {
            tokens.append({DateElement::Literal, QString(c)});
            ++i;
            continue;
        }
        bool matched = false;
        for (const auto &[name, element] : names) {
            const QLatin1String text(name);
            if (QStringView(model).mid(i, text.size()).compare(text, Qt::CaseInsensitive) == 0) {
                tokens.append({element, {}});
                i += int(text.size());
                matched = true;
                break;
            }
        }
        if (!matched)
            throw DbError(QStringLiteral("ORA-01821: date format not recognized: %1").arg(model));
    }
    return tokens;
}

// The flag works against its name: when it is set the number is written bare (7), otherwise with
// leading zeros to the width (07).
QString padded(int value, int width, bool fillMode)
{
    return fillMode ? QString::number(value) : QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// Year and month have no default, so whoever creates this must supply them. The hour stays as
// read, apart from the meridian, because AM or PM may come before or after it in the model;
// validated combines the two.
struct DateFields {
    int year;
    int month;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int meridian = -1; // -1 none, 0 AM, 1 PM
    bool twelveHour = false;
};

[[noreturn]] void dateError(const char *message)
{
    throw DbError(QString::fromLatin1(message));
}

bool isPunctuation(QChar c) { return c.isSpace() || c.isPunct() || c.isSymbol(); }

// Reads up to `width` digits at `pos`; -1 when no digit is there.
int readNumber(const QString &text, int &pos, int width)
{
    // Stopping at the width is what lets adjoining fields be read: 20240131 under YYYYMMDD splits
    // into 2024, 01 and 31. The caller's position moves past the digits taken.
    int value = 0;
    int read = 0;
    while (read < width && pos < text.size() && text[pos].isDigit()) {
        value = value * 10 + text[pos].digitValue();
        ++pos;
        ++read;
    }
    return read == 0 ? -1 : value;
}

int digitsOf(DateElement element)
{
    switch (element) {
    case DateElement::Year4:
    case DateElement::RoundYear4: return 4;
    default: return 2;
    }
}

void storeField(DateFields &fields, DateElement element, int value, int digitsRead)
{
    switch (element) {
    case DateElement::Year4: fields.year = value; break;
    // Keeps the century already in the field, which parseDateTime seeds from today's date: with
    // 2025 there, 31 gives 2031.
    case DateElement::Year2: fields.year = fields.year / 100 * 100 + value; break;
    case DateElement::RoundYear2:
    case DateElement::RoundYear4:
        // The count of digits decides, not the value. Up to two digits are rounded to a century,
        // so 49 gives 2049 and 50 gives 1950; three or four digits are taken literally.
        fields.year = digitsRead > 2 ? value : (value < 50 ? 2000 + value : 1900 + value);
        break;
    case DateElement::Month: fields.month = value; break;
    case DateElement::Day: fields.day = value; break;
    case DateElement::Hour24: fields.hour = value; break;
    case DateElement::Hour12:
        fields.hour = value;
        fields.twelveHour = true;
        break;
    case DateElement::Minute: fields.minute = value; break;
    case DateElement::Second: fields.second = value; break;
    default: break;
    }
}

QDateTime validated(DateFields fields)
{
    // The month is checked before the day because daysInMonth gives 0 for an invalid month, and
    // the error would then blame the day. Hour, minute and second need only an upper bound, as
    // readNumber yields no negative value that gets stored.
    if (fields.month < 1 || fields.month > 12)
        dateError("ORA-01843: not a valid month");
    if (fields.day < 1 || fields.day > QDate(fields.year, fields.month, 1).daysInMonth())
        dateError("ORA-01847: day of month must be between 1 and last day of month");
    if (fields.twelveHour) {
        if (fields.hour < 1 || fields.hour > 12)
            dateError("ORA-01849: hour must be between 1 and 12");
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Without a meridian the hour counts
        // as AM. After HH24 this step is skipped, so a meridian then has no effect.
        fields.hour = fields.hour % 12 + (fields.meridian == 1 ? 12 : 0);
    }
    if (fields.hour > 23)
        dateError("ORA-01850: hour must be between 0 and 23");
    if (fields.minute > 59)
        dateError("ORA-01851: minutes must be between 0 and 59");
    if (fields.second > 59)
        dateError("ORA-01852: seconds must be between 0 and 59");
    return QDateTime(QDate(fields.year, fields.month, fields.day), QTime(fields.hour, fields.minute, fields.second));
}

} // namespace

QString oracleNumberText(double value)
{
    if (std::isnan(value) || std::isinf(value))
        return QString::number(value);
    // The bound keeps the cast within the range of qint64. Zero also leaves here, so the logarithm
    // below never sees it.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e18)
        return QString::number(qint64(value));
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('e'))) {
        // Rewrites exponent notation in plain digits and still keeps 15 significant ones. For
        // 0.00001234 the exponent is -5, which gives 19 decimals; trimming zeros and the leading 0
        // leaves .00001234. Large values would need a negative count, hence the lower limit of 0.
        const int exponent = int(std::floor(std::log10(std::fabs(value))));
        text = QString::number(value, 'f', std::max(0, 14 - exponent));
    }
    text = withoutTrailingZeros(text);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString formatNumber(double value, const QString &model)
{
    QString positions = model;
    const bool fillMode = positions.startsWith(QLatin1String("FM"), Qt::CaseInsensitive);
    if (fillMode)
        positions.remove(0, 2);
    int point = -1;
    // Allows one decimal point, and separators only before it. A later loop or index can therefore
    // rely on the fraction part holding nothing but 9 and 0.
    for (int i = 0; i < positions.size(); ++i) {
        const QChar c = positions[i];
        if (isDecimalPoint(c) && point < 0)
            point = i;
        else if (!isDigitSlot(c) && !(isGroupSeparator(c) && point < 0))
            invalidNumberModel(model);
    }
    const QString integerPositions = point < 0 ? positions : positions.left(point);
    const QString fractionPositions = point < 0 ? QString() : positions.mid(point + 1);
    // Rounding comes before the width check, because it can add a digit: 99.96 under 99.9 becomes
    // 100.0, which no longer fits and yields five "#".
    const QString digits = QString::number(std::fabs(value), 'f', int(fractionPositions.size()));
    QString integerDigits = digits.section(QLatin1Char('.'), 0, 0);
    QString fraction = digits.section(QLatin1Char('.'), 1, 1);
    // A zero integer part counts as having no digits, so the model decides whether it shows: 0.5
    // under 9.99 has a blank before the point, under 0.99 a 0.
    if (integerDigits == QLatin1String("0"))
        integerDigits.clear();
    const int integerPositionCount = int(integerPositions.count(QLatin1Char('9')) + integerPositions.count(QLatin1Char('0')));
    if (integerDigits.size() > integerPositionCount)
        return QString(positions.size() + 1, QLatin1Char('#'));
    // Drops trailing zeros only in positions marked 9; a 0 position stops the trimming. 1.5 gives
    // 1.5 under FM9.99 but 1.500 under FM9.990. The point stays even when no fraction is left, so
    // 2 under FM9.99 gives "2.".
    if (fillMode)
        while (!fraction.isEmpty() && fractionPositions[fraction.size() - 1] == QLatin1Char('9')
               && fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
    QString body = fillIntegerPart(integerPositions, integerDigits, point >= 0);
    if (point >= 0)
        body += QLatin1Char('.') + fraction;
    // A value that rounds to zero loses its sign: -0.001 under 9.99 shows no minus.
    const bool negative = value < 0 && body.contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (fillMode)
        return (negative ? QStringLiteral("-") : QString()) + body.trimmed();
    QString text = QLatin1Char(' ') + body;
    if (negative) {
        // The sign goes right before the first visible character, so -5 under 999 gives two blanks
        // and then -5. The blank put in front of body guarantees that first is at least 1.
        int first = 0;
        while (first < text.size() && text[first] == QLatin1Char(' '))
            ++first;
        text[first - 1] = QLatin1Char('-');
    }
    return text;
}

std::optional<double> parseNumber(const QString &text)
{
    // The C locale fixes "." as the decimal point on any machine. Group separators are refused, so
    // 1,234 is no number here; toNumber removes commas itself when its model asks for that.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString formatDateTime(const QDateTime &value, const QString &model)
{
    const QDate date = value.date();
    const QTime time = value.time();
    bool fillMode = false;
    QString out;
    for (const DateToken &token : dateTokens(model)) {
        switch (token.element) {
        case DateElement::Literal: out += token.literal; break;
        // Each FM flips the mode for the elements after it: 5 March 2024 under FMDD/MM/FMYYYY
        // gives 5/3/2024.
        case DateElement::FillMode: fillMode = !fillMode; break;
        case DateElement::Year4:
        case DateElement::RoundYear4: out += padded(date.year(), 4, fillMode); break;
        case DateElement::Year2:
        case DateElement::RoundYear2: out += padded(date.year() % 100, 2, fillMode); break;
        case DateElement::Month: out += padded(date.month(), 2, fillMode); break;
        case DateElement::Day: out += padded(date.day(), 2, fillMode); break;
        case DateElement::Hour24: out += padded(time.hour(), 2, fillMode); break;
        // Midnight and noon both show as 12, and 15 shows as 3.
        case DateElement::Hour12: out += padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, 2, fillMode); break;
        case DateElement::Minute: out += padded(time.minute(), 2, fillMode); break;
        case DateElement::Second: out += padded(time.second(), 2, fillMode); break;
        // The hour picks the word; whether the model says AM or PM makes no difference.
        case DateElement::Meridian: out += time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"); break;
        }
    }
    return out;
}

QDateTime parseDateTime(const QString &text, const QString &model)
{
    const QDate today = QDate::currentDate();
    // Seeds the year and month that stay in force when the text does not give them.
    DateFields fields{today.year(), today.month()};
    int pos = 0;
    for (const DateToken &token : dateTokens(model)) {
        if (token.element == DateElement::FillMode)
            continue;
        if (token.element == DateElement::Literal) {
            // A literal that does not match is replaced by whatever run of punctuation or blanks
            // stands in the text, even an empty one. So 2024/01/31 and 20240131 both fit
            // YYYY-MM-DD.
            if (QStringView(text).mid(pos, token.literal.size()).compare(token.literal, Qt::CaseInsensitive) == 0)
                pos += int(token.literal.size());
            else
                while (pos < text.size() && isPunctuation(text[pos]))
                    ++pos;
            continue;
        }
        // Text that ends early is accepted and the remaining elements keep their defaults: 31/01
        // under DD/MM/YYYY takes the current year.
        if (pos >= text.size())
            break;
        if (token.element == DateElement::Meridian) {
            const QString word = text.mid(pos, 2).toUpper();
            if (word != QLatin1String("AM") && word != QLatin1String("PM"))
                dateError("ORA-01855: AM/A.M. or PM/P.M. required");
            fields.meridian = word == QLatin1String("PM") ? 1 : 0;
            pos += 2;
            continue;
        }
        const int start = pos;
        const int number = readNumber(text, pos, digitsOf(token.element));
        if (number < 0)
            dateError("ORA-01858: a non-numeric character was found where a numeric was expected");
        storeField(fields, token.element, number, pos - start);
    }
    // Only blanks may follow the last element. Ranges are checked after the whole text is read,
    // since the valid days depend on month and year, which may come later than the day.
    if (!text.mid(pos).trimmed().isEmpty())
        dateError("ORA-01830: date format picture ends before converting entire input string");
    return validated(fields);
}

} // namespace db::dialect
