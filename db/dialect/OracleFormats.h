#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace db::dialect {

// A number as Oracle writes it without a format: no trailing zeros, no exponent for ordinary magnitudes,
// and no zero before the decimal point (0.5 is ".5").
QString oracleNumberText(double value);

// TO_CHAR(number, model) for models of 9, 0, "." / D, "," / G and the FM prefix. Without FM the text has one
// leading position for the sign; a number too wide for the model gives '#' characters. Throws db::DbError for
// an unknown model element.
QString formatNumber(double value, const QString &model);

// Text read as a number, blanks around it allowed; nullopt when it is not one.
std::optional<double> parseNumber(const QString &text);

// TO_CHAR(date, model) for YYYY, YY, RRRR, RR, MM, DD, HH24, HH/HH12, MI, SS, AM/PM, FM, punctuation and
// "quoted text". Throws db::DbError for an unknown element.
QString formatDateTime(const QDateTime &value, const QString &model);

// TO_DATE(text, model) with the same elements. As in Oracle, any punctuation in the text matches any
// punctuation of the model, fields may have fewer digits, and fields the text leaves out take the current
// year and month, day 1, midnight. Throws db::DbError when the text does not fit or is no valid date.
QDateTime parseDateTime(const QString &text, const QString &model);

} // namespace db::dialect
