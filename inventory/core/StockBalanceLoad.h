#pragma once

#include "InventoryId.h"
#include "PostingSummary.h"

#include <QHash>
#include <optional>

namespace db {
class Connection;
}

namespace inventory {

// The date at which the host's stock query loads an inventory's balance: its own date, as the count-closing
// window compares, or its stock date (the stock base date when set), at which finalizing posts.
enum class BalanceDate { Inventory, Posting };

// Loads the balance of every product of the inventory's warehouse at the date into the session's table
// that KORVA_PCP.PKG_CONSULTA_ESTOQUE.PPL_CONSULTA_SALDO_ESTOQUE returns, on the connection.
void loadStockBalance(db::Connection &connection, InventoryId inventoryId, BalanceDate date);

// The balance per product at the date finalizing posts at, when that is another day than the inventory's own
// date, at which the count-closing window compares; nothing when it is the same day. The session's balance
// rows are left at the inventory's date.
std::optional<QHash<qint64, StockFigures>> bookAtPostingDate(db::Connection &connection, InventoryId inventoryId);

} // namespace inventory
