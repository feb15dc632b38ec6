#pragma once

namespace inventory {

class TF_InventarioDetalhe;

// Shows the product-closing window, maximized and modal, for the inventory of the list's current row, and
// afterwards (also after an error) shows the detail window the inventory as stored, sets its commands and
// moves its item list to the first row.
void openProductClosing(TF_InventarioDetalhe &detail);

} // namespace inventory
