/*
 * Repeats an operation with a fault plan set for step 1, 2, 3 and so on until a run ends with the
 * plan unfired. The plan is a member so that underPlan, called from inside the operation, installs
 * the one just set.
 */
#include "FaultSweep.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

namespace reliability {

namespace {
// Far above any command of the small plant: a sweep that reaches it never ends on its own.
constexpr int kMaximumSteps = 5000;
} // namespace

SweepFigures FaultSweep::run(const std::function<void()> &operation,
                             const std::function<void(const db::FaultPlan &)> &afterFault)
{
    for (int step = 1; step <= kMaximumSteps; ++step) {
        plan_ = db::FaultPlan::failingAt(step);
        operation();
        // For a command of 7 steps, runs 1 to 7 fail and run 8 returns the counts.
        if (!plan_.fired())
            return {plan_.statementsRun(), plan_.commitsRun()};
        SCOPED_TRACE(describeFailure(plan_));
        afterFault(plan_);
    }
    ADD_FAILURE() << "the command never completed";
    return {};
}

std::string describeFailure(const db::FaultPlan &plan)
{
    return "step " + std::to_string(plan.failingStep()) + " ("
           + (plan.firedOnCommit() ? std::string("the commit") : plan.failedStatement().simplified().toStdString()) + ")";
}

void FaultSweep::underPlan(db::SqliteConnection &connection, const std::function<void()> &command)
{
    connection.setFaultPlan(&plan_);
    // The guard detaches the plan even when the command throws.
    const auto removePlan = qScopeGuard([&] { connection.setFaultPlan(nullptr); });
    command();
}

} // namespace reliability
