/*
 * Builds the standard header and footer of a report from named printables at fixed positions, and
 * fills in the logo through the report's beforePrint hook. The names work as keys: setTitle() and
 * loadLogo() find their printables by them, so a name changed in the constructor must change there
 * too.
 */
#include "PageFrame.h"

#include "dbservices/DatabaseRoutines.h"

namespace framework {

namespace {

ReportItem label(const char *name, const QRectF &rect, const QString &text, Qt::Alignment alignment = Qt::AlignLeft)
{
    ReportItem item;
    item.name = QLatin1String(name);
    item.rect = rect;
    item.text = text;
    item.alignment = alignment | Qt::AlignVCenter;
    return item;
}

ReportItem ofKind(const char *name, ReportItemKind kind, const QRectF &rect, Qt::Alignment alignment = Qt::AlignLeft)
{
    ReportItem item = label(name, rect, {}, alignment);
    item.kind = kind;
    return item;
}

} // namespace

TF_Relatorio_Default5::TF_Relatorio_Default5()
{
    report_.title = tr("Visualização");
    // The width is read once: with A4 portrait and 10 mm margins it is 190, so the title spans 42
    // to 190 and the page number 171 to 190. A later change of orientation or margins does not
    // move these printables.
    const double width = report_.printableRect().width();
    report_.pageHeader.name = QStringLiteral("QRBand2");
    report_.pageHeader.height = 22;
    report_.pageHeader.add(ofKind("QRImage1", ReportItemKind::Image, QRectF(0, 0, 40, 18)));
    ReportItem &title = report_.pageHeader.add(label("QRLabel1", QRectF(42, 0, width - 42, 10),
                                                     tr("Título do Relatório"), Qt::AlignRight));
    title.pointSize = 14;
    title.bold = true;
    report_.pageHeader.add(ofKind("QRShape2", ReportItemKind::Line, QRectF(0, 19, width, 2)));

    report_.pageFooter.name = QStringLiteral("QRBand4");
    report_.pageFooter.height = 8;
    report_.pageFooter.add(ofKind("ShapeRodape", ReportItemKind::Line, QRectF(0, 0, width, 1.5)));
    report_.pageFooter.add(label("QRLabel4", QRectF(0, 2, 90, 5), productCaption()));
    report_.pageFooter.add(label("QRLabel5", QRectF(width - 78, 2, 15, 5), tr("Emissão:")));
    report_.pageFooter.add(ofKind("QRSysData1", ReportItemKind::PrintDate, QRectF(width - 63, 2, 28, 5)));
    report_.pageFooter.add(label("QRLabel6", QRectF(width - 33, 2, 14, 5), tr("Página:")));
    report_.pageFooter.add(ofKind("QRSysData2", ReportItemKind::PageNumber, QRectF(width - 19, 2, 19, 5), Qt::AlignRight));
    // The hook captures this, so the frame must outlive any call of prepare(). Assigning another
    // beforePrint replaces it, and the new one has to call loadLogo() itself to keep the logo.
    report_.beforePrint = [this](Report &) { loadLogo(); };
}

QString TF_Relatorio_Default5::productCaption() { return tr("Korva ERP - Inventário Físico"); }

// The title is kept twice, as the text printed in the header and as the report's own title.
void TF_Relatorio_Default5::setTitle(const QString &title)
{
    item(QStringLiteral("QRLabel1")).text = title;
    report_.title = title;
}

void TF_Relatorio_Default5::loadLogo()
{
    ReportItem &logo = item(QStringLiteral("QRImage1"));
    if (!logo.visible || logoLoaded_)
        return;
    // Set before the attempt, so a failed load is not repeated at every prepare(). A hidden logo
    // returns earlier and can still load once it is shown.
    logoLoaded_ = true;
    try {
        logo.image = korva::RetornaLogotipoEmpresa();
    } catch (const std::exception &) {
        // A report prints without its logo rather than not at all.
        logo.image = QImage();
    }
}

} // namespace framework
