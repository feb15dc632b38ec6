// Another workstation holding the database's write lock while the user saves.
#include "DatabaseState.h"
#include "UserFeedback.h"
#include "db/sqlite/FaultPlan.h"
#include "db/sqlite/LockWait.h"
#include "inventory/InventoryFixture.h"

namespace {

using reliability::DatabaseState;

// Saves an inventory through the real windows while a second connection to the same file holds the
// write lock. The fault plan reports each wait for that lock to a callback, which can end the
// other transaction or give up, so no test has to sit through a real wait. The save happens inside
// the modal detail window, so its steps are registered before the list's button opens it. A
// separate test checks the length of the pauses.
class BusyDatabase : public InventoryFixture {
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        embedded().setFaultPlan(&plan);
        freeWarehouse(1);
        before = inventoriesOfWarehouse(1);
    }
    void TearDown() override
    {
        // The plan is a member of this class and is destroyed before the base fixture, so the
        // connection must drop its pointer to it here.
        embedded().setFaultPlan(nullptr);
        InventoryFixture::TearDown();
    }
    // A second workstation on the same file, in the middle of a save of its own.
    void holdTheWriteLock()
    {
        other = plant.openEmbedded();
        other->startTransaction();
        // Sets the status to itself: no value changes, but SQLite takes the write lock for the
        // update and keeps it until this transaction ends.
        other->execute("update korva_pcp.inventario set situacao = situacao where id_inventario = 8");
    }
    qlonglong inventoriesOfWarehouse(int warehouse)
    {
        return scalar(QStringLiteral("select count(*) from korva_pcp.inventario where codigo_almoxarifado = %1")
                          .arg(warehouse))
            .toLongLong();
    }
    // A new inventory of warehouse 1 typed into the detail window.
    void typeANewInventory()
    {
        type(detail->E_Almoxarifado(), QStringLiteral("1"));
        leave(detail->E_Almoxarifado());
        type(detail->E_Operacao(), QStringLiteral("1"));
        leave(detail->E_Operacao());
    }

    db::FaultPlan plan;
    reliability::UserFeedback feedback{messages};
    std::unique_ptr<db::SqliteConnection> other;
    qlonglong before = 0;
    int waits = 0;
};

TEST_F(BusyDatabase, ASaveWaitsForTheOtherWorkstationAndGoesThroughOnceItCommits)
{
    holdTheWriteLock();
    plan.observeLockWaits([&](int) {
        // Commits on the first wait alone, as later waits would find no transaction to commit.
        // Returning true keeps the save trying.
        if (++waits == 1)
            other->commit();
        return true;
    });
    whenModal([&](QDialog &) {
        typeANewInventory();
        detail->B_Grava()->click();
        EXPECT_EQ(feedback.texts(), QStringList());
    });
    list->B_Novo()->click();
    // Without this check the test would also pass if the save had never met the lock.
    EXPECT_GE(waits, 1) << "the save found the lock held and waited";
    EXPECT_EQ(inventoriesOfWarehouse(1), before + 1);
}

TEST_F(BusyDatabase, ASaveWhoseWaitRunsOutFailsClearlyAndKeepsTheTypedRowForLater)
{
    const DatabaseState untouched = DatabaseState::read(embedded());
    holdTheWriteLock();
    plan.observeLockWaits([&](int) {
        ++waits;
        // Returning false ends the wait at once, as if its time had run out.
        return false;
    });
    whenModal([&](QDialog &) {
        typeANewInventory();
        detail->B_Grava()->click();
        EXPECT_EQ(feedback.texts(),
                  QStringList({QStringLiteral("Registro em uso por outro usuário. Tente novamente em instantes.")}));
        EXPECT_TRUE(detail->isVisible());
        EXPECT_FALSE(connection->inTransaction());
        EXPECT_EQ(DatabaseState::read(embedded()).tablesChangedSince(untouched), QStringList());

        // Frees the lock, and the same window saves again without retyping. The final count of
        // before + 1 shows that the failed try stored nothing.
        other->rollback();
        feedback.clear();
        detail->B_Grava()->click();
        EXPECT_EQ(feedback.texts(), QStringList());
    });
    list->B_Novo()->click();
    EXPECT_GE(waits, 1);
    EXPECT_EQ(inventoriesOfWarehouse(1), before + 1);
}

// The wait's pauses: short ones first, a tenth of a second at most, and 10 seconds in all before it gives up.
TEST(LockWait, PausesGrowToATenthOfASecondAndSpendTheWholeWaitThenStop)
{
    int spent = 0;
    int attempt = 0;
    int largest = 0;
    while (const std::optional<int> pause = db::lockWaitPauseMs(attempt)) {
        EXPECT_GT(*pause, 0);
        // The last pause may be cut to what is left of the wait: with 60 ms left after pauses of
        // 100, a pause of 60 is accepted.
        if (attempt > 0)
            EXPECT_GE(*pause, std::min(largest, db::kLockWaitMs - spent)) << "pauses never shrink but for the last";
        largest = std::max(largest, *pause);
        spent += *pause;
        ++attempt;
        // Stops the test if the pauses never come to an end.
        ASSERT_LT(attempt, 10000);
    }
    EXPECT_EQ(db::lockWaitPauseMs(0), 1);
    EXPECT_EQ(largest, 100);
    EXPECT_EQ(spent, db::kLockWaitMs);
}

} // namespace
