#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <utility>

namespace inventory {

// Units and kilos of a stock movement or a part of one.
struct StockFigures {
    double units = 0;
    double kg = 0;

    StockFigures &operator+=(const StockFigures &other)
    {
        units += other.units;
        kg += other.kg;
        return *this;
    }
};

// Why a product's counted kilos differ from its book, label by label: booked in the counted scope and not
// read, read but booked elsewhere in the warehouse, read and not in stock at all. Signed as the correction
// is: a missing label takes its units and kilos away, the other two add theirs.
struct DivergenceSplit {
    StockFigures missing;
    StockFigures misplaced;
    StockFigures notInStock;

    double explainedKg() const { return misplaced.kg + notInStock.kg - missing.kg; }
};

// What closing would post for one marked product with the current marks: the correction (counted minus
// book), whether the count read nothing of it (so its stock goes to zero) and, where the closing knows its
// labels, the split of its divergence.
struct MarkedProduct {
    qint64 product = 0;
    StockFigures correction;
    bool withoutReads = false;
    bool hasSplit = false;
    DivergenceSplit split;
};

// The totals a supervisor sees before confirming a closing: the products whose stock changes, the units
// and kilos going up and down, the marked products without reads and, where split, the kilos explained by
// the labels and those left unexplained. A product whose correction is zero posts nothing, as the closing
// skips it.
class PostingSummary {
    Q_DECLARE_TR_FUNCTIONS(inventory::PostingSummary)

public:
    // `split`: the closing knows its labels, so the kilos explained are shown even while nothing is marked.
    static PostingSummary of(const QList<MarkedProduct> &marked, bool split = false);

    int changedProducts = 0;
    StockFigures up;
    // As positive figures.
    StockFigures down;
    int withoutReads = 0;
    bool split = false;
    // Per changed product without sign: the kilos its labels account for, and the rest of its correction.
    double explainedKg = 0;
    double unexplainedKg = 0;

    // True when a correction of these figures posts nothing.
    static bool isZero(const StockFigures &figures);

    // Caption and value of each figure, as the user reads them.
    QList<std::pair<QString, QString>> figures() const;
};

} // namespace inventory
