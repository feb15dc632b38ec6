#include "StandinFixture.h"
#include "support/Backend.h"

namespace standin_tests {
namespace {

class CountSnapshotTest : public StandinFixture {
protected:
    void SetUp() override
    {
        StandinFixture::SetUp();
        createInventory(9, 3);
        db->executeNative(QStringLiteral(
            "INSERT INTO \"korva_pcp.inventario_endereco\" (ID_INVENTARIO_ENDERECO, ID_INVENTARIO, CODIGO_ALMOXARIFADO,"
            " ID_ENDERECO_ALMOXARIFADO) VALUES (91, 9, 10, 101), (92, 9, 10, 102);"
            "INSERT INTO \"korva_pcp.inventario_produto\" VALUES (91, 9, 1, 0), (92, 9, 3, 0);"
            "INSERT INTO \"korva_pcp.inventario_contagem_pallet\" (ID_INVENTARIO_CONTAGEM_PALLET, NUMERO_CONTAGEM,"
            " ID_PALLET, ID_INVENTARIO_ENDERECO, SEQUENCIAL_PRODUTO, VOLUME, PESO, DATA_CRIACAO, USUARIO_CRIACAO)"
            " VALUES (700, 1, 500, 91, 1, 2, 22.5, '2026-01-10 09:00:00', 'OPERADOR')"));
        countLabel(91, 1001, 1, 101, 500);
        countLabel(91, 1002, 1, 102, 600); // found at another address and pallet
        countLabel(91, 1002, 1, 101, 500); // read again: the first reading counts
        countLabel(92, 1004, 1, 101);      // in stock outside the inventory's addresses
        db->executeNative(QStringLiteral("UPDATE \"korva_pcp.inventario_contagem\" SET ID_INVENTARIO_CONTAGEM_PALLET = 700"
                                         " WHERE ID_LOTE_ENTRADA = 1001"));
    }
    void generate(qint64 count)
    {
        db->callProcedure(QStringLiteral("korva_pcp.pkg_inventario.gera_temp_contagem_endereco"), {9.0, double(count)});
    }
    QStringList snapshot(qint64 count)
    {
        QStringList lines;
        // A column's text, or "-" for NULL.
        const auto text = [](const char *column) {
            return QStringLiteral("coalesce(CAST(%1 AS TEXT), '-')").arg(QLatin1String(column));
        };
        const QString line =
            QStringLiteral("ID_LOTE_ENTRADA || ' p' || SEQUENCIAL_PRODUTO || ' ip' || %1 || ' stock ' || %2 || '/' || %3"
                           " || '/' || %4 || ' ' || %5 || 'x' || %6 || ' count ' || %7 || '/' || %8 || '/' || %9")
                .arg(text("ID_INVENTARIO_PRODUTO"), text("ID_END_ALMOXARIFADO_ESTOQUE"), text("ID_CAMARA_ESTOQUE"),
                     text("ID_PALLET_ESTOQUE"), text("VOLUME_ESTOQUE"), text("PESO_ESTOQUE"),
                     text("ID_END_ALMOXARIFADO_CONTAGEM"), text("ID_CAMARA_CONTAGEM"), text("ID_PALLET_CONTAGEM"))
            + QStringLiteral(" || ' ' || %1 || 'x' || %2 || ' pallet ' || %3 || ' ' || %4 || 'x' || %5 || ' ' || %6")
                  .arg(text("VOLUME_CONTAGEM"), text("PESO_CONTAGEM"), text("ID_INVENTARIO_CONTAGEM_PALLET"),
                       text("VOLUME_CONTAGEM_PALLET"), text("PESO_CONTAGEM_PALLET"), text("USUARIO_CRIACAO"));
        const QString rest = QStringLiteral(" || ' flags ' || REALIZAR_CONTAGEM_PALLET || REALIZAR_CONTAGEM_ENDERECO"
                                            " || ' mark ' || ATUALIZAR_CONFORME_CONTAGEM || REENDERECAR"
                                            " FROM \"korva_pcp.temp_contagem_endereco_pallet\""
                                            " WHERE ID_INVENTARIO = 9 AND NUMERO_CONTAGEM = %1 ORDER BY ID_LOTE_ENTRADA")
                                 .arg(count);
        auto rows = db->prepareNative(QStringLiteral("SELECT ") + line + rest);
        while (rows->step())
            lines << rows->value(0).toString();
        return lines;
    }
};

TEST_F(CountSnapshotTest, OneLinePerLabelWithStockAndCountedSides)
{
    generate(1);
    // Product 2 counts the units its labels carry (label 1003 holds 4).
    EXPECT_EQ(snapshot(1).join(QLatin1Char('\n')).toStdString(),
              "1001 p1 ip91 stock 101/1/500 1x10 count 101/1/500 1x10 pallet 700 2x22.5 OPERADOR flags 11 mark 00\n"
              "1002 p1 ip91 stock 101/1/500 1x12 count 102/1/600 1x12 pallet - -x- - flags 11 mark 00\n"
              "1003 p2 ip- stock 102/1/- 4x5 count -/-/- -x- pallet - -x- - flags 11 mark 00\n"
              "1004 p3 ip92 stock -/-/- -x- count 101/1/- 1x20 pallet - -x- - flags 11 mark 00");
}

// Regenerating rewrites only what changed: a label keeps its row and the marks the user gave it, a label no
// longer in stock nor counted loses its row, and another count has rows of its own.
TEST_F(CountSnapshotTest, RegeneratingKeepsEachLabelsRowAndMarks)
{
    generate(1);
    const auto rowIds = [this] {
        return joined(QStringLiteral("SELECT ID_LOTE_ENTRADA || ':' || ID_TEMP_CONTAGEM_ENDERECO"
                                     " FROM \"korva_pcp.temp_contagem_endereco_pallet\" WHERE ID_INVENTARIO = 9"
                                     " AND NUMERO_CONTAGEM = 1 AND ID_LOTE_ENTRADA <> 1004 ORDER BY ID_LOTE_ENTRADA"));
    };
    const QString before = rowIds();
    db->executeNative(QStringLiteral(
        "UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" SET ATUALIZAR_CONFORME_CONTAGEM = 1, REENDERECAR = 1"
        " WHERE ID_LOTE_ENTRADA = 1002;"
        "UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" SET REENDERECAR = 2 WHERE ID_LOTE_ENTRADA = 1003;"
        // Label 1002's first reading is corrected to the address it stands at; label 1004's reading is dropped.
        "UPDATE \"korva_pcp.inventario_contagem\" SET ID_ENDERECO_ALMOXARIFADO = 101, ID_PALLET = 500"
        " WHERE ID_LOTE_ENTRADA = 1002;"
        "DELETE FROM \"korva_pcp.inventario_contagem\" WHERE ID_LOTE_ENTRADA = 1004"));
    generate(2);
    generate(1);
    EXPECT_EQ(snapshot(1).join(QLatin1Char('\n')).toStdString(),
              "1001 p1 ip91 stock 101/1/500 1x10 count 101/1/500 1x10 pallet 700 2x22.5 OPERADOR flags 11 mark 00\n"
              "1002 p1 ip91 stock 101/1/500 1x12 count 101/1/500 1x12 pallet - -x- - flags 11 mark 11\n"
              "1003 p2 ip- stock 102/1/- 4x5 count -/-/- -x- pallet - -x- - flags 11 mark 02");
    EXPECT_EQ(rowIds(), before);
    // Nothing was counted in count 2: only the stock side, and no pallet totals.
    const QStringList second = snapshot(2);
    ASSERT_EQ(second.size(), 3);
    EXPECT_TRUE(second.at(0).contains(QStringLiteral("count -/-/- -x- pallet - -x-")));
    EXPECT_TRUE(second.at(1).endsWith(QStringLiteral("mark 00")));
}

// A database made before the one-row-per-label rule, with the snapshot's earlier indexes, gets the current ones
// when it is opened, and the snapshot works on it.
TEST_F(CountSnapshotTest, AnEarlierDatabaseGetsTheCurrentSnapshotIndexesWhenOpened)
{
    const bool onServer = testing_support::onServer();
    const QString table = onServer ? QStringLiteral("korva_pcp.temp_contagem_endereco_pallet")
                                   : QStringLiteral("\"korva_pcp.temp_contagem_endereco_pallet\"");
    const auto index = [onServer](const char *suffix) {
        return onServer ? QStringLiteral("temp_contagem_endereco_pallet_%1").arg(QLatin1String(suffix))
                        : QStringLiteral("\"korva_pcp.temp_contagem_endereco_pallet_%1\"").arg(QLatin1String(suffix));
    };
    const QString schema = onServer ? QStringLiteral("korva_pcp.") : QString();
    db->executeNative(QStringLiteral("DROP INDEX %1%2; DROP INDEX %1%3;").arg(schema, index("etiqueta"), index("produto_contagem"))
                      + QStringLiteral("CREATE INDEX %1 ON %5 (ID_INVENTARIO, ID_LOTE_ENTRADA, NUMERO_CONTAGEM);"
                                       "CREATE INDEX %2 ON %5 (ID_INVENTARIO, ID_LOTE_ENTRADA) WHERE REENDERECAR <> 0;"
                                       "CREATE INDEX %3 ON %5 (ID_INVENTARIO, NUMERO_CONTAGEM, SEQUENCIAL_PRODUTO);"
                                       "CREATE INDEX %4 ON %5 (ID_INVENTARIO, SEQUENCIAL_PRODUTO)")
                            .arg(index("lote"), index("marca"), index("contagem"), index("produto"), table));
    // Such a database may hold a second row of a label; the first one's marks are the label's.
    db->executeNative(QStringLiteral("INSERT INTO %1 (ID_INVENTARIO, ID_LOTE_ENTRADA, NUMERO_CONTAGEM, REENDERECAR)"
                                     " VALUES (9, 1003, 1, 1), (9, 1003, 1, 0)")
                          .arg(table));
    db = connect();
    EXPECT_EQ(joined(onServer ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = 'korva_pcp'"
                                               " AND tablename = 'temp_contagem_endereco_pallet' AND indexname NOT LIKE '%pkey' ORDER BY 1")
                              : QStringLiteral("SELECT substr(name, 11) FROM sqlite_master WHERE type = 'index'"
                                               " AND tbl_name = 'korva_pcp.temp_contagem_endereco_pallet'"
                                               " AND name NOT LIKE 'sqlite%' ORDER BY 1"))
                  .toStdString(),
              "temp_contagem_endereco_pallet_etiqueta,temp_contagem_endereco_pallet_produto_contagem");
    generate(1);
    const QStringList lines = snapshot(1);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("1003 ")) && lines.at(2).endsWith(QStringLiteral("mark 01")))
        << lines.at(2).toStdString();
}

