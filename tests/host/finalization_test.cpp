/*
 * Checks how finalizing an inventory moves stock balances, and how reverting it brings them back.
 * A test inserts an inventory with its products, adds label counts or barcode reads, notes the
 * balances, calls a routine of pkg_inventario and compares balances and postings with worked-out
 * values. Label counts go through finalizar_inventario and barcode reads through
 * finalizar_inventario_codbar; desfaz_finalizar_inventario undoes either. The last two tests cover
 * the caller's transaction and an unknown inventory.
 */
#include "StandinFixture.h"

#include "db/DbError.h"

namespace standin_tests {
namespace {

using Amount = std::pair<double, double>;

// An Amount holds the quantity first and the weight second, and two of them are compared exactly,
// without a tolerance.
class FinalizationTest : public StandinFixture {
protected:
    // The INSERT names no columns, so the four values must follow the table's column order. The id
    // is the key that countLabel() refers to later. The update mark matters to the barcode
    // routine, which leaves unmarked products alone; the label test corrects products that carry
    // 0.
    void addProduct(qint64 id, qint64 inventory, qint64 product, int update = 0)
    {
        db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_produto\" VALUES (%1, %2, %3, %4)")
                              .arg(id)
                              .arg(inventory)
                              .arg(product)
                              .arg(update));
    }
    // The inventory is fixed to 2 in the SQL, so tests that use this helper must create inventory
    // 2. The count is text placed without quotes, which lets a test pass NULL as well as a number.
    void read(qint64 product, const QString &code, const QString &count, double weight, double quantity = 1)
    {
        // Static, so keys go on rising across the tests of one process; they are unique, but no
        // test can count on a particular value.
        static int key = 0;
        db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_codbar\" (ID_INVENTARIO_CODBAR,"
                                         " ID_INVENTARIO, SEQUENCIAL_PRODUTO, CODBAR, NUMERO_CONTAGEM, PESO, QUANTIDADE)"
                                         " VALUES (%1, 2, %2, '%3', %4, %5, %6)")
                              .arg(++key)
                              .arg(product)
                              .arg(code, count)
                              .arg(weight)
                              .arg(quantity));
    }
    void call(const QString &routine, qint64 inventory, qint64 count = 1)
    {
        db->callProcedure(QStringLiteral("korva_pcp.pkg_inventario.") + routine, {double(inventory), double(count)});
    }
    qint64 postingsOf(qint64 inventory)
    {
        return scalar(QStringLiteral("SELECT count(*) FROM \"korva_pcp.movimento_estoque\" WHERE ID_INVENTARIO = %1")
                          .arg(inventory))
            .toLongLong();
    }
};

// Product 1 starts with 2 pieces and 22 kg, and count 1 finds only label 1001 with 10 kg, so its
// balance becomes (1, 10). Label 1003 matches the whole balance of product 2, which needs no
// posting. Product 3 is listed but not counted and drops to zero. That makes two postings, for
// products 1 and 3.
TEST_F(FinalizationTest, LabelCountSetsBalanceToCountedLabelsAndRevertRestoresIt)
{
    createInventory(1, 1);
    addProduct(11, 1, 1);
    addProduct(12, 1, 2);
    addProduct(13, 1, 3);
    countLabel(11, 1001);
    countLabel(11, 1001); // read twice, counted once
    countLabel(12, 1003);
    countLabel(11, 1002, 2); // belongs to the second count only
    const Amount picanha = balance(1), linguica = balance(2), costela = balance(3);
    EXPECT_EQ(picanha, Amount(2, 22));
    EXPECT_EQ(linguica, Amount(4, 5));

    call(QStringLiteral("finalizar_inventario"), 1);
    EXPECT_EQ(balance(1), Amount(1, 10));
    EXPECT_EQ(balance(2), linguica);
    EXPECT_EQ(balance(3), Amount(0, 0));
    EXPECT_EQ(postingsOf(1), 2) << "no posting for a product whose count equals its balance";

    // The first run corrected product 1 by -1 piece and -12 kg. Were the same correction added
    // once more, the balance would be 0 pieces and -2 kg.
    call(QStringLiteral("finalizar_inventario"), 1);
    EXPECT_EQ(balance(1), Amount(1, 10)) << "finalizing again replaces the earlier corrections";

    call(QStringLiteral("desfaz_finalizar_inventario"), 1);
    EXPECT_EQ(balance(1), picanha);
    EXPECT_EQ(balance(2), linguica);
    EXPECT_EQ(balance(3), costela);
    EXPECT_EQ(postingsOf(1), 0);
}

