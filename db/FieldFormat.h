#pragma once

#include <QDateTime>
#include <QString>

namespace db {

// The library's own locale settings for showing and reading field values. Date patterns use the classic
// letters: d, m, yy/yyyy for the date, h, n (minutes), s, z for the time; "mm" right after an hour means
// minutes; text between quotes is copied as is.
struct FormatSettings {
    QChar decimalSeparator = QLatin1Char(',');
    QChar thousandSeparator = QLatin1Char('.');
    QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString longTimeFormat = QStringLiteral("hh:nn:ss");
};

// The process-wide settings; the library changes them once at load.
FormatSettings &formatSettings();

// Formats a number with a pattern such as ",0.000", ",#0.00", "0" or "#,##0.00;(#,##0.00);zero": "0" is a
// digit always shown, "#" a digit shown when significant, "," anywhere in the integer part asks for
// thousands separators, ";" separates the sections for positive, negative and zero values. An empty
// pattern gives the general form with up to 15 significant digits.
QString formatNumber(double value, const QString &pattern);

// Formats a date-time with a classic pattern; an empty pattern gives the short date followed by the long
// time, the time left out at exact midnight.
QString formatDateTime(const QDateTime &value, const QString &pattern);

// Turns a classic date pattern into Qt's notation.
QString toQtDateTimeFormat(const QString &pattern);

// Reads a number written with the decimal separator of the settings (thousands separators allowed) or,
// when that separator is absent, with a point; ok tells whether the text was a number.
double parseNumber(const QString &text, bool *ok);

// Reads a date in the short date format, optionally followed by a time, or in the stored form; an invalid
// QDateTime when the text is neither.
QDateTime parseDateTime(const QString &text);

} // namespace db
