// The closing service without a window: marks written into the snapshot, releasing the next count with and
// without re-addressing, the refusals, and finalizing a recount end to end (stock, header, webhook document).
#include "ClosingFixture.h"

#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/PostingPlant.h"
#include "support/RefusingTrigger.h"
#include "db/DbError.h"
#include "webhooks/WebhookServer.h"

#include <ostream>

namespace {

using closing_plant::Operation;
using inventory::Outcome;

// Runs the closing service against the snapshot rows of a count. A test starts an inventory in one
// mode, generates the snapshot of the counts it needs, then writes marks, releases the next count
// or finalizes. Marks and re-addressing flags live in the snapshot table, so a count has to be
// generated before it can be marked, and finalizing posts the differences of the marked rows. The
// helpers read the tables directly, which keeps the checks independent of the service under test.
class ClosingService : public ClosingFixture {
protected:
    // Gives "label:mark" per snapshot row, count 1's rows before count 2's. Label 95005 was found
    // by count 1 only, so it is absent from the second group.
    std::string marks() { return closing_plant::marks(*connection, inventory).toStdString(); }
    QVariant stored(const QString &sql) { return standin::scalar(*connection, sql.arg(inventory)); }
    // Counts flagged rows over all counts of the inventory, so 0 means that no count has one left.
    int readdressFlags()
    {
        return stored(QStringLiteral("SELECT count(*) FROM \"korva_pcp.temp_contagem_endereco_pallet\""
                                     " WHERE ID_INVENTARIO = %1 AND REENDERECAR <> 0"))
            .toInt();
    }
    // Sets the flag behind the service's back, in the label's row of every generated count.
    void markForReaddressing(qint64 label)
    {
        connection->executeNative(QStringLiteral("UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" SET REENDERECAR = 1"
                                                 " WHERE ID_INVENTARIO = %1 AND ID_LOTE_ENTRADA = %2")
                                      .arg(inventory)
                                      .arg(label));
    }
    // Gives "address/pallet". The coalesce is needed because joining text with NULL yields NULL,
    // which would lose the address of a label without a pallet.
    QString labelPlace(qint64 label)
    {
        return standin::scalar(*connection, QStringLiteral("SELECT ID_ENDERECO_ALMOXARIFADO || '/' || coalesce(CAST(ID_PALLET AS TEXT), '-')"
                                          " FROM \"korva_pcp.lote_entrada\" WHERE ID_LOTE_ENTRADA = %1")
                               .arg(label))
            .toString();
    }
    // Gives "count:user:re-addressing flag" per released count, with an empty flag read as 0.
    QString releases()
    {
        return standin::joined(*connection,
                               QStringLiteral("SELECT NUMERO_CONTAGEM_LIBERADA || ':' || USUARIO_LIBERACAO || ':' ||"
                                              " coalesce(REENDERECAR, 0) FROM \"korva_pcp.controle_contagem_inventario\""
                                              " WHERE ID_INVENTARIO = %1 ORDER BY NUMERO_CONTAGEM_LIBERADA")
                                   .arg(inventory),
                               QStringLiteral(" "));
    }
    // The header is loaded anew on each call, so the finalization starts from the row as it is
    // stored at that moment.
    Outcome finalize(int count)
    {
        inventory::StoredHeader header(*connection, double(inventory));
        return service->finalize(double(inventory), count, header);
    }
};

TEST_F(ClosingService, AProductLineMarksEveryRowOfTheProductOutsideAPalletCorrection)
{
    start(Operation::Address);
    generate(1);
    closing_plant::recordCountTwo(*connection, inventory);
    generate(2);
    // Label 95006 belongs to product B, so the mark written next covers its row and has to clear
    // this flag.
    markForReaddressing(95006);
    // Chamber B is passed but has no effect while the correction flag is false: 95004 has no
    // chamber and is marked all the same.
    service->writeMark(inventory::ProductClosingService::productLineMark(double(inventory), closing_plant::kProductB, 1, false, closing_plant::kChamberB, 0));
    // Every count's rows of product 9002, and none of 9001.
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:1 95004:1 95005:0 95006:1 95007:1 "
                       "95001:0 95002:0 95003:1 95004:1 95006:1 95007:1");
    EXPECT_EQ(readdressFlags(), 0) << "a mark clears the re-addressing of the rows it writes";
}

