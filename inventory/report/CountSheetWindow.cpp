/*
 * Prepares the count sheet and sends it to preview or printer. Either button goes through
 * preparedReport, which queries the lines afresh, builds a new layout from the kind of inventory,
 * the planned counts and the blind box, and then attaches the lines to the report. The inventory
 * query belongs to the caller and is read again whenever a sheet is prepared, so it must outlive
 * the window and stay on the wanted row.
 */
#include "CountSheetWindow.h"

#include "CountClosingReportLayouts.h"
#include "CountSheetQueries.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/report/ReportOutput.h"
#include "framework/ui/MessageService.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace inventory {

namespace {

using Column = RelFechamentoLayouts::Column;

constexpr double kSignatureLine = 5; // millimetres per count in the footer

// The printable width the blank count columns share.
double remainingWidth(const framework::Report &report, const QList<Column> &columns)
{
    // Works in the same unit as the column widths. The address columns take 34 + 14 + 36 = 84 and
    // the stock columns 14 + 18 = 32, so a printable width of 190 would leave 74, or 106 in a
    // blind count.
    double used = 0;
    for (const Column &column : columns)
        used += column.width;
    return report.printableRect().width() - used;
}

} // namespace

CountSheetWindow::CountSheetWindow(db::Query &inventory, QWidget *parent)
    : framework::TF_Print_Form5(parent)
    , inventory_(inventory)
    , blindCount_(new QCheckBox(clientArea()))
{
    setObjectName(QStringLiteral("F_FolhaContagem"));
    blindCount_->setObjectName(QStringLiteral("CK_ContagemCega"));
    auto *layout = new QVBoxLayout(clientArea());
    layout->addWidget(blindCount_);
    layout->addStretch();
    // The hook captures this and reads the inventory row when the report prints, not when it is
    // laid out.
    report_.beforePrint = [this](framework::Report &report) { RelFechamentoLayouts::fillFrame(report, inventory_); };
    CountSheetWindow::retranslate();
}

// Defined here because the header only declares db::Query, and the unique_ptr needs the complete
// type to delete it.
CountSheetWindow::~CountSheetWindow() = default;

void CountSheetWindow::retranslate()
{
    framework::TF_Print_Form5::retranslate();
    setWindowTitle(tr("Folha de Contagem"));
    blindCount_->setText(tr("Contagem às cegas (sem o saldo do estoque)"));
}

bool CountSheetWindow::countsAddresses()
{
    const auto flag = [this](const char *name) {
        return inventory_.fieldByName(QLatin1String(name)).asInteger() == 1;
    };
    // Either flag is enough to list addresses; with neither equal to 1 the sheet lists products.
    return flag("REALIZAR_CONTAGEM_ENDERECO") || flag("REALIZAR_CONTAGEM_PALLET");
}

int CountSheetWindow::plannedCounts()
{
    db::Query planned(inventory_.connection(), count_sheet_sql::plannedCounts());
    planned.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventory_.fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    planned.open();
    // At least one count, because layOut divides the free width by this number.
    return std::max(1, int(planned.fieldByName(QStringLiteral("NUMERO_CONTAGEM")).asInteger()));
}

framework::Report &CountSheetWindow::preparedReport()
{
    const bool addresses = countsAddresses();
    lines_ = std::make_unique<db::Query>(inventory_.connection(),
                                         addresses ? count_sheet_sql::byAddress() : count_sheet_sql::byProduct());
    lines_->param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventory_.fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    lines_->open();
    layOut(plannedCounts(), blindCount_->isChecked(), addresses);
    // Must follow layOut, which replaces the whole report and would drop the dataset. The report
    // refers to lines_, so the query has to stay alive while the returned report is in use.
    report_.setDataset(lines_.get());
    return report_;
}

void CountSheetWindow::layOut(int counts, bool blind, bool addresses)
{
    // A fresh report clears the columns and footer of the previous sheet, which would otherwise
    // pile up on a second click. The hook set in the constructor is carried over by hand.
    const auto beforePrint = report_.beforePrint;
    report_ = framework::Report();
    report_.beforePrint = beforePrint;
    RelFechamentoLayouts::buildFrame(report_, tr("Folha de Contagem"));
    QList<Column> columns =
        addresses ? QList<Column>{{tr("Câmara"), "DESCRICAO_CAMARA", 34, "", false, true},
                                  {tr("Endereço"), "CODIGO_ENDERECO", 14, "", true},
                                  {tr("Descrição"), "DESCRICAO_ENDERECO", 36, "", false, true}}
                  : QList<Column>{{tr("Produto"), "CODIGO_PRODUTO", 16, "", true},
                                  {tr("Descrição"), "DESCRICAO_PRODUTO", 54, "", false, true},
                                  {tr("Und"), "CODIGO_UNIDADE_MEDIDA", 9, "", false}};
    QList<RelFechamentoLayouts::Group> groups;
    if (!blind) {
        // The group starts at the column about to be appended: with three columns present it
        // covers indexes 3 and 4. Taking the size after the appends would shift the heading.
        groups.append({tr("Estoque"), int(columns.size()), 2});
        columns.append({tr("Volumes"), "VOLUMES", 14, ",0", true});
        columns.append({tr("Peso"), "PESO", 18, ",0.000", true});
    }
    // With 74 left and two counts, each blank column is 37 wide. These columns have no field, so
    // nothing is printed in them.
    const double countWidth = remainingWidth(report_, columns) / counts;
    for (int count = 1; count <= counts; ++count)
        columns.append({tr("Contagem %1").arg(count), nullptr, countWidth, "", false});
    RelFechamentoLayouts::addColumns(report_, columns, groups, 0);
    // Rows tall enough to write a figure in by hand.
    report_.detail.height = 6;
    // Runs after addColumns has created the items: rules move to 5, just inside the row of 6, and
    // the other items take the full height.
    for (framework::ReportItem &item : report_.detail.items) {
        if (item.kind == framework::ReportItemKind::Line)
            item.rect.moveTop(report_.detail.height - 1);
        else
            item.rect.setHeight(report_.detail.height);
    }
    framework::ReportBand &footer = report_.pageFooter;
    const double width = report_.printableRect().width();
    for (int count = 1; count <= counts; ++count) {
        framework::ReportItem signature;
        signature.name = QStringLiteral("lblAssinatura%1").arg(count);
        // Offsets start from the footer height before the loop, which is why it grows only
        // afterwards. For two counts the lines start 1 and 6 below the old height, the last ends
        // at 10, and the footer grows by 11.
        signature.rect = QRectF(0, footer.height + (count - 1) * kSignatureLine + 1, width, 4);
        signature.text = tr("Contagem %1 — Responsável: ________________________________   Data: ____/____/________")
                             .arg(count);
        signature.pointSize = 7;
        footer.items.append(signature);
    }
    footer.height += counts * kSignatureLine + 1;
}

void CountSheetWindow::B_VisualizaClick() { Preview(this, preparedReport()); }

void CountSheetWindow::B_ImprimeClick() { framework::printReportWithDialog(preparedReport(), this); }

void openCountSheet(db::Query &inventory, QWidget *owner)
{
    CountSheetWindow window(inventory, owner);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory
