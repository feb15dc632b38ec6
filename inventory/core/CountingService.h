#pragma once

#include "InventoryId.h"
#include "InventoryState.h"
#include "Outcome.h"

#include <QCoreApplication>

#include <QStringList>

namespace db {
class Connection;
}

namespace inventory {

class InventoryHeader;

// The block that releases count 1 when an inventory starts (:SITUACAO 1, refreshing the date and user of its
// releases) and withdraws it otherwise; it commits. Parameters :ID_INVENTARIO, :DATA_LIBERACAO,
// :USUARIO_LIBERACAO.
extern const QStringList kReleaseCountBlock;

// Starting and deactivating the counting of an inventory on the given connection. The header and the release
// of count 1 change in one unit of work: the release block runs inside the header's transaction and its own
// COMMIT is that transaction's commit, so a failure on the way never leaves a started inventory without its
// release nor a pending one with it.
class CountingService {
    Q_DECLARE_TR_FUNCTIONS(inventory::CountingService)

public:
    explicit CountingService(db::Connection &connection);

    // The refusal of a start by the header's stock base date, or an empty text.
    QString startRefusal(InventoryHeader &header);
    // The refusal of a deactivation by label counts or barcode reads of the inventory's products, or an
    // empty text.
    QString deactivateRefusal(InventoryId inventoryId);

    // Pending (0) to started (1): the header with its start time and count 1 released.
    Outcome start(InventoryId inventoryId, InventoryHeader &header);
    // Started (1) to pending (0): the header without start time and the release of count 1 withdrawn.
    Outcome deactivate(InventoryId inventoryId, InventoryHeader &header);

    // Releases count 1 of the inventory (state 1) or withdraws the release (any other state); the block
    // commits the transaction it runs in.
    void AtualizaControleContagem(InventoryId inventoryId, InventoryState situacao);

private:
    Outcome change(InventoryId inventoryId, InventoryHeader &header, InventoryState from, const QVariantMap &fields,
                   const QString &refusal);

    db::Connection &connection_;
};

} // namespace inventory
