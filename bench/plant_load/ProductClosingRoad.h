#pragma once

// The product-closing road of an address or pallet inventory without the window: the lines, the layout
// rules and the service the window calls.

#include <QString>

namespace inventory {
class ProductClosingLines;
class ProductClosingService;
}

namespace plant_load {

class SupervisorSteps;

class ProductClosingRoad {
public:
    explicit ProductClosingRoad(SupervisorSteps &steps) : steps_(steps) {}

    // Opens the closing on the latest released count (its snapshot, chambers and the lines its layout shows,
    // every chamber's at once as the window shows them without tabs, and the commands), then releases the
    // next count, or marks all or some lines where the layout lets them be marked and finalizes; a finalize
    // is reverted in the same round at the undo share. A finalize refused by divergences releases the next
    // count, as its message asks.
    void close();
    // The detail window's revert of the count the inventory was finalized with.
    void revert();

private:
    // The opening's case, its command's name: the first of its count writes the count's whole snapshot, a
    // repeat one brings it up to date.
    QString openingCase();
    void release(inventory::ProductClosingService &service, int count);
    // False when the marks were not written.
    bool mark(inventory::ProductClosingLines &lines, inventory::ProductClosingService &service);

    SupervisorSteps &steps_;
};

} // namespace plant_load
