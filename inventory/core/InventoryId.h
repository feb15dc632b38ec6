#pragma once

#include <QtGlobal>

namespace inventory {

// The key of an inventory (KORVA_PCP.INVENTARIO.ID_INVENTARIO): a whole number drawn from
// KORVA_PCP.SQ_INVENTARIO. The host's NUMBER fields hand it over as a float; inside the module it is this
// one type, and the windows the host creates take it as the float it gives.
using InventoryId = qint64;

} // namespace inventory
