/*
 * Shows what finalizing a label count would post, in a grid with totals, and prints the same
 * figures. The constructor loads the stock balance, opens the statement once and hands the rows to
 * the grid. The strip on screen and the footer on paper both compute their totals from those rows
 * through postedProducts and PostingSummary, so they agree. Previewing or printing rebuilds the
 * layout but does not query again, so the figures remain those read when the window opened.
 */
#include "FinalizePreviewWindow.h"

#include "CountClosingReportLayouts.h"
#include "FinalizePreviewQueries.h"
#include "db/Query.h"
#include "framework/forms/FigureStrip.h"
#include "framework/grids/DataGrid.h"
#include "framework/report/ReportOutput.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/PostingSummary.h"
#include "inventory/core/StockBalanceLoad.h"

#include <QVBoxLayout>

namespace inventory {

namespace {

using Column = RelFechamentoLayouts::Column;

// Every product of the inventory posts its correction; those the count did not read go to zero.
QList<MarkedProduct> postedProducts(db::Query &lines)
{
    // A query that is not open yields no products, so totals can be asked for before the lines are
    // read. Column positions are looked up once, then each row is read by number.
    QList<MarkedProduct> products;
    if (!lines.isActive())
        return products;
    const auto column = [&lines](const char *name) { return lines.fieldByName(QLatin1String(name)).index(); };
    const int product = column("SEQUENCIAL_PRODUTO");
    const int units = column("CORRECAO_QUANTIDADE");
    const int kg = column("CORRECAO_PESO");
    const int read = column("ETIQUETAS_LIDAS");
    // The last value marks a product without reads. With a book of 10, a count of 7 gives -3
    // unmarked, while no reads at all give -10 marked, which takes the product to zero.
    for (int row = 0; row < lines.recordCount(); ++row)
        products.append({lines.valueAt(row, product).toLongLong(),
                         {lines.valueAt(row, units).toDouble(), lines.valueAt(row, kg).toDouble()},
                         lines.valueAt(row, read).toInt() == 0});
    return products;
}

QString joinedFigures(const QList<std::pair<QString, QString>> &figures)
{
    // Gives one line such as "A: 1   B: 2", with three spaces between figures and none at the end.
    QStringList parts;
    for (const auto &[caption, value] : figures)
        parts << caption + QStringLiteral(": ") + value;
    return parts.join(QStringLiteral("   "));
}

} // namespace

// The totals callback reads lines_ when it is called, so lines_ is declared, and therefore
// created, before totals_. Its statement is only opened later, in readLines.
FinalizePreviewWindow::FinalizePreviewWindow(db::Query &inventory, QWidget *parent)
    : framework::TF_Print_Form5(parent)
    , inventory_(inventory)
    , lines_(std::make_unique<db::Query>(inventory.connection(), finalize_preview_sql::labelCountLines()))
    , totals_(new framework::FigureStrip([this] { return PostingSummary::of(postedProducts(*lines_)).figures(); },
                                         clientArea()))
{
    setObjectName(QStringLiteral("F_PreviaFinalizacao"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1000, 600);
    totals_->setObjectName(QStringLiteral("P_Totais"));
    auto *grid = new framework::DataGrid(clientArea());
    grid->setObjectName(QStringLiteral("G_Previa"));
    grid->setReadOnly(true);
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(grid, 1);
    layout->addWidget(totals_);
    report_.beforePrint = [this](framework::Report &report) { RelFechamentoLayouts::fillFrame(report, inventory_); };
    // The order matters: the rows are read before the grid gets the query and before the totals
    // are refreshed. The texts come last because retranslate looks the grid up by its object name.
    readLines();
    grid->setQuery(lines_.get());
    totals_->refresh();
    FinalizePreviewWindow::retranslate();
}

FinalizePreviewWindow::~FinalizePreviewWindow()
{
    // The grid goes with the QWidget base, after the lines, and must find no query to read.
    disconnectChildren();
    // The grid has no member of its own, so it is found by the name given in the constructor;
    // changing that name means changing it here and in retranslate.
    findChild<framework::DataGrid *>(QStringLiteral("G_Previa"))->setQuery(nullptr);
}

void FinalizePreviewWindow::readLines()
{
    const double id = inventory_.fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat();
    // Must come before the statement is opened, since the statement takes the book figures from
    // the balance loaded here. BalanceDate::Posting selects the stock date the correction is
    // measured against.
    loadStockBalance(inventory_.connection(), InventoryId(id), BalanceDate::Posting);
    lines_->close();
    lines_->param(QStringLiteral("ID_INVENTARIO")).setAsFloat(id);
    // The count finalizing posts: the one the inventory row names.
    lines_->param(QStringLiteral("NUMERO_CONTAGEM")).setAsFloat(
        std::max(1.0, inventory_.fieldByName(QStringLiteral("NUMERO_CONTAGEM")).asFloat()));
    lines_->open();
    // Units are shown without decimals and kilos with two. layOut repeats these formats for paper,
    // so change both together.
    for (const char *units : {"SALDO_QUANTIDADE", "CONTAGEM_QUANTIDADE", "CORRECAO_QUANTIDADE"})
        lines_->fieldByName(QLatin1String(units)).setDisplayFormat(QStringLiteral(",0"));
    for (const char *kg : {"SALDO_PESO", "CONTAGEM_PESO", "CORRECAO_PESO"})
        lines_->fieldByName(QLatin1String(kg)).setDisplayFormat(QStringLiteral(",#0.00"));
}

void FinalizePreviewWindow::retranslate()
{
    framework::TF_Print_Form5::retranslate();
    setWindowTitle(tr("Prévia da Finalização"));
    auto *grid = findChild<framework::DataGrid *>(QStringLiteral("G_Previa"));
    if (!grid)
        return;
    // The first text of each band is a fixed key that the columns refer to; only the second is
    // translated. Translating a key would separate the columns from their band.
    grid->setBands({{QStringLiteral("Produto"), tr("Produto"), {}, {}},
                    {QStringLiteral("Saldo"), tr("Saldo"), {}, {}},
                    {QStringLiteral("Contagem"), tr("Contagem"), {}, {}},
                    {QStringLiteral("Correcao"), tr("Correção"), {}, {}}});
    const QString product = QStringLiteral("Produto");
    grid->setColumns({{QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), false, product, true, 80},
                      {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), false, product, true, 280},
                      {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und."), false, product, true, 45},
                      {QStringLiteral("SALDO_QUANTIDADE"), tr("Qtde."), false, QStringLiteral("Saldo"), true, 70},
                      {QStringLiteral("SALDO_PESO"), tr("Peso"), false, QStringLiteral("Saldo"), true, 90},
                      {QStringLiteral("CONTAGEM_QUANTIDADE"), tr("Qtde."), false, QStringLiteral("Contagem"), true, 70},
                      {QStringLiteral("CONTAGEM_PESO"), tr("Peso"), false, QStringLiteral("Contagem"), true, 90},
                      {QStringLiteral("CORRECAO_QUANTIDADE"), tr("Qtde."), false, QStringLiteral("Correcao"), true, 70},
                      {QStringLiteral("CORRECAO_PESO"), tr("Peso"), false, QStringLiteral("Correcao"), true, 90}});
}

framework::Report &FinalizePreviewWindow::preparedReport()
{
    layOut();
    // Attached after layOut, because layOut starts from a new report without a dataset.
    report_.setDataset(lines_.get());
    return report_;
}

void FinalizePreviewWindow::layOut()
{
    // Replacing the report removes the previous columns and totals, so repeated previews don't add
    // them twice; the hook that fills the frame is kept across the change.
    const auto beforePrint = report_.beforePrint;
    report_ = framework::Report();
    report_.beforePrint = beforePrint;
    RelFechamentoLayouts::buildFrame(report_, tr("Prévia da Finalização"));
    const QList<Column> columns = {{tr("Produto"), "CODIGO_PRODUTO", 16, "", true},
                                   {tr("Descrição"), "DESCRICAO_PRODUTO", 60, "", false, true},
                                   {tr("Und"), "CODIGO_UNIDADE_MEDIDA", 9, "", false},
                                   {tr("Qtde."), "SALDO_QUANTIDADE", 14, ",0", true},
                                   {tr("Peso"), "SALDO_PESO", 18, ",#0.00", true},
                                   {tr("Qtde."), "CONTAGEM_QUANTIDADE", 14, ",0", true},
                                   {tr("Peso"), "CONTAGEM_PESO", 18, ",#0.00", true},
                                   {tr("Qtde."), "CORRECAO_QUANTIDADE", 14, ",0", true},
                                   {tr("Peso"), "CORRECAO_PESO", 18, ",#0.00", true}};
    // Each group gives its caption, first column and number of columns: Saldo covers indexes 3 and
    // 4, Contagem 5 and 6, Correção 7 and 8. Inserting a column before them means shifting these
    // numbers.
    RelFechamentoLayouts::addColumns(report_, columns,
                                     {{tr("Saldo"), 3, 2}, {tr("Contagem"), 5, 2}, {tr("Correção"), 7, 2}}, 0);
    // The totals on every page, above the footer's own line.
    framework::ReportBand &footer = report_.pageFooter;
    framework::ReportItem totals;
    totals.name = QStringLiteral("lblTotais");
    // The text starts 1 below the present footer and is 4 high, which is the 5 added to the height
    // at the end. With a footer of 6 it runs from 7 to 11, and the footer becomes 11.
    totals.rect = QRectF(0, footer.height + 1, report_.printableRect().width(), 4);
    totals.text = joinedFigures(PostingSummary::of(postedProducts(*lines_)).figures());
    totals.pointSize = 7;
    totals.bold = true;
    footer.items.append(totals);
    footer.height += 5;
}

void FinalizePreviewWindow::B_VisualizaClick() { Preview(this, preparedReport()); }

void FinalizePreviewWindow::B_ImprimeClick() { framework::printReportWithDialog(preparedReport(), this); }

void openFinalizePreview(db::Query &inventory, QWidget *owner)
{
    // The window lives on the stack for the modal run, so the inventory query is needed only until
    // this returns.
    FinalizePreviewWindow window(inventory, owner);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory
