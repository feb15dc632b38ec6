#pragma once

#include "LoadOptions.h"

#include <memory>
#include <vector>

namespace db {
class Connection;
}

namespace plant_load {

// One supervisor's inventory: a new pending inventory of a warehouse of its own.
struct LoadInventory {
    qint64 id = 0;
    qint64 warehouse = 0;
    Road road = Road::Labels;
};

// The server plant of the options, generated at their scale when the database is empty.
std::unique_ptr<db::Connection> openLoadPlant(const LoadOptions &options);

// A new pending inventory for every supervisor, each in its own active warehouse (those without an open
// inventory first), the roads in turn: labels, barcodes, addresses, pallets. A label or barcode inventory
// holds options.products products in stock there (for barcodes, products read by their EAN code); an
// address or pallet inventory holds the first addresses with stock whose labels hold that many products,
// and those products, so that every label counted there has its item. Items are added through the items
// service. Throws db::DbError when the plant has fewer warehouses than supervisors or lacks an operation
// of a road.
std::vector<LoadInventory> createLoadInventories(db::Connection &connection, const LoadOptions &options);

} // namespace plant_load
