// The detail window's paths into the count-closing window for inventories with barcode readings: finalizing
// opens it in close mode, reverting and viewing the closing in reopen mode; afterwards the detail window shows
// the inventory as the closing window left it.
#include "ClosingPlant.h"

#include "db/DbError.h"
#include "inventory/countclosing/CountClosingWindow.h"
#include "inventory/InventoryFixture.h"

#include <QToolButton>

namespace {

using namespace closing_plant;

// The values read from the detail window are copied into members while it is open, and the tests
// compare them after it has closed.
class DetailPaths : public InventoryFixture {
protected:
    void SetUp() override
    {
        // The base set-up must run first, because the next lines already use the connection.
        InventoryFixture::SetUp();
        inventory = closing_plant::newInventory(*connection);
        connection->execute("update korva_pcp.operacao_inventario set numero_contagem = 2 where codigo_operacao = 1");
    }

    // Clicks the detail window's command on the inventory; the count-closing window that opens runs `inside`.
    void throughClosingWindow(const char *commandName,
                              const std::function<void(inventory::TF_FechamentoContagemInventario &)> &inside,
                              QString *unhandledError = nullptr)
    {
        // The handler is set before the click because the click returns only after the closing
        // window has ended. What is read after it is therefore the detail window's state following
        // the closing, still inside the editing callback.
        editInventory(inventory, [&] {
            whenModal([&](QDialog &dialog) {
                auto *closing = qobject_cast<inventory::TF_FechamentoContagemInventario *>(&dialog);
                // A failed ASSERT leaves just this lambda, not the test. `opened` then stays
                // false, which the tests check afterwards.
                ASSERT_NE(closing, nullptr);
                EXPECT_TRUE(closing->windowState() & Qt::WindowMaximized);
                opened = true;
                inside(*closing);
            });
            // Armed before the click too, since the error window appears while the click is still
            // running. Without a target string no error window is expected.
            if (unhandledError)
                expectErrorWindow(unhandledError);
            command(commandName)->click();
            situacaoAfter = int(table().fieldByName("SITUACAO").asInteger());
            finalizeEnabledAfter = command("B_FinalizarContagem")->isEnabled();
            editingAfter = table().isEditing();
        });
    }

