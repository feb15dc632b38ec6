#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QVector>

namespace korvasql {

// A result set as text, printed as aligned columns or as CSV.
struct ResultText {
    QStringList headers;
    QVector<QStringList> rows;
};

void printAligned(QTextStream &out, const ResultText &result);
void printCsv(QTextStream &out, const ResultText &result);

// How one value is written: dates as yyyy-MM-dd HH:mm:ss, numbers with up to 15 significant digits.
QString valueText(const QVariant &value);

} // namespace korvasql
