/*
 * Tests the listing that is built from a grid: which columns it prints, how wide, how aligned and
 * under which captions. The first tests call CriaRelatorio directly on a grid with three rows and
 * inspect the report items it creates, named Label_ or Field_ plus the field. The last two start
 * from the print button of a real list window and follow the listing into the preview and on to
 * the exported spreadsheet and PDF.
 */
#include "ReportFixture.h"
#include "framework/WarehouseDemo.h"

#include "framework/grids/DataGrid.h"
#include "framework/report/ReportViewer.h"
#include "framework/windows/ExportDialog.h"
#include "framework/windows/GridListing.h"
#include "framework/windows/PreviewWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

namespace {

using framework::GridKind;
using framework::TF_Listagem5;

// Supplies a grid bound to three open rows. Each test sets its own columns, since these decide the
// layout under test.
class Listing : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        addRows(3);
        rows = openRows();
        grid.setQuery(rows.get());
    }
    // Gives the field names of the detail band in the order they were added, which shows both the
    // columns that were dropped and the order that was kept.
    QStringList detailFields(TF_Listagem5 &listing)
    {
        QStringList names;
        for (const framework::ReportItem &item : listing.report().detail.items)
            names.append(item.fieldName);
        return names;
    }
    std::unique_ptr<db::Query> rows;
    framework::DataGrid grid;
};

TEST_F(Listing, AGridWiderThanPortraitTurnsLandscapeOnceDropsWhatFitsNowhereAndKeepsTheOrder)
{
    // In listing units the portrait detail band is about 718 wide and the landscape one about 1047.
    grid.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), false, {}, true, 200},
                     {QStringLiteral("NOME"), QStringLiteral("Nome"), false, {}, true, 300},
                     {QStringLiteral("PESO"), QStringLiteral("Peso"), false, {}, true, 400},
                     {QStringLiteral("LIDO"), QStringLiteral("Leitura"), false, {}, true, 2000},
                     {QStringLiteral("GRUPO"), QStringLiteral("Grupo"), false, {}, true, 100}});
    TF_Listagem5 listing;
    // The label's position is noted before the listing is built, because the turn to landscape
    // moves it.
    const double dateLeft = listing.item(QStringLiteral("QRLabel5")).rect.left();
    listing.CriaRelatorio(grid, GridKind::DataGrid);

    // Columns start at 1 and have a gap of 10 between them. The first three end at 1 + 200 + 10 +
    // 300 + 10 + 400 = 921, which is beyond 718 and forces landscape.
    EXPECT_EQ(listing.report().orientation, QPageLayout::Landscape);
    // LIDO would start at 931 and is 2000 wide, too much even for landscape, so it is dropped.
    // GRUPO takes its place, ends at 1031 and still fits within 1047.
    EXPECT_EQ(detailFields(listing), (QStringList{"CODIGO", "NOME", "PESO", "GRUPO"}));
    // The date label moves right by 328 units, roughly what the page gains in width, so it keeps
    // its distance to the right edge.
    EXPECT_NEAR(listing.item(QStringLiteral("QRLabel5")).rect.left() - dateLeft, TF_Listagem5::unitsToMm(328), 1e-9);
    const framework::ReportItem &name = *listing.report().item(QStringLiteral("Label_NOME"));
    EXPECT_EQ(name.text, QStringLiteral("Nome"));
    EXPECT_TRUE(name.bold);
    EXPECT_NEAR(name.rect.left(), TF_Listagem5::unitsToMm(1 + 200 + 10), 1e-9);
    // The start at 931 is 1 + 210 + 310 + 410, each column with its gap. The dropped column leaves
    // no hole.
    EXPECT_NEAR(listing.report().item(QStringLiteral("Field_GRUPO"))->rect.left(), TF_Listagem5::unitsToMm(931), 1e-9);
}

// A column the grid shows through a display rule (a translated name) prints the same way.
TEST_F(Listing, AColumnsDisplayRulePrintsAsTheGridShowsIt)
{
    framework::GridColumn name{QStringLiteral("NOME"), QStringLiteral("Nome")};
    // The rule turns the stored name into upper case, so a listing that printed the stored text
    // would be noticed.
    name.display = [](const QString &stored) { return stored.toUpper(); };
    grid.setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código")}, name});
    TF_Listagem5 listing;
    listing.CriaRelatorio(grid, GridKind::DataGrid);
    const framework::ReportItem &printed = *listing.report().item(QStringLiteral("Field_NOME"));
    const int nameColumn = grid.columnOf(QStringLiteral("NOME"));
    for (int row = 0; row < rows->recordCount(); ++row) {
        // The expected text is read from the grid's own model, so the listing is held to what the
        // user sees and not to the database value.
        const QString shown = grid.view()->model()->index(row, nameColumn).data().toString();
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown, shown.toUpper());
        EXPECT_EQ(listing.report().fieldText(printed, row), shown);
    }
}