    // The inventory each test works on, created afresh in SetUp.
    qlonglong inventory = 0;
    bool opened = false;
    // -1 is none of the states 0, 1 and 2, so a value that was never read cannot pass for a real
    // one.
    int situacaoAfter = -1;
    bool finalizeEnabledAfter = false;
    bool editingAfter = false;
};

TEST_F(DetailPaths, FinalizingOpensTheClosingInCloseModeAndRereadsTheInventory)
{
    throughClosingWindow("B_FinalizarContagem", [this](inventory::TF_FechamentoContagemInventario &closing) {
        EXPECT_TRUE(closing.B_Finalizar()->isVisible());
        EXPECT_FALSE(closing.B_Reabrir()->isVisible());
        EXPECT_TRUE(closing.PanelSelecao()->isEnabled());
        // Shows the balance the opener loaded.
        EXPECT_NE(closing.qryFechamento().fieldByName("TOTAL_DIFERENCA_QTDE").asString(), "");
        // The answer is queued before the click, because the confirmation is asked during it.
        messages.answer(QMessageBox::Yes);
        closing.B_Finalizar()->click();
    });
    // Without this check a window that never opened would also skip the expectations in the
    // lambda.
    EXPECT_TRUE(opened);
    EXPECT_EQ(situacaoAfter, 2);
    EXPECT_FALSE(finalizeEnabledAfter);
    EXPECT_TRUE(editingAfter);
}

TEST_F(DetailPaths, RevertingAndViewingOpenTheClosingInReopenMode)
{
    // Writes state 2 and the end date directly, so the test starts from a finalized inventory
    // without running the closing first.
    connection->execute("update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate where id_inventario = :i",
                        {{"i", inventory}});
    for (const char *commandName : {"B_DesfazFinalizacao", "B_VisualizarFechamento"}) {
        // Reset for each command, or the first pass would hide that the second opened nothing.
        opened = false;
        throughClosingWindow(commandName, [](inventory::TF_FechamentoContagemInventario &closing) {
            EXPECT_FALSE(closing.B_Finalizar()->isVisible());
            EXPECT_TRUE(closing.B_Reabrir()->isVisible());
            EXPECT_FALSE(closing.PanelSelecao()->isEnabled());
            // Leaves without reopening, so the state stays 2 and the second command starts from
            // the same inventory as the first.
            closing.close();
        });
        EXPECT_TRUE(opened) << commandName;
        EXPECT_EQ(situacaoAfter, 2) << commandName;
    }
}

TEST_F(DetailPaths, TheDetailWindowRereadsTheInventoryAlsoWhenTheClosingWindowFails)
{
    // Reopening from the closing window, then an error ends it: the detail window still shows state 1.
    connection->execute("update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate where id_inventario = :i",
                        {{"i", inventory}});
    QString unhandled;
    throughClosingWindow(
        "B_DesfazFinalizacao",
        [this](inventory::TF_FechamentoContagemInventario &closing) {
            messages.answer(QMessageBox::Yes);
            closing.B_Reabrir()->click();
            // Thrown after the reopening has been carried out, so the click on the detail command
            // ends in an error although the stored state has already changed from 2 to 1.
            throw db::DbError("falha depois de reabrir");
        },
        &unhandled);
    EXPECT_TRUE(unhandled.contains("falha depois de reabrir")) << unhandled.toStdString();
    // A detail window that skipped its reread on failure would still show 2 here.
    EXPECT_EQ(situacaoAfter, 1);
}

// The list's filter when the detail window is opened: the ticked states and the company.
struct ListFilter {
    const char *name;
    // These tick states 0, 1 and 2 in that order.
    bool pending, started, finalized;
    double company; // 0 is "<Todas>"; the inventory's warehouse belongs to company 2
    bool reopen;    // the closing undone in reopen mode, else closed in close mode
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const ListFilter &filter, std::ostream *out) { *out << filter.name; }

class DetailAfterClosing : public DetailPaths, public ::testing::WithParamInterface<ListFilter> {
protected:
    // Every inventory but this one, as stored.
    QString others()
    {
        // Sorted by the joined text, so two snapshots compare equal as strings when no row has
        // changed.
        return joined("select id_inventario || ':' || situacao || ':' || custo_medio from korva_pcp.inventario"
                      " where id_inventario <> :i order by 1",
                      {{QStringLiteral("i"), inventory}}, QStringLiteral(" "));
    }
};

// The closing can push the inventory out of the list's own filter. With close_started_all the list
// shows state 1, but the inventory ends in state 2; the detail window must still hold that row and
// save to it.
TEST_P(DetailAfterClosing, StaysOnItsInventoryAsStoredWhateverTheListShows)
{
    const ListFilter &filter = GetParam();
    if (filter.reopen)
        connection->execute("update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate where id_inventario = :i",
                            {{"i", inventory}});
    const QString before = others();
    list->CB_Empresa()->setCurrentIndex(list->CB_Empresa()->findData(filter.company));
    showStates(filter.pending, filter.started, filter.finalized);
    // The inventory has to be listed before it can be opened, so each reopening case ticks the
    // finalized state and each closing case the started one.
    ASSERT_TRUE(locate(inventory));
    const int expected = filter.reopen ? 1 : 2;
    // The outer handler serves the detail window opened by B_Altera below, the inner one the
    // closing window opened from it. Each is set before the click that needs it.
    whenModal([&](QDialog &) {
        whenModal([&](QDialog &dialog) {
            // The reference cast throws if another dialog has opened, so the test cannot go on
            // with the wrong window.
            auto &closing = dynamic_cast<inventory::TF_FechamentoContagemInventario &>(dialog);
            messages.answer(QMessageBox::Yes);
            (filter.reopen ? closing.B_Reabrir() : closing.B_Finalizar())->click();
            closing.close();
        });
        command(filter.reopen ? "B_DesfazFinalizacao" : "B_FinalizarContagem")->click();
        EXPECT_EQ(qlonglong(table().fieldByName("ID_INVENTARIO").asFloat()), inventory);
        EXPECT_EQ(table().fieldByName("SITUACAO").asInteger(), expected);
        EXPECT_TRUE(table().isEditing());
        EXPECT_EQ(command("B_DesfazFinalizacao")->isEnabled(), !filter.reopen);
        EXPECT_EQ(command("B_FinalizarContagem")->isEnabled(), filter.reopen);
        // Saving the header writes this inventory, and only it, as it is stored.
        detail->B_Grava()->click();
    });
    list->B_Altera()->click();
    EXPECT_EQ(stored(inventory, QStringLiteral("situacao")).toInt(), expected);
    // Catches a save that landed on a neighbouring row after the filter dropped this inventory.
    EXPECT_EQ(others(), before);
}

// The cases cross the direction of the closing with filters that keep or lose the inventory
// afterwards. The names become part of the test names, so they must be unique and use letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Filters, DetailAfterClosing,
    ::testing::Values(ListFilter{"close_open_ones_company", true, true, false, 2, false},
                      ListFilter{"close_open_ones_all", true, true, false, 0, false},
                      ListFilter{"close_started_company", false, true, false, 2, false},
                      ListFilter{"close_started_all", false, true, false, 0, false},
                      ListFilter{"close_started_finalized_all", false, true, true, 0, false},
                      ListFilter{"close_every_state_company", true, true, true, 2, false},
                      ListFilter{"reopen_finalized_company", false, false, true, 2, true},
                      ListFilter{"reopen_finalized_all", false, false, true, 0, true},
                      ListFilter{"reopen_pending_finalized_all", true, false, true, 0, true},
                      ListFilter{"reopen_every_state_all", true, true, true, 0, true}),
    [](const ::testing::TestParamInfo<ListFilter> &info) { return std::string(info.param.name); });

} // namespace
