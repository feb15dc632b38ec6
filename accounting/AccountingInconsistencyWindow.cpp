/*
 * Shows the rows of one inconsistency query in a read-only grid with a row total, and prints the
 * same rows as an HTML report. The query feeds both: the grid through the model, the report by
 * reading field values directly, so what is printed reflects the last open of the query.
 * Construction builds the widgets, sets the texts and then opens the query. showWhenNotEmpty()
 * wraps all of this for callers who want a window only if there is something to list.
 */
#include "AccountingInconsistencyWindow.h"

#include "db/DatasetModel.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/ErrorGuard.h"
#include "framework/MessageService.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace accounting {

namespace {

// The full error text arrives through i.*, while the alias descricao holds its first 250
// characters for the grid. A 400-character error is thus cut in the grid but printed whole,
// because reportHtml() reads DESCRICAO_ERRO.
const QStringList kSelect = {
    QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao"),
    QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
    QStringLiteral(" order by i.data, i.especie"),
};

// Database text goes into HTML, where "valor < 10" would otherwise be read as the start of a tag.
QString escaped(const QString &text) { return text.toHtmlEscaped(); }

} // namespace

// The button, model and footer must exist before retranslate(), which writes to all three. The
// call is qualified because virtual dispatch does not reach further derived classes during
// construction.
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
    TF_ProcessarContabilizacaoInconsistencia::retranslate();
    FormCreate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

// The period has the server's current date at both ends; it is only printed and does not filter
// the query.
void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    query_->open();
    sEmpresaContabil = korva::RetornaNomeEmpresa(korva::RetornaEmpresa());
    const QString today = korva::RetornaDataServidor().toString(QStringLiteral("dd/MM/yyyy"));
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
    // The keys must match the column names of kSelect, including its alias descricao; only the
    // captions are translated.
    model_->setColumns({{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa")},
                        {QStringLiteral("DATA"), tr("Data")},
                        {QStringLiteral("CHAVE"), tr("Chave")},
                        {QStringLiteral("ESPECIE"), tr("Espécie")},
                        {QStringLiteral("DOCUMENTO"), tr("Documento")},
                        {QStringLiteral("DESCRICAO"), tr("Descrição")}});
    updateFooter();
}

// Also runs from retranslate() before the first open, when the inactive query counts as 0.
// Brazilian formatting groups thousands with a point, so 1234 rows show as 1.234.
void TF_ProcessarContabilizacaoInconsistencia::updateFooter()
{
    const int rows = query_->isActive() ? query_->recordCount() : 0;
    footer_->setText(tr("Total:") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(rows));
}

QString TF_ProcessarContabilizacaoInconsistencia::reportHtml() const
{
    QString rows;
    for (int row = 0; row < query_->recordCount(); ++row) {
        auto cell = [&](const char *name) {
            // A column absent from the result gives an empty cell, so the row keeps its six
            // columns.
            const db::Field *field = query_->findField(QLatin1String(name));
            return field ? escaped(field->displayTextOf(query_->valueAt(row, field->index()))) : QString();
        };
        rows += QStringLiteral("<tr><td align=right>%1</td><td>%2</td><td align=right>%3</td><td>%4</td><td>%5</td>"
                               "<td>%6</td></tr>")
                    .arg(cell("CODIGO_EMPRESA"), cell("DATA"), cell("CHAVE"), cell("ESPECIE"), cell("DOCUMENTO"),
                         cell("DESCRICAO_ERRO"));
    }
    // The first arg() call fills %1 to %9 and the second %10 to %14. The rows go in with the last
    // call, so a percent sign followed by digits in an error text is not taken for a placeholder.
    return QStringLiteral("<p align=right><b>%1</b></p><p>%2 %3<br>%4 %5</p><hr>"
                          "<table width=100% cellspacing=2><tr><th>%6</th><th>%7</th><th>%8</th><th>%9</th>"
                          "<th>%10</th><th>%11</th></tr>%12</table><hr><p>Korva ERP - %13 %14</p>")
        .arg(tr("Relação Inconsistências Contabilização"), tr("Empresa:"), escaped(sEmpresaContabil), tr("Período:"),
             escaped(sPeriodoContabil), tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"))
        .arg(tr("Documento"), tr("Descrição"), rows, tr("Emissão:"),
             QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The margins are left, top, right and bottom, so the wide one is at the foot of the page.
    printer.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, this);
    // The dialog works on the printer object itself, so the user's choices apply to the print
    // below; cancelling returns before the report is built.
    if (ui::MessageService::instance().runModal(dialog) != QDialog::Accepted)
        return;
    QTextDocument document;
    document.setHtml(reportHtml());
    document.print(&printer);
}

// The window lives on the stack, so it is destroyed on return whether or not it was shown.
void TF_ProcessarContabilizacaoInconsistencia::showWhenNotEmpty()
{
    TF_ProcessarContabilizacaoInconsistencia window;
    window.reopen();
    if (!window.query_->isEmpty())
        ui::MessageService::instance().runModal(window);
}

} // namespace accounting
