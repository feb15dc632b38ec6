/*
 * Converts numbers and dates to and from text by classic format patterns and the shared settings.
 * For numbers, a pattern is split into sections, the section for the value's sign is parsed into
 * digit counts and literal text, and the digits are then built from these. Date patterns are
 * translated into Qt's notation and left to Qt, both for writing and for reading. All conversions
 * read formatSettings() at the time of the call, so a changed setting takes effect at once.
 */
#include "FieldFormat.h"

#include "Types.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace db {

// Created on first use and returned by reference, so a change made by one caller is seen by all
// later conversions.
FormatSettings &formatSettings()
{
    static FormatSettings settings;
    return settings;
}

namespace {

bool isQuote(QChar c) { return c == QLatin1Char('\'') || c == QLatin1Char('"'); }

// Splits at separators outside quoted text.
QStringList splitOutsideQuotes(const QString &pattern, QChar separator)
{
    // Starts with one empty part, so the result has at least one entry and sections[0] can be read
    // without a check.
    QStringList parts{QString()};
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (c == separator) {
            parts << QString();
            continue;
        }
        // Quotes are kept in the parts, because parseNumberSection() needs them later to tell
        // literal text from placeholders.
        parts.last() += c;
    }
    return parts;
}

// Copies text with its quotes removed.
QString literalText(const QString &text)
{
    QString result;
    QChar quote;
    for (QChar c : text) {
        if (!quote.isNull() && c == quote)
            quote = QChar();
        else if (quote.isNull() && isQuote(c))
            quote = c;
        else
            result += c;
    }
    return result;
}

// What one section asks for. Decimals beyond minDecimals and up to maxDecimals appear only when
// they are not trailing zeros.
struct NumberSection {
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

bool isNumberPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Finds the first and last placeholder outside quotes; the text before and after them becomes
// prefix and suffix. For "(#,##0.00)" these are "(" and ")", with one integer digit, two fixed
// decimals and grouping.
NumberSection parseNumberSection(const QString &section)
{
    NumberSection result;
    int first = -1;
    int last = -1;
    QChar quote;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (isQuote(c)) {
            quote = c;
        } else if (isNumberPlaceholder(c)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // A section without placeholders is plain text. For zero, formatMagnitude() then adds nothing,
    // so a third section "zero" shows just that word.
    if (first < 0) {
        result.prefix = literalText(section);
        return result;
    }
    result.prefix = literalText(section.left(first));
    result.suffix = literalText(section.mid(last + 1));
    bool afterPoint = false;
    // The pattern's own "." and "," are fixed symbols; the configured separators come in only when
    // the number is written. A "#" before the point adds no minimum digit.
    for (QChar c : section.mid(first, last - first + 1)) {
        if (c == QLatin1Char('.'))
            afterPoint = true;
        else if (c == QLatin1Char(',') && !afterPoint)
            result.grouping = true;
        else if (c == QLatin1Char('0') && !afterPoint)
            ++result.minIntegerDigits;
        else if (c == QLatin1Char('0'))
            ++result.minDecimals, ++result.maxDecimals;
        else if (c == QLatin1Char('#') && afterPoint)
            ++result.maxDecimals;
    }
    return result;
}

QString groupThousands(const QString &digits, QChar separator)
{
    QString result = digits;
    // Works from the right so that earlier insertions do not shift later positions: "1234567" gets
    // a separator at 4, then at 1, giving "1.234.567".
    for (int position = int(result.size()) - 3; position > 0; position -= 3)
        result.insert(position, separator);
    return result;
}

// Formats a non-negative number; sets hasDigits when anything other than zeros was written.
QString formatMagnitude(double magnitude, const NumberSection &section, bool *hasDigits)
{
    const FormatSettings &settings = formatSettings();
    // Rounds to the largest allowed number of decimals first; optional zeros are then cut. With
    // "0.0##", 1.5 becomes "1.500" and then "1,5".
    const QString fixed = QString::number(magnitude, 'f', section.maxDecimals);
    const qsizetype point = fixed.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? fixed : fixed.left(point);
    QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    while (fraction.size() > section.minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // A lone zero is dropped here and comes back only if the pattern demands integer digits: 0.5
    // gives ",5" with "#.##" and "0,5" with "0.##".
    if (integer == QLatin1String("0"))
        integer.clear();
    *hasDigits = !integer.isEmpty()
                 || std::any_of(fraction.cbegin(), fraction.cend(), [](QChar c) { return c != QLatin1Char('0'); });
    // Padding comes before grouping, so added zeros are grouped as well: 12 with ",0000" gives
    // "0.012".
    if (integer.size() < section.minIntegerDigits)
        integer = QString(section.minIntegerDigits - integer.size(), QLatin1Char('0')) + integer;
    if (section.grouping)
        integer = groupThousands(integer, settings.thousandSeparator);
    return fraction.isEmpty() ? integer : integer + settings.decimalSeparator + fraction;
}

QString generalNumber(double value)
{
    // Fifteen digits hide binary noise: 0.1 + 0.2 is written as "0,3".
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), formatSettings().decimalSeparator);
    return text;
}

} // namespace

