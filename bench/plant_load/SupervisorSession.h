#pragma once

#include "LoadOptions.h"

namespace plant_load {

// A supervisor's workstation, without windows, on its own connection opened as the host opens it and with
// the library loaded: round after round it moves its inventory one step through the services the windows
// call, by its inventory's road (start; review and finalize; or open the count closing, release a further
// count, mark all and close; or open the product closing, release a further count, mark all or some lines
// and finalize; revert or reopen) and prints every command. Runs options.rounds rounds, or for
// options.seconds. Returns the process's exit status.
int runSupervisor(const LoadOptions &options);

} // namespace plant_load
