#pragma once

#include <QString>
#include <functional>

namespace db {

// Test seam of the embedded driver. Installed on a connection (SqliteConnection::setFaultPlan), it numbers
// the steps the connection takes — every statement run and every commit, in the order they happen — and can
// make one chosen step fail as a driver error would: a statement raises DbError before it touches the
// database; a commit raises DbError and leaves the transaction open, as a commit the engine refuses does. It
// also sees each wait for another connection's write lock and can end it.
// Nothing in the product installs a plan; without one the driver behaves as it always does.
class FaultPlan {
public:
    // Counts only: the way to learn how many steps an operation takes.
    FaultPlan() = default;
    // Fails the step-th step (1 is the first after installation).
    static FaultPlan failingAt(int step);
    // Calls the observer before each step with the statement about to run (empty for a commit), for a test
    // that stops the process at a chosen point.
    void observeSteps(std::function<void(const QString &statement)> observer) { observer_ = std::move(observer); }
    // Calls the observer each time a write finds another connection's lock held, before the driver waits
    // (attempt 0 is the first); returning false ends the wait at once, as its time running out would.
    void observeLockWaits(std::function<bool(int attempt)> observer) { lockObserver_ = std::move(observer); }

    int statementsRun() const { return statementsRun_; }
    int commitsRun() const { return commitsRun_; }
    int stepsRun() const { return statementsRun_ + commitsRun_; }
    int failingStep() const { return failingStep_; }
    bool fired() const { return fired_; }
    bool firedOnCommit() const { return fired_ && failedStatement_.isEmpty(); }
    // The statement that was made to fail, as the driver was about to run it (empty for a commit).
    const QString &failedStatement() const { return failedStatement_; }
    // Text of the error the injected fault raises.
    static QString faultMessage();

    // Called by the driver before it runs a statement or commits; throw DbError at the chosen step.
    void beforeStatement(const QString &sql);
    void beforeCommit();
    // Called by the driver when a write finds the lock held; false ends the wait.
    bool keepWaitingForLock(int attempt) const { return !lockObserver_ || lockObserver_(attempt); }

private:
    void takeStep(const QString &statement);

    int failingStep_ = 0;
    int statementsRun_ = 0;
    int commitsRun_ = 0;
    bool fired_ = false;
    QString failedStatement_;
    std::function<void(const QString &)> observer_;
    std::function<bool(int)> lockObserver_;
};

} // namespace db