// What the snapshot of count 1 holds, against what filling it from nothing gives.
class SnapshotWatermarkTest : public CountSnapshotTest {
protected:
    // A value that filling the snapshot never writes, in the row of label 1003: it stays only while the
    // routine finds the snapshot current and leaves it as it is.
    void tamperWithLabel1003()
    {
        db->executeNative(QStringLiteral("UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" SET PESO_ESTOQUE = 999"
                                         " WHERE ID_INVENTARIO = 9 AND NUMERO_CONTAGEM = 1 AND ID_LOTE_ENTRADA = 1003"));
    }
    bool leftAsItWas()
    {
        return scalar(QStringLiteral("SELECT count(*) FROM \"korva_pcp.temp_contagem_endereco_pallet\" WHERE ID_INVENTARIO = 9"
                                     " AND NUMERO_CONTAGEM = 1 AND PESO_ESTOQUE = 999"))
                   .toInt()
               == 1;
    }
    // The snapshot of count 1 filled again from nothing (its rows deleted first).
    QStringList filledFromNothing()
    {
        db->executeNative(QStringLiteral("DELETE FROM \"korva_pcp.temp_contagem_endereco_pallet\" WHERE ID_INVENTARIO = 9"));
        generate(1);
        return snapshot(1);
    }
};