TEST_F(Listing, AlignmentAndColumnsFollowTheGridKind)
{
    grid.setColumns({{QStringLiteral("CODIGO"), {}, false, {}, true, 80},
                     {QStringLiteral("NOME"), {}, false, {}, true, 80},
                     {QStringLiteral("LIDO"), {}, false, {}, true, 80}});
    // Hiding LIDO separates the kinds: only the banded view is expected to leave a hidden column
    // out.
    grid.setColumnVisible(QStringLiteral("LIDO"), false);
    struct KindCase {
        GridKind kind;
        QStringList fields;
        // Tells whether the caption of the text column NOME is aligned to the right.
        bool textRight;
    };
    const QList<KindCase> cases = {{GridKind::DataGrid, {"CODIGO", "NOME", "LIDO"}, false},
                                   {GridKind::TableView, {"CODIGO", "NOME", "LIDO"}, true},
                                   {GridKind::BandedView, {"CODIGO", "NOME"}, true}};
    for (const KindCase &kindCase : cases) {
        // A fresh listing for each kind, so that items of the previous one cannot mix into the
        // result.
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid, kindCase.kind);
        EXPECT_EQ(detailFields(listing), kindCase.fields) << int(kindCase.kind);
        // Three columns of 80 need about 260 units, well below the portrait width, so the page
        // must not turn.
        EXPECT_EQ(listing.report().orientation, QPageLayout::Portrait);
        // CODIGO is aligned to the right for every kind tested; only the text column differs
        // between them.
        EXPECT_TRUE(listing.report().item(QStringLiteral("Field_CODIGO"))->alignment & Qt::AlignRight);
        EXPECT_EQ(bool(listing.report().item(QStringLiteral("Label_NOME"))->alignment & Qt::AlignRight),
                  kindCase.textRight)
            << int(kindCase.kind);
    }
}

TEST_F(Listing, TheListWindowsPrintCommandPreviewsTheListingOfItsGridUnderItsTitle)
{
    demo::WarehouseList list;
    list.show();
    QString title;
    int pages = 0;
    // Set before the print button is pressed, as the click blocks while the preview is open. Title
    // and page count are copied out, because the report is reached through the preview.
    whenModal([&](QDialog &dialog) {
        auto &preview = static_cast<framework::TF_Preview &>(dialog);
        title = preview.report()->item(QStringLiteral("QRLabel1"))->text;
        pages = preview.ppViewer1().pageCount();
        EXPECT_FALSE(preview.report()->detail.items.isEmpty());
    });
    list.B_Print()->click();
    EXPECT_EQ(title, QStringLiteral("Listagem ") + list.windowTitle());
    EXPECT_GE(pages, 1);
}

TEST_F(Listing, TheListingPreviewExportsTheListToASpreadsheetAndAPdf)
{
    demo::WarehouseList list;
    // The list is shown first and its columns are replaced afterwards, so that the captions given
    // here are the ones in force when the listing is built.
    list.show();
    // The window captions two of its columns; the spreadsheet's header row takes those captions.
    list.Grid->setColumns({{QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("Código")},
                           {QStringLiteral("NOME"), QStringLiteral("Almoxarifado")},
                           {QStringLiteral("CODIGO_EMPRESA"), QString()}});
    // Taken from the window's own table, so the check on the spreadsheet does not depend on how
    // many warehouses the database holds.
    const int rows = list.MainTable().recordCount();
    messages.answer(QMessageBox::No); // do not open the spreadsheet
    whenModal([&](QDialog &preview) {
        // The export dialog opens from inside the preview, so its handler is set there, right
        // before the button that opens it is pressed.
        whenModal([&](QDialog &dialog) {
            auto &exporter = static_cast<framework::TF_RelatorioExportar &>(dialog);
            exporter.caminho().setText(file("lista.xlsx"));
            exporter.B_Localiza()->click();
            // Same path, other format: the second export writes lista.xlsx.pdf beside the
            // spreadsheet.
            exporter.cxComboFormaExportar().setCurrentText(QStringLiteral("PDF"));
            exporter.B_Localiza()->click();
        });
        preview.findChild<QToolButton *>(QStringLiteral("B_Exportar"))->click();
    });
    list.B_Print()->click();

    const QString sheet = report_files::unzipEntry(file("lista.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"));
    // The captions take row 1, so 3 records would end in row 4 and row 5 would be missing.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"%1\"").arg(rows + 1))) << rows;
    EXPECT_FALSE(sheet.contains(QStringLiteral("<row r=\"%1\"").arg(rows + 2)));
    const QString texts = report_files::unzipEntry(file("lista.xlsx"), QStringLiteral("xl/sharedStrings.xml"));
    // CODIGO_EMPRESA was given an empty caption, and its field name takes the place of it in the
    // header row.
    for (const char *header : {"<t>Código</t>", "<t>Almoxarifado</t>", "<t>CODIGO_EMPRESA</t>"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(header))) << header;
    // A column with a caption must not show its field name as well.
    EXPECT_FALSE(texts.contains(QStringLiteral("<t>NOME</t>")));
    EXPECT_EQ(report_files::pdfPageCount(file("lista.xlsx.pdf")), 1);
    EXPECT_TRUE(report_files::pdfText(file("lista.xlsx.pdf"), 1).contains(list.listingTitle()));
}

} // namespace