TEST_F(ClosingService, APalletCorrectionMarksTheLinesChamberAndPalletAndAnEmptyKeyTakesEveryRow)
{
    start(Operation::PalletCorrection);
    generate(1);
    // With the correction flag true, chamber and pallet narrow the mark to pallet 500. Label 95005
    // is also product A but has no stock place, so it stays 0.
    service->writeMark(inventory::ProductClosingService::productLineMark(double(inventory), closing_plant::kProductA, 1, true, closing_plant::kChamberA, 500));
    EXPECT_EQ(marks(), "95001:1 95002:1 95003:0 95004:0 95005:0 95006:0 95007:0");
    // The surplus label's line has no stock chamber or pallet: its mark reaches its own row too, which the
    // bare equality with an empty column would leave unmarked while the grid showed it marked.
    service->writeMark(inventory::ProductClosingService::productLineMark(double(inventory), closing_plant::kProductA, 0, true, QVariant(), QVariant()));
    // The empty keys did not select only the rows with empty columns: 95001 and 95002, which have
    // a chamber and a pallet, were cleared as well.
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:0 95004:0 95005:0 95006:0 95007:0");
    // A key of 0 counts as empty too, so the mark reaches all three labels of product A, 95005
    // included.
    service->writeMark(inventory::ProductClosingService::productLineMark(double(inventory), closing_plant::kProductA, 1, true, 0, 0));
    EXPECT_EQ(marks(), "95001:1 95002:1 95003:0 95004:0 95005:1 95006:0 95007:0");
}

TEST_F(ClosingService, APalletLineMarksItsRowsAndTakesEmptyKeysAsEmptyColumns)
{
    start(Operation::Pallet);
    closing_plant::recordCountTwo(*connection, inventory);
    generate(2);
    // Product, address, pallet and chamber must all match. 95003 is of the same product and
    // chamber but on pallet 501, so it stays unmarked.
    service->writeMark(inventory::ProductClosingService::palletLineMark(double(inventory), closing_plant::kProductB, 1, 9102, 502, closing_plant::kChamberB));
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:0 95004:0 95006:1 95007:1");
    // The corridor's line: address 9103, no pallet, no chamber (delivered as 0).
    service->writeMark(inventory::ProductClosingService::palletLineMark(double(inventory), closing_plant::kProductB, 1, 9103, 0, 0));
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:0 95004:1 95006:1 95007:1");
    // Clearing uses the same keys as marking and leaves the corridor's 95004 as it was.
    service->writeMark(inventory::ProductClosingService::palletLineMark(double(inventory), closing_plant::kProductB, 0, 9102, 502, closing_plant::kChamberB));
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:0 95004:1 95006:0 95007:0");
}

// One view of count 2: the mode, whether the first line is marked on its own beforehand, the
// command applied to all lines, and the marks expected over both counts.
struct MarkingCase {
    const char *name;
    Operation operation;
    bool markFirstLine;
    inventory::closing::MarkAll command;
    const char *marks;
};

void PrintTo(const MarkingCase &marking, std::ostream *stream) { *stream << marking.name; }

class ClosingLinesMarked : public ClosingService, public ::testing::WithParamInterface<MarkingCase> {};

