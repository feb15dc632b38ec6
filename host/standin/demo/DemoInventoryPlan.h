#pragma once

#include "DemoPlant.h"
#include "host/standin/database/InventoryRecord.h"

namespace standin::demo {

// One inventory the generator writes: its header facts and how far its counting has gone.
struct InventoryPlan {
    qint64 id = 0;
    int warehouse = 0; // index into Plant::warehouses
    OperationRole role = OperationRole::ProductCount;
    InventoryState state = InventoryState::Pending;
    QDateTime date;           // DATA: the day it was created
    QDateTime countStart;     // when count 1 was released (started and finalized inventories)
    int items = 0;            // products or addresses to include
    double countedShare = 0;  // share of the items counted in count 1
    int lastCount = 0;        // highest count number counted; counts after the first recount divergent items
    int labelCountCap = 0;    // most label counts to write (0: no limit)
    bool byBarcode = false;   // counted by reading barcodes instead of labels
    int reads = 0;            // barcode reads of an inventory counted by barcode
};

// Writes the inventory's items (products or addresses) and everything counted for them so far.
void writeInventoryContents(Plant &plant, const InventoryPlan &inventory);

// Writes the barcode reads of an inventory over its products, with a share of codes no product matches.
void writeBarcodeReads(Plant &plant, const InventoryPlan &inventory, const std::vector<int> &products);

// When a read of the count is made: within the three hours after that count's release.
QDateTime readingTime(Plant &plant, const InventoryPlan &inventory, int count);

// The user who counts in the inventory's warehouse.
QString counterOf(const Plant &plant, const InventoryPlan &inventory);

} // namespace standin::demo
