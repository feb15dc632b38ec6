#pragma once

#include "inventory/core/InventoryHeader.h"

namespace inventory {

class TF_InventarioDetalhe;

// The header of the detail window's row: written through the window's save (Grava), whose commit hook
// (OnCommit) runs the service's work after the header row and before the commit. The save joins the
// transaction the service opened and commits it.
class DetailWindowHeader : public InventoryHeader {
public:
    explicit DetailWindowHeader(TF_InventarioDetalhe &window) : window_(window) {}

    QVariantMap read(const QStringList &fields) override;
    void write(const QVariantMap &fields, const std::function<void()> &inside) override;

private:
    TF_InventarioDetalhe &window_;
};

} // namespace inventory
