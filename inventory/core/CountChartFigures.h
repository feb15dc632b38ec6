#pragma once

#include "InventoryId.h"

#include <QList>
#include <QString>
#include <optional>

namespace inventory {

// The weight one chamber or product group lacks and holds beyond the stock, in kg, both counted as positive.
struct KgDivergence {
    QString name;
    double missingKg = 0;
    double surplusKg = 0;
};

// One product's counted minus stock weight in kg, with its product group and the chamber it was counted or
// stocked in (empty where the reads record none).
struct DivergenceLine {
    qint64 product = 0;
    QString group;
    QString chamber;
    double countedMinusStockKg = 0;
};

// What one released count has read, as shares from 0 to 1; a share the inventory's kind does not count is
// empty (addresses of a product inventory, labels of barcode reads, products of a label count).
struct CountProgress {
    int count = 0;
    std::optional<double> addresses;
    std::optional<double> labels;
    std::optional<double> products;
};

// The figures the chart view of a closing window draws for one count.
struct CountChartFigures {
    InventoryId inventoryId = 0;
    int count = 0;
    // False for barcode reads, which record no address and therefore no chamber.
    bool chambersRecorded = true;
    QList<KgDivergence> byChamber;
    QList<KgDivergence> byGroup;
    QList<CountProgress> progress;
};

// A product's lines net out within each chamber (a label moved inside a chamber is no divergence) before
// the chamber's missing and surplus add up; chambers keep the order of their first line.
QList<KgDivergence> divergenceByChamber(const QList<DivergenceLine> &lines);
// A product's lines net out over every chamber (a label moved between chambers is no divergence) before
// the group's missing and surplus add up; groups come in the order of their names.
QList<KgDivergence> divergenceByGroup(const QList<DivergenceLine> &lines);

} // namespace inventory
