#pragma once

#include <QStringList>

namespace inventory::count_sheet_sql {

// The addresses of an inventory (ID_INVENTARIO) as they are walked: by chamber, street, column, level and
// apartment; each with the labels and kilos booked at it.
QStringList byAddress();
// The products of an inventory (ID_INVENTARIO) by product code, each with the labels and kilos booked in the
// inventory's warehouse.
QStringList byProduct();
// The counts the inventory's (ID_INVENTARIO) operation plans.
QStringList plannedCounts();

} // namespace inventory::count_sheet_sql
