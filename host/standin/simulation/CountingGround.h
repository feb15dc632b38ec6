#pragma once

#include "host/standin/database/InventoryRecord.h"

#include <QDateTime>
#include <QHash>
#include <vector>

namespace standin {

struct GroundLabel {
    qint64 id = 0;
    qint64 product = 0;
    qint64 address = 0; // 0: no address
    qint64 pallet = 0;  // 0: loose
    double weight = 0;
    double units = 0;   // what the label adds to the stock quantity
    QVariant produced;
    QVariant expires;
};

struct ProductCode {
    qint64 product = 0;
    QString code;
    bool weighed = false; // sold by weight or volume (unit KG or LT)
    qint64 productCode = 0; // CODIGO_PRODUTO, which the weighed packages' labels carry
};

// What collectors meet when they count a started inventory: its labels still to count, the rest of the
// warehouse's stock, the places they may find them and the codes they may read.
struct CountingGround {
    InventoryRecord inventory;
    qint64 count = 1;            // the released count
    QDateTime countReleased;     // reads are made in the hours after it
    std::vector<GroundLabel> toCount; // labels in stock of the inventory's items not yet counted in the count
    std::vector<GroundLabel> outside; // the warehouse's other labels in stock not yet counted in the count
    std::vector<qint64> warehouseAddresses;       // active addresses
    QHash<qint64, qint64> inventoryAddresses;     // address -> ID_INVENTARIO_ENDERECO
    std::vector<qint64> inventoryAddressOrder;    // the same addresses in their order
    QHash<qint64, qint64> inventoryProducts;      // product -> ID_INVENTARIO_PRODUTO
    std::vector<ProductCode> companyCodes;        // EAN codes of the warehouse's company
};

// Reads the ground of the inventory; throws db::DbError when it does not exist or is not started.
CountingGround readCountingGround(db::Connection &connection, qint64 inventoryId);

// Products listed in the inventory, key by product; read again after products were added.
QHash<qint64, qint64> readInventoryProducts(db::Connection &connection, qint64 inventoryId);

} // namespace standin