QString formatNumber(double value, const QString &pattern)
{
    if (pattern.isEmpty())
        return generalNumber(value);
    const QStringList sections = splitOutsideQuotes(pattern, QLatin1Char(';'));
    bool hasDigits = false;
    // Only an exact zero takes the third section. An absent or empty section falls through to the
    // first one.
    if (value == 0 && sections.size() > 2 && !sections[2].isEmpty()) {
        const NumberSection zero = parseNumberSection(sections[2]);
        return zero.prefix + formatMagnitude(0, zero, &hasDigits) + zero.suffix;
    }
    // The negative section gets the magnitude and supplies its own sign marks: -5 with
    // "0.00;(0.00)" gives "(5,00)".
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        const NumberSection negative = parseNumberSection(sections[1]);
        return negative.prefix + formatMagnitude(-value, negative, &hasDigits) + negative.suffix;
    }
    const NumberSection positive = parseNumberSection(sections[0]);
    // hasDigits is filled in during this call and decides about the sign below: -0.001 with "0.00"
    // gives "0,00", not "-0,00".
    const QString body = positive.prefix + formatMagnitude(std::fabs(value), positive, &hasDigits) + positive.suffix;
    // A negative value that rounds to zero is written without a sign.
    return value < 0 && hasDigits ? QLatin1Char('-') + body : body;
}

namespace {

int runLength(const QString &pattern, int position)
{
    int length = 1;
    while (position + length < pattern.size()
           && pattern[position + length].toLower() == pattern[position].toLower())
        ++length;
    return length;
}

// Qt writes a quote inside quoted text as two quotes, so those in the text are doubled.
QString quotedForQt(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace

// Walks the pattern in runs of the same letter, ignoring case, and translates each run.
// "dd/mm/yyyy hh:mm" becomes "dd/MM/yyyy HH:mm".
QString toQtDateTimeFormat(const QString &pattern)
{
    QString result;
    bool afterHour = false;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (isQuote(c)) {
            const qsizetype end = pattern.indexOf(c, i + 1);
            // An unclosed quote runs to the end of the pattern, and the index then ends the loop.
            const int stop = end < 0 ? int(pattern.size()) : int(end);
            result += quotedForQt(pattern.mid(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        const int length = runLength(pattern, i);
        switch (c.toLower().unicode()) {
        // Expands to the configured date and time by recursion, so those two settings must not
        // contain "c" themselves.
        case 'c':
            result += toQtDateTimeFormat(formatSettings().shortDateFormat) + QLatin1Char(' ')
                      + toQtDateTimeFormat(formatSettings().longTimeFormat);
            break;
        case 'd': result += length >= 5 ? toQtDateTimeFormat(formatSettings().shortDateFormat)
                                        : QString(length, QLatin1Char('d'));
            break;
        case 'm':
            // Right after an hour the run means minutes, at most two letters; elsewhere it is the
            // month, where three or four letters give its name.
            result += afterHour ? QString(qMin(length, 2), QLatin1Char('m')) : QString(qMin(length, 4), QLatin1Char('M'));
            break;
        case 'y': result += length <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"); break;
        case 'h': result += QString(qMin(length, 2), QLatin1Char('H')); break;
        case 'n': result += QString(qMin(length, 2), QLatin1Char('m')); break;
        case 's': result += QString(qMin(length, 2), QLatin1Char('s')); break;
        case 'z': result += length >= 3 ? QStringLiteral("zzz") : QStringLiteral("z"); break;
        default:
            // Letters without a meaning here are quoted, as Qt could otherwise read them as format
            // codes of its own.
            result += c.isLetter() ? quotedForQt(pattern.mid(i, length)) : pattern.mid(i, length);
        }
        // Separators leave the flag alone, so the colon in "hh:mm" does not hide the hour; the
        // next letter run resets it.
        if (c.isLetter())
            afterHour = c.toLower() == QLatin1Char('h');
        i += length;
    }
    return result;
}

QString formatDateTime(const QDateTime &value, const QString &pattern)
{
    if (!value.isValid())
        return {};
    if (!pattern.isEmpty())
        return value.toString(toQtDateTimeFormat(pattern));
    const FormatSettings &settings = formatSettings();
    const QString date = value.toString(toQtDateTimeFormat(settings.shortDateFormat));
    // Midnight counts as a date without time, which is how parseDateTime() and Param::setAsDate()
    // represent one.
    if (value.time() == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + value.toString(toQtDateTimeFormat(settings.longTimeFormat));
}

double parseNumber(const QString &text, bool *ok)
{
    const FormatSettings &settings = formatSettings();
    QString normal = text.trimmed();
    // Thousands separators are removed before the decimal one becomes a point; the other order
    // would remove the new point. By default "1.234,5" gives 1234.5, but "1.234" has no comma and
    // reads as 1.234.
    if (normal.contains(settings.decimalSeparator) || settings.decimalSeparator == QLatin1Char('.')) {
        normal.remove(settings.thousandSeparator);
        normal.replace(settings.decimalSeparator, QLatin1Char('.'));
    }
    return normal.toDouble(ok);
}

QDateTime parseDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The stored form is tried first, so it is accepted whatever the short date format is.
    if (looksLikeStoredDateTime(trimmed))
        return fromStoredDateTime(trimmed);
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    const QString datePart = space < 0 ? trimmed : trimmed.left(space);
    // Single-digit days and months are accepted as well.
    QString dateFormat = toQtDateTimeFormat(formatSettings().shortDateFormat);
    dateFormat.replace(QLatin1String("dd"), QLatin1String("d")).replace(QLatin1String("MM"), QLatin1String("M"));
    const QDate date = QDate::fromString(datePart, dateFormat);
    if (!date.isValid())
        return {};
    if (space < 0)
        return QDateTime(date, QTime(0, 0));
    const QString timePart = trimmed.mid(space + 1).trimmed();
    // Seconds may be left out. A time that fits neither form makes the whole text invalid instead
    // of being dropped.
    QTime time = QTime::fromString(timePart, QStringLiteral("H:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(timePart, QStringLiteral("H:mm"));
    return time.isValid() ? QDateTime(date, time) : QDateTime();
}

} // namespace db
