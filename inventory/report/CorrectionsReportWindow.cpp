/*
 * Shows and prints what an inventory posted as stock corrections. Each preview or print goes
 * through preparedReport, which opens a new query for the lines, turns the finalization and the
 * count releases into sentences for the page header, and lays the report out again around them.
 * The warehouse, inventory and date come from inventory_ through the beforePrint hook. The caller
 * owns inventory_, which must outlive the window and stay on the row to report.
 */
#include "CorrectionsReportWindow.h"

#include "CorrectionsReportQueries.h"
#include "CountClosingReportLayouts.h"
#include "db/Query.h"
#include "framework/report/ReportOutput.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/InventoryState.h"

namespace inventory {

namespace {

using Column = RelFechamentoLayouts::Column;

// What the host's stock package tags the postings of an inventory with.
const QString kInventoryOrigin = QStringLiteral("INVENTARIO");

// This is a Qt pattern, with MM for the month and mm for the minutes; the report items' display
// formats write them mm and nn.
QString dateTimeText(const db::Field &field) { return field.asDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")); }

} // namespace

CorrectionsReportWindow::CorrectionsReportWindow(db::Query &inventory, QWidget *parent)
    : framework::TF_Print_Form5(parent)
    , inventory_(inventory)
{
    setObjectName(QStringLiteral("F_CorrecoesInventario"));
    report_.beforePrint = [this](framework::Report &report) { RelFechamentoLayouts::fillFrame(report, inventory_); };
    CorrectionsReportWindow::retranslate();
}

// Defined here because the header only forward-declares db::Query, and unique_ptr needs the
// complete type to delete lines_.
CorrectionsReportWindow::~CorrectionsReportWindow() = default;

void CorrectionsReportWindow::retranslate()
{
    framework::TF_Print_Form5::retranslate();
    setWindowTitle(tr("Correções do Inventário"));
}

// The returned report is the member report_ and reads its rows from lines_, so both stay valid
// only until the next call, which replaces them.
framework::Report &CorrectionsReportWindow::preparedReport()
{
    lines_ = std::make_unique<db::Query>(inventory_.connection(), corrections_sql::lines());
    lines_->param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventory_.fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    lines_->param(QStringLiteral("ORIGEM")).setAsString(kInventoryOrigin);
    lines_->open();
    layOut(finalizationLines() + releaseLines());
    // The dataset is set after layOut, which assigns a new Report to report_ and would drop a
    // dataset set earlier.
    report_.setDataset(lines_.get());
    return report_;
}

// Gives exactly one sentence: undone, finalized without postings, or finalized by a user. The
// state is read from the database again here, not from the shared row.
QStringList CorrectionsReportWindow::finalizationLines()
{
    db::Query finalization(inventory_.connection(), corrections_sql::finalization());
    finalization.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventory_.fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    finalization.param(QStringLiteral("ORIGEM")).setAsString(kInventoryOrigin);
    finalization.open();
    // A finalized inventory leaves its state only by reverting, which deletes its postings.
    if (stateFromStored(finalization.fieldByName(QStringLiteral("SITUACAO")).value()) != InventoryState::Finalizado)
        return {tr("Finalização desfeita: os lançamentos de estoque foram excluídos e o saldo voltou ao que era antes.")};
    const QString finished = dateTimeText(finalization.fieldByName(QStringLiteral("DATA_FIM_CONTAGEM")));
    const QString user = finalization.fieldByName(QStringLiteral("USUARIO_FINALIZACAO")).asString();
    // The host keeps who finalized only with the postings, and a product whose count equals its book posts nothing.
    if (user.isEmpty())
        return {tr("Finalizado em %1; nenhuma correção de estoque lançada.").arg(finished)};
    // The two-argument arg fills both places in one pass, so a percent sign in a user name is not
    // taken for a placeholder.
    return {tr("Finalizado em %1 por %2.").arg(finished, user)};
}

// One sentence per release, in the query's order; without releases the list is empty and adds no
// height to the header.
QStringList CorrectionsReportWindow::releaseLines()
{
    db::Query releases(inventory_.connection(), corrections_sql::releases());
    releases.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventory_.fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    releases.open();
    QStringList lines;
    for (releases.first(); !releases.eof(); releases.next())
        lines << tr("Contagem %1 liberada por %2 em %3.")
                     .arg(releases.fieldByName(QStringLiteral("NUMERO_CONTAGEM_LIBERADA")).asString(),
                          releases.fieldByName(QStringLiteral("USUARIO_LIBERACAO")).asString(),
                          dateTimeText(releases.fieldByName(QStringLiteral("DATA_LIBERACAO"))));
    return lines;
}

void CorrectionsReportWindow::layOut(const QStringList &frameLines)
{
    const auto beforePrint = report_.beforePrint;
    // buildFrame and addColumns append to the bands, so a second preview on the same object would
    // print every item twice. Starting from an empty Report avoids that, and the hook is carried
    // over by hand.
    report_ = framework::Report();
    report_.beforePrint = beforePrint;
    RelFechamentoLayouts::buildFrame(report_, tr("Correções do Inventário"));
    // The other nine columns add up to 131, so the description takes the rest: 197.3 - 131 = 66.3
    // on A4 portrait. The width is right only after buildFrame has set orientation and margins.
    const double description = report_.printableRect().width() - 131;
    const QList<Column> columns = {{tr("Produto"), "CODIGO_PRODUTO", 14, "", false},
                                   {tr("Descrição"), "DESCRICAO", description, "", false, true},
                                   {tr("Und"), "CODIGO_UNIDADE_MEDIDA", 8, "", false},
                                   {tr("Qtde"), "QUANTIDADE_SALDO", 14, ",0.##", true},
                                   {tr("Kg"), "PESO_SALDO", 17, ",0.000", true},
                                   {tr("Qtde"), "QUANTIDADE_CONTADA", 14, ",0.##", true},
                                   {tr("Kg"), "PESO_CONTADO", 17, ",0.000", true},
                                   {tr("Qtde"), "QUANTIDADE_CORRECAO", 14, ",0.##", true},
                                   {tr("Kg"), "PESO_CORRECAO", 17, ",0.000", true},
                                   {tr("Contagem"), "NUMERO_CONTAGEM", 16, ",0", true}};
    const QList<RelFechamentoLayouts::Group> groups = {{tr("Saldo"), 3, 2}, {tr("Contado"), 5, 2}, {tr("Correção"), 7, 2}};
    RelFechamentoLayouts::addColumns(report_, columns, groups, 0);
    // Runs after addColumns, because it moves down the captions already in the header; captions
    // added later would land on these lines.
    RelFechamentoLayouts::addFrameLines(report_, frameLines);
    // An export names each column by its group too, as the page shows it under the group's caption.
    for (int index = 0; index < columns.size(); ++index) {
        // Three columns are called "Qtde" and three "Kg". Index 3 lies in the group that starts at
        // 3 and spans 2, so it becomes "Saldo Qtde"; index 9 is in no group and stays "Contagem".
        QString caption = columns[index].caption;
        for (const RelFechamentoLayouts::Group &group : groups)
            if (index >= group.firstColumn && index < group.firstColumn + group.columnCount)
                caption = group.caption + QLatin1Char(' ') + caption;
        report_.columnCaptions.insert(QLatin1String(columns[index].field), caption);
    }
}

void CorrectionsReportWindow::B_VisualizaClick() { Preview(this, preparedReport()); }

void CorrectionsReportWindow::B_ImprimeClick() { framework::printReportWithDialog(preparedReport(), this); }

void openCorrectionsReport(db::Query &inventory, QWidget *owner)
{
    CorrectionsReportWindow window(inventory, owner);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory
