#pragma once

#include <QStringList>

namespace inventory::corrections_sql {

// The stock postings a finalization wrote for the inventory (ID_INVENTARIO, ORIGEM), one line per product and
// count: the correction in units and kilos, the book before it (the session's stock balance at the inventory's
// date, which the detail window loads, less the correction when that balance holds it) and the counted amount
// the correction brought the book to. By product code.
QStringList lines();
// The inventory's (ID_INVENTARIO) state and end of counting, and the user who wrote its postings (ORIGEM).
QStringList finalization();
// Who released each count of the inventory (ID_INVENTARIO) and when, by count.
QStringList releases();

} // namespace inventory::corrections_sql
