#pragma once

#include "framework/report/Report.h"

#include <QCoreApplication>

namespace db {
class Query;
}

namespace inventory {

// RelFechamentoLayouts: the two layouts of the count-closing report on A4 portrait with 6.35 mm margins: the
// same page header (logo, title, warehouse, inventory and its date, the column captions under their group
// captions) and footer (product caption, user, print date, page number); "Sintético" prints a line per
// product and case with the differences, "Analítico" a line per reading with the product's first five fields
// once per product and again at the top of a page. The frame and the columns serve the inventory's other
// printed sheets too (the count sheet, the corrections report).
class RelFechamentoLayouts {
    Q_DECLARE_TR_FUNCTIONS(inventory::RelFechamentoLayouts)

public:
    static void buildSintetico(framework::Report &report);
    static void buildAnalitico(framework::Report &report);

    // The header and footer labels each layout fills before it prints.
    static inline const QString kLogo = QStringLiteral("ppImage1");
    static inline const QString kAlmoxarifado = QStringLiteral("lblAlmoxarifado");
    static inline const QString kInventario = QStringLiteral("lblInventario");
    static inline const QString kDataInventario = QStringLiteral("lblDataInventario");
    static inline const QString kUsuario = QStringLiteral("lblUsuario");

    struct Column {
        QString caption;
        // nullptr for a blank column, with a line to write on.
        const char *field;
        double width;
        const char *format;
        bool number;
        // Long texts wrap and the line grows to hold them.
        bool wraps = false;
    };
    struct Group {
        QString caption;
        int firstColumn;
        int columnCount;
    };
    static void buildFrame(framework::Report &report, const QString &title);
    static void addColumns(framework::Report &report, const QList<Column> &columns, const QList<Group> &groups,
                           int groupedColumns);
    // Lines of text under the header's warehouse, inventory and date (named lblLinha1, lblLinha2 …); the
    // column captions move down to make room for them.
    static void addFrameLines(framework::Report &report, const QStringList &lines);
    // The header's warehouse, inventory and date from the inventory row, the user and the company's logo.
    static void fillFrame(framework::Report &report, db::Query &inventory);
};

} // namespace inventory
