/*
 * Checks the procedures that release inventory counts and add products found while counting. A
 * test creates an inventory, fills the tables the procedures read, calls them through the main
 * connection and compares the resulting rows as joined text.
 */
#include "StandinFixture.h"

#include "db/DbError.h"

namespace standin_tests {
namespace {

class CountControlTest : public StandinFixture {
protected:
    // The user is an argument of the procedure and not taken from the connection, so one
    // connection can release for several users. A readdress of 1 also moves the labels marked for
    // it.
    void release(qint64 inventory, qint64 count, const QString &user, int readdress = 0)
    {
        db->callProcedure(QStringLiteral("korva_pcp.pkg_controle_cont_inventario.insere_controle_contagem"),
                          {double(inventory), double(count), QStringLiteral("2026-01-11 10:00:00"), user,
                           double(readdress)});
    }
    // Gives one id:count:user entry per release, such as 1:1:ANA. The sort is on that text, so an
    // id of 10 would come before 2.
    QString releases(qint64 inventory)
    {
        return joined(QStringLiteral("SELECT ID_CONTROLE_CONTAGEM_INVENTARI || ':' || NUMERO_CONTAGEM_LIBERADA || ':' ||"
                                     " USUARIO_LIBERACAO line FROM \"korva_pcp.controle_contagem_inventario\""
                                     " WHERE ID_INVENTARIO = %1 ORDER BY 1")
                          .arg(inventory),
                      QStringLiteral(";"));
    }
};

// Releasing count 2 again keeps row 2 and replaces its user, and "ana" is stored as ANA. Count 3
// exceeds the two planned by operation 1, so it fails and leaves the rows as they were.
TEST_F(CountControlTest, ReleasingACountAddsOrRefreshesItsRowWithinThePlannedCounts)
{
    createInventory(10, 1);
    release(10, 1, QStringLiteral("ana"));
    release(10, 2, QStringLiteral("ANA"));
    release(10, 2, QStringLiteral("BETO"));
    EXPECT_EQ(releases(10), QStringLiteral("1:1:ANA;2:2:BETO"));
    EXPECT_THROW(release(10, 3, QStringLiteral("ANA")), db::DbError) << "operation 1 plans two counts";
    EXPECT_EQ(releases(10), QStringLiteral("1:1:ANA;2:2:BETO"));
}

// Both labels start at address 101 on pallet 500 and were counted elsewhere, but only 1001 carries
// the mark. Releasing count 2 applies what was recorded in count 1: 1001 goes to 102/600 and 1002
// stays.
TEST_F(CountControlTest, ReleasingWithReaddressingMovesTheMarkedLabelsToWhereTheyWereCounted)
{
    createInventory(11, 3);
    db->executeNative(QStringLiteral(
        "INSERT INTO \"korva_pcp.temp_contagem_endereco_pallet\" (ID_INVENTARIO, ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO,"
        " NUMERO_CONTAGEM, ID_END_ALMOXARIFADO_CONTAGEM, ID_PALLET_CONTAGEM, REENDERECAR)"
        " VALUES (11, 1001, 1, 1, 102, 600, 1), (11, 1002, 1, 1, 103, 700, 0)"));
    release(11, 2, QStringLiteral("ANA"), 1);
    EXPECT_EQ(joined(QStringLiteral("SELECT ID_LOTE_ENTRADA || '@' || ID_ENDERECO_ALMOXARIFADO || '/' || ID_PALLET"
                                    " FROM \"korva_pcp.lote_entrada\" WHERE ID_LOTE_ENTRADA IN (1001, 1002) ORDER BY 1")),
              QStringLiteral("1001@102/600,1002@101/500"));
    // A maximum of 0 shows that the mark was cleared once the label had been moved.
    EXPECT_EQ(scalar(QStringLiteral("SELECT max(REENDERECAR) FROM \"korva_pcp.temp_contagem_endereco_pallet\"")).toInt(), 0);
}

// Product 1 is in the inventory from the start, product 2 comes from barcode A and product 3 from
// the temporary count row. The barcode without a product adds nothing, and barcode B must not add
// product 1 again.
TEST_F(CountControlTest, ProductsFoundWhileCountingJoinTheInventory)
{
    createInventory(12, 1);
    db->executeNative(QStringLiteral(
        "INSERT INTO \"korva_pcp.inventario_produto\" VALUES (120, 12, 1, 0);"
        "INSERT INTO \"korva_pcp.inventario_codbar\" (ID_INVENTARIO_CODBAR, ID_INVENTARIO, SEQUENCIAL_PRODUTO, CODBAR)"
        " VALUES (1, 12, 2, 'A'), (2, 12, NULL, 'UNKNOWN'), (3, 12, 1, 'B');"
        "INSERT INTO \"korva_pcp.temp_contagem_endereco_pallet\" (ID_INVENTARIO, ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO)"
        " VALUES (12, 1004, 3)"));
    countLabel(120, 1002);
    // The second call checks that repeating the procedure adds no duplicates.
    for (int call = 0; call < 2; ++call)
        db->callProcedure(QStringLiteral("korva_pcp.pkg_controle_cont_inventario.insere_inventario_produto"), {12.0});
    EXPECT_EQ(joined(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM \"korva_pcp.inventario_produto\""
                                    " WHERE ID_INVENTARIO = 12 ORDER BY 1")),
              QStringLiteral("1,2,3"));
    // The temporary row started without an inventory product, so a value here shows that the
    // procedure linked it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_INVENTARIO_PRODUTO IS NOT NULL FROM"
                                    " \"korva_pcp.temp_contagem_endereco_pallet\" WHERE ID_INVENTARIO = 12"))
                  .toInt(),
              1);
}

} // namespace
} // namespace standin_tests
