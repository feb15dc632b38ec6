#pragma once

#include "DemoPlant.h"

// The steps of the demo generator, in the order generateDemoData runs them; each writes its tables and
// records in the plant what later steps refer to.
namespace standin::demo {

// Companies, their inventory parameters, users and their rights.
void writeCompanies(Plant &plant);
// Warehouses, chambers with their address layouts, and addresses.
void writeStorage(Plant &plant);
// Materials, products and their EAN codes per company.
void writeCatalog(Plant &plant);
// Labels on pallets at the warehouses' addresses; fills the plant's stock index.
void writeLabels(Plant &plant);
// Sectors, block motives, inventory operations of every kind and inventory motives.
void writeOperations(Plant &plant);
// Inventories in every state with their items, counts, count releases and barcode reads.
void writeInventories(Plant &plant);
// Moves every sequence past the keys the plant drew from it.
void advanceSequences(Plant &plant);
// The integration console in the autonomous file: the webhook API and its inventory resource.
void writeIntegrationConsole(db::Connection &connection);

} // namespace standin::demo
