/*
 * Runs the stored procedures that fill an inventory with products and warehouse addresses, then
 * reads the item tables back with native SQL. Each test works on inventories of its own, whose ids
 * tie together the rows it inserts and checks. In the address tests includeAddresses makes the
 * call and addressesOf shows what it stored. The last two tests delete through a second connection
 * and check through db what became of the dependent rows.
 */
#include "StandinFixture.h"

#include "db/DbError.h"

namespace standin_tests {
namespace {

class InventoryItemsTest : public StandinFixture {
protected:
    // Sorted by address and without DISTINCT, so a test can compare with a literal list whatever
    // the insertion order, and an address included twice would appear twice.
    QList<qint64> addressesOf(qint64 inventory)
    {
        QList<qint64> addresses;
        auto rows = db->prepareNative(QStringLiteral("SELECT ID_ENDERECO_ALMOXARIFADO FROM \"korva_pcp.inventario_endereco\""
                                                     " WHERE ID_INVENTARIO = %1 ORDER BY 1")
                                          .arg(inventory));
        while (rows->step())
            addresses << rows->value(0).toLongLong();
        return addresses;
    }
    // The components follow the three fixed arguments in the order rua, coluna, nivel, apto; an
    // empty one must still be passed to keep the later ones in position.
    void includeAddresses(qint64 inventory, qint64 chamber, const QStringList &components)
    {
        QVariantList arguments{double(inventory), 10.0, double(chamber)};
        for (const QString &component : components)
            arguments << component;
        db->callProcedure(QStringLiteral("korva_pcp.pkg_inventario.incluir_endereco_almoxarifado"), arguments);
    }
};

TEST_F(InventoryItemsTest, WarehouseProductsInStockAreAddedOnceWithSequenceKeys)
{
    createInventory(5, 1, 0);
    // Key 500 lies far from the sequence's first values, so the result tells this row from those
    // the procedure creates.
    db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_produto\" VALUES (500, 5, 3, 0)"));
    // The second call has nothing left to add and must still return without an error, unlike the
    // address procedure, which raises one in that case.
    for (int call = 0; call < 2; ++call)
        db->callProcedure(QStringLiteral("korva_pcp.pkg_inventario.incluir_produtos_almoxarifado"), {5.0});
    auto rows = db->prepareNative(QStringLiteral("SELECT ID_INVENTARIO_PRODUTO, SEQUENCIAL_PRODUTO FROM"
                                                 " \"korva_pcp.inventario_produto\" WHERE ID_INVENTARIO = 5 ORDER BY 2"));
    QList<std::pair<qint64, qint64>> found;
    while (rows->step())
        found.append({rows->value(0).toLongLong(), rows->value(1).toLongLong()});
    // Product 1 (labels 1001, 1002) and 2 (label 1003) are new; product 3 was already there.
    EXPECT_EQ(found, (QList<std::pair<qint64, qint64>>{{1, 1}, {2, 2}, {500, 3}}));
}

