// Finalizing and reverting through the posting service alone, on the stored header row: no window.
#include "PostingPlant.h"

#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"
#include "support/LibraryFixture.h"
#include "webhooks/WebhookServer.h"

namespace {

using inventory::Outcome;
using webhook_tests::Answer;
using namespace posting_plant;

// Inventory 8 of the small plant: a started product inventory of warehouse 1 with label counts and no
// barcode reads. The console's webhook API points at a real server of the test.
class PostingService : public LibraryFixture {
public: // the table of failures prepares the plant through the fixture
    // The number is also written out in the SQL of markFinalized and run, so a different inventory
    // means changing those texts as well.
    static constexpr qlonglong kInventory = 8;

    // The server is a member and exists before SetUp runs, so its address is known when the
    // webhook setting is stored.
    void SetUp() override
    {
        LibraryFixture::SetUp();
        synchroniseWithSessionRows();
        pointWebhookAt(*connection, server.url());
    }

    // Reads the column from the table on each call, so it shows the stored value and not what the
    // service holds. The column name becomes part of the SQL text because a name cannot be a bind
    // value; callers pass literals.
    QVariant stored(const char *column)
    {
        return connection->scalar(QStringLiteral("select %1 from korva_pcp.inventario where id_inventario = %2")
                                      .arg(QLatin1String(column))
                                      .arg(kInventory));
    }
    int state() { return stored("situacao").toInt(); }
    // This and the next two methods serve the functions in the table of failures, which stand
    // outside the class and reach the plant through the fixture.
    void execute(const QString &sql) { connection->execute(sql); }
    db::Connection &database() { return *connection; }
    // Sets the state and the end date together, as a finished finalization leaves them, but
    // without stock postings or a webhook document.
    void markFinalized() { execute("update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate where id_inventario = 8"); }

    // Runs the service's finalization (or revert) of inventory 8; `committedSeen` records what another
    // workstation read of the inventory's state when the service said it committed.
    Outcome run(bool finalizing)
    {
        // The service reports its progress through this function, and the texts collect in call
        // order. The list is not emptied between two runs of one test.
        inventory::PostingService posting(*connection, [this](const QString &step) { steps << step; });
        inventory::StoredHeader header(*connection, kInventory);
        const auto committed = [this] {
            // Reads through a connection of its own, which cannot see uncommitted changes. A value
            // of 2 after finalizing therefore proves that the commit came before the notice.
            committedSeen = plant.open()->scalar("select situacao from korva_pcp.inventario where id_inventario = 8").toInt();
        };
        // The last count, as the inventory list shows it.
        const double count = connection
                                 ->scalar("select nvl(max(ic.numero_contagem), 1) from korva_pcp.inventario_contagem ic,"
                                          " korva_pcp.inventario_produto ip where ip.id_inventario = 8"
                                          " and ic.id_inventario_produto = ip.id_inventario_produto")
                                 .toDouble();
        // `count` is the highest count number stored for the inventory's products, or 1 when there
        // is none.
        return finalizing ? posting.finalize(kInventory, count, header, committed)
                          : posting.revert(kInventory, count, header, committed);
    }