// Without the window: the lines its layout shows for count 2, one marked as by its check box, then all by a
// command.
TEST_P(ClosingLinesMarked, OneByOneAndAllWithoutAWindow)
{
    const MarkingCase &marking = GetParam();
    start(marking.operation);
    generate(1);
    closing_plant::recordCountTwo(*connection, inventory);
    generate(2);
    inventory::ProductClosingLines lines(*connection);
    // The inventory is opened first, since the situation asked for next is derived from it. The 0
    // passed to openLines sets no chamber filter.
    lines.openInventory(double(inventory));
    const inventory::closing::Layout layout = lines.openLines(lines.situation(2, true), 0);
    ASSERT_TRUE(layout.markingBar());
    // Compares addresses, not contents: shownLines() must hand out the very dataset the layout
    // shows, because marking moves through that one.
    EXPECT_EQ(&lines.shownLines(), layout.palletView ? &lines.Q_ProdutoPallet : &lines.Q_Contagem);
    if (marking.markFirstLine) {
        // markLine writes for the line the cursor stands on, so the cursor is placed first.
        lines.shownLines().first();
        lines.markLine(1);
        // The first line is pallet 500 with labels 95001 and 95002. The 0 of 95003 directly behind
        // them shows that the mark stops at that pallet.
        EXPECT_NE(marks().find("95001:1 95002:1 95003:0"), std::string::npos) << marks();
    }
    service->markAll(lines, marking.command);
    EXPECT_EQ(marks(), marking.marks);
    EXPECT_FALSE(connection->inTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Views, ClosingLinesMarked,
    ::testing::Values(
        // Only 9002's line in chamber B diverges; its mark reaches every row of 9002 in both counts.
        MarkingCase{"AddressProductLines", Operation::Address, false, inventory::closing::MarkAll::Select,
                    "95001:0 95002:0 95003:1 95004:1 95005:0 95006:1 95007:1 95001:0 95002:0 95003:1 95004:1 95006:1 95007:1"},
        // Pallet 500 (95001, 95002) is marked by its line; inverting turns it back and marks the other pallets'.
        MarkingCase{"PalletLines", Operation::Pallet, true, inventory::closing::MarkAll::Invert,
                    "95001:0 95002:0 95003:1 95004:1 95005:0 95006:1 95007:1 95001:0 95002:0 95003:1 95004:1 95006:1 95007:1"}),
    [](const ::testing::TestParamInfo<MarkingCase> &info) { return std::string(info.param.name); });

// A mark the database refuses for a later line undoes the earlier lines' marks: marking all is all or nothing,
// however the statements were sent.
TEST_F(ClosingService, MarkingAllLinesIsAllOrNothing)
{
    start(Operation::Pallet);
    generate(1);
    closing_plant::recordCountTwo(*connection, inventory);
    generate(2);
    inventory::ProductClosingLines lines(*connection);
    lines.openInventory(double(inventory));
    lines.openLines(lines.situation(2, true), 0);
    const std::string before = marks();
    // The trigger refuses only the row of label 95006, on pallet 502. The lines of pallets 500 and
    // 501 come before it, so there are earlier marks to undo.
    testing_support::refuseWrites(*connection, QStringLiteral("refuse_mark"), QStringLiteral("UPDATE"),
                                  QStringLiteral("korva_pcp.temp_contagem_endereco_pallet"),
                                  QStringLiteral("ORA-20001: bloqueado"), QStringLiteral("NEW.ID_LOTE_ENTRADA = 95006"));
    try {
        service->markAll(lines, inventory::closing::MarkAll::Invert);
        // Reached only when no error was thrown. ADD_FAILURE records the failure without throwing,
        // so the handler below cannot swallow it.
        ADD_FAILURE() << "the refused mark was written";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("ORA-20001: bloqueado"))) << error.message().toStdString();
    }
    EXPECT_EQ(marks(), before);
    // The rollback must also end the transaction, or the next statement on this connection would
    // run inside the failed one.
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(ClosingService, ReleasingWithReaddressingMovesTheMarkedPalletsToWhereTheyWereCounted)
{
    start(Operation::Pallet);
    generate(1);
    markForReaddressing(95002);
    EXPECT_EQ(service->readdressMarks(double(inventory)), 1);
    // The number is the count just done, so 1 releases count 2. The last argument asks for the
    // marked labels to be moved.
    service->releaseNextCount(double(inventory), 1, true);
    EXPECT_EQ(releases(), QStringLiteral("1:KORVA:0 2:KORVA:1"));
    // Label 95002 was in stock at 9101 on pallet 500 and goes to where it was counted, 9102 on
    // pallet 600. Its neighbour 95001 on pallet 500 is not flagged and stays, so labels move one
    // by one.
    EXPECT_EQ(labelPlace(95002), QStringLiteral("9102/600"));
    EXPECT_EQ(labelPlace(95001), QStringLiteral("9101/500"));
    // The flags are used up by the release, so a later one cannot move the same labels again.
    EXPECT_EQ(readdressFlags(), 0);
}

TEST_F(ClosingService, ReleasingWithoutReaddressingLeavesTheLabelsWhereTheyAre)
{
    start(Operation::Pallet);
    generate(1);
    // The label is flagged on purpose: the argument of the release, not the flag, decides whether
    // anything moves.
    markForReaddressing(95002);
    service->releaseNextCount(double(inventory), 1, false);
    EXPECT_EQ(releases(), QStringLiteral("1:KORVA:0 2:KORVA:0"));
    EXPECT_EQ(labelPlace(95002), QStringLiteral("9101/500"));
}

TEST_F(ClosingService, ReleaseAndFinalizeRefusals)
{
    start(Operation::Address);
    generate(1);
    // An empty text means the action is allowed; otherwise the text is the message for the user.
    // Count 1 has records, count 2 has none yet.
    EXPECT_TRUE(service->releaseRefusal(double(inventory), 1).isEmpty());
    EXPECT_EQ(service->releaseRefusal(double(inventory), 2),
              QStringLiteral("Atenção! Não é possível Liberar Próxima Contagem para esse Inventário pois não foi "
                             "realizado nenhuma contagem ainda. Por favor verifique!"));
    const QString divergent = QStringLiteral("Atenção! Não é permitido finalizar o Inventário com Contagens Divergentes! "
                                             "Realize a liberação da Próxima Contagem!");
    // After the inventory come the count whose lines are checked, the planned counts and the count
    // reached. Count 1 diverges in all three calls, so the outcome depends on the last two numbers
    // alone.
    EXPECT_EQ(service->finalizeRefusal(double(inventory), 1, 2, 1), divergent);
    EXPECT_TRUE(service->finalizeRefusal(double(inventory), 1, 1, 1).isEmpty()) << "a single planned count";
    EXPECT_TRUE(service->finalizeRefusal(double(inventory), 1, 2, 2).isEmpty()) << "the last count was counted";
}

