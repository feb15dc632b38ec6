#pragma once

#include "db/Query.h"
#include "inventory/core/InventoryId.h"
#include "inventory/core/InventoryState.h"

namespace db {
class Connection;
}

namespace inventory {

// The queries of the product-closing window on one connection: the inventory row, the chambers of the
// snapshot and the three line queries, each named as the window's components so that tools find them.
// Opening one sets its parameters from the arguments; nothing here shows anything.
class ProductClosingLines : public QObject {

public:
    explicit ProductClosingLines(db::Connection &connection, QObject *parent = nullptr);

    db::Query Q_InventarioProduto;
    db::Query Q_Camaras;
    db::Query Q_Contagem;
    db::Query Q_ProdutoPallet;
    db::Query Q_ProdutoEtiqueta;

    void openInventory(InventoryId inventoryId);
    // The chambers of the count's snapshot rows counted by pallet or address.
    void openChambers(InventoryId inventoryId, int count);
    // `chamber`: 0 for every chamber, -1 for rows without chamber. `divergence`: 0 divergent lines,
    // 1 identical lines, 2 all.
    void openProductLines(InventoryId inventoryId, int count, double chamber, int divergence);
    // The pallet lines and the labels beneath them.
    void openPalletLines(InventoryId inventoryId, int count, double chamber);
    void closeLines();

    // Inventory row fields.
    InventoryId inventoryId();
    InventoryState state();
    int plannedCounts();
    int releasedCount();
    int lastCountedCount();
    bool palletCorrection();

private:
    void prepare(db::Query &query, const char *name, const QStringList &lines);
    static void bindLineParameters(db::Query &query, InventoryId inventoryId, int count, double chamber);
    int rowInteger(const char *field);
};

} // namespace inventory
