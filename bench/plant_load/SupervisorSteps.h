#pragma once

// What every road of a supervisor does with a command: timing it, with its message as the user reads it;
// noting a finalize or revert for the webhook check; the detail window's revert, which the roads that
// finalize through it share; and the chances that decide a step.

#include "LoadOptions.h"
#include "SessionSupport.h"

#include <functional>
#include <random>

namespace db {
class Connection;
}

namespace inventory {
class Outcome;
}

namespace plant_load {

Result fromOutcome(const inventory::Outcome &outcome);
// A refusal with the text, or done when it is empty.
Result refusedUnless(const QString &refusal);

class SupervisorSteps {
public:
    SupervisorSteps(db::Connection &connection, const LoadOptions &options);

    db::Connection &connection;
    const LoadOptions &options;
    // The supervisor's inventory.
    const double id;

    // Runs and prints the command; true when it was done.
    bool run(const QString &command, const std::function<Result()> &work);
    CommandSample measure(const QString &command, const std::function<Result()> &work);
    // A finalize or revert that ended, for the webhook check: a failure may come after the document went out
    // (a dropped session, a deadlock in the package).
    void notePosting(const CommandSample &sample, const QString &operation);
    // The detail window's checks and revert of the count, as `<prefix>revert checks` and `<prefix>revert`.
    void revert(const QString &prefix, int count);
    // The inventory's latest released count, 1 when none was recorded.
    int releasedCount();

    bool chance(double share);
    // Whether a finalized inventory goes back to counting in the same round, so that its collectors wait
    // less; otherwise it stays finalized until the next one.
    bool undoAtOnce() { return chance(options.undoShare); }

private:
    std::mt19937 random_;
};

} // namespace plant_load
