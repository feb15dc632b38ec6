/*
 * Counts statements and commits as one sequence of steps and throws DbError when the count reaches
 * the chosen step.
 */
#include "FaultPlan.h"

#include "../DbError.h"

namespace db {

FaultPlan FaultPlan::failingAt(int step)
{
    FaultPlan plan;
    plan.failingStep_ = step;
    return plan;
}

QString FaultPlan::faultMessage() { return QStringLiteral("disk I/O error (injected fault)"); }

void FaultPlan::beforeStatement(const QString &sql)
{
    ++statementsRun_;
    takeStep(sql);
}

void FaultPlan::beforeCommit()
{
    ++commitsRun_;
    takeStep({});
}

void FaultPlan::takeStep(const QString &statement)
{
    if (observer_)
        observer_(statement);
    // The count is at least 1 here, so the default failingStep_ of 0 never matches.
    if (stepsRun() != failingStep_)
        return;
    fired_ = true;
    failedStatement_ = statement;
    throw DbError(faultMessage());
}

} // namespace db
