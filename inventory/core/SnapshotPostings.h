#pragma once

#include "InventoryId.h"
#include "PostingSummary.h"

#include <optional>

namespace db {
class Connection;
}

namespace inventory {

// What finalizing a count of an address or pallet inventory posts with the marks stored in the host's count
// snapshot, per marked product, with the split of each product's divergence over its marked lines. The
// posting follows the host's rule: per product, the marked lines' counted minus their stock side, a pallet
// counted as a whole counting its totals once.
QList<MarkedProduct> snapshotPostings(db::Connection &connection, InventoryId inventoryId, int count);
// The same for one product, read from its own lines alone; nothing when none of its lines is marked.
std::optional<MarkedProduct> snapshotPostingOf(db::Connection &connection, InventoryId inventoryId, int count,
                                               qint64 product);

} // namespace inventory
