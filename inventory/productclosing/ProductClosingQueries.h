#pragma once

#include <QStringList>

// The statements of the product-closing window, in the host's Oracle dialect, as lists of lines. The line
// queries read the count snapshot that KORVA_PCP.PKG_INVENTARIO.GERA_TEMP_CONTAGEM_ENDERECO fills.
namespace inventory::closing_sql {

// The inventory row (:id_inventario): state, warehouse, operation, planned (N), released (L) and last
// counted count, the operation's kind and counting flags.
QStringList inventoryRow();
// The chambers of the snapshot's rows counted by pallet or address (:ID_INVENTARIO, :NUMERO_CONTAGEM),
// "SEM CÂMARA" for rows without one, each with its tab index.
QStringList chambers();
// Product lines (:ID_INVENTARIO, :NUMERO_CONTAGEM, :ID_CAMARA, :DIVERGENCIA).
QStringList productLines();
// The fields of a product line's grouping key: a snapshot row belongs to the one line of its key's values.
QStringList lineKeyFields();
// Per product line of count :NUMERO_CONTAGEM of inventory :ID_INVENTARIO in the lines' chamber :ID_CAMARA
// (divergent or not), keyed by the line's key fields, why its labels differ from the book: the labels missing
// (FALTA_), misplaced (FORA_, with REGISTRADA_EM, the first address where they are booked followed by "(+n)"
// for n others) and read but not in stock (SEM_ESTOQUE_), in units (_VOLUME) and kilos (_PESO), each empty
// where the line has none. Lines whose labels all match are left out.
QStringList lineSplit();
// Pallet lines of a recount in pallet counting (:ID_INVENTARIO, :NUMERO_CONTAGEM, :ID_CAMARA).
QStringList palletLines();
// The labels beneath the pallet lines (:ID_INVENTARIO, :NUMERO_CONTAGEM, :ID_CAMARA).
QStringList labels();
// One row when the inventory has a counting record of the count (:ID_INVENTARIO, :NUMERO_CONTAGEM).
QStringList countRecord();
// The divergent lines of a count over all chambers (:ID_INVENTARIO, :NUMERO_CONTAGEM).
QStringList divergences();

// Writing the marks and releasing or finalizing.
QStringList snapshotBlock();
QStringList markProduct(bool palletCorrection);
QStringList markPallet(bool addressEmpty, bool palletEmpty, bool chamberEmpty);
QStringList readdressCount();
QStringList releaseBlock();
QStringList addProductsBlock();

} // namespace inventory::closing_sql
