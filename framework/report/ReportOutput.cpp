/*
 * Sends a report to a printer or into a PDF file. Both ways prepare the report first, since the
 * page count is only read after that, and both end in printReportPages, which draws a range of
 * pages with one painter. A long export is drawn in several ranges and joined in memory before the
 * file receives anything.
 */
#include "ReportOutput.h"

#include "Report.h"
#include "PdfJoin.h"
#include "ReportPainter.h"
#include "ReportPdfParts.h"
#include "db/DbError.h"
#include "framework/ui/MessageService.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QThread>

namespace framework {

namespace {

QPageLayout pageLayoutOf(const Report &report)
{
    // The report draws its own margins, so the device's page starts at the paper's corner.
    return QPageLayout(QPageSize(QPageSize::A4), report.orientation, QMarginsF(0, 0, 0, 0));
}

// The texts of this file, under a translation context of their own.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(framework::ReportOutput)
};

} // namespace

void printReport(Report &report, QPagedPaintDevice &device)
{
    report.prepare();
    printReportPages(report, device, 0, report.pageCount());
}

void printReportPages(const Report &report, QPagedPaintDevice &device, int first, int end)
{
    // The layout has to be set before begin(), which opens the first page with it.
    device.setPageLayout(pageLayoutOf(report));
    QPainter painter;
    if (!painter.begin(&device))
        throw db::DbError(Texts::tr("Não foi possível iniciar a impressão do relatório."));
    ReportPainter pagePainter(report, painter);
    for (int page = first; page < end; ++page) {
        // begin() has already opened a page, so the range [4, 8) needs three new pages for its
        // four.
        if (page > first)
            device.newPage();
        pagePainter.drawPage(page);
    }
    painter.end();
}

void exportReportToPdf(Report &report, const QString &path)
{
    const auto failed = [&path](const QString &reason) {
        return db::DbError(Texts::tr("Não foi possível gravar o arquivo %1: %2").arg(path, reason));
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    report.prepare();
    const std::vector<PageRange> parts = pdfPartRanges(report.pageCount(), QThread::idealThreadCount());
    if (parts.size() == 1) {
        writeReportPdf(report, parts.front(), file);
    } else {
        try {
            PdfJoin joined;
            writeReportPdfParts(report, parts, [&joined](QByteArray part) { joined.append(std::move(part)); });
            joined.write(file);
        } catch (const db::DbError &) {
            // This error goes on with its own message; other standard exceptions are given the
            // path below.
            throw;
        } catch (const std::exception &error) {
            throw failed(QString::fromStdString(error.what()));
        }
    }
    // A write that failed earlier, in either branch, also shows here: QSaveFile remembers it and
    // refuses to commit.
    if (!file.commit())
        throw failed(file.errorString());
}

bool printReportWithDialog(Report &report, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report));
    printer.setDocName(report.title);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (ui::MessageService::instance().runModal(dialog) != QDialog::Accepted)
        return false;
    // printReport sets the report's layout again, so its paper and orientation win over those
    // picked in the dialog.
    printReport(report, printer);
    return true;
}

} // namespace framework
