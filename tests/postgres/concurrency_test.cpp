// Two workstations and the collectors on one server database: what the embedded store's single writer
// guarantees must hold here through row locks.
#include "support/ServerDatabase.h"

#include "ProjectPrograms.h"

#include "host/standin/database/StandinDatabase.h"
#include "host/standin/demo/NewPlant.h"
#include "host/standin/simulation/CountSimulation.h"
#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

namespace {

using inventory::Outcome;

// Each test starts from its own server database holding the small demo plant, so a finalize or a
// count in one test cannot change what another finds. The supervisor's session is the first
// workstation; the tests open further sessions or processes against the same URI.
class ServerWorkstations : public ::testing::Test {
protected:
    void SetUp() override
    {
        bool created = false;
        supervisor = standin::openServerPlant(server.uri(), standin::DemoSize::Small, created);
        supervisor->setUserName(QStringLiteral("ANA"));
        // The webhook document is not what these tests watch: its resource is switched off.
        supervisor->executeNative(QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = NULL"));
        inventory = supervisor
                        ->scalar(QStringLiteral(
                            "select min(i.id_inventario) from korva_pcp.inventario i where i.situacao = 1"
                            " and exists (select 1 from korva_pcp.inventario_produto ip, korva_pcp.inventario_contagem ic"
                            "  where ip.id_inventario = i.id_inventario"
                            "    and ic.id_inventario_produto = ip.id_inventario_produto)"
                            " and not exists (select 1 from korva_pcp.inventario_codbar c where c.id_inventario = i.id_inventario)"))
                        .toDouble();
        ASSERT_GT(inventory, 0) << "the small plant has a started inventory with label counts";
    }

    // Row locks conflict between sessions, not within one, so a second workstation needs a
    // connection of its own. The caller owns it; as a local of a test it closes before the
    // fixture's database goes.
    std::unique_ptr<db::Connection> workstation(const QString &user)
    {
        auto connection = standin::openDatabase(server.uri());
        connection->setUserName(user);
        return connection;
    }

    // Reads through the connection passed in, so the answer is what that session can see: 1 before
    // the finalize, 2 after it.
    int state(db::Connection &connection)
    {
        return connection
            .scalar(QStringLiteral("select situacao from korva_pcp.inventario where id_inventario = :id"),
                    {{QStringLiteral("id"), inventory}})
            .toInt();
    }

    // Asked in the supervisor's session, so it counts that session's own rows and what others have
    // committed, not another workstation's open work.
    qint64 postings()
    {
        return supervisor
            ->scalar(QStringLiteral("select count(*) from korva_pcp.movimento_estoque where id_inventario = :id"),
                     {{QStringLiteral("id"), inventory}})
            .toLongLong();
    }

    // Builds a new posting service and header for each call, so an attempt carries nothing over
    // from the one before except what the database and the connection hold. It is static and gets
    // what it needs as arguments, so the second thread can call it on its own connection.
    static Outcome finalize(db::Connection &connection, double inventoryId,
                            const inventory::PostingService::Progress &progress = {})
    {
        inventory::PostingService posting(connection, progress);
        inventory::StoredHeader header(connection, inventoryId);
        return posting.finalize(inventoryId, 1, header, {});
    }

    // Declared before the connection because members are destroyed in reverse order: the
    // supervisor's session closes before the database it is connected to goes.
    ServerDatabase server;
    std::unique_ptr<db::Connection> supervisor;
    double inventory = 0;
};

TEST_F(ServerWorkstations, TheSecondFinalizeOfTheSameInventoryIsRefusedAndPostsNothing)
{
    auto other = workstation(QStringLiteral("BETO"));
    // Taken before the thread starts, since from then on the other connection belongs to that
    // thread. The process id lets the supervisor's session find the other one in pg_stat_activity.
    const QVariant otherSession = other->scalar(QStringLiteral("select pg_backend_pid() from dual"));
    // Starts as done, so a result that was never stored fails the StateChanged check below. It is
    // a plain variable, read only after the join; the atomic flag is what the polling loop looks
    // at meanwhile.
    Outcome second = Outcome::done();
    std::atomic<bool> secondDone{false};
    std::thread secondWorkstation;
    // The other workstation asks while this one holds the inventory, between its lock and its commit: this
    // one goes on once the server shows the other waiting for the lock (or done, had it not needed to).
    const Outcome first = finalize(*supervisor, inventory, [&](const QString &step) {
        // The first step beginning with "Ajustando" starts the thread. From then on the thread is
        // joinable and later steps return at once; assigning a new thread over a joinable one
        // would terminate the program.
        if (secondWorkstation.joinable() || !step.startsWith(QStringLiteral("Ajustando")))
            return;
        secondWorkstation = std::thread([&] {
            second = finalize(*other, inventory);
            secondDone = true;
        });
        // Polling holds the first finalize inside its transaction until the second is seen
        // waiting, which makes the overlap certain instead of a matter of timing. Looking at
        // secondDone too ends the loop if the second returns without waiting.
        while (!secondDone && supervisor->scalar(QStringLiteral("select count(*) from pg_stat_activity"
                                                                " where pid = :pid and wait_event_type = 'Lock'"),
                                                 {{QStringLiteral("pid"), otherSession}})
                                      .toInt() == 0)
            std::this_thread::yield();
    });
    // If no step matched, no thread was started, and joining it would throw instead of giving a
    // readable failure.
    ASSERT_TRUE(secondWorkstation.joinable());
    secondWorkstation.join();

    ASSERT_TRUE(first.isDone()) << first.message().toStdString();
    EXPECT_EQ(second.kind(), Outcome::Kind::StateChanged) << second.message().toStdString();
    EXPECT_EQ(state(*other), 2);
    const qint64 posted = postings();
    EXPECT_GT(posted, 0);
    // A further attempt with no lock left to wait for is refused too: the stored state decides,
    // not the race.
    EXPECT_EQ(finalize(*other, inventory).kind(), Outcome::Kind::StateChanged);
    EXPECT_EQ(postings(), posted) << "nothing is posted twice";
}

TEST_F(ServerWorkstations, ALockHeldTooLongEndsTheWaitWithAClearMessageAndNothingWritten)
{
    auto other = workstation(QStringLiteral("BETO"));
    // The row lock lasts as long as this transaction. Outside one it would end with the select,
    // and the finalize below would have nothing to wait for.
    other->startTransaction();
    other->scalar(QStringLiteral("select situacao from korva_pcp.inventario where id_inventario = :id for update"),
                  {{QStringLiteral("id"), inventory}});

    // Runs on the same thread that releases the lock afterwards, so it returns only because the
    // wait has a limit; an unlimited wait would hang the test here.
    const Outcome waited = finalize(*supervisor, inventory);
    other->rollback();

    ASSERT_EQ(waited.kind(), Outcome::Kind::Failed);
    EXPECT_TRUE(waited.message().startsWith(QStringLiteral("ORA-00054"))) << waited.message().toStdString();
    EXPECT_EQ(supervisor
                  ->scalar(QStringLiteral("select korva.pkg_erro.mensagem_erro(:texto) from dual"),
                           {{QStringLiteral("texto"), waited.message()}})
                  .toString(),
              QStringLiteral("Registro em uso por outro usuário. Tente novamente em instantes."));
    EXPECT_EQ(state(*supervisor), 1);
    EXPECT_EQ(postings(), 0);
    EXPECT_TRUE(finalize(*supervisor, inventory).isDone()) << "once the lock is gone the finalize goes through";
}

TEST_F(ServerWorkstations, CollectorsRecordCountsWhileASupervisorReviewsThem)
{
    const auto counted = [this](db::Connection &connection) {
        return connection
            .scalar(QStringLiteral("select count(*) from korva_pcp.inventario_contagem ic, korva_pcp.inventario_produto ip"
                                   " where ip.id_inventario = :id and ic.id_inventario_produto = ip.id_inventario_produto"),
                    {{QStringLiteral("id"), inventory}})
            .toLongLong();
    };
    const qint64 before = counted(*supervisor);
    // The supervisor's review: the stock balance loaded and the counts read inside its open transaction.
    supervisor->startTransaction();
    supervisor->execute(QStringLiteral("BEGIN KORVA_PCP.PKG_CONSULTA_ESTOQUE.CARREGA_REGISTROS_EST06(0, SYSDATE, 0, 0,"
                                       " 0, 0, 0, 0); END;"));
    EXPECT_EQ(counted(*supervisor), before);

    auto collector = workstation(QStringLiteral("COLETOR"));
    standin::CountSimulationSettings round;
    round.inventoryId = qint64(inventory);
    round.missingShare = 0;
    // The supervisor's transaction is still open and commits only after this call, so the whole
    // round overlaps the review. Locks of the review that collided with the collector's writes
    // would make it wait or fail.
    const standin::CountSimulationSummary recorded = standin::simulateCounts(*collector, round);
    supervisor->commit();

    EXPECT_GT(recorded.labelsCounted, 0);
    EXPECT_EQ(counted(*supervisor), before + recorded.labelsCounted) << "every count the collectors wrote is kept";
}

// The same as two processes, the way two supervisors' korva-host windows meet: each finalizes the inventory
// from its detail window at the same moment; one posts it, the other is told it changed, and nothing is
// posted twice.
TEST_F(ServerWorkstations, TwoWorkstationProcessesFinalizingTheSameInventoryPostItOnce)
{
    QProcess workstations[2];
    // Both processes are started before either is waited for; waiting inside this loop would let
    // the first finish before the second began. Merged channels keep error text in the output the
    // checks print.
    for (QProcess &workstation : workstations) {
        workstation.setProcessChannelMode(QProcess::MergedChannels);
        workstation.start(QStringLiteral(KORVA_FINALIZE_CHILD),
                          {server.uri(), QString::number(qint64(inventory)), QStringLiteral("never")});
    }
    QStringList outputs;
    for (QProcess &workstation : workstations) {
        ASSERT_TRUE(workstation.waitForFinished(120000));
        outputs << QString::fromUtf8(workstation.readAll());
        EXPECT_EQ(workstation.exitCode(), 0) << outputs.last().toStdString();
        // The refused process reports state 2 as well, because the other one's finalize has
        // already changed the inventory. What tells the two apart is the message counted below.
        EXPECT_TRUE(outputs.last().contains(QStringLiteral("finished in state 2"))) << outputs.last().toStdString();
    }
    const auto refused = [](const QString &output) {
        return output.contains(QStringLiteral("Este inventário foi alterado em outra estação"));
    };
    EXPECT_EQ(int(std::count_if(outputs.begin(), outputs.end(), refused)), 1) << outputs.join(QStringLiteral("\n----\n")).toStdString();
    EXPECT_GT(postings(), 0);
    // Groups the postings by product and count number and counts the groups with more than one
    // row, so a product posted once by each process would show up here even though both runs ended
    // normally.
    EXPECT_EQ(supervisor
                  ->scalar(QStringLiteral("select count(*) from (select m.sequencial_produto, m.numero_contagem"
                                          " from korva_pcp.movimento_estoque m where m.id_inventario = :id"
                                          " group by m.sequencial_produto, m.numero_contagem having count(*) > 1)"),
                           {{QStringLiteral("id"), inventory}})
                  .toInt(),
              0)
        << "no product's correction is posted twice";
}

// Collectors as another process (korva-host recording simulated counts) while a supervisor reviews: every
// count the process reports is stored, and the review's open transaction blocks none of them.
TEST_F(ServerWorkstations, ACollectorProcessRecordsCountsWhileASupervisorReviews)
{
    const auto counted = [this] {
        return supervisor
            ->scalar(QStringLiteral("select count(*) from korva_pcp.inventario_contagem ic, korva_pcp.inventario_produto ip"
                                    " where ip.id_inventario = :id and ic.id_inventario_produto = ip.id_inventario_produto"),
                     {{QStringLiteral("id"), inventory}})
            .toLongLong();
    };
    const qint64 before = counted();
    supervisor->startTransaction();
    supervisor->execute(QStringLiteral("BEGIN KORVA_PCP.PKG_CONSULTA_ESTOQUE.CARREGA_REGISTROS_EST06(0, SYSDATE, 0, 0,"
                                       " 0, 0, 0, 0); END;"));
    QString output;
    ASSERT_EQ(host_app_tests::runProgram(QStringLiteral("korva-host"),
                                         {QStringLiteral("--db"), server.uri(), QStringLiteral("--simulate-counts"),
                                          QString::number(qint64(inventory)), QStringLiteral("--missing-share"),
                                          QStringLiteral("0")},
                                         &output),
              0)
        << output.toStdString();
    const auto labels = QRegularExpression(QStringLiteral("labels counted\\s+(\\d+)")).match(output);
    ASSERT_TRUE(labels.hasMatch()) << output.toStdString();
    EXPECT_GT(labels.captured(1).toLongLong(), 0);
    // Read before the commit, so it holds only if each statement of the open transaction sees what
    // others have committed since. A snapshot kept for the whole transaction would still give the
    // old count.
    EXPECT_EQ(counted(), before + labels.captured(1).toLongLong()) << "the review sees every stored count";
    supervisor->commit();
}

} // namespace
