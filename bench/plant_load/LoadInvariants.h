#pragma once

#include "LoadPlant.h"
#include "SessionLines.h"

#include <vector>

namespace plant_load {

// What the sessions of a run reported, for the checks at its end.
struct RunRecord {
    std::vector<LoadInventory> inventories;
    // Per collector index, its commands and the keys of the reads it reported stored.
    std::vector<SessionOutput> collectors;
    std::vector<CommittedPosting> postings;
    std::vector<CommittedPosting> documents; // what the webhook receiver got: inventory and "insert" or "delete"
};

// Checks and prints, one line each: every reported read stored once (a read stored without its report is
// allowed only for a commit whose connection was lost); no inventory posted twice; the book of every
// finalized or closed inventory at its stock date equal to its count, and no posting of a reverted one; one
// webhook document per finalize and per revert; no transaction left open; no lock left waiting. Returns
// whether all held.
bool checkInvariants(db::Connection &connection, const RunRecord &record);

} // namespace plant_load
