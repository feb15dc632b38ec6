#pragma once

// The checks of an address or pallet inventory that the product closing finalized.

#include <QStringList>

namespace db {
class Connection;
}

namespace plant_load {

struct ClosingCheck {
    QStringList problems;
    // Labels read in the count after its snapshot was last generated, which the finalize could not post.
    int readsAfterSnapshot = 0;
};

// For the inventory finalized with `count`: per product, its postings are what the closing's summary
// (inventory::snapshotPostings) says the count's marked lines differ between counted and stock, and all
// of them are of that count; and those lines tell the truth: a line's stock side is its label in stock at
// one of the inventory's addresses, every label in stock there has its line, and a counted side has its
// read in the count. A read the snapshot lacks came after it was generated: it is tallied, not a fault.
ClosingCheck checkFinalizedClosing(db::Connection &connection, qint64 inventory, int count);

} // namespace plant_load
