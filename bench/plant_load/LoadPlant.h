#pragma once

#include "LoadOptions.h"

#include <memory>
#include <vector>

namespace db {
class Connection;
}

namespace plant_load {

// One supervisor's inventory: a new pending product inventory of a warehouse of its own.
struct LoadInventory {
    qint64 id = 0;
    qint64 warehouse = 0;
    bool barcodes = false; // counted by barcode reads (the count closing's road), else by label counts
};

// The server plant of the options, generated at their scale when the database is empty.
std::unique_ptr<db::Connection> openLoadPlant(const LoadOptions &options);

// A new pending inventory for every supervisor, each in its own active warehouse (those without an open
// inventory first) with options.products products in stock there, added through the items service; every
// second one is counted by barcode and holds products read by their EAN code. Throws db::DbError when the
// plant has fewer warehouses than supervisors.
std::vector<LoadInventory> createLoadInventories(db::Connection &connection, const LoadOptions &options);

} // namespace plant_load
