#pragma once

#include "DemoRandom.h"

#include <QString>

namespace standin::demo {

// Appends the EAN-13 check digit to twelve digits.
inline QString withCheckDigit(const QString &digits)
{
    int sum = 0;
    for (int index = 0; index < digits.size(); ++index)
        sum += digits[index].digitValue() * (index % 2 == 0 ? 1 : 3);
    return digits + QString::number((10 - sum % 10) % 10);
}

// The EAN a company prints on a product's packages: a company digit after the country prefix.
inline QString productEan(qint64 company, qint64 productCode)
{
    return withCheckDigit(QStringLiteral("789%1%2").arg(company).arg(productCode, 8, 10, QLatin1Char('0')));
}

// A variable-measure EAN of a weighed package: prefix 2, the product code, then the weight in grams.
inline QString weightEan(qint64 productCode, double kilograms)
{
    return withCheckDigit(QStringLiteral("2%1%2")
                              .arg(productCode % 1000000, 6, 10, QLatin1Char('0'))
                              .arg(qRound(kilograms * 1000) % 100000, 5, 10, QLatin1Char('0')));
}

// A code no product has: a prefix that neither the companies' EANs nor the weighed packages use.
inline QString unknownEan(DemoRandom &random)
{
    return withCheckDigit(QStringLiteral("780%1%2")
                              .arg(random.between(0, 99999), 5, 10, QLatin1Char('0'))
                              .arg(random.between(0, 9999), 4, 10, QLatin1Char('0')));
}

} // namespace standin::demo
