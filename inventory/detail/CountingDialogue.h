#pragma once

#include "inventory/core/InventoryId.h"
#include "inventory/core/Outcome.h"

namespace inventory {

class TF_InventarioDetalhe;

// Starting or deactivating the counting of the detail window's inventory: asks, lets the counting service
// write, shows what became of it and refreshes the window.
class CountingDialogue {
public:
    explicit CountingDialogue(TF_InventarioDetalhe &window) : window_(window) {}

    // Starts a pending inventory or deactivates a started one, as the stored state says.
    void run();

private:
    // Tells the user when the inventory has no items to count.
    bool itemsPresent();
    void deactivateCounting(InventoryId inventoryId);
    void startCounting(InventoryId inventoryId);
    // Back into edit state when the counting changed; shows a refusal; passes a change made meanwhile at
    // another workstation (InventoryStateChanged) or an error on.
    bool countingChanged(const Outcome &outcome);

    TF_InventarioDetalhe &window_;
};

} // namespace inventory
