#pragma once

#include "db/Connection.h"

namespace standin {

enum class DemoSize { Small, Demo, Large };

// "small", "demo" or "large", in any letter case; anything else throws db::DbError.
DemoSize demoSizeFromName(const QString &name);

// How big a generated plant is. Two companies always; the first company's last warehouse is inactive.
struct DemoFigures {
    int warehousesPerCompany = 0;
    int chambersPerWarehouse = 0;   // active chambers; the first warehouse has one inactive chamber more
    int addressesPerChamber = 0;
    int products = 0;
    int labels = 0;                 // spread over the active warehouses
    int labelsPerPallet = 0;        // average; pallets vary around it and a share of labels lie loose
    int inventories = 0;            // overall; at most one per active warehouse is not finalized
    int productsPerInventory = 0;   // items of an ordinary product inventory
    int addressesPerInventory = 0;  // items of an ordinary address inventory
    int countedLabelsPerInventory = 0; // cap on the label counts of an ordinary inventory
    int barcodeReads = 0;           // overall
    int startedProductItems = 0;    // items of the started product inventory (0: productsPerInventory)
    int startedAddressItems = 0;    // items of the started address inventory (0: addressesPerInventory)
};

DemoFigures figuresFor(DemoSize size);
// The plant `factor` times as large in products, labels in stock and barcode reads; the started product
// inventory, which holds every product, grows with the products. Storage, inventories and their other items
// stay as they are.
DemoFigures scaledFigures(DemoFigures figures, int factor);

// Fills a freshly created stand-in database (createDatabase, then open) with a plausible meat plant:
// companies and their parameters, users with their rights, warehouses, chambers with address layouts,
// addresses, materials, products with EAN codes, labels on pallets, sectors and block motives, inventory
// operations of every kind, inventory motives, inventories in every state with their items, counts,
// count releases and barcode reads, and the integration console.
//
// Users: KORVA (every right, both companies), CONSULTA (no insert, update or delete), FILIAL (company 2 only).
// The active warehouses hold, in order, one open inventory each: a started product inventory (every product
// in the large plant), a started address inventory (5 000 addresses in the large plant), a pending return,
// a started barcode inventory and a started pallet inventory; all other inventories are finalized before them.
//
// The same size and seed always give the same rows: dates hang on a fixed plant clock, not on today.
// The labels in stock are the opening stock of the stand-in's stock model, so no stock postings are written.
// The console holds the API "VeltranaWebhooks" at http://127.0.0.1:8089 with the resource "Inventario"
// (service path "inventario"); because its URL is set, finalizing and reverting post to that address.
// No Protheus API is configured. Sequences are advanced past every key written.
// Throws db::DbError when the database already holds demo rows.
void generateDemoData(db::Connection &connection, DemoSize size, quint32 seed = 1);
// The same with the figures given.
void generateDemoData(db::Connection &connection, const DemoFigures &figures, quint32 seed = 1);

} // namespace standin