// Product 1 ends with ETQ1 and ETQ2: 2 pieces and 9.5 + 11 = 20.5 kg. Accepting the EAN read would
// give 70.5 kg, and accepting the read of count 2 would give 120.5 kg.
TEST_F(FinalizationTest, BarcodeCountAdjustsOnlyMarkedProductsToTheirValidReads)
{
    createInventory(2, 1);
    addProduct(21, 2, 1, 1);
    addProduct(22, 2, 3, 0);
    addProduct(23, 2, 2, 1);
    read(1, QStringLiteral("ETQ1"), QStringLiteral("NULL"), 9.5);
    read(1, QStringLiteral("ETQ2"), QStringLiteral("1"), 11);
    read(1, QStringLiteral("7890000000011"), QStringLiteral("1"), 50); // EAN of a weighed product: not valid
    read(1, QStringLiteral("ETQ3"), QStringLiteral("2"), 100);         // another count
    read(3, QStringLiteral("ETQ4"), QStringLiteral("1"), 1);           // product not marked
    const Amount picanha = balance(1), linguica = balance(2), costela = balance(3);

    call(QStringLiteral("finalizar_inventario_codbar"), 2);
    EXPECT_EQ(balance(1), Amount(2, 20.5));
    EXPECT_EQ(balance(2), Amount(0, 0)) << "a marked product without reads is adjusted to nothing";
    EXPECT_EQ(balance(3), costela);

    call(QStringLiteral("desfaz_finalizar_inventario"), 2);
    EXPECT_EQ(balance(1), picanha);
    EXPECT_EQ(balance(2), linguica);
}

// The weights are chosen so that binary floating point gets them wrong: 8.78 + 8.41 + 4.81 is 21.999999999999996
// and 1.1 + 2.2 + 1.281 - 5 is -0.4189999999999996. Oracle's NUMBER is decimal: the count equals the book, and
// the posting is stored as -0.419.
TEST_F(FinalizationTest, WeightsArePostedInDecimalAsOracleKeepsThem)
{
    createInventory(2, 1);
    addProduct(21, 2, 1, 1);
    addProduct(23, 2, 2, 1);
    // The quantities add up to the book as well, 1 + 1 + 0 = 2 and 1 + 1 + 2 = 4, so only the
    // weights can cause a posting.
    read(1, QStringLiteral("ETQ1"), QStringLiteral("1"), 8.78);
    read(1, QStringLiteral("ETQ2"), QStringLiteral("1"), 8.41);
    read(1, QStringLiteral("ETQ3"), QStringLiteral("1"), 4.81, 0);
    read(2, QStringLiteral("ETQ4"), QStringLiteral("1"), 1.1);
    read(2, QStringLiteral("ETQ5"), QStringLiteral("1"), 2.2);
    read(2, QStringLiteral("ETQ6"), QStringLiteral("1"), 1.281, 2);
    ASSERT_EQ(balance(1), Amount(2, 22));
    ASSERT_EQ(balance(2), Amount(4, 5));

    call(QStringLiteral("finalizar_inventario_codbar"), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM \"korva_pcp.movimento_estoque\" WHERE ID_INVENTARIO = 2"
                                    " AND SEQUENCIAL_PRODUTO = 1")).toInt(), 0)
        << "the reads weigh what the book holds";
    // The weight is compared for equality inside SQL, so a stored -0.4189999999999996 would not be
    // found.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM \"korva_pcp.movimento_estoque\" WHERE ID_INVENTARIO = 2"
                                    " AND SEQUENCIAL_PRODUTO = 2 AND PESO = -0.419 AND QUANTIDADE = 0")).toInt(), 1)
        << "the posting is stored without binary noise";
    EXPECT_EQ(balance(2), Amount(4, 4.581));
}

