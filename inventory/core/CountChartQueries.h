#pragma once

#include <QStringList>

// The statements of the closing windows' chart view, in the Oracle dialect, as lists of lines. Each takes
// :ID_INVENTARIO.
namespace inventory::count_chart_sql {

// Per product and chamber of the count's snapshot (:NUMERO_CONTAGEM), its product group and counted minus
// stock weight: the counted side where the label was found, the stock side where it was stocked, and a
// pallet counted as a whole with its own total once.
QStringList snapshotDivergence();
// The product group of each product of the inventory.
QStringList productGroups();
// The inventory's addresses and its labels in stock (at its addresses when :POR_ENDERECO is 1, of its
// products otherwise).
QStringList labelScope();
// Per count, the inventory's addresses with a label read at them and its labels in stock that were read.
QStringList labelsRead();
// The inventory's products, and per count those with a barcode read.
QStringList inventoryProducts();
QStringList productsRead();

} // namespace inventory::count_chart_sql
