#include "GridListing.h"

#include "PreviewWindow.h"
#include "db/Query.h"
#include "framework/grids/DataGrid.h"

#include <QHeaderView>
#include <QTreeView>

namespace framework {

namespace {

constexpr double kColumnGapUnits = 10;
constexpr double kFirstColumnUnits = 1;
// How far the footer's date and page number move right when the page turns to landscape.
constexpr double kLandscapeShiftUnits = 328;

bool rightAlignedIn(GridKind kind, const db::Field *field)
{
    if (!field)
        return false;
    if (field->isNumeric())
        return true;
    const db::FieldType type = field->type();
    return kind != GridKind::DataGrid
           && (type == db::FieldType::String || type == db::FieldType::DateTime || type == db::FieldType::Date);
}

} // namespace

TF_Listagem5::TF_Listagem5()
{
    item(QStringLiteral("QRShape2")).visible = false;
    item(QStringLiteral("ShapeRodape")).visible = false;
    ReportItem &title = item(QStringLiteral("QRLabel1"));
    title.rect = QRectF(0, 19, report_.printableRect().width(), 8);
    report_.pageHeader.height = 28;
    report_.columnHeader.name = QStringLiteral("ColumnHeaderBand1");
    report_.columnHeader.height = 6;
    report_.detail.name = QStringLiteral("DetailBand1");
    report_.detail.height = 5;
}

void TF_Listagem5::CriaRelatorio(DataGrid &grid, GridKind kind)
{
    db::Query *query = grid.query();
    if (!query)
        return;
    report_.setDataset(query);
    QList<GridColumn> columns = grid.columns();
    if (columns.isEmpty()) {
        for (int index = 0; index < query->fieldCount(); ++index) {
            if (query->field(index).isVisible())
                columns.append({query->field(index).name(), query->field(index).displayLabel()});
        }
    }
    for (const GridColumn &column : columns) {
        if (kind == GridKind::BandedView && !grid.isColumnVisible(column.fieldName))
            continue;
        const db::Field *field = query->findField(column.fieldName);
        const QString title = !column.caption.isEmpty() ? column.caption : field ? field->displayLabel() : column.fieldName;
        const int viewColumn = grid.columnOf(column.fieldName);
        const double width = column.width > 0 ? column.width
                             : viewColumn >= 0 ? grid.view()->header()->sectionSize(viewColumn)
                                               : 100;
        AdicionaColuna(title, column.fieldName, width, rightAlignedIn(kind, field));
        if (ReportItem *value = report_.detail.find(QStringLiteral("Field_") + column.fieldName))
            value->display = column.display;
        report_.columnCaptions.insert(column.fieldName.toUpper(), title);
    }
}

void TF_Listagem5::AdicionaColuna(const QString &title, const QString &fieldName, double widthUnits, bool rightAligned)
{
    const double left = report_.columnHeader.items.isEmpty()
                            ? unitsToMm(kFirstColumnUnits)
                            : report_.columnHeader.rightEdge() + unitsToMm(kColumnGapUnits);
    const Qt::Alignment alignment = (rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    ReportItem caption;
    caption.name = QStringLiteral("Label_") + fieldName;
    caption.rect = QRectF(left, 0, unitsToMm(widthUnits), report_.columnHeader.height);
    caption.text = title;
    caption.bold = true;
    caption.alignment = alignment;
    ReportItem value;
    value.name = QStringLiteral("Field_") + fieldName;
    value.kind = ReportItemKind::Field;
    value.fieldName = fieldName;
    value.rect = QRectF(left, 0, caption.rect.width(), report_.detail.height);
    value.alignment = alignment;

    const double bandWidth = report_.printableRect().width();
    if (value.rect.right() > bandWidth && report_.orientation == QPageLayout::Portrait)
        turnToLandscape();
    if (value.rect.right() > report_.printableRect().width())
        return;
    report_.columnHeader.add(caption);
    report_.detail.add(value);
}

void TF_Listagem5::turnToLandscape()
{
    report_.orientation = QPageLayout::Landscape;
    for (const char *name : {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"})
        item(QLatin1String(name)).rect.translate(unitsToMm(kLandscapeShiftUnits), 0);
    ReportItem &title = item(QStringLiteral("QRLabel1"));
    title.rect.setWidth(report_.printableRect().width());
}

void showListing(DataGrid &grid, GridKind kind, const QString &title, QWidget *parent)
{
    TF_Listagem5 listing;
    listing.CriaRelatorio(grid, kind);
    listing.setTitle(title);
    TF_Preview preview(parent);
    preview.Execute(listing.report());
}

} // namespace framework
