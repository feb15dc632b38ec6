// What finalizing an address or pallet count will post with the current marks, as the closing's summary
// reads it from the snapshot, beside the postings finalizing then writes; the split of each product's
// divergence into missing, misplaced and not-in-stock labels; and the window's summary strip following the
// marks.
#include "ClosingFixture.h"

#include "framework/forms/FigureStrip.h"
#include "framework/grids/DataGrid.h"
#include "inventory/core/SnapshotPostings.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/productclosing/DivergenceSplitWindow.h"
#include "inventory/productclosing/ProductClosingWindow.h"
#include "support/PostedCorrections.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QTreeView>

namespace {

using closing_plant::Operation;

QString amount(const inventory::StockFigures &figures)
{
    return QStringLiteral("%1/%2").arg(figures.units).arg(figures.kg);
}

class ClosingSummary : public ClosingFixture {
protected:
    void TearDown() override
    {
        window.reset();
        ClosingFixture::TearDown();
    }

    void markEveryLine(int count)
    {
        connection->execute(QStringLiteral("update korva_pcp.temp_contagem_endereco_pallet set atualizar_conforme_contagem = 1"
                                           " where id_inventario = :i and nvl(numero_contagem, 1) = :c"),
                            {{QStringLiteral("i"), inventory}, {QStringLiteral("c"), count}});
    }
    // Each marked product: its correction, then the missing, misplaced and not-in-stock labels, as units/kg.
    QStringList marked(int count)
    {
        QStringList texts;
        for (const inventory::MarkedProduct &product : inventory::snapshotPostings(*connection, double(inventory), count))
            texts << QStringLiteral("%1 %2 missing %3 misplaced %4 not in stock %5%6")
                         .arg(product.product)
                         .arg(amount(product.correction), amount(product.split.missing), amount(product.split.misplaced),
                              amount(product.split.notInStock),
                              product.withoutReads ? QStringLiteral(" without reads") : QString());
        return texts;
    }
    QStringList posted() { return testing_support::postedCorrections(*connection, inventory); }
    // The corrections the summary expects, in the postings' form: products whose correction is not zero.
    QStringList expectedPostings(int count)
    {
        QStringList texts;
        for (const inventory::MarkedProduct &product : inventory::snapshotPostings(*connection, double(inventory), count))
            if (!inventory::PostingSummary::isZero(product.correction))
                texts << QStringLiteral("%1 %2").arg(product.product).arg(amount(product.correction));
        return texts;
    }
    std::string strip()
    {
        QCoreApplication::processEvents();
        auto *summary = window->findChild<framework::FigureStrip *>(QStringLiteral("P_Resumo"));
        return (summary && summary->isVisible() ? summary->text() : QStringLiteral("(hidden)")).toStdString();
    }

