#pragma once

#include "framework/report/Report.h"
#include "framework/windows/ReportWindow.h"

#include <memory>

namespace db {
class Query;
}
namespace framework {
class FigureStrip;
}

namespace inventory {

// "Prévia da Finalização": read only, what finalizing the inventory on the current row of the query the list
// and detail windows share will post, for an inventory counted by labels: per product the book at the stock
// date, the labels counted in the row's count and the correction, and the totals (products changed, units
// and kilos up and down, products without reads, which go to zero). Previewed (and from there exported) or
// printed through the report engine.
class FinalizePreviewWindow : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    FinalizePreviewWindow(db::Query &inventory, QWidget *parent = nullptr);
    ~FinalizePreviewWindow() override;

    db::Query &lines() const { return *lines_; }
    framework::FigureStrip &totals() const { return *totals_; }

    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    framework::Report &preparedReport();

protected:
    void retranslate() override;

private:
    // Loads the book at the stock date and reads the lines.
    void readLines();
    void layOut();

    db::Query &inventory_;
    std::unique_ptr<db::Query> lines_;
    framework::FigureStrip *totals_;
    framework::Report report_;
};

// Opens the finalization preview of the inventory row, modally over the owner.
void openFinalizePreview(db::Query &inventory, QWidget *owner);

} // namespace inventory
