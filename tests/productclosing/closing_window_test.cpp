// The product-closing window under the offscreen platform: what it shows per mode and count, its chamber
// tabs and views, the marks written from its grids, and releasing and finalizing from its toolbar.
#include "ClosingFixture.h"
#include "host/standin/database/NativeSql.h"
#include "support/RefusingTrigger.h"

#include "framework/grids/DataGrid.h"
#include "inventory/core/Captions.h"
#include "inventory/productclosing/ProductClosingWindow.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>
#include <QTest>
#include <QTreeView>

namespace {

using closing_plant::Operation;

// Runs the real closing window against a planned inventory and compares three places: what its
// grids show, what the tables hold and which messages the user was given. The tests plan the
// inventory with start(), often record the second count or alter rows by SQL, and have open()
// build a window on the same connection. They then drive it through its buttons, tabs and fields,
// or call its methods directly. Order matters: a state the window should load must be in the
// tables before open(), and scripted answers, modal handlers and refusing triggers must be in
// place before the action that meets them.
const QString kProductLines = QStringLiteral("CODIGO_PRODUTO");

class ClosingWindow : public ClosingFixture {
protected:
    void TearDown() override
    {
        // The window goes first because it was built on the fixture's connection, which the base
        // teardown may take down. A test that already reset it leaves a null pointer here, and
        // resetting that is harmless.
        window.reset();
        ClosingFixture::TearDown();
    }
    // Replaces an earlier window if there is one: the new window is fully built before the
    // assignment destroys the old one, so both exist for a moment.
    inventory::TF_FechamentoInventarioProduto &open(qint64 id)
    {
        window = std::make_unique<inventory::TF_FechamentoInventarioProduto>(*connection);
        window->AbreInventario(double(id));
        // Without show() every isVisible() check on a child widget would be false, since Qt counts
        // a child as visible when its window is shown too.
        window->show();
        return *window;
    }
    // The lines shown in the product view: product code, stock chamber code, divergence.
    std::string productLines()
    {
        // Reads the query's rows rather than the painted cells. A line without a chamber gives
        // "-", so "90002 - N" is product 90002, no chamber, not divergent.
        return joined(window->lines().Q_Contagem, {"CODIGO_PRODUTO", "CODIGO_CAMARA_ESTOQUE", "DIFERENCA"}, ' ');
    }
    QStringList tabs()
    {
        QStringList captions;
        for (int index = 0; index < window->TC_Camara()->count(); ++index)
            captions << window->TC_Camara()->tabText(index);
        return captions;
    }
    // Asks for both conditions because a grid that is hidden as a whole may still have its mark
    // column switched on.
    bool markShown(framework::DataGrid *grid)
    {
        return grid->isVisible() && grid->isColumnVisible(QStringLiteral("ATUALIZAR_CONFORME_CONTAGEM"));
    }
    // Ticks the mark through the model's check state role, as a click in the cell's box would, so
    // the grid's own handling of an edit runs. The row is counted among the top-level rows.
    void check(framework::DataGrid *grid, int row)
    {
        QAbstractItemModel *model = grid->view()->model();
        model->setData(model->index(row, grid->columnOf(QStringLiteral("ATUALIZAR_CONFORME_CONTAGEM"))), Qt::Checked,
                       Qt::CheckStateRole);
    }
    // Reads the marks stored in the database as "label:mark" pairs, whatever the grid shows. Tests
    // compare the two where a write is refused.
    std::string marks() { return closing_plant::marks(*connection, inventory).toStdString(); }
    // The rows beneath a pallet line as they show, the cells of each row in display order joined by "|"
    // (the mark column, empty there, left out).
    std::string labelRows(const QModelIndex &palletLine)
    {
        QTreeView *view = window->G_ProdutoPallet()->view();
        const int mark = window->G_ProdutoPallet()->columnOf(QStringLiteral("ATUALIZAR_CONFORME_CONTAGEM"));
        QStringList rows;
        for (int row = 0; row < view->model()->rowCount(palletLine); ++row) {
            QStringList cells;
            // Walks the header by position on screen and maps each position to its model column,
            // so the text follows the display order. Empty cells are kept: a label with no counted
            // side still ends in "||||", which shows the blanks stand in their own columns.
            for (int visual = 0; visual < view->header()->count(); ++visual)
                if (const int column = view->header()->logicalIndex(visual);
                    column != mark && !view->header()->isSectionHidden(column))
                    cells << view->model()->index(row, column, palletLine).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n')).toStdString();
    }
    // Lists the released counts in the order they were recorded, as "count:readdress flag" with a
    // null flag read as 0. "1:0 2:0" means counts 1 and 2 are released and neither readdresses
    // pallets.
    QString releases()
    {
        return standin::joined(*connection,
                               QStringLiteral("SELECT NUMERO_CONTAGEM_LIBERADA || ':' || coalesce(REENDERECAR, 0)"
                                              " FROM \"korva_pcp.controle_contagem_inventario\" WHERE ID_INVENTARIO = %1"
                                              " ORDER BY ID_CONTROLE_CONTAGEM_INVENTARI")
                                   .arg(inventory),
                               QStringLiteral(" "));
    }
    // Count 2 released and recorded: the last planned count of the two-count operations.
    void recountToTheLast() { closing_plant::recordCountTwo(*connection, inventory); }

    // Null until open() is called. Tests reset it to destroy the window in mid-test.
    std::unique_ptr<inventory::TF_FechamentoInventarioProduto> window;
};

TEST_F(ClosingWindow, AddressModeOpensOnTheFirstChambersDivergentLines)
{
    open(start(Operation::Address));
    EXPECT_EQ(tabs(), QStringList({"CÂMARA A", "CÂMARA B", "SEM CÂMARA"}));
    EXPECT_EQ(window->V_IdCamara, double(closing_plant::kChamberA));
    EXPECT_TRUE(window->RB_Divergente()->isChecked());
    // Chamber A's one line agrees with the count, so the divergent view, which is the one chosen
    // on opening, starts empty there.
    EXPECT_EQ(productLines(), "");
    window->RB_Identica()->setChecked(true);
    EXPECT_EQ(productLines(), "90001 1 N");
    // Changing the tab keeps the chosen view: the identical lines are still selected, so the tab
    // without a chamber first shows 90002, and 90001 appears once the divergent view is picked.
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
    // Count 1 is the one count released at this point, so a typed 7 falls back to 1, and the
    // window's own count number has to follow the field.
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
    // The focus is put on a line inside the group, not on the group row. A plain QTreeView would
    // answer Left there by moving to the parent without folding it, so the folding seen here comes
    // from the grid.
    view->setCurrentIndex(view->model()->index(0, 0, group));
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_FALSE(view->isExpanded(group));
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_TRUE(view->isExpanded(group));
    EXPECT_TRUE(window->G_Contagem()->isColumnVisible(QStringLiteral("USUARIO_CRIACAO")));
}

TEST_F(ClosingWindow, TheArrowsFoldAPalletLineAlsoWhileACellIsEdited)
{
    start(Operation::Pallet);
    // Recorded before the window is built, so that it opens on count 2 and shows the pallet grid
    // with its label rows.
    recountToTheLast();
    open(inventory);
    QTreeView *view = window->G_ProdutoPallet()->view();
    const QModelIndex pallet = view->model()->index(0, 0);
    ASSERT_TRUE(view->isExpanded(pallet));
    view->setFocus();
    view->setCurrentIndex(view->model()->index(0, window->G_ProdutoPallet()->columnOf(QStringLiteral("DESCRICAO_PRODUTO"))));
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_FALSE(view->isExpanded(pallet));
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_TRUE(view->isExpanded(pallet));
    // A cell editor takes the arrows while it is open; they still fold the row that last took the focus,
    // here a label row, whose pallet line folds.
    view->setCurrentIndex(view->model()->index(1, 0, pallet));
    const QModelIndex edited = view->model()->index(0, 1);
    auto *editor = new QLineEdit;
    // The view takes ownership of the editor, so the test must not delete it. The editor sits on
    // the pallet line itself, while the current row stays the one beneath it.
    view->setIndexWidget(edited, editor);
    editor->setFocus();
    // The key is sent to the editor and not to the view, because a focused line edit would
    // otherwise use the arrow to move its own cursor.
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_FALSE(view->isExpanded(pallet));
    QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_TRUE(view->isExpanded(pallet));
}

// Checks that the footer counts distinct pallets: two lines of pallet 500 give 1, and lines
// without a pallet add nothing.
TEST_F(ClosingWindow, TheFooterCountsPalletsNotLines)
{
    open(start(Operation::PalletCorrection));
    // Chamber A: pallet 500's labels, one in place and one counted elsewhere, are two lines of one pallet.
    ASSERT_EQ(joined(window->lines().Q_Contagem, {"ID_PALLET_ESTOQUE", "PESO_ESTOQUE"}, ' '), "500 10 500 12");
    EXPECT_EQ(window->G_Contagem()->footerText(QStringLiteral("ID_PALLET_ESTOQUE")), QStringLiteral("1"));
    // Chamber B: pallets 501 and 502, the latter counted as a whole; the corridor has no pallet at all.
    window->TC_Camara()->setCurrentIndex(1);
    EXPECT_EQ(window->G_Contagem()->footerText(QStringLiteral("ID_PALLET_ESTOQUE")), QStringLiteral("2"));
    window->TC_Camara()->setCurrentIndex(2);
    EXPECT_EQ(window->G_Contagem()->footerText(QStringLiteral("ID_PALLET_ESTOQUE")), QStringLiteral("0"));
}

TEST_F(ClosingWindow, FinalizingIsRefusedWhileALaterCountCouldSettleTheDivergences)
{
    open(start(Operation::Address));
    // This is count 1 of 2 and it has divergences, so the click ends in a notice. No question
    // comes first, and the stock of product B keeps its 4 labels weighing 22.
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
    // A single box shows that the readdressing question is not asked when no pallet is flagged for
    // it.
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Deseja realizar a liberação para a próxima contagem  ?"));
    EXPECT_EQ(messages.shown()[0].caption, inventory::captionConfirmation());
    EXPECT_EQ(releases(), QStringLiteral("1:0 2:0"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ClosingWindow, DecliningTheReaddressingReleasesNothing)
{
    open(start(Operation::Pallet));
    // The flag is written straight to the table after the window has loaded, so the release has to
    // look at the stored rows to find that a pallet is to be readdressed.
    connection->executeNative(QStringLiteral("UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" SET REENDERECAR = 1"
                                             " WHERE ID_LOTE_ENTRADA = 95002"));
    // Answers are used in the order the questions come: Yes to releasing the next count, No to
    // readdressing. The second refusal cancels the whole command, so count 2 is not released and
    // the window stays.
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
    // Removes the counting records before the window opens. The release then stops with one
    // critical box, before any confirmation, which is why no answer is scripted.
    connection->executeNative(QStringLiteral("DELETE FROM \"korva_pcp.inventario_contagem\""));
    open(inventory);
    window->B_LiberarContagem()->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(releases(), QStringLiteral("1:0"));
}

// From the second count on, a pallet inventory swaps the line grid and its view buttons for the
// pallet grid. Ticking pallet 500 there marks both of its labels, 95001 and 95002, although the
// grid has one line for them.
TEST_F(ClosingWindow, APalletRecountShowsThePalletViewAndMarksAPalletLine)
{
    start(Operation::Pallet);
    recountToTheLast();
    open(inventory);
    EXPECT_FALSE(window->G_Contagem()->isVisible());
    EXPECT_FALSE(window->RB_Divergente()->isVisible());
    EXPECT_TRUE(markShown(window->G_ProdutoPallet()));
    EXPECT_TRUE(window->P_Selecao()->isVisible());
    EXPECT_EQ(joined(window->lines().Q_ProdutoPallet, {"CODIGO_PRODUTO", "ID_PALLET_ESTOQUE", "DIFERENCA"}, ' '),
              "90001 500 Não");
    check(window->G_ProdutoPallet(), 0);
    EXPECT_EQ(marks(), "95001:1 95002:1 95003:0 95004:0 95006:0 95007:0");
}

// The label level's first rows beneath a pallet line: the "Estoque" and "Contagem" bands over the first
// column of their sides, then the column captions.
const std::string kLabelCaptions = "Estoque||||Contagem|||\n"
                                   "Etiqueta|Data Produção|Data Validade|Peso|Etiqueta|Data Produção|Data Validade|Peso\n";

// Checks the rows under two pallets of chamber B. Label 95003 was not counted, so its right half
// is blank, while 95006 and 95007 fill both halves with the same values.
TEST_F(ClosingWindow, EachPalletLineOpensIntoItsLabels)
{
    start(Operation::Pallet);
    recountToTheLast();
    open(inventory);
    window->TC_Camara()->setCurrentIndex(1);
    // Chamber B: pallet 501 (label 95003, missing from the count) and pallet 502 (95006 and 95007, in place).
    ASSERT_EQ(joined(window->lines().Q_ProdutoPallet, {"ID_PALLET_ESTOQUE", "DIFERENCA"}, ' '), "501 Sim 502 Não");
    QTreeView *view = window->G_ProdutoPallet()->view();
    const QModelIndex missing = view->model()->index(0, 0);
    const QModelIndex inPlace = view->model()->index(1, 0);
    ASSERT_TRUE(view->isExpanded(missing));
    ASSERT_TRUE(view->isExpanded(inPlace));
    // Beneath each line its band row and caption row, then one row per label: stock label, dates, weight,
    // then the counted label, dates, weight, every one of the eight in a column of its own.
    EXPECT_EQ(labelRows(missing), kLabelCaptions +
                                  "3|01/01/2026|01/06/2026|5,000||||");
    EXPECT_EQ(labelRows(inPlace), kLabelCaptions +
                                  "6|01/01/2026|01/06/2026|4,000|6|01/01/2026|01/06/2026|4,000\n"
                                  "7|01/01/2026|01/06/2026|6,000|7|01/01/2026|01/06/2026|6,000");
}

// A product line stands for several stored rows. Inverting the one line shown, 90002, sets its
// four labels to 1, including those that were counted correctly, and leaves 90001's labels at 0. A
// second inversion brings all back to 0.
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
    // Moves to chamber B, where the one divergent line is; MarcaTodos works on the lines shown.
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
    // Product B goes from 4 labels weighing 22 to 3 weighing 17: label 95003, which weighs 5 and
    // was not counted, leaves the stock. Product A has nothing to correct and stays at 2/22.
    EXPECT_EQ(stock(closing_plant::kProductB), QStringLiteral("3/17"));
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(ClosingWindow, AFailedFinalizationIsShownAndTheWindowStaysOpen)
{
    start(Operation::Address);
    recountToTheLast();
    open(inventory);
    window->MarcaTodos(inventory::closing::MarkAll::Select);
    // The finalization calls a web service, and a 503 from it must undo the command: the error
    // follows the confirmation, the window stays open and product B keeps 4/22.
    server.answer({webhook_tests::Answer{503, "Service Unavailable"}});
    messages.answer(QMessageBox::Yes);
    window->B_Finalizar()->click();
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].caption, inventory::captionError());
    // Compares the start of the text, so that what follows the fixed prefix can vary.
    EXPECT_TRUE(messages.shown()[1].text.startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r")));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stock(closing_plant::kProductB), QStringLiteral("4/22"));
}

TEST_F(ClosingWindow, AMarkTheDatabaseRefusesReachesTheErrorWindowAndTheGridKeepsIt)
{
    start(Operation::Product);
    recountToTheLast();
    open(inventory);
    // Installed after the window has loaded, so that loading is not disturbed and the mark's
    // UPDATE is the write that fails.
    testing_support::refuseWrites(*connection, QStringLiteral("refuse_marks"), QStringLiteral("UPDATE"),
                                  QStringLiteral("korva_pcp.temp_contagem_endereco_pallet"),
                                  QStringLiteral("ORA-20300: marca recusada"));
    QString shown;
    // Registered before the mark is ticked because the error window runs modally inside that call.
    // The handler copies the text and returns at once, which closes the window.
    messages.onModal([&shown](QDialog &dialog) {
        shown = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
        return 0;
    });
    check(window->G_Contagem(), 0);
    // The "ORA-20300: " prefix is dropped and the user reads the message alone. The grid still
    // shows the tick as 1 while the stored marks are all 0.
    EXPECT_EQ(shown.toStdString(), "marca recusada");
    EXPECT_EQ(joined(window->lines().Q_Contagem, {"ATUALIZAR_CONFORME_CONTAGEM"}), "1");
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:0 95004:0 95006:0 95007:0");
}

TEST_F(ClosingWindow, MarkingAllLinesWritesAllOrNoneAndTheGridShowsWhatIsStored)
{
    open(start(Operation::Product));
    ASSERT_EQ(productLines(), "90001 - S 90002 - S");
    // The condition lets the update of product 9001 pass and refuses that of 9002, so a partial
    // result is possible unless both are written in one transaction.
    testing_support::refuseWrites(*connection, QStringLiteral("refuse_marks"), QStringLiteral("UPDATE"),
                                  QStringLiteral("korva_pcp.temp_contagem_endereco_pallet"),
                                  QStringLiteral("ORA-00054: recurso ocupado"), QStringLiteral("NEW.SEQUENCIAL_PRODUTO = 9002"));
    // Called directly, the method throws to its caller instead of showing a window. Afterwards no
    // mark is stored, the grid shows 0 for both lines again, and no transaction is left open.
    EXPECT_THROW(window->MarcaTodos(inventory::closing::MarkAll::Select), std::exception);
    EXPECT_EQ(marks(), "95001:0 95002:0 95003:0 95004:0 95005:0 95006:0 95007:0");
    EXPECT_EQ(joined(window->lines().Q_Contagem, {"ATUALIZAR_CONFORME_CONTAGEM"}, ' '), "0 0");
    EXPECT_FALSE(connection->inTransaction());
}

// The database's refusal reads as the error window would say it, in the command's own box.
TEST_F(ClosingWindow, AFailedReleaseIsShownAndTheWindowStaysOpen)
{
    // Pairs a raised database error with the text expected on screen: an application error loses
    // its code, and a lock becomes a sentence about another user.
    const struct {
        const char *raised, *shown;
    } cases[] = {{"ORA-20200: liberação recusada", "liberação recusada"},
                 {"database is locked", "Registro em uso por outro usuário. Tente novamente em instantes."}};
    start(Operation::Address);
    for (const auto &failure : cases) {
        // Every case gets a new window on the same inventory. This works because a failed release
        // leaves the releases at "1:0", as checked at the end of the loop.
        open(inventory);
        testing_support::refuseWrites(*connection, QStringLiteral("refuse_release"), QStringLiteral("INSERT"),
                                      QStringLiteral("korva_pcp.controle_contagem_inventario"),
                                      QString::fromUtf8(failure.raised));
        // Clears the boxes of the previous case; the count of two below is the question and the
        // error of this case alone.
        messages.clear();
        messages.answer(QMessageBox::Yes);
        window->B_LiberarContagem()->click();
        ASSERT_EQ(messages.shown().size(), 2) << failure.raised;
        EXPECT_EQ(messages.shown()[1].caption, inventory::captionError());
        EXPECT_EQ(messages.shown()[1].text, QString::fromUtf8(failure.shown));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(releases(), QStringLiteral("1:0"));
        // The next case installs its trigger under the same name, so this one has to go first.
        testing_support::dropRefusal(*connection, QStringLiteral("refuse_release"),
                                     QStringLiteral("korva_pcp.controle_contagem_inventario"));
    }
}

TEST_F(ClosingWindow, AFinalizedInventoryOnlyShows)
{
    start(Operation::Address);
    // Set before opening, since the window decides on loading what it offers. It then starts on
    // the identical lines, hides the release button and leaves the finalize button disabled.
    connection->executeNative(
        QStringLiteral("UPDATE \"korva_pcp.inventario\" SET SITUACAO = 2 WHERE ID_INVENTARIO = %1").arg(inventory));
    open(inventory);
    EXPECT_TRUE(window->RB_Identica()->isChecked());
    EXPECT_FALSE(markShown(window->G_Contagem()));
    EXPECT_FALSE(window->B_LiberarContagem()->isVisible());
    EXPECT_FALSE(window->B_Finalizar()->isEnabled());
}

TEST_F(ClosingWindow, AWindowWhoseLinesDidNotLoadOffersOnlySairAndFinalizesNothing)
{
    // Another workstation holds the snapshot: generating it fails as a lock does.
    start(Operation::Address);
    // Refuses the inserts that fill the snapshot when the window loads, so it must be in place
    // before open() and after start().
    testing_support::refuseWrites(*connection, QStringLiteral("lock_snapshot"), QStringLiteral("INSERT"),
                                  QStringLiteral("korva_pcp.temp_contagem_endereco_pallet"),
                                  QStringLiteral("database is locked"));
    QString shown;
    // The failure happens inside open(), so the handler has to be waiting by then.
    messages.onModal([&shown](QDialog &dialog) {
        shown = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
        return 0;
    });
    open(inventory);
    EXPECT_EQ(shown.toStdString(), "Registro em uso por outro usuário. Tente novamente em instantes.");
    EXPECT_FALSE(window->B_Finalizar()->isEnabled());
    EXPECT_FALSE(window->B_LiberarContagem()->isEnabled());
    EXPECT_FALSE(window->P_Selecao()->isEnabled());
    // Not even a direct call acts on lines that are not there.
    messages.answer(QMessageBox::Yes);
    // Calls the handlers themselves, because click() on a disabled button does nothing and would
    // not test their own guard.
    window->B_FinalizarClick();
    window->B_LiberarContagemClick();
    window->MarcaTodos(inventory::closing::MarkAll::Select);
    EXPECT_EQ(messages.shownTexts(), QStringList());
    // The status is still 1; the finalized state used elsewhere in these tests is 2.
    EXPECT_EQ(standin::scalar(*connection, QStringLiteral("SELECT SITUACAO FROM \"korva_pcp.inventario\" WHERE ID_INVENTARIO = %1")
                                               .arg(inventory))
                  .toInt(),
              1);
    EXPECT_EQ(releases(), QStringLiteral("1:0"));
    EXPECT_EQ(server.received().size(), 0u);
}

TEST_F(ClosingWindow, ACountTypedIsTheCountTheCommandsActOn)
{
    start(Operation::Address);
    recountToTheLast();
    open(inventory);
    ASSERT_TRUE(window->B_Finalizar()->isEnabled());
    // The field inside the spin box is used so that the digit arrives as typing does, with no
    // setValue() call and no editing finished.
    QLineEdit *edit = window->SE_Contagem()->findChild<QLineEdit *>();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("1"));
    // No Enter and no leaving the field: count 1 shows, and count 1 is only looked at.
    EXPECT_EQ(window->V_NumeroContagem, 1);
    EXPECT_FALSE(window->B_Finalizar()->isEnabled());
    // The button is already disabled, so the click must ask nothing and send nothing to the web
    // service.
    window->B_Finalizar()->click();
    EXPECT_EQ(messages.shownTexts(), QStringList());
    EXPECT_EQ(server.received().size(), 0u);
}

TEST_F(ClosingWindow, ClosingTheWindowWithACountBeingTypedCallsNothingOfIt)
{
    start(Operation::Address);
    recountToTheLast();
    open(inventory);
    bool errorWindow = false;
    // Records any modal window and closes it at once, so that a wrong one makes the check fail
    // instead of blocking the test.
    messages.onModal([&errorWindow](QDialog &) {
        errorWindow = true;
        return 0;
    });
    QLineEdit *edit = window->SE_Contagem()->findChild<QLineEdit *>();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("1"));
    // The window is destroyed while the field has the focus and holds freshly typed text. Losing
    // the focus at that moment can make the field signal, and nothing may then act on a window
    // that is half gone.
    window.reset();
    EXPECT_FALSE(errorWindow);
    EXPECT_EQ(messages.shownTexts(), QStringList());
}

TEST_F(ClosingWindow, ALabelThatJoinsAMarkedLineKeepsItOneMarkedLineAndIsCorrected)
{
    start(Operation::Product);
    recountToTheLast();
    open(inventory);
    ASSERT_EQ(productLines(), "90002 - S");
    // Marks the line while the product has four labels in stock; the fifth, inserted below, has
    // never been marked by the user.
    check(window->G_Contagem(), 0);
    // A label of the marked product reaches the stock after the mark, while the window is closed.
    connection->executeNative(QStringLiteral(
        "INSERT INTO \"korva_pcp.lote_entrada\" (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO,"
        " ID_ENDERECO_ALMOXARIFADO, ID_PALLET, NUMERO_CAIXA, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_VALIDADE, EXPEDIDO)"
        " VALUES (95008, 9002, 900, 9102, 501, 8, 3, 1, '2026-01-01 00:00:00', '2026-06-01 00:00:00', 0)"));
    window.reset();
    open(inventory);
    // Still one line: the stock weight rises from 22 to 25 with the new label of 3, the counted
    // weight stays 17, and the mark is kept.
    EXPECT_EQ(joined(window->lines().Q_Contagem, {"CODIGO_PRODUTO", "PESO_ESTOQUE", "PESO_CONTAGEM", "ATUALIZAR_CONFORME_CONTAGEM"}, ' '),
              "90002 25 17 1");
    messages.answer(QMessageBox::Yes);
    window->B_Finalizar()->click();
    // Both uncounted labels leave the stock, 95003 with 5 and 95008 with 3: 25 - 8 = 17, and 5
    // labels become 3.
    EXPECT_EQ(stock(closing_plant::kProductB), QStringLiteral("3/17"));
}

TEST_F(ClosingWindow, ARecountsLabelsShowOnlyWhatThatCountRead)
{
    start(Operation::Pallet);
    recountToTheLast();
    // Label 95002 was read in count 1 only.
    connection->executeNative(QStringLiteral("DELETE FROM \"korva_pcp.inventario_contagem\" WHERE ID_LOTE_ENTRADA = 95002"
                                             " AND NUMERO_CONTAGEM = 2"));
    open(inventory);
    window->TC_Camara()->setCurrentIndex(0);
    ASSERT_EQ(joined(window->lines().Q_ProdutoPallet, {"ID_PALLET_ESTOQUE"}, ' '), "500");
    const QModelIndex pallet = window->G_ProdutoPallet()->view()->model()->index(0, 0);
    // Label 2 keeps its stock side and has an empty counted side, although count 1 had read it.
    EXPECT_EQ(labelRows(pallet), kLabelCaptions +
                                 "1|01/01/2026|01/06/2026|10,000|1|01/01/2026|01/06/2026|10,000\n"
                                 "2|01/01/2026|01/06/2026|12,000||||");
}

} // namespace
