/*
 * Loads the stock balance under different filters and compares the resulting rows as one text. All
 * cases run on the same connection, so each load must replace the rows of the one before.
 */
#include "StandinFixture.h"

namespace standin_tests {
namespace {

class StockBalanceTest : public StandinFixture {
protected:
    QString balanceRows()
    {
        // "1@10=2x22" reads as product 1 in warehouse 10 with quantity 2 and weight 22.
        return joined(QStringLiteral("SELECT SEQUENCIAL_PRODUTO || '@' || CODIGO_ALMOXARIFADO || '=' ||"
                                     " QUANTIDADE_SALDO_ESTOQUE || 'x' || PESO_SALDO_ESTOQUE line FROM"
                                     " \"korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque\" ORDER BY 1"),
                      QStringLiteral(";"));
    }
};

TEST_F(StockBalanceTest, LoaderFiltersByDateWarehouseCompanyAndProduct)
{
    // Takes product 3 in warehouse 10 from 1x20 to 0x17.5; a row with quantity zero is still
    // listed.
    db->executeNative(QStringLiteral("INSERT INTO \"korva_pcp.movimento_estoque\" (ID_MOVIMENTO_ESTOQUE, DATA_MOVIMENTO,"
                                     " CODIGO_ALMOXARIFADO, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, ORIGEM)"
                                     " VALUES (1, '2026-01-05 15:00:00', 10, 3, -1, -2.5, 'AJUSTE')"));
    struct Case {
        QString date;
        int warehouse, company, product;
        QString expected;
    };
    // Zero means no filter. The third case is dated midnight yet includes the posting of 15:00, so
    // the whole day counts.
    const QList<Case> cases = {
        {QStringLiteral("2026-01-10 00:00:00"), 10, 1, 0, QStringLiteral("1@10=2x22;2@10=4x5;3@10=0x17.5")},
        {QStringLiteral("2026-01-01 23:00:00"), 10, 1, 0, QStringLiteral("1@10=2x22")}, // later labels and postings
        {QStringLiteral("2026-01-05 00:00:00"), 0, 0, 3, QStringLiteral("3@10=0x17.5;3@20=1x30")},
        {QStringLiteral("2026-01-10 00:00:00"), 0, 2, 0, QStringLiteral("3@20=1x30")},
    };
    for (const Case &test : cases) {
        db->callProcedure(QStringLiteral("korva_pcp.pkg_consulta_estoque.carrega_registros_est06"),
                          {0, test.date, 0, test.warehouse, test.company, 0, 0, test.product});
        EXPECT_EQ(balanceRows(), test.expected) << test.date.toStdString() << " " << test.warehouse << " "
                                                << test.company << " " << test.product;
    }
}

} // namespace
} // namespace standin_tests
