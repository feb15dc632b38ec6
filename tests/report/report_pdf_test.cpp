/*
 * Writes reports to PDF files and reads them back through the report_files helpers to check pages,
 * words, positions and fonts. Most cases fill the shared frame with buildListing over a query
 * opened by the test, export it and compare the result either with values computed from the row
 * numbers or with a reference file made by a single writer. The export in parts is tested in
 * steps: the page ranges, the writing and joining of parts, and the whole export. The last two
 * tests need no fixture and call pdfPartRanges and PdfJoin directly.
 */
#include "ReportFixture.h"

#include "db/DbError.h"
#include "db/FieldFormat.h"
#include "framework/report/PageFrame.h"
#include "framework/report/PdfJoin.h"
#include "framework/report/ReportOutput.h"
#include "framework/report/ReportPainter.h"
#include "framework/report/ReportPdfParts.h"

#include <QRegularExpression>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>

namespace {

using framework::ReportItem;
using framework::ReportItemKind;

class ReportPdf : public ReportFixture {
protected:
    // The standard frame with a column header and a detail line of code, name, weight and reading date.
    void buildListing(db::Query &rows)
    {
        frame.setTitle(QStringLiteral("Relatório de Teste"));
        framework::Report &report = frame.report();
        // The report gets a pointer to a query owned by the test, so it must not be prepared or
        // exported once that query is gone.
        report.setDataset(&rows);
        report.columnHeader.height = 6;
        report.columnHeader.add({QStringLiteral("Caption"), ReportItemKind::Label, QRectF(0, 0, 40, 6),
                                 QStringLiteral("Código do Item")});
        report.detail.height = 5;
        // Each field is 40 mm wide and the left edges are 40 mm apart, so the four columns fill 0
        // to 160 mm without overlapping.
        auto field = [](const char *name, double left, const char *format) {
            ReportItem item;
            item.kind = ReportItemKind::Field;
            item.fieldName = QLatin1String(name);
            item.rect = QRectF(left, 0, 40, 5);
            item.displayFormat = QLatin1String(format);
            return item;
        };
        report.detail.add(field("CODIGO", 0, ""));
        report.detail.add(field("NOME", 40, ""));
        report.detail.add(field("PESO", 80, ",0.00"));
        // Here mm is the month and nn the minutes.
        report.detail.add(field("LIDO", 120, "dd/mm/yyyy hh:nn"));
    }

    // A listing of many pages without the print time, so that two writings of it print the same words.
    framework::Report &longListing(db::Query &rows)
    {
        buildListing(rows);
        frame.item(QStringLiteral("QRSysData1")).visible = false;
        return frame.report();
    }

    // What pdftotext and pdfinfo read of two files is the same: the pages in their order, every word of a
    // page in the same box, the title, creator and page size; and every font is embedded.
    static void expectSamePrint(const QString &written, const QString &reference)
    {
        EXPECT_EQ(report_files::pdfWordBoxesByPage(written), report_files::pdfWordBoxesByPage(reference));
        for (const char *key : {"Pages", "Title", "Creator", "Page size"})
            EXPECT_EQ(report_files::pdfInfo(written, QLatin1String(key)),
                      report_files::pdfInfo(reference, QLatin1String(key)))
                << key;
        // Only the written file is checked for embedded fonts, not the reference.
        EXPECT_EQ(report_files::pdfFontsNotEmbedded(written), QStringList());
    }

