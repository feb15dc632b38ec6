#pragma once

#include <QString>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace framework {

class Report;

// Sends a report page by page to a paged device (a printer, or a PDF writer), preparing it first.
void printReport(Report &report, QPagedPaintDevice &device);
// Sends the pages [first, end) of a prepared report to a paged device, one device page each.
void printReportPages(const Report &report, QPagedPaintDevice &device, int first, int end);

// Writes the report as a PDF file. A long report is written in page ranges on several threads at once and
// joined into one document. The file is written beside the target under a temporary name and takes the
// target's name only when complete, so a failure (unwritable folder, full disk) throws a db::DbError and
// leaves no half-written file under that name.
void exportReportToPdf(Report &report, const QString &path);

// Shows the print dialog (printing to a file allowed, PDF by default) and prints when it is accepted;
// false when the user cancelled.
bool printReportWithDialog(Report &report, QWidget *parent);

} // namespace framework