TEST_F(SnapshotWatermarkTest, AnOpeningWithNothingChangedKeepsTheSnapshotAndTheUsersMarks)
{
    generate(1);
    db->executeNative(QStringLiteral(
        "UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" SET ATUALIZAR_CONFORME_CONTAGEM = 1, REENDERECAR = 1"
        " WHERE ID_LOTE_ENTRADA = 1002"));
    tamperWithLabel1003();
    generate(1);
    EXPECT_TRUE(leftAsItWas());
    // A label of another warehouse that the inventory never read concerns none of its snapshots.
    db->executeNative(QStringLiteral("UPDATE \"korva_pcp.lote_entrada\" SET PESO = 31 WHERE ID_LOTE_ENTRADA = 1006"));
    generate(1);
    EXPECT_TRUE(leftAsItWas());
    // Blocking the labels and numbering their boxes changes nothing the snapshot holds.
    db->executeNative(QStringLiteral("UPDATE \"korva_pcp.lote_entrada\" SET BLOQUEADO = 1, NUMERO_CAIXA = 7"));
    generate(1);
    EXPECT_TRUE(leftAsItWas());
    EXPECT_TRUE(snapshot(1).at(1).endsWith(QStringLiteral("mark 11")));

    // Count 2 has a snapshot of its own; filling it leaves count 1's as current as it was.
    generate(2);
    generate(1);
    EXPECT_TRUE(leftAsItWas());
}

