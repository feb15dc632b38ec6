#pragma once

#include <QString>

// How a row T of the host's count snapshot (KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET) explains a divergence,
// as conditions on T in the host's dialect; I is the inventory's row. A label booked in the counted scope
// and not read is missing; a label read without a stock side in the scope is misplaced when it is in stock
// elsewhere in the inventory's warehouse, and not in stock otherwise.
namespace inventory::snapshot_labels {

QString missing();
QString misplaced();
QString notInStock();
// Where a misplaced label is booked: the address's description, for row T.
QString bookedAddress();

} // namespace inventory::snapshot_labels
