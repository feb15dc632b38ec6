// A workstation killed (SIGKILL) in the middle of a finalize: the database stays sound and the inventory is
// either finalized as a whole or as it was.
#include "DatabaseState.h"
#include "support/PlantDatabase.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using reliability::DatabaseState;

// Inventory 8 of the small plant: started, with label counts, finalized straight from the detail window.
constexpr qlonglong kInventory = 8;

struct CrashCase {
    const char *stop;
    bool finalized;
};

class Crash : public ::testing::TestWithParam<CrashCase> {
protected:
    void SetUp() override
    {
        auto connection = plant.openEmbedded();
        // The webhook document is not part of this: the stand-in's service would be a third process.
        connection->executeAutonomous(
            QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = NULL WHERE NOME = 'VeltranaWebhooks'"));
        ASSERT_EQ(state(*connection), 1);
        before = DatabaseState::read(*connection);
    }
    static int state(db::SqliteConnection &connection)
    {
        return connection.scalar(QStringLiteral("select situacao from korva_pcp.inventario where id_inventario = %1")
                                     .arg(kInventory))
            .toInt();
    }
    // Runs the workstation until it stops at the chosen point, then kills it; true when it had stopped.
    bool runAndKill(const QString &stop)
    {
        QProcess child;
        child.start(QStringLiteral(KORVA_FINALIZE_CHILD), {plant.path(), QString::number(kInventory), stop});
        EXPECT_TRUE(child.waitForStarted());
        QByteArray output;
        while (!output.contains("stopped") && child.state() == QProcess::Running && child.waitForReadyRead(60000))
            output += child.readAllStandardOutput();
        const bool stopped = output.contains("stopped");
        if (stopped)
            child.kill(); // SIGKILL: no handler runs, nothing is flushed or rolled back by the process
        EXPECT_TRUE(child.state() == QProcess::NotRunning || child.waitForFinished(60000));
        output += child.readAllStandardOutput();
        EXPECT_EQ(child.exitStatus(), stopped ? QProcess::CrashExit : QProcess::NormalExit)
            << output.toStdString() << child.readAllStandardError().toStdString();
        return stopped;
    }

    testing_support::PlantDatabase plant;
    DatabaseState before;
};

TEST_P(Crash, TheDatabaseIsSoundAndTheInventoryWholeAfterAKill)
{
    const CrashCase &c = GetParam();
    EXPECT_EQ(runAndKill(QString::fromLatin1(c.stop)), !c.finalized);
    auto reopened = plant.openEmbedded();
    EXPECT_EQ(reopened->scalarNative(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(reopened->scalarNative(QStringLiteral("PRAGMA foreign_key_check")), QVariant());
    if (c.finalized) {
        EXPECT_EQ(state(*reopened), 2);
        EXPECT_GT(reopened->scalar(QStringLiteral("select count(*) from korva_pcp.movimento_estoque where id_inventario = %1")
                                       .arg(kInventory))
                      .toInt(),
                  0);
    } else {
        EXPECT_EQ(DatabaseState::read(*reopened).tablesChangedSince(before), QStringList());
    }
}

// Killed inside the posting transaction after the header is written, as the stock postings begin, and just
// before the commit; and a workstation that is not killed, to show the postings are there when it completes.
INSTANTIATE_TEST_SUITE_P(StopPoints, Crash,
                         ::testing::Values(CrashCase{"korva_pcp.movimento_estoque", false}, CrashCase{"commit", false},
                                           CrashCase{"never", true}),
                         [](const ::testing::TestParamInfo<CrashCase> &info) {
                             return std::string(info.param.finalized ? "Completed"
                                                : QByteArray(info.param.stop) == "commit" ? "BeforeTheCommit"
                                                                                          : "AsTheStockPostingsBegin");
                         });

} // namespace
