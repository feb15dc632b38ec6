#pragma once

#include "inventory/core/InventoryId.h"
#include "inventory/core/Outcome.h"
#include "ProductClosingRules.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <QString>
#include <QVariant>
#include <functional>

namespace db {
class Connection;
}

namespace inventory {

class InventoryHeader;
class ProductClosingLines;

// The writes of the product-closing window on an inventory: the count snapshot, the marks of its lines,
// releasing the next count and finalizing a count. The snapshot and the product-insertion blocks carry their
// own COMMIT and run outside any transaction; marks are single statements committed at once.
class ProductClosingService {
    Q_DECLARE_TR_FUNCTIONS(inventory::ProductClosingService)

public:
    explicit ProductClosingService(db::Connection &connection);

    // Fills the snapshot of the count and commits (with whatever else was pending on the connection).
    void generateSnapshot(InventoryId inventoryId, int count);

    // One line's mark as the statement that writes it.
    struct MarkStatement {
        QString sql;
        QVariantMap parameters;
    };

    // The mark of a product line: every snapshot row of the product, or for a pallet correction only those
    // of the line's chamber and pallet (an empty or 0 key takes all). Clears the re-addressing marks written.
    static MarkStatement productLineMark(InventoryId inventoryId, const QVariant &product, int mark,
                                         bool palletCorrection, const QVariant &chamber, const QVariant &pallet);
    // The mark of a pallet line: the rows of its product at its stock address, pallet and chamber, a key of
    // 0 or less taking the rows where that column is empty.
    static MarkStatement palletLineMark(InventoryId inventoryId, const QVariant &product, int mark,
                                        const QVariant &address, const QVariant &pallet, const QVariant &chamber);
    // Writes one line's mark at once.
    void writeMark(const MarkStatement &statement);
    // "Selecionar Todos", "Desmarcar Todos" and "Inverter Seleção" on the shown lines: every line takes the
    // command's mark, each line's statement in one transaction (a commit per line would cost a disk flush
    // each), the statements of the same text sent together, as a server answers them without a round trip
    // each. On an error nothing is written and the lines show marks that are not stored until they are
    // opened again.
    void markAll(ProductClosingLines &lines, closing::MarkAll command);

    // True when the inventory has a counting record of the count.
    bool countRecorded(InventoryId inventoryId, int count);
    // Snapshot rows of the inventory (any count) marked for re-addressing.
    int readdressMarks(InventoryId inventoryId);
    // Divergent lines of the count over all chambers.
    int divergentLines(InventoryId inventoryId, int count);

    // Why the next count cannot be released from count `selectedCount` (nothing counted in it), or an empty text.
    QString releaseRefusal(InventoryId inventoryId, int selectedCount);
    // Why count `count` cannot be finalized (divergent lines that a further planned count could settle), or
    // an empty text.
    QString finalizeRefusal(InventoryId inventoryId, int count, int plannedCounts, int lastCountedCount);

    // Releases count `selectedCount` + 1 at the server's time by the database user; with `readdress` the
    // pallets marked for it move to where they were counted.
    void releaseNextCount(InventoryId inventoryId, int selectedCount, bool readdress);

    // The host adds to the inventory the products found while counting, in a block that commits on its own.
    void addFoundProducts(InventoryId inventoryId);

    // Finalizes the inventory with count `count`: the found products are added (kept when the rest fails),
    // then the posting service writes the header, posts the stock corrections of the count's marked lines
    // and sends the webhook document in one unit of work.
    Outcome finalize(InventoryId inventoryId, int count, InventoryHeader &header,
                     const std::function<void()> &committed = {});

private:
    db::Connection &connection_;
};

} // namespace inventory
