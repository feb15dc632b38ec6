#pragma once

#include "inventory/core/InventoryId.h"
#include "inventory/core/InventoryState.h"
#include "inventory/core/Outcome.h"

#include <QCoreApplication>

#include <functional>

namespace db {
class Query;
}

namespace inventory {

class InventoryHeader;

// What the conversation needs of the detail window.
struct CountingWindow {
    db::Query &header;     // the inventory row the window shares with the list
    InventoryHeader &save; // writes that row through the window's save
    bool byAddress;
    bool hasItems;
    std::function<void()> postPendingProducts;
    std::function<void(InventoryState)> showState;
    // Shows the inventory as stored, without a message.
    std::function<void(InventoryId)> reread;
};

// Starting or deactivating the counting of the detail window's inventory: asks, lets the counting service
// write, shows what became of it and refreshes the window.
class CountingDialogue {
    Q_DECLARE_TR_FUNCTIONS(inventory::CountingDialogue)

public:
    explicit CountingDialogue(CountingWindow window) : window_(std::move(window)) {}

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

    CountingWindow window_;
};

} // namespace inventory
