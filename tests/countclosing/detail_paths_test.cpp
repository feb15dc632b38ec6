// The detail window's paths into the count-closing window for inventories with barcode readings: finalizing
// opens it in close mode, reverting and viewing the closing in reopen mode; afterwards the detail window shows
// the inventory as the closing window left it.
#include "ClosingPlant.h"

#include "db/DbError.h"
#include "inventory/CountClosingWindow.h"
#include "inventory/InventoryFixture.h"

#include <QToolButton>

namespace {

using namespace closing_plant;

class DetailPaths : public InventoryFixture {
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        inventory = closing_plant::newInventory(*connection);
        connection->execute("update korva_pcp.operacao_inventario set numero_contagem = 2 where codigo_operacao = 1");
    }

    // Clicks the detail window's command on the inventory; the count-closing window that opens runs `inside`.
    void throughClosingWindow(const char *commandName,
                              const std::function<void(inventory::TF_FechamentoContagemInventario &)> &inside,
                              QString *unhandledError = nullptr)
    {
        editInventory(inventory, [&] {
            whenModal([&](QDialog &dialog) {
                auto *closing = qobject_cast<inventory::TF_FechamentoContagemInventario *>(&dialog);
                ASSERT_NE(closing, nullptr);
                EXPECT_TRUE(closing->windowState() & Qt::WindowMaximized);
                opened = true;
                inside(*closing);
            });
            if (unhandledError)
                expectErrorWindow(unhandledError);
            command(commandName)->click();
            situacaoAfter = int(table().fieldByName("SITUACAO").asInteger());
            finalizeEnabledAfter = command("B_FinalizarContagem")->isEnabled();
            editingAfter = table().isEditing();
        });
    }

    qlonglong inventory = 0;
    bool opened = false;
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
        messages.answer(QMessageBox::Yes);
        closing.B_Finalizar()->click();
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(situacaoAfter, 2);
    EXPECT_FALSE(finalizeEnabledAfter);
    EXPECT_TRUE(editingAfter);
}

TEST_F(DetailPaths, RevertingAndViewingOpenTheClosingInReopenMode)
{
    connection->execute("update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate where id_inventario = :i",
                        {{"i", inventory}});
    for (const char *commandName : {"B_DesfazFinalizacao", "B_VisualizarFechamento"}) {
        opened = false;
        throughClosingWindow(commandName, [](inventory::TF_FechamentoContagemInventario &closing) {
            EXPECT_FALSE(closing.B_Finalizar()->isVisible());
            EXPECT_TRUE(closing.B_Reabrir()->isVisible());
            EXPECT_FALSE(closing.PanelSelecao()->isEnabled());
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
            throw db::DbError("falha depois de reabrir");
        },
        &unhandled);
    EXPECT_TRUE(unhandled.contains("falha depois de reabrir")) << unhandled.toStdString();
    EXPECT_EQ(situacaoAfter, 1);
}

} // namespace
