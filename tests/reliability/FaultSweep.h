#pragma once

#include "db/sqlite/FaultPlan.h"
#include "db/sqlite/SqliteConnection.h"

#include <functional>
#include <string>

namespace reliability {

// How many steps the complete run of a command took.
struct SweepFigures {
    int statements = 0;
    int commits = 0;
};

// Runs an operation again and again with the first, second, third … step of its command failing (a
// statement or a commit of the connection, see db::FaultPlan), until a run ends before reaching the failing
// step: that last run is the complete one. The operation calls underPlan() around the user's command, so
// that what the test does to get there (opening windows) never fails.
class FaultSweep {
public:
    // Calls afterFault after each failed run; returns the steps of the complete run.
    SweepFigures run(const std::function<void()> &operation, const std::function<void(const db::FaultPlan &)> &afterFault);
    // Runs the command with the current run's plan installed on the connection.
    void underPlan(db::SqliteConnection &connection, const std::function<void()> &command);

private:
    db::FaultPlan plan_;
};

// "step 12 (the commit)" or "step 3 (<statement>)", for failure messages.
std::string describeFailure(const db::FaultPlan &plan);

} // namespace reliability