    framework::TF_Relatorio_Default5 frame;
};

// Enough rows for the listing to take more than twelve pages.
constexpr int kLongListingRows = 700;

TEST_F(ReportPdf, ManyRowsMakeARealMultiPageDocumentWithFormattedFields)
{
    addRows(130);
    auto rows = openRows();
    // Moved off the first row, so the last check can tell a restored position from a reset one.
    rows->setRecNo(7);
    buildListing(*rows);
    framework::exportReportToPdf(frame.report(), file("lista.pdf"));

    // Read after the export, which lays the report out itself; this test never calls prepare().
    const int pages = frame.report().pageCount();
    ASSERT_GT(pages, 2);
    EXPECT_EQ(report_files::pdfPageCount(file("lista.pdf")), pages);
    // Pages and rows count from 0 here, while the row names start at 1, hence the + 1. The page
    // number given to pdfText counts from 1, so page 1 here is page 2 there.
    const int firstOfSecond = frame.report().firstRowOf(1) + 1;
    const QString second = report_files::pdfText(file("lista.pdf"), 2);
    EXPECT_TRUE(second.contains(QStringLiteral("Relatório de Teste"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Código do Item")));
    EXPECT_TRUE(second.contains(QStringLiteral("Linha %1").arg(firstOfSecond)));
    const QString weight = db::formatNumber(firstOfSecond * 1000.5, QStringLiteral(",0.00"));
    EXPECT_TRUE(second.contains(weight)) << weight.toStdString();
    // The day follows from the row number: row 40 gives 40 % 28 + 1 = 13, so "13/03/2026 08:30".
    const QString read = QStringLiteral("%1/03/2026 08:30").arg(firstOfSecond % 28 + 1, 2, 10, QLatin1Char('0'));
    EXPECT_TRUE(second.contains(read)) << read.toStdString();
    // The word boundary keeps a page number such as 20 from matching.
    EXPECT_TRUE(second.contains(QRegularExpression(QStringLiteral("Página:\\s+2\\b"))));
    EXPECT_TRUE(second.contains(QStringLiteral("Emissão:")));
    // The blank after the number matters: without it "Linha 12" would also be found in "Linha
    // 120".
    EXPECT_FALSE(second.contains(QStringLiteral("Linha %1 ").arg(firstOfSecond - 1)));
    EXPECT_EQ(rows->recNo(), 7) << "printing moved the query's current row";
}

TEST_F(ReportPdf, AReportWithoutRowsPrintsItsHeadersAndFooterOnOnePage)
{
    // No rows were added, so the query opens empty.
    auto rows = openRows();
    buildListing(*rows);
    framework::exportReportToPdf(frame.report(), file("vazio.pdf"));

    EXPECT_EQ(report_files::pdfPageCount(file("vazio.pdf")), 1);
    const QString text = report_files::pdfText(file("vazio.pdf"), 1);
    for (const char *expected : {"Relatório de Teste", "Código do Item", "Emissão:", "Página:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

TEST_F(ReportPdf, GroupFieldsPrintOncePerGroupAndAgainAtTheTopOfAPage)
{
    addRows(200);
    auto rows = openRows();
    buildListing(*rows);
    framework::Report &report = frame.report();
    report.groupField = QStringLiteral("GRUPO");
    ReportItem group;
    group.kind = ReportItemKind::Field;
    group.fieldName = QStringLiteral("GRUPO");
    // Starts at 165 mm, to the right of the last listing column, which ends at 160.
    group.rect = QRectF(165, 0, 20, 5);
    group.oncePerGroup = true;
    report.detail.add(group);
    // Page and row positions exist only after this, and the grouping has to be set before it.
    report.prepare();
    ASSERT_GT(report.pageCount(), 1);
    const int top = report.firstRowOf(1);
    // A group that continues from the first page onto the second.
    ASSERT_EQ(top / 3, (top + 1) / 3) << "the page size no longer splits a group";

    // The row at index r has number r + 1 and belongs to group (r + 1) / 3. Index 2 starts group
    // 1, since 3 / 3 differs from 2 / 3, while index 3 does not. Index 0 is left out, having no
    // row before it.
    for (int row = 1; row < report.endRowOf(0); ++row)
        EXPECT_EQ(report.startsGroup(row), (row + 1) / 3 != row / 3) << row;
    framework::exportReportToPdf(report, file("grupos.pdf"));
    const QString second = report_files::pdfText(file("grupos.pdf"), 2);
    // If the second page started at index 42, rows 43 and 44 would both be in group 14, and
    // "Grupo-014" would have to appear once on it: repeated at the top, but not on the next row.
    const QString continued = QStringLiteral("Grupo-%1").arg((top + 1) / 3, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(second.count(continued), 1) << second.toStdString();
}

// The painter draws texts from shaped glyphs, put together from their characters or kept from an earlier line,
// several cells a text object: in the PDF they stay text, each word where Qt's text layout puts it.
TEST_F(ReportPdf, TextsStayTextWhereQtsLayoutPutsThem)
{
    framework::Report report;
    // No margins, as in the reference below, so both files count from the page corner.
    report.margins = QMarginsF(0, 0, 0, 0);
    report.pageHeader.height = 80;
    // "-41.245,38" comes twice with the same font and alignment and another text between, so the
    // second can be drawn from the glyphs kept from the first.
    const struct {
        QString text;
        Qt::Alignment alignment;
        double pointSize;
        bool bold, stretch;
    } cells[] = {{QStringLiteral("2001020085105"), Qt::AlignLeft, 6, false, false},
                 {QStringLiteral("LOMBO SUÍNO CONGELADO"), Qt::AlignLeft, 6, false, false},
                 {QStringLiteral("-41.245,38"), Qt::AlignRight, 6, false, false},
                 {QStringLiteral("09/03/2025 08:16"), Qt::AlignLeft, 6, false, false},
                 {QStringLiteral("-41.245,38"), Qt::AlignRight, 6, false, false},
                 {QStringLiteral("Contagem"), Qt::AlignHCenter, 7, true, false},
                 {QStringLiteral("AVATAR LTDA. Tavares"), Qt::AlignLeft, 8, false, false},
                 {QStringLiteral("(001) Nenhuma leitura realizada"), Qt::AlignLeft, 6, false, true}};
    double top = 5;
    for (const auto &cell : cells) {
        ReportItem item;
        item.rect = QRectF(10, top, 60, 4);
        item.text = cell.text;
        item.alignment = cell.alignment | Qt::AlignVCenter;
        item.pointSize = cell.pointSize;
        item.bold = cell.bold;
        item.stretch = cell.stretch;
        report.pageHeader.add(item);
        top += 6;
    }
    framework::exportReportToPdf(report, file("painter.pdf"));

    {
        // The painter and then the writer are destroyed at the end of this block, which completes
        // the file before it is read.
        QPdfWriter writer(file("qt.pdf"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        const double perMm = writer.logicalDpiY() / 25.4;
        for (const ReportItem &item : report.pageHeader.items) {
            painter.setFont(framework::ReportPainter::fontOf(item));
            const QRectF &mm = item.rect;
            painter.drawText(QRectF(mm.x() * perMm, mm.y() * perMm, mm.width() * perMm, mm.height() * perMm),
                             int(item.alignment) | (item.stretch ? Qt::TextWordWrap : Qt::TextSingleLine), item.text);
        }
    }
    const QStringList words = report_files::pdfWordBoxes(file("painter.pdf"), 1);
    // Checked on its own because two lists that both lack the word, or both split it, would still
    // be equal.
    EXPECT_EQ(words.filter(QStringLiteral("SUÍNO")).size(), 1) << words.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(words, report_files::pdfWordBoxes(file("qt.pdf"), 1));
}

TEST_F(ReportPdf, AFailedWriteThrowsAndLeavesNoFileUnderTheName)
{
    auto rows = openRows();
    buildListing(*rows);
    // A folder takes the name the export will be asked to write.
    QDir(dir.file({})).mkdir(QStringLiteral("ocupado.pdf"));
    // A page written by one writer, then many written in parts and joined.
    for (const int added : {0, kLongListingRows}) {
        addRows(added);
        // Reopened so that the query sees the added rows; the report keeps pointing to the same
        // query object.
        rows->close();
        rows->open();
        const QString missingFolder = file("nao-existe/lista.pdf");
        EXPECT_THROW(framework::exportReportToPdf(frame.report(), missingFolder), db::DbError);
        EXPECT_FALSE(QFile::exists(missingFolder));

        // A folder under the chosen name cannot be replaced by the file; it stays and nothing is left beside it.
        EXPECT_THROW(framework::exportReportToPdf(frame.report(), file("ocupado.pdf")), db::DbError);
        EXPECT_TRUE(QFileInfo(file("ocupado.pdf")).isDir());
        // Looks for leftovers of the failed write, hidden ones included. The folder is not
        // counted, since only files are listed.
        EXPECT_EQ(QDir(dir.file({})).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("ocupado")).size(), 0);
    }
}

TEST_F(ReportPdf, PagesWrittenInPartsAndJoinedPrintAsOneWriterPrintsThem)
{
    addRows(kLongListingRows);
    auto rows = openRows();
    framework::Report &report = longListing(*rows);
    report.prepare();
    const int pages = report.pageCount();
    // More than 12 pages keep the last split valid: its final part starts at page 9 and must not
    // be empty.
    ASSERT_GT(pages, 12);
    {
        QFile one(file("um.pdf"));
        ASSERT_TRUE(one.open(QIODevice::WriteOnly));
        // A range includes its first page and excludes its end, so this is the whole report from
        // one writer.
        framework::writeReportPdf(report, {0, pages}, one);
    }
    // Where the parts end: halves, a first and a last part of one page, uneven parts.
    const std::vector<std::vector<int>> splits = {{pages / 2}, {1, pages - 1}, {3, 4, 9}};
    // The ends become adjoining ranges: with 14 pages, {3, 4, 9} gives 0-3, 3-4, 4-9 and 9-14, the
    // last one added after the loop.
    for (const std::vector<int> &ends : splits) {
        std::vector<framework::PageRange> ranges;
        int first = 0;
        for (const int end : ends) {
            ranges.push_back({first, end});
            first = end;
        }
        ranges.push_back({first, pages});
        framework::PdfJoin joined;
        // The parts are joined in the order they are handed over, so they have to arrive in page
        // order even if they are written at the same time.
        framework::writeReportPdfParts(report, ranges, [&joined](QByteArray part) { joined.append(std::move(part)); });
        QFile parts(file("partes.pdf"));
        ASSERT_TRUE(parts.open(QIODevice::WriteOnly));
        joined.write(parts);
        // Closed before the comparison, so that everything is on disk when the file is read by its
        // name.
        parts.close();
        SCOPED_TRACE(testing::PrintToString(ends));
        expectSamePrint(file("partes.pdf"), file("um.pdf"));
    }
}

TEST_F(ReportPdf, ALongReportIsExportedInPartsThatPrintAsOneWriterPrintsIt)
{
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "with one thread the export keeps one writer";
    addRows(kLongListingRows);
    auto rows = openRows();
    framework::Report &report = longListing(*rows);
    framework::exportReportToPdf(report, file("lista.pdf"));
    // Makes sure the report is long enough to be split on this machine; otherwise the test would
    // compare one writer with another.
    ASSERT_GT(framework::pdfPartRanges(report.pageCount(), QThread::idealThreadCount()).size(), 1u);
    {
        QPdfWriter one(file("um.pdf"));
        // Title and creator are set by hand because expectSamePrint compares both with the
        // exported file.
        one.setTitle(report.title);
        one.setCreator(QStringLiteral("Korva"));
        framework::printReport(report, one);
    }
    expectSamePrint(file("lista.pdf"), file("um.pdf"));
}

TEST(PdfPartRanges, CoverEveryPageInOrderAndKeepAShortReportInOnePart)
{
    const struct {
        int pages, threads;
        size_t parts;
    } cases[] = {{1, 15, 1}, {7, 15, 1}, {8, 15, 2}, {45, 15, 11}, {1764, 15, 15}, {1764, 1, 1}, {1764, 0, 1}};
    for (const auto &c : cases) {
        const std::vector<framework::PageRange> ranges = framework::pdfPartRanges(c.pages, c.threads);
        SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.threads << " threads");
        // Fatal on failure, because front() and back() need at least one range.
        ASSERT_EQ(ranges.size(), c.parts);
        EXPECT_EQ(ranges.front().first, 0);
        EXPECT_EQ(ranges.back().end, c.pages);
        for (size_t part = 0; part < ranges.size(); ++part) {
            if (part > 0)
                EXPECT_EQ(ranges[part].first, ranges[part - 1].end);
            const int length = ranges[part].end - ranges[part].first;
            // The parts may differ from the rounded-down average by one page: 45 pages in 11 parts
            // average 4, so 3 to 5 are accepted.
            EXPECT_LE(std::abs(length - c.pages / int(ranges.size())), 1) << "part " << part;
        }
    }
}

TEST(PdfJoin, ADocumentItCannotReadOrADeviceThatRefusesThrows)
{
    QByteArray page;
    {
        QBuffer buffer(&page);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The painter is a temporary that ends with this statement, before the writer, which it
        // must not outlive.
        QPainter(&writer).drawText(QPointF(100, 100), QStringLiteral("Página"));
    }
    framework::PdfJoin joined;
    EXPECT_THROW(joined.write(*std::make_unique<QBuffer>()), std::exception) << "nothing to join";
    joined.append(page);
    // The refused document must not spoil the page already appended, which is still written below.
    EXPECT_THROW(joined.append(QByteArrayLiteral("%PDF-1.4 no more")), std::exception);
    QBuffer closed;
    EXPECT_THROW(joined.write(closed), std::exception);
    QByteArray written;
    QBuffer target(&written);
    target.open(QIODevice::WriteOnly);
    // The same join is written again after the refused append and the failed write, so neither may
    // use up or damage what it holds.
    joined.write(target);
    EXPECT_TRUE(written.startsWith("%PDF-"));
}

} // namespace
