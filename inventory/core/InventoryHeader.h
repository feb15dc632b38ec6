#pragma once

#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace inventory {

// The inventory's header row as the caller of a service holds it. The detail window holds it in the list's
// dataset and saves it through the framework's save, so that the header checks run and the save's commit
// hook carries the service's work; a caller without a window works on the stored row (StoredHeader).
class InventoryHeader {
public:
    virtual ~InventoryHeader() = default;

    // The values of the named header fields as the caller holds them now.
    virtual QVariantMap read(const QStringList &fields) = 0;
    // Writes the fields (name to value) into the header row inside the transaction open on the service's
    // connection, then runs `inside` in the same transaction; an error of either leaves the row as it was.
    virtual void write(const QVariantMap &fields, const std::function<void()> &inside) = 0;
};

} // namespace inventory
