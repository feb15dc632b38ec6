// The closing window's queries on the snapshot of each mode: the lines and their divergence, the chamber
// filter and list, the labels beneath the pallet lines and the divergence check of finalizing.
#include "ClosingFixture.h"
#include "support/Backend.h"

namespace {

using closing_plant::Operation;

// Product code, stock chamber code, address code and pallet, counted address code, stock and counted
// volume and weight, divergence.
const QStringList kLine = {"CODIGO_PRODUTO", "CODIGO_CAMARA_ESTOQUE", "CODIGO_ENDERECO_ESTOQUE", "ID_PALLET_ESTOQUE",
                           "CODIGO_ENDERECO_CONTAGEM", "VOLUME_ESTOQUE", "PESO_ESTOQUE", "VOLUME_CONTAGEM",
                           "PESO_CONTAGEM", "DIFERENCA"};

class ClosingLines : public ClosingFixture {
protected:
    std::string productLines(int count, double chamber = 0, int divergence = 2)
    {
        lines().openProductLines(double(inventory), count, chamber, divergence);
        return joined(lines().Q_Contagem, kLine);
    }
    inventory::ProductClosingLines &lines()
    {
        if (!lines_)
            lines_ = std::make_unique<inventory::ProductClosingLines>(*connection);
        return *lines_;
    }

    std::unique_ptr<inventory::ProductClosingLines> lines_;
};

TEST_F(ClosingLines, AddressModeComparesEachProductPerStockChamber)
{
    if (testing_support::onServer())
        GTEST_SKIP() << "lines without a chamber sort last on the server, as on Oracle, and first on the embedded store";
    start(Operation::Address);
    generate(1);
    // Addresses and pallets are not compared; the surplus label has no stock chamber, and the labels of the
    // pallet counted as a whole count one by one, so only the missing label makes chamber B's line divergent.
    EXPECT_EQ(productLines(1), std::string("90001 - - - - 0 0 1 8 S\n"
                                              "90002 - - - - 1 7 1 7 N\n"
                                              "90001 1 - - - 2 22 2 22 N\n"
                                              "90002 2 - - - 3 15 2 10 S"));
    EXPECT_EQ(productLines(1, 0, 0), std::string("90001 - - - - 0 0 1 8 S\n90002 2 - - - 3 15 2 10 S"));
    EXPECT_EQ(productLines(1, 0, 1), std::string("90002 - - - - 1 7 1 7 N\n90001 1 - - - 2 22 2 22 N"));
    EXPECT_EQ(productLines(1, closing_plant::kChamberB), std::string("90002 2 - - - 3 15 2 10 S"));
    EXPECT_EQ(productLines(1, -1), std::string("90001 - - - - 0 0 1 8 S\n90002 - - - - 1 7 1 7 N"));
}

TEST_F(ClosingLines, PalletModeComparesEachPalletWhereItWasCountedOnCountOne)
{
    start(Operation::Pallet);
    generate(1);
    // The misplaced label diverges by its address, the surplus and the missing ones by weight, and the pallet
    // counted as a whole by its total (11 kg against 10 kg of labels).
    EXPECT_EQ(productLines(1), std::string("90001 1 91 500 91 1 10 1 10 N\n"
                                           "90001 1 91 500 92 1 12 1 12 S\n"
                                           "90002 2 92 501 - 1 5 0 0 S\n"
                                           "90002 2 92 502 92 2 10 2 11 S\n"
                                           "90002 - 93 - 93 1 7 1 7 N\n"
                                           "90001 - - - 92 0 0 1 8 S"));
    EXPECT_EQ(productLines(1, closing_plant::kChamberA),
              std::string("90001 1 91 500 91 1 10 1 10 N\n90001 1 91 500 92 1 12 1 12 S"));
}

TEST_F(ClosingLines, PalletLinesOfARecountCarryTheirLabelsAndNeverShowWeightlessLines)
{
    start(Operation::Pallet);
    closing_plant::recordCountTwo(*connection, inventory);
    generate(2);
    // A label weighing nothing in stock and in the count is no line of its own.
    connection->executeNative(QStringLiteral("UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" SET PESO_ESTOQUE = 0, PESO_CONTAGEM = 0"
                                             " WHERE ID_LOTE_ENTRADA = 95004"));
    lines().openPalletLines(double(inventory), 2, 0);
    EXPECT_EQ(joined(lines().Q_ProdutoPallet, {"CODIGO_PRODUTO", "ID_END_ALMOXARIFADO_ESTOQUE", "ID_PALLET_ESTOQUE",
                                               "ID_CAMARA_ESTOQUE", "PESO_ESTOQUE", "PESO_CONTAGEM", "DIFERENCA"}),
              std::string("90001 9101 500 901 22 22 Não\n"
                             "90002 9102 501 902 5 0 Sim\n"
                             "90002 9102 502 902 10 10 Não"));
    EXPECT_EQ(joined(lines().Q_ProdutoEtiqueta, {"ID_PALLET_ESTOQUE", "NUMERO_CAIXA_ESTOQUE", "NUMERO_CAIXA_CONTAGEM"}, ' '),
              std::string("500 1 1 500 2 2 501 3 - 502 6 6 502 7 7"));
}

TEST_F(ClosingLines, ChambersGiveOneTabEachWithTheRowsWithoutChamberLast)
{
    start(Operation::Address);
    generate(1);
    lines().openChambers(double(inventory), 1);
    EXPECT_EQ(joined(lines().Q_Camaras, {"TABINDEX", "CODIGO_CAMARA", "DESCRICAO_CAMARA", "ID_CAMARA"}),
              std::string("0 1 CÂMARA A 901\n1 2 CÂMARA B 902\n2 -1 SEM CÂMARA -"));
}

TEST_F(ClosingLines, ProductModeHasNoChambersAndComparesEachProduct)
{
    start(Operation::Product);
    generate(1);
    lines().openChambers(double(inventory), 1);
    EXPECT_TRUE(lines().Q_Camaras.isEmpty());
    // The shipped label is no stock of the product; the pallet counted as a whole counts its labels.
    EXPECT_EQ(productLines(1), std::string("90001 - - - - 2 22 3 30 S\n90002 - - - - 4 22 3 17 S"));
}

TEST_F(ClosingLines, TheDivergenceCheckComparesAddressesOnlyOnCountOne)
{
    start(Operation::Pallet);
    generate(1);
    closing_plant::recordCountTwo(*connection, inventory);
    generate(2);
    EXPECT_EQ(service->divergentLines(double(inventory), 1), 4);
    // Count 2 diverges only by the missing label's weight.
    EXPECT_EQ(service->divergentLines(double(inventory), 2), 1);
}

} // namespace