    webhook_tests::WebhookServer server;
    QStringList steps;
    QStringList erpCalls;
    // No state has the value -1, so it remains as the sign that the service did not report a
    // commit.
    int committedSeen = -1;
};

TEST_F(PostingService, FinalizesAndRevertsTheStoredInventoryAndSaysSoOnlyOnceCommitted)
{
    const Outcome finalized = run(true);
    // The revert below needs a finalized inventory, so the test stops here if finalizing failed.
    ASSERT_TRUE(finalized.isDone()) << finalized.message().toStdString();
    EXPECT_EQ(committedSeen, 2);
    EXPECT_EQ(state(), 2);
    EXPECT_FALSE(stored("data_fim_contagem").isNull());
    const QString posted = postingKeys(*connection, kInventory);
    EXPECT_FALSE(posted.isEmpty());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_NE(server.received()[0].body.find("\"insert\""), std::string::npos);
    // The whole list is compared, so a missing, extra or reordered step fails. The webhook comes
    // after the stock postings.
    EXPECT_EQ(steps, QStringList({"Gravando o inventário ...", "Ajustando o estoque ...",
                                  "Enviando o inventário ao WebHooks ..."}));

    // Reset so that the 2 of the first run cannot stand in for a notice missing from the second.
    committedSeen = -1;
    const Outcome reverted = run(false);
    ASSERT_TRUE(reverted.isDone()) << reverted.message().toStdString();
    EXPECT_EQ(committedSeen, 1);
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(stored("data_fim_contagem").isNull());
    EXPECT_TRUE(postingKeys(*connection, kInventory).isEmpty());
    // The server keeps what it received, so the revert's document is the second one, at index 1.
    ASSERT_EQ(server.received().size(), 2u);
    EXPECT_NE(server.received()[1].body.find("\"delete\""), std::string::npos);
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(PostingService, AnExternalErpRefusalPutsTheHeaderBackAfterTheCommit)
{
    // Has to be connected before the run; the calls it receives are noted in erpCalls as inventory
    // and operation, here "8 I".
    connectExternalErp(*connection, erpCalls, QStringLiteral("I"));
    const Outcome outcome = run(true);
    EXPECT_EQ(outcome.kind(), Outcome::Kind::ExternalErpRefused);
    // The other connection saw state 2, and the state read below is 1 again. The header is thus
    // put back by a second change after the commit, not by a rollback.
    EXPECT_EQ(committedSeen, 2);
    EXPECT_EQ(erpCalls, QStringList({"8 I"}));
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(stored("data_fim_contagem").isNull());
    // Committed before the external ERP answered: the host's package and the webhook service own them now.
    EXPECT_FALSE(postingKeys(*connection, kInventory).isEmpty());
    // One document means that putting the header back sends no second document to cancel the
    // first.
    EXPECT_EQ(server.received().size(), 1u);
}

// ---- nothing committed ----

struct Failure {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits and
    // underscores.
    const char *name;
    // Brings the plant into the state the case needs; it runs after SetUp and before anything is
    // measured.
    std::function<void(PostingService &)> prepare;
    // True runs the finalization, false the revert.
    bool finalizing;
    Outcome::Kind kind;
    QString message; // contained in the outcome's message
};

// The test framework finds this by argument type and prints the name; without it a failing case
// would be shown as raw bytes.
void PrintTo(const Failure &failure, std::ostream *out) { *out << failure.name; }

class PostingServiceFailure : public PostingService, public ::testing::WithParamInterface<Failure> {};

TEST_P(PostingServiceFailure, LeavesTheInventoryAsItWasAndNeverSaysCommitted)
{
    const Failure &failure = GetParam();
    // Must come before the values below are taken, because some cases change the inventory. When
    // it is finalized elsewhere, for example, the state is already 2 here and has to be 2
    // afterwards.
    failure.prepare(*this);
    const int stateBefore = state();
    const QVariant endBefore = stored("data_fim_contagem");
    const QString postedBefore = postingKeys(*connection, kInventory);
    const size_t documentsBefore = server.received().size();

    const Outcome outcome = run(failure.finalizing);
    EXPECT_EQ(outcome.kind(), failure.kind);
    EXPECT_TRUE(outcome.message().contains(failure.message)) << outcome.message().toStdString();
    // Still the initial value, so the notice did not come at all.
    EXPECT_EQ(committedSeen, -1) << "reported as committed";
    EXPECT_EQ(state(), stateBefore);
    EXPECT_EQ(stored("data_fim_contagem"), endBefore);
    EXPECT_EQ(postingKeys(*connection, kInventory), postedBefore);
    EXPECT_FALSE(connection->inTransaction());
    // Cases of kind Failed are left out because the document may already have gone out, as when
    // the commit fails after it or the server answers 503. A changed state or a refusal has to
    // stop the run before anything is sent.
    if (failure.kind != Outcome::Kind::Failed)
        EXPECT_EQ(server.received().size(), documentsBefore);
}

// The kinds separate the causes: Failed for an error while working, StateChanged when the stored
// state does not suit the operation, Refused when a rule forbids it. The last function turns each
// case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, PostingServiceFailure,
    ::testing::Values(
        Failure{"webhook_refusing_the_document",
                [](PostingService &t) { t.server.answer({Answer{503, "Service Unavailable"}}); }, true,
                Outcome::Kind::Failed, QStringLiteral("Erro ao comunicar com o WebHooks \r")},
        Failure{"stock_package_refusing_the_postings",
                [](PostingService &t) { refuseStockPostings(t.database(), "INSERT"); }, true, Outcome::Kind::Failed,
                kStockClosed},
        Failure{"commit_failing_after_the_document_went_out",
                [](PostingService &t) { failCommitsThatSetState(t.database(), 2); }, true, Outcome::Kind::Failed,
                failedCommitError()},
        Failure{"finalizing_an_inventory_finalized_elsewhere", [](PostingService &t) { t.markFinalized(); }, true,
                Outcome::Kind::StateChanged, kStateChanged},
        Failure{"reverting_a_started_inventory", [](PostingService &) {}, false, Outcome::Kind::StateChanged,
                kStateChanged},
        Failure{"reverting_with_a_later_inventory_of_the_warehouse",
                [](PostingService &t) {
                    // Without this the revert would end with StateChanged, as for a started
                    // inventory, and would not get as far as the check for later inventories.
                    t.markFinalized();
                    // Dated tomorrow in the same warehouse 1, which makes it later than inventory
                    // 8. It is pending, so an inventory need not be finalized to block the revert.
                    t.execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                              " tipo_operacao, codigo_operacao) values (korva_pcp.sq_inventario.nextval,"
                              " trunc(sysdate) + 1, 1, 0, 'I', 1)");
                },
                false, Outcome::Kind::Refused,
                QStringLiteral("Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado")}),
    [](const ::testing::TestParamInfo<Failure> &info) { return std::string(info.param.name); });

} // namespace
