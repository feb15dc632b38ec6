#pragma once

#include "db/Connection.h"

namespace standin {

// One simulated round of the handheld collectors on a started inventory. Shares are fractions from 0 to 1.
struct CountSimulationSettings {
    qint64 inventoryId = 0;
    double missingShare = 0.05;   // of the inventory's labels still to count, left uncounted
    double misplacedShare = 0.05; // of the labels counted, found at another address than the stock one
    double surplusShare = 0.03;   // extra labels met outside the inventory's items, per label still to count
    int barcodeReads = 0;         // any read sends the inventory down the barcode closing path
    double unknownShare = 0.05;   // of the barcode reads, codes no product has
    quint32 seed = 1;
    QString reader = QStringLiteral("COLETOR"); // user recorded on every read
};

struct CountSimulationSummary {
    qint64 countNumber = 1;
    int labelsCounted = 0; // every label count written, misplaced and surplus ones included
    int missing = 0;
    int misplaced = 0;
    int surplus = 0;
    int productsAdded = 0; // products of labels read that the inventory did not list yet
    int pallets = 0;
    int barcodeReads = 0;
    int unknownCodes = 0;
};

// Records in one transaction what collectors would read in the released count of a started inventory: label
// counts (with pallet counts when the operation counts by pallet or address) and barcode reads. Labels the
// count already holds are not read again. The seed alone decides the rows, reading times included.
// Throws db::DbError, writing nothing, when the inventory does not exist or is not started, or a setting is
// out of range.
CountSimulationSummary simulateCounts(db::Connection &connection, const CountSimulationSettings &settings);

} // namespace standin
