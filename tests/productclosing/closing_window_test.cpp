// The product-closing window under the offscreen platform: what it shows per mode and count, its chamber
// tabs and views, the marks written from its grids, and releasing and finalizing from its toolbar.
#include "ClosingFixture.h"

#include "framework/DataGridWidget.h"
#include "inventory/Captions.h"
#include "inventory/ProductClosingWindow.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QTest>
#include <QTreeView>

namespace {

using closing_plant::Operation;

const QString kProductLines = QStringLiteral("CODIGO_PRODUTO");

class ClosingWindow : public ClosingFixture {
protected:
    void TearDown() override
    {
        window.reset();
        ClosingFixture::TearDown();
    }
    inventory::TF_FechamentoInventarioProduto &open(qint64 id)
    {
        window = std::make_unique<inventory::TF_FechamentoInventarioProduto>(*connection);
        window->AbreInventario(double(id));
        window->show();
        return *window;
    }
    // The lines shown in the product view: product code, stock chamber code, divergence.
    std::string productLines()
    {
        return joined(window->lines().Q_Contagem, {"CODIGO_PRODUTO", "CODIGO_CAMARA_ESTOQUE", "DIFERENCA"}, ' ');
    }
    QStringList tabs()
    {
        QStringList captions;
        for (int index = 0; index < window->TC_Camara()->count(); ++index)
            captions << window->TC_Camara()->tabText(index);
        return captions;
    }
    bool markShown(framework::DataGrid *grid)
    {
        return grid->isVisible() && grid->isColumnVisible(QStringLiteral("ATUALIZAR_CONFORME_CONTAGEM"));
    }
    void check(framework::DataGrid *grid, int row)
    {
        QAbstractItemModel *model = grid->view()->model();
        model->setData(model->index(row, grid->columnOf(QStringLiteral("ATUALIZAR_CONFORME_CONTAGEM"))), Qt::Checked,
                       Qt::CheckStateRole);
    }
    std::string marks() { return closing_plant::marks(*connection, inventory).toStdString(); }
    QString releases()
    {
        return connection
            ->scalarNative(QStringLiteral("SELECT group_concat(NUMERO_CONTAGEM_LIBERADA || ':' || coalesce(REENDERECAR, 0), ' ')"
                                          " FROM \"korva_pcp.controle_contagem_inventario\" WHERE ID_INVENTARIO = %1")
                               .arg(inventory))
            .toString();
    }
    // Count 2 released and recorded: the last planned count of the two-count operations.
    void recountToTheLast() { closing_plant::recordCountTwo(*connection, inventory); }

    std::unique_ptr<inventory::TF_FechamentoInventarioProduto> window;
};

TEST_F(ClosingWindow, AddressModeOpensOnTheFirstChambersDivergentLines)
{
    open(start(Operation::Address));
    EXPECT_EQ(tabs(), QStringList({"CÂMARA A", "CÂMARA B", "SEM CÂMARA"}));
    EXPECT_EQ(window->V_IdCamara, double(closing_plant::kChamberA));
    EXPECT_TRUE(window->RB_Divergente()->isChecked());
    EXPECT_EQ(productLines(), "");
    window->RB_Identica()->setChecked(true);
    EXPECT_EQ(productLines(), "90001 1 N");
    window->TC_Camara()->setCurrentIndex(2);
    EXPECT_EQ(window->V_IdCamara, -1);
    EXPECT_EQ(productLines(), "90002 - N");
    window->RB_Divergente()->setChecked(true);
    EXPECT_EQ(productLines(), "90001 - S");
    // Count 1 of 2: no mark yet; the next count may be released and this one finalized.
    EXPECT_FALSE(markShown(window->G_Contagem()));
    EXPECT_FALSE(window->P_Selecao()->isVisible());
    EXPECT_TRUE(window->B_LiberarContagem()->isVisible());
    EXPECT_TRUE(window->B_LiberarContagem()->isEnabled());
    EXPECT_TRUE(window->B_Finalizar()->isEnabled());
}

TEST_F(ClosingWindow, ProductModeHasNoTabsAndATypedCountSnapsToTheReleasedOnes)
{
    open(start(Operation::Product));
    EXPECT_FALSE(window->TC_Camara()->isVisible());
    EXPECT_EQ(productLines(), "90001 - S 90002 - S");
    window->SE_Contagem()->setValue(7);
    EXPECT_EQ(window->SE_Contagem()->value(), 1);
    EXPECT_EQ(window->V_NumeroContagem, 1);
}

TEST_F(ClosingWindow, PalletCountingsFirstCountGroupsItsLinesByAddressAndTheArrowsFoldThem)
{
    open(start(Operation::Pallet));
    window->TC_Camara()->setCurrentIndex(0);
    window->RB_Identica()->setChecked(true);
    QTreeView *view = window->G_Contagem()->view();
    ASSERT_EQ(window->G_Contagem()->groupField(), QStringLiteral("DESCRICAO_ENDERECO_ESTOQUE"));
    const QModelIndex group = view->model()->index(0, 0);
    ASSERT_TRUE(view->isExpanded(group));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, 0, group));
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_FALSE(view->isExpanded(group));
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_TRUE(view->isExpanded(group));
    EXPECT_TRUE(window->G_Contagem()->isColumnVisible(QStringLiteral("USUARIO_CRIACAO")));
}

