#pragma once

#include "inventory/core/InventoryId.h"
#include <functional>

namespace inventory {

enum class CountClosingMode {
    Close,  // from finalizing: "Finalizar" shown, marks editable
    Reopen, // from reverting or viewing the closing: "&Reabrir" shown, marks read-only
};

// Opens the count-closing window of an inventory with barcode readings: creates it, loads the stock balance
// on the host's connection, sets the mode, and shows it maximized and modally. `afterClose` runs once the
// window is gone, also when an error ended it, so that the opener rereads the inventory.
void openCountClosing(InventoryId inventoryId, CountClosingMode mode, const std::function<void()> &afterClose);

} // namespace inventory
