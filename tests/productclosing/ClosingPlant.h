#pragma once

#include "db/Connection.h"

#include <QString>

// A warehouse of its own beside the small plant, counted by pallet, by address or by product, whose labels
// cover what a closing must tell apart. Chamber A (901) holds address 9101, chamber B (902) address 9102,
// and the corridor 9103 has no chamber. Products 9001 and 9002 are weighed; every label is one unit.
//
//   label  product  stock                       count 1                           count 2
//   95001  9001     9101 / pallet 500, 10 kg    in place                          in place
//   95002  9001     9101 / pallet 500, 12 kg    at 9102 on pallet 600 (misplaced)  back in place
//   95003  9002     9102 / pallet 501,  5 kg    missing                            missing
//   95004  9002     9103, no pallet,    7 kg    in place                          in place
//   95005  9001     shipped,            8 kg    at 9102 on pallet 600 (surplus)    not read
//   95006  9002     9102 / pallet 502,  4 kg    in place, pallet 502 counted as   in place
//   95007  9002     9102 / pallet 502,  6 kg      a whole: 2 units, 11 kg          in place
namespace closing_plant {

enum class Operation { Pallet = 91, PalletCorrection = 92, Address = 93, Product = 94 };

constexpr qint64 kWarehouse = 900;
constexpr qint64 kChamberA = 901;
constexpr qint64 kChamberB = 902;
constexpr qint64 kProductA = 9001;
constexpr qint64 kProductB = 9002;

// Writes the warehouse, its chambers, addresses, products, labels and the four operations (each with two
// planned counts, except the pallet correction with one).
void writeWarehouse(db::Connection &connection);

// A started inventory of the warehouse with the operation, its three addresses and two products, count 1
// released and recorded as in the table above; returns its id.
qint64 startedInventory(db::Connection &connection, Operation operation);

// Releases count 2 and records it as in the table above.
void recordCountTwo(db::Connection &connection, qint64 inventory);

// The snapshot rows of the inventory as "label:mark" (any count, in label and count order).
QString marks(db::Connection &connection, qint64 inventory);

} // namespace closing_plant
