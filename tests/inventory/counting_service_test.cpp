// Starting and deactivating through the counting service alone, on the stored header row: no window.
#include "CountingPlant.h"
#include "PostingPlant.h"

#include "inventory/core/CountingService.h"
#include "inventory/core/StoredHeader.h"
#include "support/LibraryFixture.h"

namespace {

using inventory::Outcome;

// Each call builds its own header and service on the fixture's connection, so the tests see only
// the returned Outcome and the stored rows. The service is written with its namespace because the
// fixture bears the same name.
class CountingService : public LibraryFixture {
public: // the table of cases prepares and acts through the fixture
    void SetUp() override
    {
        LibraryFixture::SetUp();
        synchronise();
    }

    // A pending product inventory of warehouse 1 (its started inventory finalized) holding one product.
    qlonglong pendingWithOneProduct(const QString &baseDate = QStringLiteral("sysdate"))
    {
        // The update has no condition on the state, so inventory 8 is finalized along with the
        // rest of its warehouse.
        connection->execute("update korva_pcp.inventario set situacao = 2 where codigo_almoxarifado = 1");
        return counting_plant::pendingWithOneProduct(*connection, baseDate);
    }
    void execute(const QString &sql, const QVariantMap &values) { connection->execute(sql, values); }
    db::Connection &database() { return *connection; }
    // A column name cannot be a bound parameter, so it is placed in the statement text.
    QVariant stored(qlonglong inventory, const char *column)
    {
        return connection->scalar(QStringLiteral("select %1 from korva_pcp.inventario where id_inventario = %2")
                                      .arg(QLatin1String(column))
                                      .arg(inventory));
    }
    // Release rows of the inventory / highest count released.
    QString releases(qlonglong inventory) { return counting_plant::releases(*connection, inventory); }
    Outcome start(qlonglong inventory)
    {
        // The header is made anew for each call. A deactivation that follows a start therefore
        // works on a header created after the start was stored.
        inventory::StoredHeader header(*connection, inventory);
        return inventory::CountingService(*connection).start(inventory, header);
    }
    Outcome deactivate(qlonglong inventory)
    {
        inventory::StoredHeader header(*connection, inventory);
        return inventory::CountingService(*connection).deactivate(inventory, header);
    }
};

TEST_F(CountingService, StartReleasesCountOneAndDeactivateWithdrawsIt)
{
    const qlonglong inventory = pendingWithOneProduct();
    const Outcome started = start(inventory);
    // The checks below mean nothing if the start did not go through, so the test stops here and
    // prints the service's message.
    ASSERT_TRUE(started.isDone()) << started.message().toStdString();
    EXPECT_EQ(stored(inventory, "situacao").toInt(), 1);
    EXPECT_FALSE(stored(inventory, "data_inicio_contagem").isNull());
    EXPECT_EQ(releases(inventory), QStringLiteral("1/1"));

    ASSERT_TRUE(deactivate(inventory).isDone());
    EXPECT_EQ(stored(inventory, "situacao").toInt(), 0);
    EXPECT_TRUE(stored(inventory, "data_inicio_contagem").isNull());
    EXPECT_EQ(releases(inventory), QStringLiteral("0/0"));
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(CountingService, RefusalsAndFailuresChangeNothing)
{
    // The case on inventory 8 must stay first: the other preparations finalize everything in
    // warehouse 1, and 8 would then no longer be a started inventory. The act entries are pointers
    // to member functions, which std::function calls on the fixture passed as first argument.
    const struct {
        const char *name;
        std::function<qlonglong(CountingService &)> prepare;
        std::function<Outcome(CountingService &, qlonglong)> act;
        Outcome::Kind kind;
        QString message;
    } cases[] = {
        {"deactivating with label counts", [](CountingService &) { return qlonglong(8); },
         &CountingService::deactivate, Outcome::Kind::Refused,
         QStringLiteral("Não é possível desativar inventário. Existem leituras realizadas.")},
        {"starting before the base date",
         [](CountingService &t) { return t.pendingWithOneProduct(QStringLiteral("trunc(sysdate) + 1")); },
         &CountingService::start, Outcome::Kind::Refused,
         QStringLiteral("Atenção! Não é possível iniciar o inventário antes da Data Base do Estoque ")},
        {"starting a started inventory",
         [](CountingService &t) {
             // Only the state is changed, with no start date and no release row. The start must
             // answer StateChanged rather than Refused and must not fill in either of them.
             const qlonglong id = t.pendingWithOneProduct();
             t.execute("update korva_pcp.inventario set situacao = 1 where id_inventario = :i", {{"i", id}});
             return id;
         },
         &CountingService::start, Outcome::Kind::StateChanged, posting_plant::kStateChanged},
        // The header's commit fails: count 1 is not released either, since its block runs only after it.
        {"starting with a failing commit",
         [](CountingService &t) {
             const qlonglong id = t.pendingWithOneProduct();
             // Set up after the pending inventory has been inserted. The 1 is the state a start
             // writes to the header.
             posting_plant::failCommitsThatSetState(t.database(), 1);
             return id;
         },
         &CountingService::start, Outcome::Kind::Failed, posting_plant::failedCommitError()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qlonglong inventory = c.prepare(*this);
        // State, start date and releases are the three things a start or deactivation changes.
        // They are read after the preparation, which alters them itself, and before the action.
        const QVariant stateBefore = stored(inventory, "situacao");
        const QVariant startBefore = stored(inventory, "data_inicio_contagem");
        const QString released = releases(inventory);
        const Outcome outcome = c.act(*this, inventory);
        // The kind is checked apart from the text, as it tells a broken rule (Refused) from a row
        // in another state than needed (StateChanged) and from a database error (Failed).
        EXPECT_EQ(outcome.kind(), c.kind);
        EXPECT_TRUE(outcome.message().contains(c.message)) << outcome.message().toStdString();
        EXPECT_EQ(stored(inventory, "situacao"), stateBefore);
        EXPECT_EQ(stored(inventory, "data_inicio_contagem"), startBefore);
        EXPECT_EQ(releases(inventory), released);
        // Holds for the failing commit too: the service must have ended its transaction by the
        // time it returns the error.
        EXPECT_FALSE(connection->inTransaction());
    }
}

} // namespace