    std::unique_ptr<inventory::TF_FechamentoInventarioProduto> window;
};

TEST_F(ClosingSummary, EachMarkedProductsDivergenceSplitsIntoItsLabelsAndFinalizingPostsItsCorrection)
{
    struct Case {
        Operation operation;
        QStringList marked;
    };
    const Case cases[] = {
        {Operation::Address,
         {"9001 2/17 missing 0/0 misplaced 1/9 not in stock 1/8", "9002 -1/-5 missing 1/5 misplaced 0/0 not in stock 0/0",
          "9003 -1/-6 missing 1/6 misplaced 0/0 not in stock 0/0 without reads"}},
        // Pallet 502 counted as a whole weighs 11 kg where its labels hold 10: a kilo no label explains.
        {Operation::Pallet,
         {"9001 2/17 missing 0/0 misplaced 1/9 not in stock 1/8", "9002 -1/-4 missing 1/5 misplaced 0/0 not in stock 0/0",
          "9003 -1/-6 missing 1/6 misplaced 0/0 not in stock 0/0 without reads"}},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(int(test.operation));
        start(test.operation);
        if (test.operation == Operation::Address)
            addLabelsOutsideTheTable({1});
        else
            connection->execute(QStringLiteral("insert into korva_pcp.inventario_contagem (id_inventario_contagem,"
                                               " id_inventario_produto, numero_contagem, id_lote_entrada,"
                                               " id_endereco_almoxarifado, data_leitura, usuario_leitura)"
                                               " select korva_pcp.sq_inventario_contagem.nextval, id_inventario_produto, 1,"
                                               " 95008, 9101, sysdate, 'COLETOR' from korva_pcp.inventario_produto"
                                               " where id_inventario = :i and sequencial_produto = 9001"),
                                {{QStringLiteral("i"), inventory}});
        generate(1);
        EXPECT_EQ(marked(1), QStringList()) << "nothing is marked yet";
        markEveryLine(1);
        EXPECT_EQ(marked(1), test.marked);

        const QStringList expected = expectedPostings(1);
        inventory::StoredHeader header(*connection, double(inventory));
        const inventory::Outcome outcome = service->finalize(double(inventory), 1, header);
        ASSERT_TRUE(outcome.isDone()) << outcome.message().toStdString();
        EXPECT_EQ(posted(), expected);
    }
}

TEST_F(ClosingSummary, TheSplitWindowListsEachChambersLabelsByKind)
{
    start(Operation::Address);
    addLabelsOutsideTheTable({1});
    generate(1);
    inventory::DivergenceSplitWindow window(*connection, double(inventory), 1);
    // Chamber, product, missing, misplaced with where booked and how many addresses, not in stock, kg explained.
    // A label read without a stock side takes the chamber it was counted in; 95004, in place, explains nothing.
    EXPECT_EQ(joined(window.lines(), {"DESCRICAO_CAMARA", "CODIGO_PRODUTO", "FALTA_VOLUME", "FALTA_PESO", "FORA_VOLUME",
                                      "FORA_PESO", "REGISTRADA_EM", "ENDERECOS", "SEM_ESTOQUE_VOLUME", "SEM_ESTOQUE_PESO",
                                      "PESO_EXPLICADO"}),
              "CÂMARA A 90001 0 0 1 9 D-01 1 0 0 9\n"
              "CÂMARA A 90003 1 6 0 0 - 0 0 0 -6\n"
              "CÂMARA B 90001 0 0 0 0 - 0 1 8 8\n"
              "CÂMARA B 90002 1 5 0 0 - 0 0 0 -5");
}

TEST_F(ClosingSummary, TheSummaryFigures)
{
    QList<inventory::MarkedProduct> products = {
        {1, {2, 17}, false, true, {{0, 0}, {1, 9}, {1, 8}}},
        {2, {-1, -4}, false, true, {{1, 5}, {0, 0}, {0, 0}}},
        {3, {-1, -6}, true, true, {{1, 6}, {0, 0}, {0, 0}}},
        // Marked and already as counted: it posts nothing.
        {4, {0, 0}, false, true, {}},
    };
    const inventory::PostingSummary summary = inventory::PostingSummary::of(products, true);
    EXPECT_EQ(summary.changedProducts, 3);
    EXPECT_EQ(amount(summary.up), "2/17");
    EXPECT_EQ(amount(summary.down), "2/10");
    EXPECT_EQ(summary.withoutReads, 1);
    EXPECT_DOUBLE_EQ(summary.explainedKg, 17 + 5 + 6);
    EXPECT_DOUBLE_EQ(summary.unexplainedKg, 1);
    EXPECT_EQ(inventory::PostingSummary::of({}, false).figures().size(), 4) << "no kilos to explain without labels";
}

TEST_F(ClosingSummary, TheWindowsStripFollowsTheMarksOverEveryChamber)
{
    start(Operation::Address);
    addLabelsOutsideTheTable({1, 2});
    closing_plant::recordCountTwo(*connection, inventory);
    window = std::make_unique<inventory::TF_FechamentoInventarioProduto>(*connection);
    window->AbreInventario(double(inventory));
    window->show();
    const std::string nothing = "Produtos alterados: 0 | Entrada: 0 un. / 0,00 kg | Saída: 0 un. / 0,00 kg"
                                " | Sem leitura (zerados): 0 | kg explicados: 0,00"
                                " | kg não explicados: 0,00";
    EXPECT_EQ(strip(), nothing);

    // Chamber A's divergent line: 9003, never read, goes to zero.
    window->MarcaTodos(inventory::closing::MarkAll::Select);
    EXPECT_EQ(strip(), "Produtos alterados: 1 | Entrada: 0 un. / 0,00 kg | Saída: 1 un. / 6,00 kg"
                       " | Sem leitura (zerados): 1 | kg explicados: 6,00 | kg não explicados: 0,00");
    // Chamber B's line, checked in the grid, adds 9002's missing label; the strip keeps what the other chamber
    // marked.
    window->TC_Camara()->setCurrentIndex(1);
    QAbstractItemModel *model = window->G_Contagem()->view()->model();
    ASSERT_TRUE(model->setData(model->index(0, window->G_Contagem()->columnOf(QStringLiteral("ATUALIZAR_CONFORME_CONTAGEM"))),
                               Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(strip(), "Produtos alterados: 2 | Entrada: 0 un. / 0,00 kg | Saída: 2 un. / 11,00 kg"
                       " | Sem leitura (zerados): 1 | kg explicados: 11,00 | kg não explicados: 0,00");
    // The label read at 9101 but booked outside the counted addresses has no stock chamber.
    window->TC_Camara()->setCurrentIndex(2);
    window->MarcaTodos(inventory::closing::MarkAll::Select);
    EXPECT_EQ(strip(), "Produtos alterados: 3 | Entrada: 1 un. / 9,00 kg | Saída: 2 un. / 11,00 kg"
                       " | Sem leitura (zerados): 1 | kg explicados: 20,00 | kg não explicados: 0,00");
    for (const int tab : {2, 1, 0}) {
        window->TC_Camara()->setCurrentIndex(tab);
        window->MarcaTodos(inventory::closing::MarkAll::Clear);
    }
    EXPECT_EQ(strip(), nothing);
}

TEST_F(ClosingSummary, AnInventoryCountedByProductShowsNoSnapshotSummary)
{
    start(Operation::Product);
    closing_plant::recordCountTwo(*connection, inventory);
    window = std::make_unique<inventory::TF_FechamentoInventarioProduto>(*connection);
    window->AbreInventario(double(inventory));
    window->show();
    EXPECT_EQ(strip(), "(hidden)");
}

} // namespace
