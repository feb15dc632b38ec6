#pragma once

#include "InventoryId.h"
#include "InventoryState.h"
#include "db/DbError.h"

#include <optional>

namespace db {
class Connection;
}

namespace inventory {

// Refusal of a change to an inventory whose state another workstation changed (or that it deleted) since
// this window read it; nothing was written.
class InventoryStateChanged : public db::DbError {
public:
    InventoryStateChanged();
};

// The inventory's state as stored now, or nothing when it no longer exists.
std::optional<InventoryState> storedState(db::Connection &connection, InventoryId inventoryId);

// Throws InventoryStateChanged unless the stored state is still `expected`. Called inside the transaction
// that writes the change; it locks the inventory row until that transaction ends, so that nobody can change
// the state in between.
void requireStoredState(db::Connection &connection, InventoryId inventoryId, InventoryState expected);

} // namespace inventory
