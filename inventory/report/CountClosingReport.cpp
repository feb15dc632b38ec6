/*
 * Lets the user choose between a summarized and a detailed report of an inventory's counting, then
 * previews or prints it. Both queries and both layouts are built once in the constructor;
 * preparedReport picks a pair by the radio buttons and reopens its query for the current row of
 * inventory_. Opening a query applies its number formats, and printing fills the header through
 * beforePrint. The window keeps only a reference to inventory_, which must outlive it.
 */
#include "CountClosingReport.h"

#include "CountClosingReportLayouts.h"
#include "CountClosingReportQueries.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/report/ReportOutput.h"
#include "framework/ui/MessageService.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace inventory {

TF_RelFechamentoContagemInventario::TF_RelFechamentoContagemInventario(db::Query &inventory, QWidget *parent)
    : framework::TF_Print_Form5(parent)
    , inventory_(inventory)
    , RadioGroup1_(new QGroupBox(clientArea()))
    , sintetico_(new QRadioButton(RadioGroup1_))
    , analitico_(new QRadioButton(RadioGroup1_))
    , qryRelFechamentoSint_(new db::Query(korva::kDataBase, relFechamentoSinteticoSql(), this))
    , qryRelFechamento_(new db::Query(korva::kDataBase, relFechamentoAnaliticoSql(), this))
{
    setObjectName(QStringLiteral("F_RelFechamentoContagemInventario"));
    RadioGroup1_->setObjectName(QStringLiteral("RadioGroup1"));
    sintetico_->setObjectName(QStringLiteral("Sintetico"));
    analitico_->setObjectName(QStringLiteral("Analitico"));
    // Radio buttons with the same parent exclude each other in Qt, so one choice is set from the
    // start and preparedReport needs to test only analitico_.
    sintetico_->setChecked(true);
    auto *choices = new QHBoxLayout(RadioGroup1_);
    choices->addWidget(sintetico_);
    choices->addWidget(analitico_);
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(RadioGroup1_);
    layout->addStretch();

    qryRelFechamentoSint_->setObjectName(QStringLiteral("qryRelFechamentoSint"));
    qryRelFechamento_->setObjectName(QStringLiteral("qryRelFechamento"));
    // The formats belong to the fields of an open query, so they are applied after each open. The
    // handler works on the query it is given and serves both.
    for (db::Query *query : {qryRelFechamentoSint_, qryRelFechamento_})
        query->events().afterOpen = [](db::Query &opened) { applyRelFechamentoFormats(opened); };
    RelFechamentoLayouts::buildSintetico(rptSintetico_);
    RelFechamentoLayouts::buildAnalitico(rptAnalitico_);
    rptSintetico_.setDataset(qryRelFechamentoSint_);
    rptAnalitico_.setDataset(qryRelFechamento_);
    rptSintetico_.beforePrint = [this](framework::Report &report) { beforePrint(report); };
    // Both reports share one handler, which fills whichever report is passed to it.
    rptAnalitico_.beforePrint = rptSintetico_.beforePrint;
    TF_RelFechamentoContagemInventario::retranslate();
}

void TF_RelFechamentoContagemInventario::retranslate()
{
    framework::TF_Print_Form5::retranslate();
    setWindowTitle(tr("Fechamento Inventário"));
    RadioGroup1_->setTitle(tr("Tipo"));
    sintetico_->setText(tr("Sintético"));
    analitico_->setText(tr("Analítico"));
}

framework::Report &TF_RelFechamentoContagemInventario::preparedReport()
{
    const bool analytic = analitico_->isChecked();
    db::Query &query = analytic ? *qryRelFechamento_ : *qryRelFechamentoSint_;
    // Closed first so that the open runs the SQL again with the new parameter; otherwise a second
    // preview could show rows read before.
    query.close();
    query.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventory_.fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    query.open();
    return analytic ? rptAnalitico_ : rptSintetico_;
}

void TF_RelFechamentoContagemInventario::B_VisualizaClick() { Preview(this, preparedReport()); }

void TF_RelFechamentoContagemInventario::B_ImprimeClick()
{
    framework::printReportWithDialog(preparedReport(), this);
}

// Reads the inventory row at print time, not when the window is built, so the header follows the
// row the query stands on.
void TF_RelFechamentoContagemInventario::beforePrint(framework::Report &report)
{
    RelFechamentoLayouts::fillFrame(report, inventory_);
}

void openRelFechamentoContagem(db::Query &inventory, QWidget *owner)
{
    TF_RelFechamentoContagemInventario window(inventory, owner);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory
