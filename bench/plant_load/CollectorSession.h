#pragma once

#include "LoadOptions.h"

namespace plant_load {

// A handheld collector on its own connection: once its inventory is started, it records one read at a time
// at the set rate into the count released last (a label count, or a barcode read of one of the inventory's
// products), each in a transaction of its own that first takes the inventory's row, so that no read lands
// in a count being finalized. Prints every read's command and stored key. Runs options.rounds reads, or
// until the driver writes a line (or closes) on its standard input.
int runCollector(const LoadOptions &options);

// The user a collector signs its reads with.
QString collectorUser(int index);

} // namespace plant_load
