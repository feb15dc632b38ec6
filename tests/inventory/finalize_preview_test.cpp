// "Prévia da Finalização": what finalizing an inventory counted by labels will post, product by product,
// beside what the finalization then posts.
#include "InventoryFixture.h"
#include "PostingPlant.h"

#include "framework/forms/FigureStrip.h"
#include "inventory/report/FinalizePreviewWindow.h"
#include "webhooks/WebhookServer.h"
#include "support/PostedCorrections.h"

namespace {

// Inventory 8 of the small plant: a started product inventory of warehouse 1 with label counts and no
// barcode reads.
constexpr qlonglong kInventory = 8;

// Compares the corrections shown by the preview window with those stored after the finalization of
// the same counts. The server is a member, so it is listening before SetUp hands out its address
// and lasts until the case has ended.
class FinalizePreview : public InventoryFixture {
protected:
    void SetUp() override
    {
        InventoryFixture::SetUp();
        synchroniseWithSessionRows();
        posting_plant::pointWebhookAt(*connection, server.url());
    }
    QStringList posted() { return testing_support::postedCorrections(*connection, kInventory); }

    webhook_tests::WebhookServer server;
};

TEST_F(FinalizePreview, ListsPerProductWhatFinalizingThenPosts)
{
    QStringList previewed;
    QString totals;
    int products = 0;
    int withoutReads = 0;
    editInventory(kInventory, [&] {
        QAbstractButton *preview = detail->findChild<QAbstractButton *>(QStringLiteral("B_PreviaFinalizacao"));
        ASSERT_TRUE(preview && preview->isEnabled());
        // Registered before the click: the preview is modal, so click() does not return until this
        // handler has read the window and closed it.
        messages.onModal([&](QDialog &dialog) {
            // A cast to a reference throws if another dialog shows, so a wrong window cannot pass
            // for the preview.
            auto &window = dynamic_cast<inventory::FinalizePreviewWindow &>(dialog);
            db::Query &lines = window.lines();
            products = lines.recordCount();
            for (lines.first(); !lines.eof(); lines.next()) {
                const double units = lines.fieldByName(QStringLiteral("CORRECAO_QUANTIDADE")).asFloat();
                const double kg = lines.fieldByName(QStringLiteral("CORRECAO_PESO")).asFloat();
                // The comparison adds 1 for a product without label reads and 0 for the others.
                withoutReads += lines.fieldByName(QStringLiteral("ETIQUETAS_LIDAS")).asInteger() == 0;
                // A product without corrections counts as a line but has no posting to be compared
                // with. Product 7 with 0 units and -2.5 kg is kept, as "7 0/-2.5".
                if (units != 0 || kg != 0)
                    previewed << QStringLiteral("%1 %2/%3")
                                     .arg(lines.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asInteger())
                                     .arg(units)
                                     .arg(kg);
            }
            totals = window.totals().text();
            // The printed preview carries the same totals under its lines.
            framework::Report &report = window.preparedReport();
            EXPECT_EQ(report.dataset(), &lines);
            EXPECT_NE(report.item(QStringLiteral("lblTotais")), nullptr);
            return int(QDialog::Rejected);
        });
        preview->click();
        messages.answer(QMessageBox::Yes);
        detail->findChild<QAbstractButton *>(QStringLiteral("B_FinalizarContagem"))->click();
        table().cancel();
        detail->B_Sair()->click();
    });
    // Unchanged products have a line in the preview too, so the lines match the inventory's
    // products and not its corrections.
    ASSERT_EQ(products, scalar(QStringLiteral("select count(*) from korva_pcp.inventario_produto where id_inventario = 8")).toInt());
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(previewed.isEmpty());
    // Sorting both sides takes the order of lines and postings out of the comparison; a correction
    // posted twice would still differ.
    previewed.sort();
    QStringList written = posted();
    written.sort();
    EXPECT_EQ(written, previewed);
    // With 3 changed products and 1 without reads, the text begins "Produtos alterados: 3 |" and
    // ends "Sem leitura (zerados): 1".
    EXPECT_TRUE(totals.startsWith(QStringLiteral("Produtos alterados: %1 |").arg(previewed.size()))) << totals.toStdString();
    EXPECT_TRUE(totals.endsWith(QStringLiteral("Sem leitura (zerados): %1").arg(withoutReads))) << totals.toStdString();
}

TEST_F(FinalizePreview, IsOffWhereTheClosingWindowsShowTheirOwnSummary)
{
    // The started inventory that counts by address, and one that is not started yet.
    const qlonglong address = scalar("select max(i.id_inventario) from korva_pcp.inventario i, korva_pcp.operacao_inventario o"
                                     " where o.codigo_operacao = i.codigo_operacao and o.realizar_contagem_endereco = 1"
                                     "   and i.situacao = 1")
                                  .toLongLong();
    const qlonglong pending = scalar("select max(id_inventario) from korva_pcp.inventario where situacao = 0").toLongLong();
    for (const qlonglong inventory : {address, pending}) {
        SCOPED_TRACE(inventory);
        // max() over no rows gives null, which reads as 0, so a plant without such an inventory
        // stops the case here.
        ASSERT_GT(inventory, 0);
        editInventory(inventory, [&] {
            EXPECT_FALSE(detail->findChild<QAbstractButton *>(QStringLiteral("B_PreviaFinalizacao"))->isEnabled());
            table().cancel();
            detail->B_Sair()->click();
        });
    }
}

} // namespace
