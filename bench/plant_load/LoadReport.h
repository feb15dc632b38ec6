#pragma once

#include "SessionLines.h"

#include <vector>

namespace plant_load {

struct LoadFigures {
    std::vector<CommandSample> alone; // the commands of one session running by itself
    std::vector<CommandSample> load;  // the commands of every session under load
    double loadSeconds = 0;
    int storedReads = 0;             // reads stored under load
    // CPU time of the sessions' backends, where the server could be read
    double supervisorCpuSeconds = 0;
    double collectorCpuSeconds = 0;
    int supervisors = 0;
    int collectors = 0;
};

// Prints per command its count and p50 / p95 / p99 alone and under load (a marking command also per line
// it marked), the lock waits, state changes, refusals and failures with each distinct message, the reads
// per second and the server's CPU time; then whether every command's p95 under load stays within twice its
// median alone (a marking command's per line) and the collectors reached 200 reads per second. Returns
// whether both goals were met.
bool printLoadReport(const LoadFigures &figures);

} // namespace plant_load
