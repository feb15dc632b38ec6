// The count-closing window under the offscreen platform: grids, count selector, marks and its commands.
#include "ClosingWindowFixture.h"

#include "inventory/PostingPlant.h"
#include "support/RefusingTrigger.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

using namespace closing_plant;

// Drives the window through its widgets and checks what it shows, what it asks and what it stores.
// A typical test adjusts the planted inventory, opens the window, queues an answer for the message
// boxes, clicks a button and then reads the recorded messages and the database. Data changed
// behind an open window is not seen until the count is chosen again or the window is opened anew,
// so tests change the setup first or reset the window. The window starts in close mode;
// setReopenMode() switches it to reopening.
const QString kConfirmation = QStringLiteral(".:: Confirmação ::.");
const QString kError = QStringLiteral(".:: Erro ::.");
const QString kInformation = QStringLiteral(".:: Informação ::.");

class ClosingWindow : public ClosingWindowFixture {};

TEST_F(ClosingWindow, OpensOnTheLatestReleasedCountWithEveryProductExpanded)
{
    auto &w = open();
    EXPECT_EQ(w.windowTitle(), "Fechamento Contagem Inventário");
    EXPECT_EQ(w.findChild<QLabel *>("lblIdInventario")->text(), QString::number(inventory));
    EXPECT_EQ(w.findChild<QLabel *>("lblNomeAlmoxarifado")->text(), "5 - ESTOQUE DE CONGELADOS - SUL");
    // The selector starts at the highest released count and cannot go beyond it, although the
    // operation plans three counts.
    EXPECT_EQ(w.edtContagem()->value(), 2);
    EXPECT_EQ(w.edtContagem()->maximum(), 2);
    // Each text is the product code and its number of reading lines, without the caption line. A
    // product without readings still has one blank line, hence "1100:1".
    EXPECT_EQ(shownProducts(*w.cxGridFechamento()), QStringList({"1010:1", "1030:1", "1100:1", "1110:1"}));
    EXPECT_EQ(shownProducts(*w.cxGridFalhas()), QStringList({"1060:1", "1090:1"}));

    w.edtContagem()->setValue(1);
    EXPECT_EQ(shownProducts(*w.cxGridFechamento()), QStringList({"1010:1", "1030:1", "1100:1"}));
    // Only the unmatched code has two lines, one for each code read; 1010 appears here as well as
    // in the upper grid because its EAN code is a problem of its own.
    EXPECT_EQ(shownProducts(*w.cxGridFalhas()), QStringList({"1050:1", "1010:1", "1110:1", "0000000000:2", "1060:1", "1090:1"}));

    // The reading level: captions first, then the reading, in the visible text columns from the left.
    const QAbstractItemModel *model = w.cxGridFechamento()->view()->model();
    // Readings are child rows of their product: row 0 beneath it holds the captions, and row 1 is
    // the first reading.
    const QModelIndex labelAndEan = model->index(0, 0);
    const int codeColumn = w.cxGridFechamento()->columnOf("CODIGO_PRODUTO");
    EXPECT_EQ(model->index(0, codeColumn, labelAndEan).data().toString(), "CodBar");
    EXPECT_EQ(model->index(1, codeColumn, labelAndEan).data().toString(), "2001010150000");
    // The reading level is for display only, so its cells must not carry the editable flag.
    EXPECT_FALSE(model->flags(model->index(1, codeColumn, labelAndEan)) & Qt::ItemIsEditable);
}

