// Marking, releasing, closing and reopening a barcode count through the service alone: no window.
#include "db/DbError.h"
#include "ClosingPlant.h"

#include "inventory/countclosing/CountClosingService.h"
#include "inventory/PostingPlant.h"
#include "support/LibraryFixture.h"
#include "support/RefusingTrigger.h"

namespace {

using inventory::CountClosingService;
using inventory::Outcome;
using namespace closing_plant;

// Drives the closing service against the database and checks what each call leaves behind in
// marks, inventory header, balances and transaction state. The fixture plants one inventory per
// test; small readers turn the stored state into short texts, so that a test can take one before a
// call and compare it after. Each service() call builds a new object on the same connection, so
// what passes from one step to the next is in the database or its session and not in the service.
// Closing comes before reopening, and the tests of failures plant a refusing trigger to stop a
// step halfway.
class ClosingService : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        inventory = newInventory(*connection);
    }

    CountClosingService service() { return CountClosingService(*connection); }
    QVariant stored(const QString &sql)
    {
        return connection->scalar(sql, {{QStringLiteral("i"), inventory}});
    }
    // Gives the marks as "product=mark" in product order, with "-" for a null mark, so that an
    // empty mark cannot pass for 0.
    QString marks()
    {
        return joined("select sequencial_produto || '=' || nvl(to_char(atualizar), '-') from korva_pcp.inventario_produto"
                      " where id_inventario = :i order by sequencial_produto",
                      {{QStringLiteral("i"), inventory}}, QStringLiteral(" "));
    }
    // Writes one SQL value to every product of the inventory, including those that markAll() would
    // reach only if they were listed.
    void setMarks(const QString &values)
    {
        connection->execute("update korva_pcp.inventario_produto set atualizar = " + values + " where id_inventario = :i",
                            {{"i", inventory}});
    }
    // The balances of the inventory's products and of one outside it, as "product:quantity/weight".
    QStringList balances()
    {
        // The balance is loaded anew on each call, otherwise a comparison before and after a
        // closing would read the same loaded figures twice.
        service().loadStockBalance(double(inventory));
        QStringList shown;
        for (const qlonglong product : {kLabelAndEan, kUnits, kNeverRead, kEanOnly, kOutside})
            shown << QString::number(product) + ':' + balanceOf(*connection, product);
        return shown;
    }
    // Reads "2 fim" once the inventory is closed with an end date and "1 -" while it is open
    // without one, so state and date are checked together.
    QString header() { return stored("select situacao || ' ' || nvl2(data_fim_contagem, 'fim', '-') from korva_pcp.inventario where id_inventario = :i").toString(); }

    qlonglong inventory = 0;
};

TEST_F(ClosingService, MarksOneProductAtOnceAndAllOfThemByMode)
{
    // Only product 3 changes; its neighbours keep their 0.
    service().mark(double(inventory), kUnits, true);
    EXPECT_EQ(marks(), "1=0 3=1 6=0 9=0 10=0 11=0");

    // These are the marks as a grid would show them, and they need not match the stored ones.
    // Products 6, 9 and 11 are not listed, so no mode may touch them.
    const QList<CountClosingService::ShownMark> shown = {
        {"1", "0"}, {"3", "1"}, {"10", ""}, {"", "1"} /* a row without product is skipped */};
    struct Case {
        CountClosingService::MarkMode mode;
        const char *expected;
    };
    for (const Case &mode : {Case{CountClosingService::MarkMode::Set, "1=1 3=1 6=0 9=0 10=1 11=0"},
                             Case{CountClosingService::MarkMode::Clear, "1=0 3=0 6=0 9=0 10=0 11=0"},
                             // Inverting reads the marks as shown: 0 and empty become 1, 1 becomes 0.
                             Case{CountClosingService::MarkMode::Invert, "1=1 3=0 6=0 9=0 10=1 11=0"}}) {
        // The cases run one after the other on the same rows. Before Invert, Clear has stored 0
        // for product 3, but the list still shows 1: the result 3=0 proves that the shown mark is
        // inverted, as inverting the stored one would give 1.
        service().markAll(double(inventory), shown, mode.mode);
        EXPECT_EQ(marks(), mode.expected) << int(mode.mode);
    }
}

