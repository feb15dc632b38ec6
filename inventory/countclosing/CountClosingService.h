#pragma once

#include "inventory/core/InventoryId.h"
#include "inventory/core/InventoryState.h"
#include "inventory/core/Outcome.h"

#include <QCoreApplication>

#include <QList>
#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

namespace inventory {

// The rules of closing the barcode counting of an inventory, on the given connection: the stock balance the
// window compares with, the products' Atualizar marks, the release of a further count, and closing and
// reopening a count through the host's inventory package. Shows nothing.
class CountClosingService {
    Q_DECLARE_TR_FUNCTIONS(inventory::CountClosingService)

public:
    enum class MarkMode { Clear = 0, Set = 1, Invert = 2 };
    // A product row as the upper grid shows it: the texts of SEQUENCIAL_PRODUTO and of its Atualizar mark.
    struct ShownMark {
        QString product;
        QString mark;
    };

    explicit CountClosingService(db::Connection &connection);

    // Loads the balance of the inventory's warehouse and company at the inventory's date into this session's
    // balance rows, which the grid queries join.
    void loadStockBalance(InventoryId inventoryId);

    // Writes one product's mark at once: the connection commits it unless a transaction is open.
    void mark(InventoryId inventoryId, qint64 product, bool marked);
    // Sets, clears or inverts the mark of every row (rows without a product are skipped), one statement per
    // row sent together (Connection::executeEach), all in one unit of work that also ends a transaction
    // already open: a failure leaves every mark as it was.
    void markAll(InventoryId inventoryId, const QList<ShownMark> &rows, MarkMode mode);

    // Releases the count after `selectedCount`, dated by the server and signed by the session's user. The host
    // procedure commits the release.
    void releaseNextCount(InventoryId inventoryId, int selectedCount);

    // The refusal of closing while the counted totals differ from the stock and the operation still provides
    // for a count after the last one read, or an empty text.
    static QString pendingCountRefusal(const QVariant &quantityDifference, const QVariant &weightDifference,
                                       int plannedCounts, int lastCountRead);
    // The refusal of closing by a stock base date later than the server's date, or an empty text.
    QString baseDateRefusal(const QVariant &baseDate);

    // Started (1) to finalized (2): the inventory row with its end of counting, then the package's stock
    // correction of the marked products to the count, committed together, with a transaction already open on
    // the connection (rolled back with it on failure).
    Outcome close(InventoryId inventoryId, int count);
    // Finalized (2) to started (1): the inventory row without end of counting, then the package's removal of
    // the closing's stock postings, committed together in the same way.
    Outcome reopen(InventoryId inventoryId, int count);

private:
    Outcome change(InventoryId inventoryId, InventoryState from, const QVariantMap &fields, const QStringList &block,
                   int count);

    db::Connection &connection_;
};

} // namespace inventory