TEST_F(ClosingWindow, BandsCaptionsAndFormatsAreThoseOfTheClosing)
{
    auto &w = open();
    framework::DataGrid &grid = *w.cxGridFechamento();
    const QHeaderView *header = grid.view()->header();
    QStringList captions;
    // The columns are walked in visual order and the hidden ones skipped, so the list is what the
    // user sees from left to right and not the order in which the columns were created.
    for (int visual = 0; visual < header->count(); ++visual)
        if (const int logical = header->logicalIndex(visual); !header->isSectionHidden(logical))
            captions << grid.view()->model()->headerData(logical, Qt::Horizontal).toString();
    // Quantity and weight appear three times under the same captions, so a change in their order
    // would not show in this list.
    EXPECT_EQ(captions, QStringList({"Atualizar", "Produto", "Descrição", "Und.", "Qtde.", "Peso", "Qtde.", "Peso",
                                     "Qtde.", "Peso", "Crítica"}));
    // Products in the lower grid cannot be marked, so the mark column stays hidden there.
    EXPECT_FALSE(w.cxGridFalhas()->isColumnVisible("ATUALIZAR"));
    const QModelIndex difference = grid.view()->model()->index(0, grid.columnOf("PESO_DIFERENCA"));
    EXPECT_EQ(difference.data(Qt::BackgroundRole).value<QColor>(), framework::colorFromBgr(13434879));
    EXPECT_EQ(w.qryFechamento().fieldByName("SALDO_PESO").displayFormat(), ",#0.00");
    EXPECT_EQ(w.qryFechamento().fieldByName("QUANTIDADE_CONTAGEM").displayFormat(), ",00");
    // A product's readings are read when the grid first shows one; the weight is the second reading column.
    const QModelIndex labelAndEan = grid.view()->model()->index(0, 0);
    EXPECT_EQ(grid.view()->model()->index(1, grid.columnOf("DESCRICAO"), labelAndEan).data().toString(), "16,00");
    EXPECT_EQ(w.qryFechamentoItem().fieldByName("PESO").displayFormat(), ",#0.00");
    EXPECT_TRUE(w.B_Finalizar()->isVisible());
    EXPECT_FALSE(w.B_Reabrir()->isVisible());
    EXPECT_EQ(w.B_LiberarContagem()->text(), "&Liberar Próxima Contagem");
}

// One case of the button rules. Closing and reopening share one expectation, since both depend
// only on whether the latest count is selected.
struct Rule {
    const char *name;
    int planned;  // the operation's number of counts
    int selected; // the count shown; the latest released is 2
    bool release, closeOrReopen;
};

// GoogleTest finds this function through the namespace of Rule, so it has to stay beside it;
// without it a failure would print the bytes of the struct.
void PrintTo(const Rule &rule, std::ostream *out) { *out << rule.name; }

class ClosingCommandRules : public ClosingWindowFixture, public ::testing::WithParamInterface<Rule> {};

TEST_P(ClosingCommandRules, FollowTheSelectedCount)
{
    const Rule &rule = GetParam();
    // The number of planned counts is set before open(), so that the window starts with it.
    connection->execute("update korva_pcp.operacao_inventario set numero_contagem = :n where codigo_operacao = 1",
                        {{"n", rule.planned}});
    auto &w = open();
    w.setReopenMode();
    w.edtContagem()->setValue(rule.selected);
    // isEnabled() does not depend on visibility, so both buttons can be checked in one mode even
    // when one of them is hidden.
    EXPECT_EQ(w.B_LiberarContagem()->isEnabled(), rule.release);
    EXPECT_EQ(w.B_Finalizar()->isEnabled(), rule.closeOrReopen);
    EXPECT_EQ(w.B_Reabrir()->isEnabled(), rule.closeOrReopen);
}

// With count 2 released, three planned counts leave one to release and two leave none, while
// selecting count 1 disables everything. The names become part of the test names, so they may hold
// only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, ClosingCommandRules,
                         ::testing::Values(Rule{"latest_count_with_more_planned", 3, 2, true, true},
                                           Rule{"latest_count_is_the_last_planned", 2, 2, false, true},
                                           Rule{"earlier_count_only_looked_at", 3, 1, false, false}),
                         [](const ::testing::TestParamInfo<Rule> &info) { return std::string(info.param.name); });

