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

} // namespace
} // namespace standin_tests