TEST_F(ClosingService, MarkingAllIsAllOrNothing)
{
    setMarks("0");
    // The condition limits the refusal to product 10, so that the mark of product 1 is written
    // before the failure and has to be undone.
    testing_support::refuseWrites(*connection, QStringLiteral("refuse_mark"), QStringLiteral("UPDATE OF ATUALIZAR"),
                                  QStringLiteral("korva_pcp.inventario_produto"), QStringLiteral("ORA-20001: bloqueado"),
                                  QStringLiteral("NEW.SEQUENCIAL_PRODUTO = 10"));
    // The refused product lies between others: the marks before it are undone and those after it not made.
    try {
        service().markAll(double(inventory), {{"1", "0"}, {"10", "0"}, {"3", "0"}}, CountClosingService::MarkMode::Set);
        ADD_FAILURE() << "the refused mark was written";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.message().contains("ORA-20001: bloqueado")) << error.message().toStdString();
    }
    EXPECT_EQ(marks(), "1=0 3=0 6=0 9=0 10=0 11=0");
    // The failed call must not leave its transaction open, or later statements on this connection
    // would join it.
    EXPECT_FALSE(connection->inTransaction());
    // A transaction already open ends with the marks, rolled back with them.
    connection->startTransaction();
    connection->execute("update korva_pcp.inventario_produto set atualizar = 1 where id_inventario = :i"
                        " and sequencial_produto = 6", {{"i", double(inventory)}});
    // Product 6 was set to 1 by the caller and not by markAll(), so its 0 in the marks below shows
    // that the rollback took the caller's earlier work along.
    EXPECT_ANY_THROW(service().markAll(double(inventory), {{"10", "0"}}, CountClosingService::MarkMode::Set));
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(marks(), "1=0 3=0 6=0 9=0 10=0 11=0");
}

TEST_F(ClosingService, ReleasesTheNextCountWithServerDateAndSessionUser)
{
    // The release is dated by the server's clock, read around it so that midnight in between reads right.
    const QString dayBefore = stored("select to_char(sysdate, 'YYYYMMDD') from dual").toString();
    // The second argument is the latest count, not the one to release: 2 releases count 3.
    service().releaseNextCount(double(inventory), 2);
    const QString dayAfter = stored("select to_char(sysdate, 'YYYYMMDD') from dual").toString();
    const QString released = stored("select numero_contagem_liberada || ' ' || usuario_liberacao || ' '"
                                    " || to_char(data_liberacao, 'YYYYMMDD') from korva_pcp.controle_contagem_inventario"
                                    " where id_inventario = :i and numero_contagem_liberada = 3")
                                 .toString();
    EXPECT_TRUE(released == "3 KORVA " + dayBefore || released == "3 KORVA " + dayAfter) << released.toStdString();
    // The operation provides for three counts: a fourth is refused by the host, and nothing is released.
    try {
        service().releaseNextCount(double(inventory), 3);
        ADD_FAILURE() << "a fourth count was released";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.message().contains("ORA-20004: Contagem 4 inválida")) << error.message().toStdString();
    }
    EXPECT_EQ(stored("select count(*) from korva_pcp.controle_contagem_inventario"
                     " where id_inventario = :i and numero_contagem_liberada = 4")
                  .toInt(),
              0);
}

