// Another workstation holding the database's write lock while the user saves.
#include "DatabaseState.h"
#include "UserFeedback.h"
#include "inventory/InventoryFixture.h"

#include <QElapsedTimer>

namespace {

using reliability::DatabaseState;

// The driver's documented wait for another connection's write lock (docs/embedded-driver.md).
constexpr qint64 kBusyWaitMs = 10000;

class BusyDatabase : public InventoryFixture {
protected:
    // A second workstation on the same file, in the middle of a save of its own.
    void holdTheWriteLock()
    {
        other = plant.openEmbedded();
        other->startTransaction();
        other->execute("update korva_pcp.inventario set situacao = situacao where id_inventario = 8");
    }
    qlonglong inventoriesOfWarehouse(int warehouse)
    {
        return scalar(QStringLiteral("select count(*) from korva_pcp.inventario where codigo_almoxarifado = %1")
                          .arg(warehouse))
            .toLongLong();
    }

    reliability::UserFeedback feedback{messages};
    std::unique_ptr<db::SqliteConnection> other;
};

TEST_F(BusyDatabase, ASaveWaitsABoundedTimeThenFailsClearlyAndKeepsTheTypedRowForLater)
{
    freeWarehouse(1);
    const qlonglong before = inventoriesOfWarehouse(1);
    const DatabaseState untouched = DatabaseState::read(embedded());
    holdTheWriteLock();
    qint64 waitedMs = 0;
    whenModal([&](QDialog &) {
        type(detail->E_Almoxarifado(), QStringLiteral("1"));
        leave(detail->E_Almoxarifado());
        type(detail->E_Operacao(), QStringLiteral("1"));
        leave(detail->E_Operacao());
        QElapsedTimer clock;
        clock.start();
        detail->B_Grava()->click();
        waitedMs = clock.elapsed();
        EXPECT_EQ(feedback.texts(),
                  QStringList({QStringLiteral("Registro em uso por outro usuário. Tente novamente em instantes.")}));
        EXPECT_TRUE(detail->isVisible());
        EXPECT_FALSE(connection->inTransaction());
        EXPECT_EQ(DatabaseState::read(embedded()).tablesChangedSince(untouched), QStringList());

        other->rollback();
        feedback.clear();
        detail->B_Grava()->click();
        EXPECT_EQ(feedback.texts(), QStringList());
    });
    list->B_Novo()->click();
    EXPECT_GE(waitedMs, kBusyWaitMs - 500);
    EXPECT_LT(waitedMs, 6 * kBusyWaitMs) << "the wait is bounded";
    EXPECT_EQ(inventoriesOfWarehouse(1), before + 1);
}

} // namespace