TEST_F(ClosingService, FinalizingARecountCorrectsTheMarkedLinesOfThatCountOnly)
{
    start(Operation::Address);
    generate(1);
    // Count 2 is released before it is recorded, in the order a real recount follows.
    service->releaseNextCount(double(inventory), 1, false);
    closing_plant::recordCountTwo(*connection, inventory);
    generate(2);
    // Stock reads "labels/kg". These starting values are asserted because the results below are
    // differences from them.
    ASSERT_EQ(stock(closing_plant::kProductA), QStringLiteral("2/22"));
    ASSERT_EQ(stock(closing_plant::kProductB), QStringLiteral("4/22"));
    // Both products are marked (in every count). Count 1 found 9001's surplus label, count 2 did not; both
    // counts miss 9002's label 95003: only count 2's differences may be posted.
    service->writeMark(inventory::ProductClosingService::productLineMark(double(inventory), closing_plant::kProductA, 1, false, QVariant(), QVariant()));
    service->writeMark(inventory::ProductClosingService::productLineMark(double(inventory), closing_plant::kProductB, 1, false, QVariant(), QVariant()));

    const Outcome outcome = finalize(2);
    ASSERT_TRUE(outcome.isDone()) << outcome.message().toStdString();
    // Posting count 1 as well would have added the surplus label of 8 kg and given 3/30. B loses
    // 95003 once, not once per count: 4 - 1 = 3 labels and 22 - 5 = 17 kg.
    EXPECT_EQ(stock(closing_plant::kProductA), QStringLiteral("2/22"));
    EXPECT_EQ(stock(closing_plant::kProductB), QStringLiteral("3/17"));
    EXPECT_EQ(stored(QStringLiteral("SELECT SITUACAO FROM \"korva_pcp.inventario\" WHERE ID_INVENTARIO = %1")).toInt(), 2);
    // An assertion rather than an expectation, because the next line reads element 0.
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_NE(server.received()[0].body.find("\"insert\""), std::string::npos);

    // The finalization changed the stored header, so the revert gets a freshly loaded one.
    inventory::StoredHeader header(*connection, double(inventory));
    ASSERT_TRUE(inventory::PostingService(*connection).revert(double(inventory), 2, header).isDone());
    // Reverting returns the 5 kg of label 95003, which shows that the posting can be undone in
    // full.
    EXPECT_EQ(stock(closing_plant::kProductB), QStringLiteral("4/22"));
}

TEST_F(ClosingService, AFailedFinalizationKeepsTheAddedProductsAndRollsBackTheRest)
{
    start(Operation::Address);
    // A product in stock at a counted address that the inventory does not list yet.
    connection->executeNative(QStringLiteral(
        "INSERT INTO \"korva_ven.produto\" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
        " APURACAO_QUANTIDADE_EXPEDIDA) VALUES (9003, 90003, 'FRALDINHA TESTE', 'KG', 0);"
        "INSERT INTO \"korva_pcp.lote_entrada\" (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO,"
        " ID_ENDERECO_ALMOXARIFADO, NUMERO_CAIXA, PESO, QUANTIDADE) VALUES (95008, 9003, 900, 9101, 8, 3, 1)"));
    generate(1);
    service->writeMark(inventory::ProductClosingService::productLineMark(double(inventory), closing_plant::kProductB, 1, false, QVariant(), QVariant()));
    // Set before finalizing, so the webhook call made during the posting is the one that fails.
    server.answer({webhook_tests::Answer{503, "Service Unavailable"}});

    const Outcome outcome = finalize(1);
    EXPECT_EQ(outcome.kind(), Outcome::Kind::Failed);
    EXPECT_TRUE(outcome.message().startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r")))
        << outcome.message().toStdString();
    // Stock, header state and postings are all back at their values from before the call, although
    // the failure came from outside the database.
    EXPECT_EQ(stock(closing_plant::kProductB), QStringLiteral("4/22"));
    EXPECT_EQ(stored(QStringLiteral("SELECT SITUACAO FROM \"korva_pcp.inventario\" WHERE ID_INVENTARIO = %1")).toInt(), 1);
    EXPECT_TRUE(posting_plant::postingKeys(*connection, inventory).isEmpty());
    // The row for product 9003 survives the rollback, so adding found products is committed apart
    // from the posting. A second attempt finds the product already listed.
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM \"korva_pcp.inventario_produto\" WHERE ID_INVENTARIO = %1"
                                    " AND SEQUENCIAL_PRODUTO = 9003"))
                  .toInt(),
              1);
    EXPECT_FALSE(connection->inTransaction());
}

} // namespace