TEST_F(InventoryItemsTest, ChamberComponentsSelectTheAddresses)
{
    // An empty component leaves its level open: rua 01 alone gives 101 and 102, and adding coluna
    // 02 narrows that to 102.
    struct Case {
        qint64 chamber;
        QStringList components; // rua, coluna, nivel, apto
        QList<qint64> expected;
    };
    // Writing rua as " 1 " must select the same addresses as "01", so blanks and the missing
    // leading zero do not matter. In chamber 2 the given nivel is ignored instead of matching
    // nothing.
    const QList<Case> cases = {
        {1, {{}, {}, {}, {}}, {101, 102, 103}}, // 104 inactive, 105 the operation's own address
        {1, {QStringLiteral("01"), {}, {}, {}}, {101, 102}},
        {1, {QStringLiteral(" 1 "), {}, {}, {}}, {101, 102}},
        {1, {QStringLiteral("01"), QStringLiteral("02"), {}, {}}, {102}},
        {1, {{}, {}, QStringLiteral("01"), QStringLiteral("01")}, {101, 102, 103}},
        {2, {{}, {}, QStringLiteral("05"), {}}, {201, 202}}, // chamber 2 has no level component
        {2, {QStringLiteral("02"), QStringLiteral("01"), {}, {}}, {202}},
    };
    // Incremented before use, so the seven cases get inventories 101 to 107. A shared inventory
    // would fail, because addresses already included are skipped.
    qint64 inventory = 100;
    for (const Case &test : cases) {
        createInventory(++inventory, 2, 0);
        includeAddresses(inventory, test.chamber, test.components);
        EXPECT_EQ(addressesOf(inventory), test.expected)
            << "chamber " << test.chamber << " components " << test.components.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(InventoryItemsTest, AddressesAlreadyIncludedAreSkippedAndNothingToIncludeIsAnError)
{
    createInventory(6, 2, 0);
    // Rua 01 selects 101 and 102; with 101 already stored under key 900, the call has one address
    // to skip and one to add.
    db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_endereco\" (ID_INVENTARIO_ENDERECO,"
                                     " ID_INVENTARIO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO) VALUES (900, 6, 10, 101)"));
    includeAddresses(6, 1, {QStringLiteral("01"), {}, {}, {}});
    EXPECT_EQ(addressesOf(6), (QList<qint64>{101, 102}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PRIVADO FROM \"korva_pcp.inventario_endereco\" WHERE ID_INVENTARIO_ENDERECO"
                                    " <> 900")).toInt(), 0);

    // Both addresses are present now, so the same call finds nothing to include. ADD_FAILURE does
    // not leave the test, so the final check that two rows remain runs either way.
    try {
        includeAddresses(6, 1, {QStringLiteral("01"), {}, {}, {}});
        ADD_FAILURE() << "including nothing was accepted";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("ORA-20002:"))) << error.message().toStdString();
    }
    EXPECT_EQ(addressesOf(6).size(), 2);
}

// The stand-in keeps the host database's keys, on every connection it opens.
TEST_F(InventoryItemsTest, ADeletedInventoryTakesItsItemsAndReleasesAlong)
{
    createInventory(7, 2, 0);
    db->executeNative(QStringLiteral(
        "INSERT INTO \"korva_pcp.inventario_produto\" VALUES (700, 7, 1, 0);"
        "INSERT INTO \"korva_pcp.inventario_endereco\" (ID_INVENTARIO_ENDERECO, ID_INVENTARIO, CODIGO_ALMOXARIFADO,"
        " ID_ENDERECO_ALMOXARIFADO) VALUES (701, 7, 10, 101);"
        "INSERT INTO \"korva_pcp.controle_contagem_inventario\" (ID_CONTROLE_CONTAGEM_INVENTARI, ID_INVENTARIO,"
        " NUMERO_CONTAGEM_LIBERADA) VALUES (702, 7, 1)"));
    // Deletes through a newly opened connection, because db alone would not show that the keys
    // hold on others too. The counts below are read through db, which must already see the
    // deletion.
    connect()->execute(QStringLiteral("DELETE FROM korva_pcp.inventario WHERE id_inventario = 7"));
    for (const char *table : {"inventario_produto", "inventario_endereco", "controle_contagem_inventario"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"korva_pcp.%1\" WHERE ID_INVENTARIO = 7").arg(QLatin1String(table)))
                      .toInt(),
                  0)
            << table;
}

TEST_F(InventoryItemsTest, ACountedProductCannotBeDeletedNorItsInventory)
{
    createInventory(8, 1, 1);
    db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.inventario_produto\" VALUES (800, 8, 1, 0)"));
    // The count hangs on item 800. It blocks deleting that row directly, and also deleting
    // inventory 8, whose cascade would have to remove the same row.
    countLabel(800, 1001);
    auto other = connect();
    for (const char *statement : {"DELETE FROM korva_pcp.inventario_produto WHERE id_inventario_produto = 800",
                                  "DELETE FROM korva_pcp.inventario WHERE id_inventario = 8"}) {
        try {
            other->execute(QLatin1String(statement));
            ADD_FAILURE() << "deleted: " << statement;
        } catch (const db::DbError &error) {
            // The embedded store's wording, or the Oracle code the server's refusal is given.
            EXPECT_TRUE(error.message().contains(QStringLiteral("FOREIGN KEY"))
                        || error.message().startsWith(QStringLiteral("ORA-02292")))
                << error.message().toStdString();
        }
    }
    // A refused deletion must leave nothing half done: the item and its inventory are both still
    // stored.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"korva_pcp.inventario_produto\" WHERE ID_INVENTARIO = 8")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM \"korva_pcp.inventario\" WHERE ID_INVENTARIO = 8")).toInt(), 1);
}

} // namespace
} // namespace standin_tests
