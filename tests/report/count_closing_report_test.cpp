/*
 * Tests the report that closes an inventory by comparing what was read by barcode with the
 * inventory's items. The fixture builds one inventory in which each kind of mismatch occurs, and
 * opens a header query that every test hands to the report window. Two tests compare the dataset
 * lines of the synthetic and analytic layouts and then the text of the exported PDF. The other two
 * go through the preview and print buttons and check that the chosen layout is the one shown or
 * printed.
 */
#include "ReportFixture.h"

#include "framework/report/ReportOutput.h"
#include "framework/report/ReportViewer.h"
#include "framework/windows/PreviewWindow.h"
#include "inventory/report/CountClosingReport.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

namespace {

// An inventory of warehouse 1 counted by barcode in two counts:
//   910001 (UN)  read twice in count 1 and once in count 2            case 0
//   910002 (KG)  read only by an EAN code of company 2, in both counts case 3
//   910003       of a direct-application material, read once          case 5
//   910004       read but not an item of the inventory                case 2
//   910005       an item never read                                   case 1
//   two codes that match no product                                   case 4
class CountClosingReport : public ReportFixture {
protected:
    // The order matters: materials come before the products that name them, the inventory number
    // before the items and readings that carry it, and the header query last, because it selects
    // the finished inventory.
    void SetUp() override
    {
        ReportFixture::SetUp();
        connection->execute(QStringLiteral("insert into korva_mat.material (codigo_material, descricao, aplicacao_direta) "
                                           "values (9001, 'CONTADO', 0)"));
        connection->execute(QStringLiteral("insert into korva_mat.material (codigo_material, descricao, aplicacao_direta) "
                                           "values (9002, 'APLICACAO DIRETA', 1)"));
        const QList<std::tuple<int, const char *, const char *, int>> products = {
            {1, "CAIXA TESTE", "UN", 9001}, {2, "PECA PESADA", "KG", 9001}, {3, "EMBALAGEM", "UN", 9002},
            {4, "FORA DO INVENTARIO", "UN", 9001}, {5, "NUNCA LIDO", "UN", 9001}};
        // Each number gives both keys of a product: 2 becomes sequence 9102 and code 910002.
        // Readings and items use the sequence, while the report's lines show the code.
        for (const auto &[number, name, unit, material] : products) {
            connection->execute(QStringLiteral("insert into korva_ven.produto (sequencial_produto, codigo_produto, "
                                               "descricao, codigo_unidade_medida, codigo_material) "
                                               "values (:s, :c, :d, :u, :m)"),
                                {{"s", 9100 + number}, {"c", 910000 + number}, {"d", name}, {"u", unit}, {"m", material}});
        }
        // This is the only EAN row the setup adds, and it belongs to company 2. It is what puts
        // product 910002 in case 3.
        connection->execute(QStringLiteral("insert into korva_ven.produto_ean (codigo_empresa, sequencial_produto, "
                                           "codigo_ean) values (2, 9102, '7891000000002')"));
        // Runs before the insert below, so that the new inventory is the only one of warehouse 1
        // left with situacao 1.
        connection->execute(QStringLiteral("update korva_pcp.inventario set situacao = 2 where codigo_almoxarifado = 1"));
        inventoryId = scalar(QStringLiteral("select korva_pcp.sq_inventario.nextval from dual")).toLongLong();
        connection->execute(QStringLiteral("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado,"
                                           " situacao, tipo_operacao, codigo_operacao, data_base_estoque, custo_medio)"
                                           " values (:i, trunc(sysdate), 1, 1, 'I', 1, sysdate, 0)"),
                            {{"i", inventoryId}});
        // Product 9104 is left out on purpose: it gets a reading below without being an item,
        // which makes case 2. Product 9105 is an item without a reading, which makes case 1.
        for (int product : {9101, 9102, 9103, 9105})
            connection->execute(QStringLiteral("insert into korva_pcp.inventario_produto (id_inventario_produto, "
                                               "id_inventario, sequencial_produto) values "
                                               "(korva_pcp.sq_inventario_produto.nextval, :i, :p)"),
                                {{"i", inventoryId}, {"p", product}});
        // The three weights of product 9101 add up to 2.5 + 2.5 + 3 = 8 over both counts, the 8,00
        // that the synthetic layout must show.
        read(9101, "7891000000001", 1, 2.5);
        read(9101, "7891000000001", 1, 2.5);
        read(9101, "7891000000001", 2, 3);
        read(9102, "7891000000002", 1, 4);
        read(9102, "7891000000002", 2, 6);
        read(9103, "7891000000003", 2, 1);
        read(9104, "7891000000004", 1, 1);
        // A null product stands for a code that matched nothing. The two codes differ, so the test
        // can tell whether the report merges them into one line.
        read(QVariant(), "0000000000001", 1, 0);
        read(QVariant(), "0000000000002", 2, 0);

        inventory = std::make_unique<db::Query>(
            QStringLiteral("Data_Base"),
            QStringList{QStringLiteral("select i.id_inventario, i.data, (a.codigo_almoxarifado || ' - ' || a.nome) "
                                       "almoxarifado from korva_pcp.inventario i join korva_mat.almoxarifado a "
                                       "on a.codigo_almoxarifado = i.codigo_almoxarifado where i.id_inventario = :i")});
        // The number goes in as a double, which holds whole numbers exactly up to 2^53.
        inventory->param(QStringLiteral("i")).setAsFloat(double(inventoryId));
        inventory->open();
    }
    // Stores one barcode reading for the fixture's inventory, so inventoryId must be set first.
    // Each call adds a row with quantity 1 and the next number from the reads counter, so the same
    // code may be read again without a key clash.
    void read(const QVariant &product, const char *code, int count, double weight)
    {
        connection->execute(QStringLiteral("insert into korva_pcp.inventario_codbar (id_inventario_codbar, id_inventario, "
                                           "sequencial_produto, codbar, numero_contagem, data_leitura, usuario_leitura, "
                                           "maquina_leitura, peso, quantidade) values (:n, :i, :p, :c, :k, sysdate, "
                                           "'LEITOR', 'COLETOR-1', :w, 1)"),
                            {{"n", ++reads}, {"i", inventoryId}, {"p", product}, {"c", code}, {"k", count}, {"w", weight}});
    }
    // The lines of the chosen layout as "case/code/counted quantity/counted weight" (analytic: code and bar code).
    QStringList lines(inventory::TF_RelFechamentoContagemInventario &window, bool analytic)
    {
        (analytic ? window.analitico() : window.sintetico()).setChecked(true);
        // The radio button must be set before this call, because preparing the report takes the
        // layout that is checked at that moment.
        framework::Report &report = window.preparedReport();
        db::Query &query = *report.dataset();
        QStringList result;
        for (int row = 0; row < query.recordCount(); ++row) {
            // Record numbers start at 1 while the loop starts at 0. Moving the cursor leaves the
            // query on its last line, so a test that reads fields afterwards positions it again
            // first.
            query.setRecNo(row + 1);
            const QString key = analytic ? query.fieldByName(QStringLiteral("CODBAR")).asString()
                                         : query.fieldByName(QStringLiteral("CASO")).asString();
            // Quantity and weight are taken as display text, so the expected strings also check
            // the formatting, such as two digits for the quantity and a decimal comma in the
            // weight.
            result.append(key + QLatin1Char('/') + query.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString()
                          + QLatin1Char('/') + query.fieldByName(QStringLiteral("QUANTIDADE_CONTAGEM")).displayText()
                          + QLatin1Char('/') + query.fieldByName(QStringLiteral("PESO_CONTAGEM")).displayText());
        }
        return result;
    }

