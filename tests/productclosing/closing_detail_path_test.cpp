// The detail window's paths into the closing window: finalizing an address inventory from its detail
// window goes through the closing window, and the detail window shows the finalized inventory afterwards.
#include "ClosingPlant.h"

#include "framework/grids/DataGrid.h"
#include "host/standin/database/StockBalance.h"
#include "inventory/InventoryFixture.h"
#include "inventory/PostingPlant.h"
#include "inventory/productclosing/ProductClosingWindow.h"
#include "webhooks/WebhookServer.h"

#include <QRadioButton>
#include <QTabBar>

namespace {

// Drives the closing window from the detail window of an inventory, the way a user reaches it.
// Each test starts an address inventory, opens its detail window and, before clicking a command,
// registers a handler that acts inside the modal closing window. Marks, the confirmation and the
// finalizing happen in that handler, and control then returns to the detail window. The outcome is
// read in several places: the detail's open row, the stored header, the stock balance, the posting
// keys and the documents the local webhook server received.
class ClosingDetailPath : public InventoryFixture {
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        synchroniseWithSessionRows();
        // The local server's address must be in the database before anything is finalized, since
        // the tests count the documents that arrive at it.
        posting_plant::pointWebhookAt(*connection, server.url());
        closing_plant::writeWarehouse(*connection);
    }
    // Reads the balance as of the last second of today, so that a movement posted at any time
    // during the test is included.
    double balanceOfB()
    {
        return standin::warehouseBalance(*connection, closing_plant::kWarehouse,
                                         QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 23:59:59"))
            .value(closing_plant::kProductB)
            .weight;
    }

    webhook_tests::WebhookServer server;
};

TEST_F(ClosingDetailPath, FinalizingAnAddressInventoryFromItsDetailGoesThroughTheClosingWindow)
{
    const qint64 inventory = closing_plant::startedInventory(*connection, closing_plant::Operation::Address);
    closing_plant::recordCountTwo(*connection, inventory);
    QString caption;
    editInventory(inventory, [&] {
        // Registered before the click below, because that click does not return until the closing
        // window is closed; whatever the test does inside that window has to be in this handler.
        whenModal([&](QDialog &dialog) {
            auto &closing = dynamic_cast<inventory::TF_FechamentoInventarioProduto &>(dialog);
            caption = closing.windowTitle();
            // The tab is chosen before marking, since marking all works on the lines shown. Tab 0
            // is chamber A and tab 1 chamber B, where label 95003 is missing.
            closing.TC_Camara()->setCurrentIndex(1);
            closing.MarcaTodos(inventory::closing::MarkAll::Select);
            // Queued ahead of the click, as the question is asked while the click is still
            // running.
            messages.answer(QMessageBox::Yes);
            closing.B_Finalizar()->click();
        });
        command("B_FinalizarContagem")->click();
        // The detail window shows the inventory as the closing left it.
        EXPECT_EQ(table().fieldByName(QStringLiteral("SITUACAO")).asInteger(), 2);
        EXPECT_FALSE(command("B_FinalizarContagem")->isEnabled());
        table().cancel();
        detail->B_Sair()->click();
    });
    EXPECT_EQ(caption, QStringLiteral("Fechamento Contagem por Endereço Almoxarifado"));
    EXPECT_EQ(stored(inventory, QStringLiteral("situacao")).toInt(), 2);
    // Product B starts at 22 kg and count 2 misses label 95003 of 5 kg, so 22 - 5 = 17.
    EXPECT_EQ(balanceOfB(), 17.0);
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(ClosingDetailPath, TheChosenCountIsWrittenIntoTheDetailsRowThatFinalizes)
{
    const qint64 inventory = closing_plant::startedInventory(*connection, closing_plant::Operation::Address);
    editInventory(inventory, [&] {
        // Count 2 is recorded from a collector after the list read the row, which still holds count 1.
        closing_plant::recordCountTwo(*connection, inventory);
        // Asserts the precondition: the open row is stale, with count 1, while the database
        // already has count 2. Without that gap the check for 2 further down would prove nothing.
        ASSERT_EQ(table().fieldByName(QStringLiteral("NUMERO_CONTAGEM")).asInteger(), 1);
        whenModal([&](QDialog &dialog) {
            auto &closing = dynamic_cast<inventory::TF_FechamentoInventarioProduto &>(dialog);
            closing.TC_Camara()->setCurrentIndex(1);
            closing.MarcaTodos(inventory::closing::MarkAll::Select);
            messages.answer(QMessageBox::Yes);
            closing.B_Finalizar()->click();
        });
        command("B_FinalizarContagem")->click();
        // The test does not reload the row itself, so the step from 1 to 2 comes from the command
        // and the closing window it opened.
        EXPECT_EQ(table().fieldByName(QStringLiteral("NUMERO_CONTAGEM")).asInteger(), 2);
        EXPECT_EQ(table().fieldByName(QStringLiteral("SITUACAO")).asInteger(), 2);
        table().cancel();
        detail->B_Sair()->click();
    });
    EXPECT_EQ(stored(inventory, QStringLiteral("situacao")).toInt(), 2);
    EXPECT_EQ(balanceOfB(), 17.0);
}

TEST_F(ClosingDetailPath, AFinishedClosingOpensOnTheIdenticalLinesAndOnlyShows)
{
    const qint64 inventory = closing_plant::startedInventory(*connection, closing_plant::Operation::Address);
    // The state is set directly, without postings, because this test looks only at what the window
    // shows for state 2.
    connection->execute(QStringLiteral("update korva_pcp.inventario set situacao = 2 where id_inventario = :i"),
                        {{QStringLiteral("i"), inventory}});
    // Starts false, so the test also fails when the closing window never opens and the handler
    // never runs.
    bool onlyShows = false;
    editInventory(inventory, [&] {
        whenModal([&](QDialog &dialog) {
            auto &closing = dynamic_cast<inventory::TF_FechamentoInventarioProduto &>(dialog);
            // Read inside the handler, while the window is on screen: isVisible() would be false
            // for each of these widgets once it is closed.
            onlyShows = closing.RB_Identica()->isChecked() && !closing.B_Finalizar()->isEnabled()
                        && !closing.B_LiberarContagem()->isVisible() && !closing.P_Selecao()->isVisible();
            closing.close();
        });
        command("B_VisualizarFechamento")->click();
        table().cancel();
        detail->B_Sair()->click();
    });
    EXPECT_TRUE(onlyShows);
}

// Fixture for the endings of a finalization. Each test begins with count 2 recorded and differs
// only in what it prepares beforehand or does just before the finalize click.
class ClosingDetailOutcomes : public ClosingDetailPath {
protected:
    void SetUp() override
    {
        ClosingDetailPath::SetUp();
        inventory = closing_plant::startedInventory(*connection, closing_plant::Operation::Address);
        closing_plant::recordCountTwo(*connection, inventory);
    }
    // Finalizes from the detail window through the closing window, chamber B's lines marked; `beforeFinalizing`
    // runs inside the closing window just before "&Finalizar". Tells whether the closing window was left open.
    bool finalize(const std::function<void()> &beforeFinalizing = {})
    {
        bool stayedOpen = false;
        editInventory(inventory, [&] {
            whenModal([&](QDialog &dialog) {
                auto &closing = dynamic_cast<inventory::TF_FechamentoInventarioProduto &>(dialog);
                closing.TC_Camara()->setCurrentIndex(1);
                closing.MarcaTodos(inventory::closing::MarkAll::Select);
                // An empty std::function tests false, so a caller without an interruption passes
                // nothing.
                if (beforeFinalizing)
                    beforeFinalizing();
                messages.answer(QMessageBox::Yes);
                closing.B_Finalizar()->click();
                // Taken straight after the click: a finalization that ends the closing hides the
                // window before the handler returns.
                stayedOpen = closing.isVisible();
            });
            command("B_FinalizarContagem")->click();
            table().cancel();
            detail->B_Sair()->click();
        });
        return stayedOpen;
    }
    QString postings()
    {
        return posting_plant::postingKeys(*connection, inventory);
    }

    qint64 inventory = 0;
};

TEST_F(ClosingDetailOutcomes, TheProductsFoundWhileCountingJoinTheInventory)
{
    // A product the inventory does not list has a label in stock at one of its addresses.
    connection->executeNative(QStringLiteral(
        "INSERT INTO \"korva_ven.produto\" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,"
        " APURACAO_QUANTIDADE_EXPEDIDA) VALUES (9003, 90003, 'FRALDINHA TESTE', 'KG', 0);"
        "INSERT INTO \"korva_pcp.lote_entrada\" (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO,"
        " ID_ENDERECO_ALMOXARIFADO, ID_PALLET, NUMERO_CAIXA, PESO, QUANTIDADE, DATA_PRODUCAO, DATA_VALIDADE, EXPEDIDO)"
        " VALUES (95009, 9003, 900, 9102, 501, 9, 3, 1, '2026-01-01 00:00:00', '2026-06-01 00:00:00', 0)"));
    // Label 95009 lies at address 9102, which is counted, but its product 9003 is not on the
    // inventory's list. Finalizing has to add exactly one row for it.
    EXPECT_FALSE(finalize());
    EXPECT_EQ(stored(inventory, QStringLiteral("situacao")).toInt(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = %1"
                                    " and sequencial_produto = 9003").arg(inventory))
                  .toInt(),
              1);
}

TEST_F(ClosingDetailOutcomes, AnInventoryFinalizedOnAnotherWorkstationMeanwhileIsToldAndPostsNothing)
{
    // The other session changes the state after the closing window has loaded and marked its
    // lines. What the window holds is then outdated, and only a look at the stored state can
    // reveal it.
    EXPECT_FALSE(finalize([&] {
        auto other = plant.open();
        other->execute(QStringLiteral("update korva_pcp.inventario set situacao = 2 where id_inventario = :i"),
                       {{QStringLiteral("i"), inventory}});
    }));
    EXPECT_TRUE(messages.shownTexts().contains(posting_plant::kStateChanged)) << messages.shownTexts().join('|').toStdString();
    EXPECT_EQ(postings(), QString());
    EXPECT_EQ(server.received().size(), 0u);
}

TEST_F(ClosingDetailOutcomes, AnExternalErpRefusalIsShownAndTheHeaderIsPutBack)
{
    QStringList erpCalls;
    // The list is filled while the finalization runs, one entry per call made of the inventory
    // number and the letter, so it is declared out here and compared afterwards.
    posting_plant::connectExternalErp(*connection, erpCalls, QStringLiteral("I"));
    EXPECT_FALSE(finalize());
    EXPECT_EQ(erpCalls, QStringList({QString::number(inventory) + QStringLiteral(" I")}));
    EXPECT_TRUE(messages.shownTexts().join('|').contains(posting_plant::kErpDown)) << messages.shownTexts().join('|').toStdString();
    // Only the header returns to 1. The postings stay, and the webhook document has already gone
    // out.
    EXPECT_EQ(stored(inventory, QStringLiteral("situacao")).toInt(), 1);
    // Committed before the external ERP answered.
    EXPECT_NE(postings(), QString());
    EXPECT_EQ(server.received().size(), 1u);
}

} // namespace
