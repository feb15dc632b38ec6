#pragma once

#include "CountingGround.h"
#include "CountSimulation.h"
#include "host/standin/demo/DemoRandom.h"

#include <cmath>

namespace standin {

enum class Finding {
    InPlace,   // at its stock address
    Misplaced, // at another address than the stock one
    Surplus,   // a label outside the inventory's items
};

struct LabelRead {
    GroundLabel label;
    qint64 address = 0; // where it was counted; 0: no address
    Finding finding = Finding::InPlace;
};

struct BarcodeRead {
    QVariant product; // NULL: no product has the code
    QString code;
    QVariant weight;  // reads of products sold by weight or volume carry the weight
};

// The labels the collectors read: the inventory's labels still to count but the missing share, some of them at
// another address, and the surplus labels met on the way. Sets missing to the labels left uncounted.
std::vector<LabelRead> planLabelReads(const CountingGround &ground, const CountSimulationSettings &settings,
                                      demo::DemoRandom &random, int &missing);

// The barcode reads: the unknown share of codes no product has, the rest codes of the warehouse's company's
// products, mostly of the products the inventory lists and, at the surplus share, of others. A product sold by
// weight or volume is mostly read by its weighed label (prefix 2, product code, grams), else by its EAN.
std::vector<BarcodeRead> planBarcodeReads(const CountingGround &ground, const QHash<qint64, qint64> &listedProducts,
                                          const CountSimulationSettings &settings, demo::DemoRandom &random);

// How many of size things a share stands for.
inline std::size_t shareOf(std::size_t size, double share) { return std::size_t(std::llround(double(size) * share)); }

} // namespace standin
