// The corrections report on paper and in a spreadsheet: the frame's lines and the posted products print, and
// the preview's export writes each posting under the caption its column carries on the page.
#include "ReportFixture.h"
#include "inventory/PostingPlant.h"

#include "framework/windows/ExportDialog.h"
#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/countclosing/CountClosingService.h"
#include "inventory/report/CorrectionsReportWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

namespace {

using CorrectionsReportOutput = ReportFixture;

// Inventory 8 of the small plant, a started product inventory with label counts, finalized on count 1.
TEST_F(CorrectionsReportOutput, PrintsTheFrameAndThePostingsAndExportsThemUnderTheirCaptions)
{
    posting_plant::pointWebhookAt(*connection, QString());
    inventory::StoredHeader header(*connection, 8);
    // The report lists what finalizing posts, so a failed finalize has to stop the test here.
    ASSERT_TRUE(inventory::PostingService(*connection).finalize(8, 1, header).isDone());
    inventory::CountClosingService(*connection).loadStockBalance(8);
    // Counts distinct products, not movements, because the spreadsheet is expected to hold one row
    // per product.
    const int posted =
        connection->scalar("select count(distinct sequencial_produto) from korva_pcp.movimento_estoque where id_inventario = 8").toInt();
    // With nothing posted, the row checks on the spreadsheet would pass on a sheet that holds only
    // its header.
    ASSERT_GT(posted, 0);
    const QString firstProduct =
        connection
            ->scalar("select min(p.codigo_produto) from korva_pcp.movimento_estoque me, korva_ven.produto p"
                     " where me.id_inventario = 8 and p.sequencial_produto = me.sequencial_produto")
            .toString();

    auto row = inventoryRow(8);
    inventory::CorrectionsReportWindow window(*row);
    messages.answer(QMessageBox::No); // do not open the spreadsheet
    // Both handlers are set before the click that opens their dialog, since a modal dialog blocks
    // its caller. The outer one runs in the preview and sets up the inner one just before it
    // presses the export button.
    whenModal([&](QDialog &preview) {
        whenModal([&](QDialog &dialog) {
            auto &exporter = static_cast<framework::TF_RelatorioExportar &>(dialog);
            exporter.caminho().setText(file("correcoes.xlsx"));
            // The first click exports with the format the dialog opens with, which yields the
            // spreadsheet. The second runs after the switch to PDF with the path left unchanged.
            exporter.B_Localiza()->click();
            exporter.cxComboFormaExportar().setCurrentText(QStringLiteral("PDF"));
            exporter.B_Localiza()->click();
        });
        preview.findChild<QToolButton *>(QStringLiteral("B_Exportar"))->click();
    });
    window.B_Visualiza()->click();

    // The path still ended in .xlsx when PDF was chosen, and the export added its own extension,
    // hence the double one.
    const QString page = report_files::pdfText(file("correcoes.xlsx.pdf"), 1);
    for (const QString &text : {QStringLiteral("Correções do Inventário"), QStringLiteral("Finalizado em"),
                                QStringLiteral("Contagem 1 liberada por"), QStringLiteral("Correção"), firstProduct})
        EXPECT_TRUE(page.contains(text)) << text.toStdString() << "\n" << page.toStdString();
    const QString sheet = report_files::unzipEntry(file("correcoes.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"));
    // Row 1 holds the captions, so the last posting sits in row posted + 1. With 4 products, row 5
    // must exist and row 6 must not. The closing quote in the pattern keeps row 5 from matching
    // row 50.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"%1\"").arg(posted + 1))) << posted;
    EXPECT_FALSE(sheet.contains(QStringLiteral("<row r=\"%1\"").arg(posted + 2)));
    // An XLSX file can keep its cell texts in a shared table apart from the sheet, so the captions
    // are looked up there and not in sheet1.xml.
    const QString texts = report_files::unzipEntry(file("correcoes.xlsx"), QStringLiteral("xl/sharedStrings.xml"));
    for (const char *caption : {"<t>Saldo Qtde</t>", "<t>Contado Kg</t>", "<t>Correção Kg</t>", "<t>Contagem</t>"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(caption))) << caption;
}

} // namespace
