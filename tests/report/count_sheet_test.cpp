// The count sheet the floor counts on: the inventory's lines in walking order, a blank column and a signature
// line per planned count, the book quantities unless the count is blind.
#include "ReportFixture.h"

#include "framework/report/ReportOutput.h"
#include "inventory/report/CountSheetWindow.h"

#include <QCheckBox>

namespace {

// Inventory 8 of the small plant counts products (its operation plans three counts), 9 addresses (two).
struct SheetCase {
    // Used as the suffix of the test's name, so it may hold only letters, digits and underscores,
    // as GoogleTest requires.
    const char *name;
    qlonglong inventory;
    bool blind;
    // Tells whether the inventory's lines are addresses instead of products. It picks the tables,
    // the key field and the sort key used for comparison.
    bool addresses;
    // The number of counts the operation plans, and so the number of blank columns and signature
    // lines expected.
    int counts;
};

// GoogleTest finds this function by its argument type and uses it to print the parameter; without
// it, it would fall back to a dump of the bytes.
void PrintTo(const SheetCase &sheet, std::ostream *out) { *out << sheet.name; }

class CountSheet : public ReportFixture, public ::testing::WithParamInterface<SheetCase> {
protected:
    // Collects the text of each page header item, which is where the column captions stand. Items
    // without a text add an empty string, which does no harm to the lookups by caption.
    static QStringList captions(const framework::Report &report)
    {
        QStringList texts;
        for (const framework::ReportItem &item : report.pageHeader.items)
            texts << item.text;
        return texts;
    }
};

TEST_P(CountSheet, ListsTheLinesWithABlankColumnAndASignaturePerCount)
{
    const SheetCase &sheet = GetParam();
    auto row = inventoryRow(sheet.inventory);
    inventory::CountSheetWindow window(*row);
    // Set before the report is prepared, because the layout checked below depends on it.
    window.blindCount().setChecked(sheet.blind);
    framework::Report &report = window.preparedReport();
    db::Query &lines = *report.dataset();

    // The expected number of lines comes straight from the tables. Addresses marked privado are
    // left out of the sheet, so they are left out here too.
    const QString items = sheet.addresses ? "select count(*) from korva_pcp.inventario_endereco where id_inventario = :i and privado = 0"
                                          : "select count(*) from korva_pcp.inventario_produto where id_inventario = :i";
    EXPECT_EQ(lines.recordCount(), connection->scalar(items, {{"i", sheet.inventory}}).toInt());
    // Two empty results would be equal as well, so this makes sure that there is something to
    // compare.
    EXPECT_GT(lines.recordCount(), 0);

    int blankColumns = 0;
    // Each blank column is recognized by a line item in the detail band. The comparison gives true
    // or false, which adds 1 or 0.
    for (const framework::ReportItem &item : report.detail.items)
        blankColumns += item.kind == framework::ReportItemKind::Line;
    EXPECT_EQ(blankColumns, sheet.counts);
    const QStringList headers = captions(report);
    for (int count = 1; count <= sheet.counts; ++count) {
        EXPECT_TRUE(headers.contains(QStringLiteral("Contagem %1").arg(count))) << count;
        EXPECT_NE(report.item(QStringLiteral("lblAssinatura%1").arg(count)), nullptr) << count;
    }
    // One count more than planned must not appear: with three counts there is no "Contagem 4".
    EXPECT_FALSE(headers.contains(QStringLiteral("Contagem %1").arg(sheet.counts + 1)));
    // A blind count must not show the person counting what is booked, so the volumes caption and
    // the weight field both disappear.
    EXPECT_EQ(headers.contains(QStringLiteral("Volumes")), !sheet.blind);
    EXPECT_EQ(report.detail.find(QStringLiteral("PESO")) != nullptr, !sheet.blind);

    // What each line books: its labels in stock, counted apart.
    const QString booked = sheet.addresses
                               ? "select count(*) from korva_pcp.lote_entrada le, korva_mat.endereco_almoxarifado e,"
                                 "       korva_pcp.inventario i"
                                 " where le.id_endereco_almoxarifado = e.id_endereco_almoxarifado and e.busca = :k"
                                 "   and e.codigo_almoxarifado = i.codigo_almoxarifado and i.id_inventario = :i"
                                 "   and le.cancelado = 0 and le.expedido = 0"
                               : "select count(*) from korva_pcp.lote_entrada le, korva_ven.produto p, korva_pcp.inventario i"
                                 " where le.sequencial_produto = p.sequencial_produto and p.codigo_produto = :k"
                                 "   and le.codigo_almoxarifado = i.codigo_almoxarifado and i.id_inventario = :i"
                                 "   and le.cancelado = 0 and le.expedido = 0";
    QStringList order;
    for (lines.first(); !lines.eof(); lines.next()) {
        const QVariant key = lines.fieldByName(sheet.addresses ? "CODIGO_ENDERECO" : "CODIGO_PRODUTO").value();
        // Compared for the blind sheet too: the dataset keeps the booked volumes, and only the
        // layout leaves them out.
        EXPECT_EQ(lines.fieldByName("VOLUMES").asInteger(), connection->scalar(booked, {{"k", key}, {"i", sheet.inventory}}).toInt())
            << key.toString().toStdString();
        // Builds one sortable text per line. An address joins chamber, street, column, level and
        // apartment in that order, so the chamber weighs most. A product code is padded with zeros
        // to ten digits, because as plain text 100 would sort before 20.
        order << (sheet.addresses ? QStringList{lines.fieldByName("DESCRICAO_CAMARA").asString(), lines.fieldByName("RUA").asString(),
                                                lines.fieldByName("COLUNA").asString(), lines.fieldByName("NIVEL").asString(),
                                                lines.fieldByName("APTO").asString()}
                                                   .join('|')
                                  : QStringLiteral("%1").arg(key.toLongLong(), 10, 10, QLatin1Char('0')));
    }
    // The lines are compared with a sorted copy of themselves, so the test needs no fixed list of
    // products or addresses.
    QStringList sorted = order;
    sorted.sort();
    EXPECT_EQ(order, sorted) << "walking order";

    framework::exportReportToPdf(report, file("folha.pdf"));
    const QString page = report_files::pdfText(file("folha.pdf"), 1);
    EXPECT_TRUE(page.contains("Folha de Contagem")) << page.toStdString();
    EXPECT_TRUE(page.contains("Responsável")) << page.toStdString();
}

// Inventory 8 runs twice, open and blind, so that the same lines are checked with and without the
// booked quantities.
INSTANTIATE_TEST_SUITE_P(Sheets, CountSheet,
                         ::testing::Values(SheetCase{"products", 8, false, false, 3},
                                           SheetCase{"products_blind", 8, true, false, 3},
                                           SheetCase{"addresses", 9, false, true, 2}),
                         [](const ::testing::TestParamInfo<SheetCase> &info) { return std::string(info.param.name); });

} // namespace
