// The driver's fault seam itself: which step fails, what a failure leaves behind.
#include "db/DbError.h"
#include "db/sqlite/FaultPlan.h"
#include "db/sqlite/SqliteConnection.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Every test starts on a new database file with one empty table. The table is made through
// executeNative before a plan is attached, so plans see only the steps of the test itself.
class FaultPlanSeam : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = db::SqliteConnection::open(folder.file(QStringLiteral("seam.db")));
        connection->executeNative(QStringLiteral("CREATE TABLE t (n INTEGER)"));
    }
    // Three inserts and a commit: steps 1 to 3 are the inserts, step 4 the commit.
    void insertThreeRows()
    {
        // Opening the transaction is not a step, which is why the first insert is step 1.
        connection->startTransaction();
        for (int n = 1; n <= 3; ++n)
            connection->execute(QStringLiteral("insert into t (n) values (:n)"), {{QStringLiteral("n"), n}});
        connection->commit();
    }
    int rows() { return connection->scalarNative(QStringLiteral("SELECT count(*) FROM t")).toInt(); }

    // Declared before the connection so that it is destroyed after it: the file is closed before
    // its folder is removed.
    testing_support::TempDir folder;
    std::unique_ptr<db::SqliteConnection> connection;
};

TEST_F(FaultPlanSeam, CountsStatementsAndCommitsInTheOrderTheyRun)
{
    db::FaultPlan plan;
    connection->setFaultPlan(&plan);
    insertThreeRows();
    // Detached while the plan still exists, because the connection outlives this local variable
    // and was given its address.
    connection->setFaultPlan(nullptr);
    EXPECT_EQ(plan.statementsRun(), 3);
    EXPECT_EQ(plan.commitsRun(), 1);
    EXPECT_FALSE(plan.fired());
    EXPECT_EQ(rows(), 3);
}

TEST_F(FaultPlanSeam, TheChosenStatementFailsBeforeTouchingTheDatabaseAndTheOthersRun)
{
    db::FaultPlan plan = db::FaultPlan::failingAt(2);
    connection->setFaultPlan(&plan);
    connection->startTransaction();
    connection->execute(QStringLiteral("insert into t (n) values (1)"));
    try {
        connection->execute(QStringLiteral("insert into t (n) values (2)"));
        FAIL() << "the second statement ran";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), db::FaultPlan::faultMessage());
    }
    // The fault fires once and leaves the transaction usable: step 3 and the commit go through, so
    // the table ends with 1 and 3.
    connection->execute(QStringLiteral("insert into t (n) values (3)"));
    connection->commit();
    connection->setFaultPlan(nullptr);
    EXPECT_TRUE(plan.fired());
    EXPECT_FALSE(plan.firedOnCommit());
    EXPECT_EQ(plan.failedStatement(), QStringLiteral("insert into t (n) values (2)"));
    EXPECT_EQ(connection->scalarNative(QStringLiteral("SELECT group_concat(n) FROM t")).toString(), QStringLiteral("1,3"));
}

TEST_F(FaultPlanSeam, AFailedCommitLeavesTheTransactionOpenForTheCallerToRollBack)
{
    db::FaultPlan plan = db::FaultPlan::failingAt(4);
    connection->setFaultPlan(&plan);
    // Steps 1 to 3 pass and the commit, step 4, throws. The three rows are still pending, and the
    // rollback below takes the count to 0.
    EXPECT_THROW(insertThreeRows(), db::DbError);
    connection->setFaultPlan(nullptr);
    EXPECT_TRUE(plan.firedOnCommit());
    EXPECT_TRUE(connection->inTransaction());
    connection->rollback();
    EXPECT_EQ(rows(), 0);
}

TEST_F(FaultPlanSeam, EveryRunOfAPreparedStatementIsAStepAndFetchingRowsIsNot)
{
    connection->executeNative(QStringLiteral("INSERT INTO t VALUES (1), (2), (3)"));
    db::FaultPlan plan;
    connection->setFaultPlan(&plan);
    auto statement = connection->prepare(QStringLiteral("select n from t where n >= :n"));
    // The first run fetches three rows and the second two, with seven calls of step() in all, yet
    // the plan counts 2. Preparing the statement adds nothing either.
    for (int run = 1; run <= 2; ++run) {
        statement->bind(QStringLiteral("n"), run);
        while (statement->step()) {
        }
    }
    connection->setFaultPlan(nullptr);
    EXPECT_EQ(plan.statementsRun(), 2);
}

} // namespace