TEST_F(FinalizationTest, AddressInventoryCorrectsOnlyTheMarkedSnapshotLines)
{
    createInventory(3, 2);
    db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_endereco\" (ID_INVENTARIO_ENDERECO,"
                                     " ID_INVENTARIO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO)"
                                     " VALUES (31, 3, 10, 101), (32, 3, 10, 102)"));
    addProduct(31, 3, 1);
    countLabel(31, 1001, 1, 101);
    // The snapshot has to exist before the UPDATE below, which marks lines in it; run the other
    // way round, the UPDATE would have no lines of this inventory to mark.
    call(QStringLiteral("gera_temp_contagem_endereco"), 3);
    // Label 1002 (12 kg of product 1) was not found; label 1003 (product 2) neither, but stays unmarked.
    db->executeNative(QStringLiteral("UPDATE \"korva_pcp.temp_contagem_endereco_pallet\""
                                     " SET ATUALIZAR_CONFORME_CONTAGEM = 1 WHERE ID_LOTE_ENTRADA IN (1001, 1002)"));
    const Amount picanha = balance(1), linguica = balance(2);

    // Of the marked labels, 1001 was found and 1002 was not, which takes 12 kg off the 22 kg of
    // product 1.
    call(QStringLiteral("finalizar_inventario"), 3);
    EXPECT_EQ(balance(1), Amount(1, 10));
    EXPECT_EQ(balance(2), linguica);
    const qint64 postings = postingsOf(3);
    call(QStringLiteral("finalizar_inventario"), 3);
    EXPECT_EQ(balance(1), Amount(1, 10)) << "finalizing again replaces the marked lines' corrections";
    EXPECT_EQ(postingsOf(3), postings);

    call(QStringLiteral("desfaz_finalizar_inventario"), 3);
    EXPECT_EQ(balance(1), picanha);
}

// A barcode read without its count number belongs to count 1: a marked product read only so is corrected to
// those reads, not taken for a product without reads.
TEST_F(FinalizationTest, AReadWithoutACountNumberBelongsToCountOne)
{
    createInventory(2, 1);
    addProduct(22, 2, 3, 1);
    read(3, QStringLiteral("ETQ5"), QStringLiteral("NULL"), 8);
    read(3, QStringLiteral("ETQ6"), QStringLiteral("NULL"), 4);
    call(QStringLiteral("finalizar_inventario_codbar"), 2);
    EXPECT_EQ(balance(3), Amount(2, 12));
}

// The EAN read of a product sold by volume (LT) is no valid read, as one of a product sold by weight (KG).
TEST_F(FinalizationTest, AnEanReadOfAProductSoldByVolumeIsNoValidRead)
{
    db->executeNative(QStringLiteral("INSERT INTO \"korva_ven.produto\" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO,"
                                     " CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL) VALUES (4, 1004, 'Leite', 'LT', 1)"));
    db->executeNative(QStringLiteral("INSERT INTO \"korva_ven.produto_ean\" VALUES (1, 4, '7890000000042')"));
    createInventory(2, 1);
    addProduct(24, 2, 4, 1);
    read(4, QStringLiteral("7890000000042"), QStringLiteral("1"), 7);
    read(4, QStringLiteral("ETQ9"), QStringLiteral("1"), 3);
    call(QStringLiteral("finalizar_inventario_codbar"), 2);
    // Only ETQ9 counts, with 1 piece and 3; with the EAN read the balance would be 2 and 10.
    EXPECT_EQ(balance(4), Amount(1, 3));
}

TEST_F(FinalizationTest, PluginBlockPostsInsideTheCallersTransaction)
{
    createInventory(4, 1);
    addProduct(41, 4, 1);
    const Amount picanha = balance(1);
    db->startTransaction();
    // Product 1 has no counts, so the block takes its balance to zero. The rollback must undo
    // that, which works only if the routine does not commit by itself.
    db->execute(QStringLiteral("BEGIN korva_pcp.pkg_inventario.finalizar_inventario(:id_inventario,:numero_contagem); END;"),
                {{QStringLiteral("id_inventario"), 4.0}, {QStringLiteral("numero_contagem"), 1.0}});
    EXPECT_EQ(balance(1), Amount(0, 0));
    db->rollback();
    EXPECT_EQ(balance(1), picanha);
    EXPECT_EQ(postingsOf(4), 0);
}

TEST_F(FinalizationTest, UnknownInventoryIsAnOracleLikeError)
{
    // ADD_FAILURE does not stop the test, so all three routines are tried even when one accepts
    // the number 999, which no inventory here has.
    for (const QString routine : {QStringLiteral("finalizar_inventario"), QStringLiteral("finalizar_inventario_codbar"),
                                  QStringLiteral("desfaz_finalizar_inventario")}) {
        try {
            call(routine, 999);
            ADD_FAILURE() << routine.toStdString() << " accepted an unknown inventory";
        } catch (const db::DbError &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("ORA-20001:"))) << error.message().toStdString();
        }
    }
}

} // namespace
} // namespace standin_tests
