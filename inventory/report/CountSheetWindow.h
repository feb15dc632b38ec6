#pragma once

#include "framework/report/Report.h"
#include "framework/windows/ReportWindow.h"

#include <memory>

class QCheckBox;

namespace db {
class Query;
}

namespace inventory {

// "Folha de Contagem": the sheet the floor counts on, for the inventory on the current row of the query the
// list and detail windows share. An address or pallet inventory lists its addresses as they are walked (by
// chamber, street, column, level and apartment), any other its products by code; each line has a blank
// column per count the operation plans, and the footer a signature and date line per count. A blind count
// leaves the book quantities out. Previewed (and from there exported) or printed.
class CountSheetWindow : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    CountSheetWindow(db::Query &inventory, QWidget *parent = nullptr);
    ~CountSheetWindow() override;

    QCheckBox &blindCount() const { return *blindCount_; }

    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    // Reads the inventory's lines and lays the sheet out for them.
    framework::Report &preparedReport();

protected:
    void retranslate() override;

private:
    bool countsAddresses();
    int plannedCounts();
    void layOut(int counts, bool blind, bool addresses);

    db::Query &inventory_;
    QCheckBox *blindCount_;
    std::unique_ptr<db::Query> lines_;
    framework::Report report_;
};

// Opens the count sheet of the inventory row, modally over the owner.
void openCountSheet(db::Query &inventory, QWidget *owner);

} // namespace inventory