TEST_F(ClosingWindow, TypedCountsSnapToTheBounds)
{
    auto &w = open();
    QLineEdit *edit = w.edtContagem()->findChild<QLineEdit *>();
    EXPECT_EQ(edit->maxLength(), 2);
    w.edtContagem()->setFocus();
    // The old text is selected so that the typed digit replaces it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(w.edtContagem(), "9");
    QTest::keyClick(w.edtContagem(), Qt::Key_Enter);
    // The released counts are 1 and 2: 9 falls to the upper bound here, and 0 rises to the lower
    // one below.
    EXPECT_EQ(w.edtContagem()->value(), 2);
    edit->selectAll();
    QTest::keyClicks(w.edtContagem(), "0");
    QTest::keyClick(w.edtContagem(), Qt::Key_Enter);
    EXPECT_EQ(w.edtContagem()->value(), 1);
    // The letter is put straight into the editor and the window's method called by hand; a text
    // that is no number must leave the last valid count in place.
    edit->setText("x");
    w.edtContagemExit();
    EXPECT_EQ(w.edtContagem()->value(), 1);
    // The query has to follow the selector, or the grids would show another count than the one
    // displayed.
    EXPECT_EQ(w.qryFechamento().param("NUMERO_CONTAGEM").value().toInt(), 1);
}