TEST_F(ClosingWindow, FinalizingIsRefusedWhileALaterCountCouldSettleTheDivergences)
{
    open(start(Operation::Address));
    window->B_Finalizar()->click();
    EXPECT_EQ(messages.shownTexts(),
              QStringList({"Atenção! Não é permitido finalizar o Inventário com Contagens Divergentes! Realize a "
                           "liberação da Próxima Contagem!"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stock(closing_plant::kProductB), QStringLiteral("4/22"));
}

TEST_F(ClosingWindow, ReleasingAsksAndReleasesTheNextCount)
{
    open(start(Operation::Address));
    messages.answer(QMessageBox::Yes);
    window->B_LiberarContagem()->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Deseja realizar a liberação para a próxima contagem  ?"));
    EXPECT_EQ(messages.shown()[0].caption, inventory::captionConfirmation());
    EXPECT_EQ(releases(), QStringLiteral("1:0 2:0"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ClosingWindow, DecliningTheReaddressingReleasesNothing)
{
    open(start(Operation::Pallet));
    connection->executeNative(QStringLiteral("UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" SET REENDERECAR = 1"
                                             " WHERE ID_LOTE_ENTRADA = 95002"));
    messages.answer(QMessageBox::Yes);
    messages.answer(QMessageBox::No);
    window->B_LiberarContagem()->click();
    EXPECT_EQ(messages.shownTexts().last(), QStringLiteral("Os Pallets selecionados serão reendereçados. Confirma?"));
    EXPECT_EQ(releases(), QStringLiteral("1:0"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ClosingWindow, ReleasingWithoutACountingRecordIsAnError)
{
    start(Operation::Address);
    connection->executeNative(QStringLiteral("DELETE FROM \"korva_pcp.inventario_contagem\""));
    open(inventory);
    window->B_LiberarContagem()->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(releases(), QStringLiteral("1:0"));
}

TEST_F(ClosingWindow, APalletRecountShowsThePalletViewAndMarksAPalletLine)
{
    start(Operation::Pallet);
    recountToTheLast();
    open(inventory);
    EXPECT_FALSE(window->G_Contagem()->isVisible());
    EXPECT_FALSE(window->RB_Divergente()->isVisible());
    EXPECT_TRUE(markShown(window->G_ProdutoPallet()));
    EXPECT_TRUE(window->P_Selecao()->isVisible());
    // Chamber A's only pallet: its two labels show beneath it.
    EXPECT_EQ(joined(window->lines().Q_ProdutoPallet, {"CODIGO_PRODUTO", "ID_PALLET_ESTOQUE", "DIFERENCA"}, ' '),
              "90001 500 Não");
    check(window->G_ProdutoPallet(), 0);
    EXPECT_EQ(marks(), "95001:1 95002:1 95003:0 95004:0 95006:0 95007:0");
    int labelsShown = 0;
    for (int row = 0; row < window->lines().Q_ProdutoEtiqueta.recordCount(); ++row)
        labelsShown += window->G_ProdutoEtiqueta()->view()->isRowHidden(row, {}) ? 0 : 1;
    EXPECT_EQ(labelsShown, 2);
}

TEST_F(ClosingWindow, InvertingFlipsTheMarksOfTheLinesShown)
{
    start(Operation::Product);
    recountToTheLast();
    open(inventory);
    ASSERT_TRUE(markShown(window->G_Contagem()));
    ASSERT_TRUE(window->P_Selecao()->isVisible());
    // Only product 9002 diverges in count 2; its mark reaches every row of the product.
    window->MarcaTodos(inventory::closing::MarkAll::Invert);
    EXPECT_EQ(joined(window->lines().Q_Contagem, {"CODIGO_PRODUTO", "ATUALIZAR_CONFORME_CONTAGEM"}, ' '), "90002 1");
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:1 95004:1 95006:1 95007:1");
    window->MarcaTodos(inventory::closing::MarkAll::Invert);
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:0 95004:0 95006:0 95007:0");
}

TEST_F(ClosingWindow, FinalizingTheLastCountCorrectsTheMarkedLinesAndCloses)
{
    start(Operation::Address);
    recountToTheLast();
    open(inventory);
    window->TC_Camara()->setCurrentIndex(1);
    ASSERT_EQ(productLines(), "90002 2 S");
    window->MarcaTodos(inventory::closing::MarkAll::Select);
    messages.answer(QMessageBox::Yes);
    window->B_Finalizar()->click();
    EXPECT_EQ(messages.shownTexts(),
              QStringList({"Deseja finalizar a contagem de Produtos?\r\rObs: \"O estoque será ajustado de acordo com as "
                           "etiquetas lidas\".\rEste processo poderá demorar alguns minutos ...",
                           "Finalizado com sucesso o processo de Contagem de estoque para este Inventário!"}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(stock(closing_plant::kProductA), QStringLiteral("2/22"));
    EXPECT_EQ(stock(closing_plant::kProductB), QStringLiteral("3/17"));
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(ClosingWindow, AFailedFinalizationIsShownAndTheWindowStaysOpen)
{
    start(Operation::Address);
    recountToTheLast();
    open(inventory);
    window->MarcaTodos(inventory::closing::MarkAll::Select);
    server.answer({webhook_tests::Answer{503, "Service Unavailable"}});
    messages.answer(QMessageBox::Yes);
    window->B_Finalizar()->click();
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].caption, inventory::captionError());
    EXPECT_TRUE(messages.shown()[1].text.startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stock(closing_plant::kProductB), QStringLiteral("4/22"));
}

TEST_F(ClosingWindow, AMarkTheDatabaseRefusesReachesTheErrorWindowAndTheGridKeepsIt)
{
    start(Operation::Product);
    recountToTheLast();
    open(inventory);
    connection->executeNative(QStringLiteral("CREATE TRIGGER refuse_marks BEFORE UPDATE ON"
                                             " \"korva_pcp.temp_contagem_endereco_pallet\""
                                             " BEGIN SELECT RAISE(ABORT, 'ORA-20300: marca recusada'); END"));
    QString shown;
    messages.onModal([&shown](QDialog &dialog) {
        shown = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
        return 0;
    });
    check(window->G_Contagem(), 0);
    EXPECT_EQ(shown.toStdString(), "marca recusada");
    EXPECT_EQ(joined(window->lines().Q_Contagem, {"ATUALIZAR_CONFORME_CONTAGEM"}), "1");
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:0 95004:0 95006:0 95007:0");
}

TEST_F(ClosingWindow, MarkingAllLinesWritesAllOrNoneAndTheGridShowsWhatIsStored)
{
    open(start(Operation::Product));
    ASSERT_EQ(productLines(), "90001 - S 90002 - S");
    connection->executeNative(QStringLiteral("CREATE TRIGGER refuse_marks BEFORE UPDATE ON"
                                             " \"korva_pcp.temp_contagem_endereco_pallet\" WHEN NEW.SEQUENCIAL_PRODUTO = 9002"
                                             " BEGIN SELECT RAISE(ABORT, 'ORA-00054: recurso ocupado'); END"));
    EXPECT_THROW(window->MarcaTodos(inventory::closing::MarkAll::Select), std::exception);
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:0 95004:0 95005:0 95006:0 95007:0");
    EXPECT_EQ(joined(window->lines().Q_Contagem, {"ATUALIZAR_CONFORME_CONTAGEM"}, ' '), "0 0");
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(ClosingWindow, AFailedReleaseIsShownAndTheWindowStaysOpen)
{
    open(start(Operation::Address));
    connection->executeNative(QStringLiteral("CREATE TRIGGER refuse_release BEFORE INSERT ON"
                                             " \"korva_pcp.controle_contagem_inventario\""
                                             " BEGIN SELECT RAISE(ABORT, 'ORA-20200: liberação recusada'); END"));
    messages.answer(QMessageBox::Yes);
    window->B_LiberarContagem()->click();
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].caption, inventory::captionError());
    EXPECT_TRUE(messages.shown()[1].text.contains(QStringLiteral("ORA-20200"))) << messages.shown()[1].text.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(releases(), QStringLiteral("1:0"));
}

TEST_F(ClosingWindow, AFinalizedInventoryOnlyShows)
{
    start(Operation::Address);
    connection->executeNative(
        QStringLiteral("UPDATE \"korva_pcp.inventario\" SET SITUACAO = 2 WHERE ID_INVENTARIO = %1").arg(inventory));
    open(inventory);
    EXPECT_TRUE(window->RB_Identica()->isChecked());
    EXPECT_FALSE(markShown(window->G_Contagem()));
    EXPECT_FALSE(window->B_LiberarContagem()->isVisible());
    EXPECT_FALSE(window->B_Finalizar()->isEnabled());
}

} // namespace
