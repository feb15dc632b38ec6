#pragma once

#include "HostOptions.h"
#include "db/Connection.h"

class QTextStream;

namespace korvahost {

// --simulate-counts: lists the started inventories, or records simulated counts for one and prints what was
// recorded. A refused inventory throws db::DbError with nothing written.
void runCountSimulation(db::Connection &connection, const HostOptions &options, QTextStream &out);

} // namespace korvahost
