#pragma once

#include "InventoryHeader.h"
#include "InventoryId.h"

namespace db {
class Connection;
}

namespace inventory {

// The header as stored, for services run without a window: read and written by its id. The state's
// description is read as the inventory list derives it and never written.
class StoredHeader : public InventoryHeader {
public:
    StoredHeader(db::Connection &connection, InventoryId inventoryId);

    QVariantMap read(const QStringList &fields) override;
    void write(const QVariantMap &fields, const std::function<void()> &inside) override;

private:
    db::Connection &connection_;
    InventoryId inventoryId_;
};

} // namespace inventory
