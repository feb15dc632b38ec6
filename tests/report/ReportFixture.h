#pragma once

#include "support/LibraryFixture.h"
#include "support/TempDir.h"

#include "db/Query.h"

#include <QDialog>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

// The library synchronised with a fresh small plant, a table of rows to report on and a folder for the
// files written.
class ReportFixture : public LibraryFixture {
protected:
    void SetUp() override;

    // Fills report_row with rows numbered from 1: CODIGO (integer), NOME (text), PESO (number, n * 1000.5),
    // LIDO (date-time, 2026-03-n 08:30), GRUPO (text "Grupo-" and n / 3 in three digits).
    void addRows(int count);
    // An open query on report_row, ordered by CODIGO.
    std::unique_ptr<db::Query> openRows();
    QString file(const QString &name) const { return dir.file(name); }
    // The inventory's row with the columns the inventory reports read from the list's row.
    std::unique_ptr<db::Query> inventoryRow(qlonglong inventory);
    // The next modal window is shown, the action runs in it, and it is hidden afterwards.
    void whenModal(std::function<void(QDialog &)> action);

    testing_support::TempDir dir;
};

namespace report_files {
// One entry of a zip file, through the unzip program.
QString unzipEntry(const QString &zipPath, const QString &entry);
// The number of pages of a PDF file, through pdfinfo.
int pdfPageCount(const QString &pdfPath);
// The text of one page (from 1) of a PDF file, through pdftotext with the layout kept.
QString pdfText(const QString &pdfPath, int page);
// The words of one page (from 1) of a PDF file with their boxes in points to the hundredth, one a line
// ("xMin yMin xMax yMax word"), through pdftotext -bbox.
QStringList pdfWordBoxes(const QString &pdfPath, int page);
// The same for every page, in page order.
QList<QStringList> pdfWordBoxesByPage(const QString &pdfPath);
// A line of pdfinfo's ("Title", "Creator", "Page size"), its value trimmed.
QString pdfInfo(const QString &pdfPath, const QString &key);
// The fonts a PDF file uses without embedding them, through pdffonts.
QStringList pdfFontsNotEmbedded(const QString &pdfPath);
} // namespace report_files
