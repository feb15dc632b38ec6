#pragma once

#include "inventory/core/InventoryId.h"

#include <functional>
#include <initializer_list>
#include <optional>

namespace db {
class Connection;
class Query;
}
namespace framework {
class FigureStrip;
}
class QWidget;

namespace inventory {

// The inventory and count whose snapshot the product-closing window's lines show.
struct SnapshotOfCount {
    InventoryId inventoryId = 0;
    int count = 1;
};

// The strip under the product-closing window's lines: what finalizing the count will post with the marks
// stored in the count's snapshot, over every chamber and view, and how much of its kilos the labels explain.
// `shown` names the snapshot, or nothing while the lines show none whose finalization posts through it. The
// strip reads the whole snapshot when the lines load, and after a mark only the products of the lines
// marked.
framework::FigureStrip *newProductClosingSummary(db::Connection &connection,
                                                 std::function<std::optional<SnapshotOfCount>()> shown,
                                                 std::initializer_list<db::Query *> lines, QWidget *parent);

} // namespace inventory