TEST_F(ClosingWindow, TheCheckBoxMarksCountedProductsAtOnce)
{
    auto &w = open();
    QAbstractItemModel *model = w.cxGridFechamento()->view()->model();
    const int mark = w.cxGridFechamento()->columnOf("ATUALIZAR");
    // setData() with the check state role takes the path of a click on the check box, and it must
    // return true for the mark to count as accepted.
    ASSERT_TRUE(model->setData(model->index(0, mark), Qt::Checked, Qt::CheckStateRole)); // 1010, case 0
    ASSERT_TRUE(model->setData(model->index(2, mark), Qt::Checked, Qt::CheckStateRole)); // 1100, case 1
    // Rows 0 and 2 are products 1 and 10, the first and fifth digit.
    EXPECT_EQ(marks(), "100010"); // products 1, 3, 6, 9, 10, 11
    // The mark is stored at once and leaves no transaction open, so it does not wait for the
    // closing.
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(model->index(0, mark).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    w.setReopenMode();
    // The row tested is 1030, which the test left unmarked: in reopen mode no mark may be changed,
    // whether by check box or through the selection panel.
    EXPECT_FALSE(model->flags(model->index(1, mark)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(w.PanelSelecao()->isEnabled());
}

TEST_F(ClosingWindow, MarkingButtonsSetClearAndInvertTheShownProducts)
{
    auto &w = open();
    w.findChild<QToolButton *>("SpB_MarcarTodas")->click();
    EXPECT_EQ(marks(), "110011"); // the four products of the upper grid; direct application is not there
    w.findChild<QToolButton *>("SpB_DesmarcarTodas")->click();
    EXPECT_EQ(marks(), "000000");
    // This mark is written behind the window's back, so the grid still shows 0 for the product
    // until it reads again.
    connection->execute("update korva_pcp.inventario_produto set atualizar = 1 where id_inventario = :i and sequencial_produto = 1",
                        {{"i", inventory}});
    // The count goes to 1 and back because setting the 2 it already holds would be no change and
    // would not read the products again.
    w.edtContagem()->setValue(1);
    w.edtContagem()->setValue(2);
    w.findChild<QToolButton *>("SpB_Inverter")->click();
    // Product 1 was shown as 1 and becomes 0; products 3, 10 and 11 were shown as 0 and become 1;
    // 6 and 9 are not in the upper grid and keep 0.
    EXPECT_EQ(marks(), "010011");
    // The upper products were read again; their readings stay expanded.
    EXPECT_EQ(w.qryFechamento().fieldByName("ATUALIZAR").asInteger(), 0);
    EXPECT_EQ(shownProducts(*w.cxGridFechamento()).value(0), "1010:1");
}

TEST_F(ClosingWindow, ReleasesTheNextCountAfterConfirmationAndCloses)
{
    auto &w = open();
    // The answer is set before the click, because the question is asked and answered while click()
    // is still running.
    messages.answer(QMessageBox::No);
    w.B_LiberarContagem()->click();
    // Refusing the question must leave 2 as the highest released count and the window open.
    EXPECT_EQ(stored("select max(numero_contagem_liberada) from korva_pcp.controle_contagem_inventario where id_inventario = :i").toInt(), 2);
    EXPECT_TRUE(w.isVisible());

    messages.answer(QMessageBox::Yes);
    w.B_LiberarContagem()->click();
    ASSERT_GE(messages.shown().size(), 2);
    // The last message is still the question, so a successful release adds no message of its own
    // and simply closes the window.
    const ui::MessageRequest &question = messages.shown().last();
    EXPECT_EQ(question.caption, kConfirmation);
    EXPECT_EQ(question.text, "Deseja realizar a liberação para a próxima contagem  ?");
    EXPECT_EQ(question.icon, QMessageBox::Information);
    EXPECT_EQ(stored("select numero_contagem_liberada || ' ' || usuario_liberacao from korva_pcp.controle_contagem_inventario"
                     " where id_inventario = :i and numero_contagem_liberada = 3").toString(), "3 KORVA");
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ClosingWindow, ClosingIsRefusedWhileACountIsPendingOrTheBaseDateIsAhead)
{
    auto &w = open();
    w.B_Finalizar()->click();
    // The refusal is the only message: the confirmation must not be asked when the closing cannot
    // go ahead. Three counts are planned and two released, so the text names the third.
    EXPECT_EQ(messages.shownTexts(),
              QStringList({"ATENÇÃO! Existem produtos que não foi realizado a 3ª contagem!. Por favor verifique!"}));
    EXPECT_EQ(state(), 1);

    // With two planned counts the pending count no longer stands in the way, so that the refusal
    // for the date can be reached.
    connection->execute("update korva_pcp.operacao_inventario set numero_contagem = 2 where codigo_operacao = 1");
    connection->execute("update korva_pcp.inventario set data_base_estoque = trunc(sysdate) + 1 where id_inventario = :i",
                        {{"i", inventory}});
    // The old window is destroyed so that open() builds one that reads the changed rows, and the
    // messages are cleared so that the next check counts only new ones.
    window.reset();
    messages.clear();
    open().B_Finalizar()->click();
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].caption, kError);
    EXPECT_TRUE(messages.shown()[0].text.startsWith("Atenção! Não é possível finalizar o Inventário pois a Data Base"));
    EXPECT_EQ(state(), 1);
}

TEST_F(ClosingWindow, ClosesTheCountWithTheMarkedProductsAndReopensIt)
{
    // The planted operation plans three counts, and closing at count 2 would be refused for the
    // missing third.
    connection->execute("update korva_pcp.operacao_inventario set numero_contagem = 2 where codigo_operacao = 1");
    auto &w = open();
    w.findChild<QToolButton *>("SpB_MarcarTodas")->click();
    // Taken after marking and before closing: marks alone do not move stock, so this is the figure
    // that reopening must bring back.
    const QString before = balanceOf(*connection, kLabelAndEan);

    messages.answer(QMessageBox::Yes);
    w.B_Finalizar()->click();
    // One question and one notice, in that order; the messages are checked by index, so an extra
    // one would shift the texts.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text, "O saldo de estoque dos produtos selecionados serão atualizados conforme a"
                                        " contagem realizada.\r\nConfirma?");
    EXPECT_EQ(messages.shown()[1].caption, kInformation);
    EXPECT_EQ(messages.shown()[1].text, "Finalizado com sucesso o processo de Contagem do Inventário!");
    EXPECT_EQ(state(), 2);
    EXPECT_FALSE(w.isVisible());
    // The loaded balance does not follow the postings by itself, so it is loaded again before it
    // is compared.
    inventory::CountClosingService(*connection).loadStockBalance(double(inventory));
    // Count 2 read one label of weight 16 for this product, so the closing sets the stock to
    // exactly that.
    EXPECT_EQ(balanceOf(*connection, kLabelAndEan), "1/16");

    messages.clear();
    window.reset();
    // The window hid itself after closing, so reopening starts from a new one that finds the
    // inventory in state 2.
    auto &reopen = open();
    reopen.setReopenMode();
    messages.answer(QMessageBox::Yes);
    reopen.B_Reabrir()->click();
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text,
              "Deseja desfazer a finalização da contagem de Produtos?\r\rObs: \"Os lançamentos de estoque serão"
              " excluídos e o saldo voltará ao que era antes\".\rEste processo poderá demorar alguns minutos ...");
    EXPECT_EQ(messages.shown()[1].text, "Reaberto com sucesso o processo de Contagem dos Produtos!");
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(balanceOf(*connection, kLabelAndEan), before);
    // Back in close mode, still open, on the latest count.
    EXPECT_TRUE(reopen.isVisible());
    EXPECT_TRUE(reopen.B_Finalizar()->isVisible());
    EXPECT_FALSE(reopen.B_Reabrir()->isVisible());
    EXPECT_TRUE(reopen.PanelSelecao()->isEnabled());
}