    qlonglong inventoryId = 0;
    // Start value for the numbers of the readings; it is raised before use, so the first reading
    // gets 990001.
    int reads = 990000;
    // The header query of the inventory. The windows receive it by dereferencing this pointer, so
    // it has to stay open while a test uses its window.
    std::unique_ptr<db::Query> inventory;
};

TEST_F(CountClosingReport, TheSyntheticLayoutSumsEveryCountWithOneLinePerProductAndCase)
{
    inventory::TF_RelFechamentoContagemInventario window(*inventory);
    // Product 910001 was read three times and weighs 8,00 in a single line, although the readings
    // belong to two counts. The unread item 910005 still gets a line with zeros. The two unknown
    // codes share one line of case 4, with ten zeros as product code and a count of zero.
    EXPECT_EQ(lines(window, false),
              (QStringList{"0/910001/03/8,00", "1/910005/00/0,00", "2/910004/01/1,00", "3/910002/02/10,00",
                           "4/0000000000/00/0,00", "5/910003/01/1,00"}));
    db::Query &query = window.qryRelFechamentoSint();
    // Case 0 sorts first, so the first record is the product without any mismatch, and its remark
    // is expected to be blank.
    query.first();
    EXPECT_EQ(query.fieldByName(QStringLiteral("CRITICA")).asString(), QString());
    query.locate(QStringLiteral("CASO"), {4});
    EXPECT_EQ(query.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("PRODUTO NÃO LOCALIZADO"));
    EXPECT_EQ(query.fieldByName(QStringLiteral("CRITICA")).asString(),
              QStringLiteral("(004) Não localizado produto para o CodBar lido"));
    // Unknown codes count as zero, so they must not show up as a difference either.
    EXPECT_EQ(query.fieldByName(QStringLiteral("QUANTIDADE_DIFERENCA")).asFloat(), 0);
    query.locate(QStringLiteral("CASO"), {0});
    // The setup adds no stock for this product, and a counted weight of 8,00 shows as -8,00: the
    // difference is the balance minus the count.
    EXPECT_EQ(query.fieldByName(QStringLiteral("PESO_DIFERENCA")).displayText(), QStringLiteral("-8,00"));

    framework::exportReportToPdf(window.rptSintetico(), file("sintetico.pdf"));
    EXPECT_EQ(report_files::pdfPageCount(file("sintetico.pdf")), 1);
    const QString page = report_files::pdfText(file("sintetico.pdf"), 1);
    for (const char *text : {"Fechamento do Inventário (Sintético)", "Almoxarifado:", "Data Inventário:", "Saldo",
                             "Contagem", "Diferença", "Crítica", "(003) Lido código EAN de produto com unidade de",
                             "Usuário:", "KORVA", "Emissão:", "Página:", "-8,00"})
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << "\n" << page.toStdString();
    // Two unknown codes were read, but the page must name the missing product once, as the dataset
    // has one line for both.
    EXPECT_EQ(page.count(QStringLiteral("PRODUTO NÃO LOCALIZADO")), 1);
}

TEST_F(CountClosingReport, TheAnalyticLayoutHasALinePerReadingAndTheProductOncePerGroup)
{
    inventory::TF_RelFechamentoContagemInventario window(*inventory);
    QStringList analytic = lines(window, true);
    // Lines of one product and case come in any order.
    std::sort(analytic.begin(), analytic.end());
    // There are ten lines: one for each of the nine readings and one for the item that was never
    // read. That last one has a blank in place of its bar code, and a blank sorts before the
    // digits, so it comes first. The two equal lines of 2,50 must both stay.
    EXPECT_EQ(analytic,
              (QStringList{" /910005/00/0,00", "0000000000001/0000000000/00/0,00",
                           "0000000000002/0000000000/00/0,00", "7891000000001/910001/01/2,50",
                           "7891000000001/910001/01/2,50", "7891000000001/910001/01/3,00",
                           "7891000000002/910002/01/4,00", "7891000000002/910002/01/6,00",
                           "7891000000003/910003/01/1,00", "7891000000004/910004/01/1,00"}));

    framework::exportReportToPdf(window.rptAnalitico(), file("analitico.pdf"));
    const QString page = report_files::pdfText(file("analitico.pdf"), 1);
    EXPECT_TRUE(page.contains(QStringLiteral("Fechamento do Inventário (Analítico)")));
    EXPECT_TRUE(page.contains(QStringLiteral("Usuário Leitura")));
    // The product name prints once for its group, while its bar code prints on each of its three
    // readings.
    EXPECT_EQ(page.count(QStringLiteral("CAIXA TESTE")), 1) << page.toStdString();
    EXPECT_EQ(page.count(QStringLiteral("7891000000001")), 3);
    EXPECT_EQ(page.count(QStringLiteral("PRODUTO NÃO LOCALIZADO")), 1);
    EXPECT_EQ(page.count(QStringLiteral("0000000000001")), 1);
    // One name for each of the nine readings; the line of the unread item has no reader to print.
    EXPECT_EQ(page.count(QStringLiteral("LEITOR")), 9);
}

TEST_F(CountClosingReport, VisualizaPreviewsTheChosenLayout)
{
    inventory::TF_RelFechamentoContagemInventario window(*inventory);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Fechamento Inventário"));
    // The synthetic layout is the default, so the test switches to the other one to prove that the
    // choice is followed.
    EXPECT_TRUE(window.sintetico().isChecked());
    window.analitico().setChecked(true);
    QString title;
    whenModal([&](QDialog &dialog) {
        auto &preview = static_cast<framework::TF_Preview &>(dialog);
        title = preview.report()->title;
        EXPECT_EQ(preview.ppViewer1().pageCount(), 1);
        // Checked while the preview is still open, that is, during the click on the button.
        EXPECT_TRUE(window.BotaoClicado());
    });
    window.B_Visualiza()->click();
    EXPECT_EQ(title, QStringLiteral("Fechamento do Inventário (Analítico)"));
    // Only the query of the chosen layout is opened. The synthetic one stays closed for the whole
    // preview.
    EXPECT_TRUE(window.qryRelFechamento().isActive());
    EXPECT_FALSE(window.qryRelFechamentoSint().isActive());
}

TEST_F(CountClosingReport, ImprimePrintsTheChosenLayoutThroughThePrintDialog)
{
    inventory::TF_RelFechamentoContagemInventario window(*inventory);
    window.analitico().setChecked(true);
    // The handler returns the dialog's result: Accepted lets the printing go on once the printer
    // has been changed.
    messages.onModal([&](QDialog &dialog) {
        QPrinter *printer = static_cast<QPrintDialog &>(dialog).printer();
        // The orientation is read before the test changes the printer, so it shows what the window
        // had set up when the dialog opened.
        EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Portrait);
        // Sends the output to a PDF file, so the test needs no real printer and can read the
        // printed page back.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file("impresso.pdf"));
        return int(QDialog::Accepted);
    });
    window.B_Imprime()->click();

    EXPECT_EQ(report_files::pdfPageCount(file("impresso.pdf")), 1);
    EXPECT_TRUE(report_files::pdfText(file("impresso.pdf"), 1).contains(QStringLiteral("Fechamento do Inventário (Analítico)")));
}

} // namespace
