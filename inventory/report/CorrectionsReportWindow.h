#pragma once

#include "framework/report/Report.h"
#include "framework/windows/ReportWindow.h"

#include <memory>

namespace db {
class Query;
}

namespace inventory {

// "Correções do Inventário": the proof of what a finalization posted, for the inventory on the current row of
// the query the list and detail windows share. A line per product and count with the book, the counted
// amount and the correction in units and kilos; the frame says who finalized and when, who released each
// count and when, or that the finalization was undone. It reads the stock balance the detail window loaded.
// Previewed (and from there exported) or printed.
class CorrectionsReportWindow : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    CorrectionsReportWindow(db::Query &inventory, QWidget *parent = nullptr);
    ~CorrectionsReportWindow() override;

    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    // Reads the inventory's postings, its finalization and count releases, and lays the report out for them.
    framework::Report &preparedReport();

protected:
    void retranslate() override;

private:
    QStringList finalizationLines();
    QStringList releaseLines();
    void layOut(const QStringList &frameLines);

    db::Query &inventory_;
    std::unique_ptr<db::Query> lines_;
    framework::Report report_;
};

// Opens the corrections report of the inventory row, modally over the owner.
void openCorrectionsReport(db::Query &inventory, QWidget *owner);

} // namespace inventory
