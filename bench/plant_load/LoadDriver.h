#pragma once

#include "LoadOptions.h"

namespace plant_load {

// The whole run: the plant and its inventories, the receiver, the sessions alone and then under load with
// the faults asked for, the report and the checks. Returns the exit status: 1 when a session failed or an
// invariant broke.
int runDriver(const LoadOptions &options);

} // namespace plant_load