TEST_F(ClosingWindow, AFailingClosingIsShownAndChangesNothing)
{
    connection->execute("update korva_pcp.operacao_inventario set numero_contagem = 2 where codigo_operacao = 1");
    auto &w = open();
    w.findChild<QToolButton *>("SpB_MarcarTodas")->click();
    // The refusal is planted after the marking and before the click, so that the question is still
    // asked and only the posting fails.
    posting_plant::refuseStockPostings(*connection, "INSERT");
    messages.answer(QMessageBox::Yes);
    w.B_Finalizar()->click();
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].caption, kError);
    EXPECT_EQ(messages.shown()[1].icon, QMessageBox::Critical);
    // The user sees the readable text and not the raw database error.
    EXPECT_EQ(messages.shown()[1].text, posting_plant::kStockClosedReadable);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(state(), 1);
    // The marks were committed when the button was pressed, so the rollback of the closing does
    // not take them back and the user can try again at once.
    EXPECT_EQ(marks(), "110011");
    EXPECT_EQ(posting_plant::postingKeys(*connection, inventory), "");
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(ClosingWindow, AReopeningUnderALockReadsAsTheErrorWindowWouldSayIt)
{
    // The closed state is written directly instead of going through a closing, as this test needs
    // only an inventory that can be reopened.
    connection->execute("update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate where id_inventario = :i",
                        {{"i", inventory}});
    // The trigger raises the text of a lock, so the case can be tested without a second connection
    // holding one.
    testing_support::refuseWrites(*connection, QStringLiteral("lock_postings"), QStringLiteral("DELETE"),
                                  QStringLiteral("korva_pcp.movimento_estoque"), QStringLiteral("database is locked"));
    // Reopening needs a movement to delete, otherwise the refusal on DELETE would have nothing to
    // fire on.
    connection->execute("insert into korva_pcp.movimento_estoque (id_movimento_estoque, id_inventario, sequencial_produto,"
                        " codigo_almoxarifado, data_movimento, quantidade, peso, origem) values (-1, :i, 1, 5, sysdate, 1, 1, 'INVENTARIO')",
                        {{"i", inventory}});
    auto &w = open();
    w.setReopenMode();
    messages.answer(QMessageBox::Yes);
    w.B_Reabrir()->click();
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[1].caption, kError);
    // The lock text must be translated into advice to try again, and the inventory must stay
    // closed, as the state below shows.
    EXPECT_EQ(messages.shown()[1].text, "Registro em uso por outro usuário. Tente novamente em instantes.");
    EXPECT_EQ(state(), 2);
}

} // namespace
