#pragma once

#include <QStringList>

// The statement of the finalization preview, in the host's dialect.
namespace inventory::finalize_preview_sql {

// Per product of an inventory counted by labels (neither by address nor by pallet), what finalizing count
// :NUMERO_CONTAGEM posts: the book at the stock date (the session's balance rows, loaded at that date), the
// distinct labels read in the count (a read without count number belongs to count 1; a label is one unit,
// or its quantity when the product is measured by its shipped quantity) and the correction, counted minus
// book. :ID_INVENTARIO names the inventory.
QStringList labelCountLines();

} // namespace inventory::finalize_preview_sql
