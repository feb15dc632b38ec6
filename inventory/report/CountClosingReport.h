#pragma once

#include "framework/report/Report.h"
#include "framework/windows/ReportWindow.h"

class QRadioButton;
class QGroupBox;

namespace db {
class Query;
}

namespace inventory {

// TF_RelFechamentoContagemInventario: "Fechamento Inventário": prints or previews the barcode counting of the
// inventory on the current row of the inventory query that the list and detail windows share, in the
// synthetic or the analytic layout. It loads no stock balance: the detail window loaded the inventory's when
// it showed it.
class TF_RelFechamentoContagemInventario : public framework::TF_Print_Form5 {
    Q_OBJECT

public:
    TF_RelFechamentoContagemInventario(db::Query &inventory, QWidget *parent = nullptr);

    QGroupBox &RadioGroup1() const { return *RadioGroup1_; }
    QRadioButton &sintetico() const { return *sintetico_; }
    QRadioButton &analitico() const { return *analitico_; }
    db::Query &qryRelFechamentoSint() const { return *qryRelFechamentoSint_; }
    db::Query &qryRelFechamento() const { return *qryRelFechamento_; }
    framework::Report &rptSintetico() { return rptSintetico_; }
    framework::Report &rptAnalitico() { return rptAnalitico_; }

    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    // Reopens the chosen layout's query for the inventory's current row and returns its report.
    framework::Report &preparedReport();

protected:
    void retranslate() override;

private:
    void beforePrint(framework::Report &report);

    db::Query &inventory_;
    QGroupBox *RadioGroup1_;
    QRadioButton *sintetico_;
    QRadioButton *analitico_;
    db::Query *qryRelFechamentoSint_;
    db::Query *qryRelFechamento_;
    framework::Report rptSintetico_;
    framework::Report rptAnalitico_;
};

// The detail window's "&Imprimir": the report window for the inventory's current row, shown modally.
void openRelFechamentoContagem(db::Query &inventory, QWidget *owner);

} // namespace inventory
