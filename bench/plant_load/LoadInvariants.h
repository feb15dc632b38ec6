#pragma once

#include "LoadPlant.h"
#include "SessionLines.h"

#include <vector>

namespace plant_load {

// A document the webhook receiver got.
struct ReceivedDocument {
    qint64 inventory = 0;
    QString operation; // "insert" (a finalize) or "delete" (a revert)
};

// What the sessions of a run reported, for the checks at its end.
struct RunRecord {
    std::vector<LoadInventory> inventories;
    // Per collector index, its commands and the keys of the reads it reported stored.
    std::vector<SessionOutput> collectors;
    std::vector<CommandSample> commands; // every session's, alone and under load
    std::vector<PostingAttempt> postings;
    std::vector<ReceivedDocument> documents;
};

// Checks and prints, one line each: every reported read stored once (a read stored without its report is
// allowed only for a commit whose connection was lost); no inventory posted twice; the book of every
// finalized or closed label or barcode inventory at its stock date equal to its count; the postings of every
// finalized address or pallet inventory equal to what its marked lines differ (checkFinalizedClosing); no
// posting of a reverted one; one webhook document per committed finalize and revert (and at most one per failed one, which may have
// sent it before its transaction was lost); no transaction left open; no lock left waiting. Returns
// whether all held. Every command that did not succeed must have shown its message.
bool checkInvariants(db::Connection &connection, const RunRecord &record);

} // namespace plant_load
