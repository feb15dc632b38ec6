#pragma once

#include "db/Connection.h"

#include <vector>

namespace standin {

// A started inventory as a user picks one to simulate counts for.
struct StartedInventory {
    qint64 id = 0;
    QString warehouse;     // code - name
    QString operationKind; // caption of the operation's kind
    QString countedBy;     // "products", "products by pallet", "addresses" or "addresses by pallet"
    int items = 0;         // its addresses when it counts by address, its products otherwise
    int releasedCount = 0; // the count collectors read into now
    int plannedCounts = 0; // the counts its operation plans
    int barcodeReads = 0;  // any read sends it down the barcode closing
};

// The inventories in state 1, by id.
std::vector<StartedInventory> startedInventories(db::Connection &connection);

} // namespace standin