// Its warehouse's labels keep moving after an inventory is finalized, and its triggers stop following them.
TEST_F(SnapshotWatermarkTest, AFinalizedInventorysSnapshotIsFilledOnEveryOpening)
{
    db->executeNative(QStringLiteral("UPDATE \"korva_pcp.inventario\" SET SITUACAO = 2 WHERE ID_INVENTARIO = 9"));
    generate(1);
    tamperWithLabel1003();
    generate(1);
    EXPECT_FALSE(leftAsItWas());
}

// A change to something the snapshot is made of, as statements; `before` runs before the snapshot is first filled.
struct SnapshotChange {
    const char *name;
    const char *statements;
    const char *before = "";
};

const SnapshotChange kChanges[] = {
    {"ReadInserted", "INSERT INTO \"korva_pcp.inventario_contagem\" (ID_INVENTARIO_CONTAGEM, ID_INVENTARIO_PRODUTO,"
                     " NUMERO_CONTAGEM, ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO) VALUES (9001, 92, 1, 1003, 102)"},
    {"ReadDeleted", "DELETE FROM \"korva_pcp.inventario_contagem\" WHERE ID_LOTE_ENTRADA = 1004"},
    {"ReadMoved", "UPDATE \"korva_pcp.inventario_contagem\" SET ID_ENDERECO_ALMOXARIFADO = 102 WHERE ID_LOTE_ENTRADA = 1001"},
    {"ReadOfAnotherCount", "INSERT INTO \"korva_pcp.inventario_contagem\" (ID_INVENTARIO_CONTAGEM, ID_INVENTARIO_PRODUTO,"
                           " NUMERO_CONTAGEM, ID_LOTE_ENTRADA) VALUES (9001, 91, 2, 1003)"},
    {"PalletTotalsChanged", "UPDATE \"korva_pcp.inventario_contagem_pallet\" SET PESO = 30 WHERE ID_INVENTARIO_CONTAGEM_PALLET = 700"},
    {"LabelMoved", "UPDATE \"korva_pcp.lote_entrada\" SET ID_ENDERECO_ALMOXARIFADO = 101, ID_PALLET = 500"
                   " WHERE ID_LOTE_ENTRADA = 1003"},
    {"LabelShipped", "UPDATE \"korva_pcp.lote_entrada\" SET EXPEDIDO = 1 WHERE ID_LOTE_ENTRADA = 1003"},
    // One label moved by a statement that blocks every label of the warehouse.
    {"LabelMovedAmongBlockedOnes", "UPDATE \"korva_pcp.lote_entrada\" SET BLOQUEADO = 1, ID_ENDERECO_ALMOXARIFADO ="
                                   " CASE WHEN ID_LOTE_ENTRADA = 1003 THEN 101 ELSE ID_ENDERECO_ALMOXARIFADO END"
                                   " WHERE CODIGO_ALMOXARIFADO = 10"},
    {"LabelCancelled", "UPDATE \"korva_pcp.lote_entrada\" SET CANCELADO = 1 WHERE ID_LOTE_ENTRADA = 1001"},
    {"LabelCreated", "INSERT INTO \"korva_pcp.lote_entrada\" (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO,"
                     " ID_ENDERECO_ALMOXARIFADO, PESO, QUANTIDADE) VALUES (1007, 1, 10, 102, 9, 1)"},
    {"LabelOfAnotherWarehouseReadChanged", "UPDATE \"korva_pcp.lote_entrada\" SET PESO = 31 WHERE ID_LOTE_ENTRADA = 1006",
     "INSERT INTO \"korva_pcp.inventario_contagem\" (ID_INVENTARIO_CONTAGEM, ID_INVENTARIO_PRODUTO, NUMERO_CONTAGEM,"
     " ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO) VALUES (9002, 92, 1, 1006, 102)"},
    {"StockMovementPosted", "INSERT INTO \"korva_pcp.movimento_estoque\" (ID_MOVIMENTO_ESTOQUE, DATA_MOVIMENTO,"
                            " CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, ORIGEM)"
                            " VALUES (1, '2026-01-09 00:00:00', 10, 2, 1, 5, 'AJUSTE')"},
    {"InventoryProductAdded", "INSERT INTO \"korva_pcp.inventario_produto\" VALUES (93, 9, 2, 0)"},
    {"InventoryAddressRemoved", "DELETE FROM \"korva_pcp.inventario_endereco\" WHERE ID_INVENTARIO_ENDERECO = 92"},
    {"InventoryOperationChanged", "UPDATE \"korva_pcp.inventario\" SET CODIGO_OPERACAO = 2 WHERE ID_INVENTARIO = 9"},
    {"OperationFlagsChanged", "UPDATE \"korva_pcp.operacao_inventario\" SET REALIZAR_CONTAGEM_PALLET = 0 WHERE CODIGO_OPERACAO = 3"},
    {"CountReleased", "INSERT INTO \"korva_pcp.controle_contagem_inventario\" (ID_CONTROLE_CONTAGEM_INVENTARI, ID_INVENTARIO,"
                      " NUMERO_CONTAGEM_LIBERADA) VALUES (1, 9, 2)"},
    {"AddressMovedToAnotherChamber", "UPDATE \"korva_mat.endereco_almoxarifado\" SET ID_CAMARA = 2 WHERE ID_ENDERECO_ALMOXARIFADO = 102"},
    {"ProductUnitRuleChanged", "UPDATE \"korva_ven.produto\" SET APURACAO_QUANTIDADE_EXPEDIDA = 0 WHERE SEQUENCIAL_PRODUTO = 2"},
    {"SnapshotRowsDeleted", "DELETE FROM \"korva_pcp.temp_contagem_endereco_pallet\" WHERE ID_LOTE_ENTRADA = 1002"},
};

