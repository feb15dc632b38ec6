/*
 * Shows the rows of one fixed query in a read-only grid with their count underneath, and prints
 * the same rows. A single query object feeds both the grid's model and the report. The constructor
 * builds the query, the widgets and the report layout, sets the texts, and opens the query last.
 * The count is refreshed by the query's reset signal and again after the opens made here. The
 * company and period are read once, while the window is being built, and copied into the report
 * just before it prints.
 */
#include "AccountingInconsistencyWindow.h"

#include "InconsistencyReport.h"
#include "db/DatasetModel.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/report/ReportOutput.h"
#include "framework/ui/ErrorGuard.h"
#include "framework/ui/MessageService.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace accounting {

namespace {

// The alias descricao holds the first 250 characters of the error text for the grid; i.* still
// brings the full descricao_erro, which the report prints.
const QStringList kSelect = {
    QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao"),
    QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
    QStringLiteral(" order by i.data, i.especie"),
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : framework::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(885, 560);
    query_ = new db::Query(korva::kDataBase, kSelect, this);
    query_->setObjectName(QStringLiteral("Q_Inconsistencia"));

    strip().addDivider(QStringLiteral("ToolButton1"));
    printButton_ = strip().addButton(QStringLiteral("B_Imprime"));
    connect(printButton_, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_ImprimeClick(); }); });

    model_ = new db::DatasetModel(query_, this);
    model_->setReadOnly(true);
    grid_ = new QTableView(clientArea());
    grid_->setObjectName(QStringLiteral("cxGrid1"));
    grid_->setModel(model_);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid_->horizontalHeader()->setStretchLastSection(true);
    footer_ = new QLabel(clientArea());
    footer_->setObjectName(QStringLiteral("Footer"));

    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(grid_);
    layout->addWidget(footer_);
    connect(query_, &db::Query::wasReset, this, &TF_ProcessarContabilizacaoInconsistencia::updateFooter);
    InconsistencyReport::build(Relatorio_);
    Relatorio_.setDataset(query_);
    // The callback runs at print time, when sEmpresaContabil and sPeriodoContabil are filled; at
    // this point both are still empty.
    Relatorio_.beforePrint = [this](framework::Report &) { RelatorioBeforePrint(); };
    // Uses printButton_, model_ and footer_, so it has to follow their creation. It ends in
    // updateFooter, which here runs before the query is opened.
    TF_ProcessarContabilizacaoInconsistencia::retranslate();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    query_->open();
    sEmpresaContabil = korva::RetornaNomeEmpresa(korva::RetornaEmpresa());
    const QString today = korva::RetornaDataServidor().toString(QStringLiteral("dd/MM/yyyy"));
    // Both ends are the same server date, so the period covers one day. reopen leaves this text as
    // it is.
    sPeriodoContabil = today + QStringLiteral(" a ") + today;
    updateFooter();
}

void TF_ProcessarContabilizacaoInconsistencia::reopen()
{
    query_->close();
    query_->open();
    updateFooter();
}

void TF_ProcessarContabilizacaoInconsistencia::retranslate()
{
    framework::TF_Single_Form5::retranslate();
    setWindowTitle(tr("Inconsistências Contábeis"));
    printButton_->setText(tr("&Imprime"));
    printButton_->setToolTip(tr("Imprimir o relatório"));
    // Column names must match what the query returns; DESCRICAO is the shortened alias, not the
    // full text.
    model_->setColumns({{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa")},
                        {QStringLiteral("DATA"), tr("Data")},
                        {QStringLiteral("CHAVE"), tr("Chave")},
                        {QStringLiteral("ESPECIE"), tr("Espécie")},
                        {QStringLiteral("DOCUMENTO"), tr("Documento")},
                        {QStringLiteral("DESCRICAO"), tr("Descrição")}});
    updateFooter();
}

void TF_ProcessarContabilizacaoInconsistencia::updateFooter()
{
    // retranslate can call this while the query is closed, so an inactive query counts as 0 rows.
    const int rows = query_->isActive() ? query_->recordCount() : 0;
    // The locale is fixed to Brazilian Portuguese whatever the interface language: 1234 rows read
    // "Total:1.234".
    footer_->setText(tr("Total:") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(rows));
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    // Both items are found by the names that InconsistencyReport::build gave them, so build must
    // have run first.
    Relatorio_.item(InconsistencyReport::kEmpresa)->text = sEmpresaContabil;
    Relatorio_.item(InconsistencyReport::kPeriodo)->text = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() { framework::printReportWithDialog(Relatorio_, this); }

void TF_ProcessarContabilizacaoInconsistencia::showWhenNotEmpty()
{
    // The window lives on the stack and is destroyed on return, shown or not.
    TF_ProcessarContabilizacaoInconsistencia window;
    window.reopen();
    if (!window.query_->isEmpty())
        ui::MessageService::instance().runModal(window);
}

} // namespace accounting