TEST_F(ClosingService, RefusesClosingWhileACountIsPendingOrTheBaseDateIsAhead)
{
    struct Case {
        QVariant quantity, weight;
        int planned, lastRead;
        const char *expected;
    };
    // Each row gives quantity difference, weight difference, planned counts and last count read. A
    // refusal needs a difference in either figure, of either sign, and a count still to come; its
    // text names the next count, so last read 1 gives "2ª".
    const Case cases[] = {
        {1.0, 0.0, 3, 1, "ATENÇÃO! Existem produtos que não foi realizado a 2ª contagem!. Por favor verifique!"},
        {0.0, -0.5, 3, 2, "ATENÇÃO! Existem produtos que não foi realizado a 3ª contagem!. Por favor verifique!"},
        {0.0, 0.0, 3, 1, ""},         // counted as in stock: closing allowed with counts to spare
        {QVariant(), QVariant(), 3, 1, ""}, // empty totals read as 0
        {4.0, 2.0, 3, 3, ""},         // the last planned count is counted
    };
    for (const Case &c : cases)
        EXPECT_EQ(CountClosingService::pendingCountRefusal(c.quantity, c.weight, c.planned, c.lastRead), QString::fromUtf8(c.expected));

    // Today is taken from the database and not from the machine running the test, whose date may
    // differ.
    const QDate today = stored("select sysdate from dual").toDate();
    // Only the day is compared: 23:59 today still passes, while midnight of the next day is
    // refused.
    EXPECT_EQ(service().baseDateRefusal(QDateTime(today, QTime(23, 59))), "");
    EXPECT_EQ(service().baseDateRefusal(QDateTime(today.addDays(1), QTime(0, 0))),
              "Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que "
                  + today.toString("dd/MM/yyyy") + ".");
}

TEST_F(ClosingService, ClosingSetsTheMarkedProductsToTheCountAndReopeningPutsTheStockBack)
{
    const QStringList before = balances();
    // Products 3 and 11 stay unmarked, so their balances must come through the closing unchanged.
    service().markAll(double(inventory), {{"1", "0"}, {"10", "0"}}, CountClosingService::MarkMode::Set);

    const Outcome closed = service().close(double(inventory), 2);
    ASSERT_TRUE(closed.isDone()) << closed.message().toStdString();
    EXPECT_EQ(header(), "2 fim");
    // The expectation starts as a copy of the earlier balances, so the three products not
    // overwritten below are checked for staying as they were. The indexes follow the product order
    // in balances().
    QStringList expected = before;
    expected[0] = "1:1/16";   // its label read in count 2; the EAN code of count 1 does not count
    expected[2] = "10:0/0";   // marked and never read: counted as nothing
    EXPECT_EQ(balances(), expected);

    const Outcome reopened = service().reopen(double(inventory), 2);
    ASSERT_TRUE(reopened.isDone()) << reopened.message().toStdString();
    EXPECT_EQ(header(), "1 -");
    // Reopening has to restore the earlier figures exactly, also for product 10, whose stock the
    // closing had set to zero.
    EXPECT_EQ(balances(), before);
}

TEST_F(ClosingService, AFailingProcedureLeavesStockRowAndMarksAsTheyWere)
{
    setMarks("1");
    const QStringList before = balances();
    // Closing posts stock by inserting movements, so refusing inserts makes it fail while it is
    // under way.
    posting_plant::refuseStockPostings(*connection, "INSERT");
    const Outcome closed = service().close(double(inventory), 1);
    EXPECT_EQ(closed.kind(), Outcome::Kind::Failed);
    EXPECT_TRUE(closed.message().isEmpty() || closed.message().contains("Período"));
    EXPECT_EQ(header(), "1 -");
    EXPECT_EQ(balances(), before);
    EXPECT_EQ(marks(), "1=1 3=1 6=1 9=1 10=1 11=1");
    EXPECT_FALSE(connection->inTransaction());

    // With the refusal gone the same call succeeds, which shows that the failed attempt left
    // nothing behind that blocks a second one.
    testing_support::dropRefusal(*connection, QStringLiteral("refuse_stock_postings"),
                                 QStringLiteral("korva_pcp.movimento_estoque"));
    ASSERT_TRUE(service().close(double(inventory), 1).isDone());
    const QStringList closedBalances = balances();
    // Reopening removes the movements, so this time deletes are refused. The inventory must then
    // stay closed, with the balances of the closing.
    posting_plant::refuseStockPostings(*connection, "DELETE");
    EXPECT_EQ(service().reopen(double(inventory), 1).kind(), Outcome::Kind::Failed);
    EXPECT_EQ(header(), "2 fim");
    EXPECT_EQ(balances(), closedBalances);
}

