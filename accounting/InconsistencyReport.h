#pragma once

#include "framework/report/Report.h"

#include <QCoreApplication>

namespace accounting {

// The printed list of accounting inconsistencies: title, company and period in the header over the column
// titles, one line per inconsistency whose error text prints in full (the line grows with it), and the
// product caption, print date and page number in the footer. A4 portrait, 6.35 mm margins and 19.05 mm at
// the bottom.
class InconsistencyReport {
    Q_DECLARE_TR_FUNCTIONS(accounting::InconsistencyReport)

public:
    static void build(framework::Report &report);

    static inline const QString kEmpresa = QStringLiteral("pplbEmpresa");
    static inline const QString kPeriodo = QStringLiteral("pplbPeriodo");
};

} // namespace accounting