class SnapshotChangeTest : public SnapshotWatermarkTest, public ::testing::WithParamInterface<SnapshotChange> {};

// The next opening after the change fills the snapshot again: it is what filling it from nothing gives.
TEST_P(SnapshotChangeTest, MakesTheNextOpeningFillTheSnapshotAgain)
{
    db->executeNative(QString::fromUtf8(GetParam().before));
    generate(1);
    tamperWithLabel1003();
    db->executeNative(QString::fromUtf8(GetParam().statements));
    generate(1);
    const QStringList next = snapshot(1);
    EXPECT_EQ(next.join(QLatin1Char('\n')).toStdString(), filledFromNothing().join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Changes, SnapshotChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto &info) { return std::string(info.param.name); });

// A database made before the watermark, without its tables and triggers, gets them when it is opened, as often
// as it is opened.
TEST_F(SnapshotWatermarkTest, AnEarlierDatabaseGetsTheWatermarkWhenOpened)
{
    if (testing_support::onServer())
        db->executeNative(QStringLiteral(
            "DROP TABLE korva_pcp.temp_contagem_endereco_atual, korva_pcp.temp_contagem_endereco_alterada;"
            "DO $$ DECLARE f text; BEGIN FOR f IN SELECT p.oid::regprocedure::text FROM pg_proc p"
            " WHERE p.proname LIKE 'temp_contagem_endereco%' LOOP EXECUTE 'DROP FUNCTION ' || f || ' CASCADE'; END LOOP; END $$"));
    else
        for (const QString &object : joined(QStringLiteral("SELECT type || ' \"' || name || '\"' FROM sqlite_master"
                                                           " WHERE type = 'trigger' OR name LIKE 'korva_pcp.temp_contagem_endereco_a%'"
                                                           " AND type = 'table'"))
                                         .split(QLatin1Char(',')))
            db->executeNative(QStringLiteral("DROP ") + object);
    db = connect();
    db = connect();
    generate(1);
    tamperWithLabel1003();
    generate(1);
    EXPECT_TRUE(leftAsItWas());
    db->executeNative(QStringLiteral("UPDATE \"korva_pcp.lote_entrada\" SET PESO = 6 WHERE ID_LOTE_ENTRADA = 1003"));
    generate(1);
    EXPECT_EQ(snapshot(1).at(2).toStdString(), "1003 p2 ip- stock 102/1/- 4x6 count -/-/- -x- pallet - -x- - flags 11 mark 00");
}