TEST_F(ClosingService, ASecondWorkstationFindsTheCountClosedAndChangesNothing)
{
    // The mark is committed by markAll(), so the second connection can see it and close with it.
    service().markAll(double(inventory), {{"1", "0"}}, CountClosingService::MarkMode::Set);
    auto other = plant.open();
    ASSERT_TRUE(CountClosingService(*other).close(double(inventory), 1).isDone());
    const QString postings = posting_plant::postingKeys(*connection, inventory);

    // The count differs from the one closed on purpose: the call has to stop at the changed state,
    // and the equal posting keys below show that no second set of movements was written.
    const Outcome second = service().close(double(inventory), 2);
    EXPECT_EQ(second.kind(), Outcome::Kind::StateChanged);
    EXPECT_EQ(second.message(), posting_plant::kStateChanged);
    EXPECT_EQ(posting_plant::postingKeys(*connection, inventory), postings);
}

TEST_F(ClosingService, OnlyTheMarkedProductsOfTheUpperGridMoveStock)
{
    // Every product carries a mark, also those the window shows in the lower grid without a mark column:
    // the direct-application ones (read or not) and the weighed one read only by its EAN code.
    setMarks("1");
    // In count 1 the upper grid holds products 1, 3 and 10. Products 6 and 9 are direct
    // application and 11 was read only by its EAN code, so their marks must not lead to a
    // movement.
    ASSERT_TRUE(service().close(double(inventory), 1).isDone());
    EXPECT_EQ(joined("select distinct sequencial_produto from korva_pcp.movimento_estoque where id_inventario = :i"
                     " order by 1",
                     {{QStringLiteral("i"), inventory}}, QStringLiteral(" ")),
              "1 3 10");
}

TEST_F(ClosingService, ClosingAndReopeningEndATransactionAlreadyOpen)
{
    setMarks("1");
    auto other = plant.open();
    // Reads through the second connection, because the first one would also see its own
    // uncommitted changes.
    const auto seenElsewhere = [&] {
        return other->scalar(QStringLiteral("select situacao || ' ' || custo_medio from korva_pcp.inventario where id_inventario = :i"),
                             {{QStringLiteral("i"), inventory}}).toString();
    };
    connection->startTransaction();
    // The average cost serves only as a tracer: written by the caller inside the open transaction,
    // it shows whether that work was committed or rolled back.
    connection->execute("update korva_pcp.inventario set custo_medio = 1 where id_inventario = :i", {{"i", inventory}});
    ASSERT_TRUE(service().close(double(inventory), 1).isDone());
    EXPECT_FALSE(connection->inTransaction());
    // The 2 is the closed state and the 1 the tracer, so the closing committed both together.
    EXPECT_EQ(seenElsewhere(), "2 1");

    // A failing reopening rolls the open transaction back with everything in it.
    posting_plant::refuseStockPostings(*connection, "DELETE");
    connection->startTransaction();
    connection->execute("update korva_pcp.inventario set custo_medio = 0 where id_inventario = :i", {{"i", inventory}});
    EXPECT_EQ(service().reopen(double(inventory), 1).kind(), Outcome::Kind::Failed);
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(header(), "2 fim");
    // The tracer was set to 0 before the failing call; the 1 seen here and the state 2 show that
    // the rollback took it back.
    EXPECT_EQ(seenElsewhere(), "2 1");

    // Marking every product ends it as well, as a single mark does.
    connection->startTransaction();
    service().markAll(double(inventory), {{"1", "1"}, {"3", "1"}}, CountClosingService::MarkMode::Clear);
    EXPECT_FALSE(connection->inTransaction());
    // All six products were marked 1 and closing left the marks in place; clearing products 1 and
    // 3 leaves 4, and seeing it from the other connection proves the commit.
    EXPECT_EQ(other->scalar(QStringLiteral("select sum(atualizar) from korva_pcp.inventario_produto where id_inventario = :i"),
                            {{QStringLiteral("i"), inventory}}).toInt(),
              4);
}

} // namespace
