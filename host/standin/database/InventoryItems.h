#pragma once

#include "db/Connection.h"

namespace standin {

// Adds INVENTARIO_PRODUTO rows for the products, keys from KORVA_PCP.SQ_INVENTARIO_PRODUTO.
void addInventoryProducts(db::Connection &connection, qint64 inventoryId, const QList<qint64> &products);

} // namespace standin
