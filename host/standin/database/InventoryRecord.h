#pragma once

#include "db/Connection.h"

namespace standin {

// SITUACAO of an inventory header.
enum class InventoryState { Pending = 0, Started = 1, Finalized = 2 };

// What the host objects need to know of one inventory header.
struct InventoryRecord {
    qint64 id = 0;
    qint64 warehouse = 0;
    qint64 company = 0;
    InventoryState state = InventoryState::Pending;
    // The date the inventory's stock is taken at: the stock base date when set, else the inventory date.
    QString stockDate;
    bool countsByPallet = false;
    bool countsByAddress = false;
    // The operation corrects pallets (kind 'P'): its marks are per pallet, not per product.
    bool correctsPallets = false;
    bool hasBlockMotives = false;
};

// Reads the inventory; raises ORA-20001 when it does not exist.
InventoryRecord readInventory(db::Connection &connection, qint64 inventoryId);

// A native query of the ids of the labels in stock of the inventory's items: at its addresses when it counts
// by address, of its products otherwise. Binds :id (the inventory) and :almoxarifado (its warehouse).
QString inventoryStockLabels(const InventoryRecord &inventory);

} // namespace standin
