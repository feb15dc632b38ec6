#include "ReportOutput.h"

#include "Report.h"
#include "ReportPainter.h"
#include "db/DbError.h"
#include "framework/ui/MessageService.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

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
    device.setPageLayout(pageLayoutOf(report));
    QPainter painter;
    if (!painter.begin(&device))
        throw db::DbError(Texts::tr("Não foi possível iniciar a impressão do relatório."));
    ReportPainter pagePainter(report, painter);
    for (int page = 0; page < report.pageCount(); ++page) {
        if (page > 0)
            device.newPage();
        pagePainter.drawPage(page);
    }
    painter.end();
}

void exportReportToPdf(Report &report, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw db::DbError(Texts::tr("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()));
    {
        QPdfWriter writer(&file);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("Korva"));
        printReport(report, writer);
    }
    if (!file.commit())
        throw db::DbError(Texts::tr("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()));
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
    printReport(report, printer);
    return true;
}

} // namespace framework
