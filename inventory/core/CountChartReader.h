#pragma once

#include "CountChartFigures.h"

namespace db {
class Connection;
class Query;
}

namespace inventory {

// Reads the figures of the closing windows' chart view; it writes nothing and shows nothing.
class CountChartReader {
public:
    explicit CountChartReader(db::Connection &connection);

    // A label count: the divergence of the count's snapshot (which the product-closing window generated when
    // it loaded the count) and what each count up to the released one read: its addresses, when the
    // inventory counts by address, and its labels in stock.
    CountChartFigures labelCountFigures(InventoryId inventoryId, int count, int releasedCount, bool byAddress);
    // Barcode reads: the divergence of the products as the count-closing window's product query holds them
    // (SEQUENCIAL_PRODUTO, PESO_DIFERENCA as stock minus count), and the share of the inventory's products
    // each count up to the released one read.
    CountChartFigures barcodeFigures(InventoryId inventoryId, int count, int releasedCount, db::Query &products);

private:
    QList<CountProgress> labelProgress(InventoryId inventoryId, int releasedCount, bool byAddress);
    QList<CountProgress> productProgress(InventoryId inventoryId, int releasedCount);

    db::Connection &connection_;
};

} // namespace inventory