// A server database whose triggers noted every update of a label, as an earlier watermark's did, gets today's
// when it is opened.
TEST_F(SnapshotWatermarkTest, AnEarlierServerWatermarkGetsTodaysTriggersWhenOpened)
{
    if (!testing_support::onServer())
        GTEST_SKIP() << "the embedded store's triggers name the columns they follow";
    db->executeNative(QStringLiteral(
        "COMMENT ON TABLE korva_pcp.temp_contagem_endereco_alterada IS NULL;"
        "CREATE OR REPLACE FUNCTION korva_pcp.temp_contagem_endereco_nota_lote_entrada() RETURNS trigger"
        " LANGUAGE plpgsql AS $$ BEGIN INSERT INTO korva_pcp.temp_contagem_endereco_alterada (ID_INVENTARIO)"
        " SELECT ID_INVENTARIO FROM korva_pcp.inventario; RETURN NULL; END $$"));
    db = connect();
    generate(1);
    tamperWithLabel1003();
    db->executeNative(QStringLiteral("UPDATE korva_pcp.lote_entrada SET BLOQUEADO = 1"));
    generate(1);
    EXPECT_TRUE(leftAsItWas());
}

// Server workstations change and fill at the same time; neither waits for the other, and the snapshot never
// takes a change it did not see for seen.
class ConcurrentSnapshotTest : public SnapshotWatermarkTest {
protected:
    void SetUp() override
    {
        if (!testing_support::onServer())
            GTEST_SKIP() << "the embedded store's writers take turns";
        SnapshotWatermarkTest::SetUp();
        collector = connect();
    }
    void readLabel1003()
    {
        collector->executeNative(QStringLiteral(
            "INSERT INTO \"korva_pcp.inventario_contagem\" (ID_INVENTARIO_CONTAGEM, ID_INVENTARIO_PRODUTO,"
            " NUMERO_CONTAGEM, ID_LOTE_ENTRADA, ID_ENDERECO_ALMOXARIFADO) VALUES (9001, 92, 1, 1003, 102)"));
    }
    bool showsTheRead() { return snapshot(1).at(2).contains(QStringLiteral("count 102/1/-")); }

    std::unique_ptr<db::Connection> collector;
};

TEST_F(ConcurrentSnapshotTest, AReadCommittedWhileTheSnapshotIsFilledIsInTheNextOne)
{
    db->startTransaction();
    generate(1);
    readLabel1003();
    db->commit();
    generate(1);
    EXPECT_TRUE(showsTheRead());
}

TEST_F(ConcurrentSnapshotTest, ASnapshotFilledWhileAReadIsUncommittedIsFilledAgainNextTime)
{
    collector->startTransaction();
    readLabel1003();
    generate(1);
    EXPECT_FALSE(showsTheRead());
    collector->commit();
    generate(1);
    EXPECT_TRUE(showsTheRead());
}

} // namespace
} // namespace standin_tests
