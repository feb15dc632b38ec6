/*
 * Lays out a report handed in by the caller: a page header, one detail row and a page footer, with
 * positions counted from the left edge or back from the printable width. One column table produces
 * both the titles in the header and the fields in the detail row, which keeps them aligned. The
 * dataset, and the texts of the company and period items, are left for the caller to supply.
 */
#include "InconsistencyReport.h"

#include "framework/report/PageFrame.h"

namespace accounting {

namespace {

using framework::ReportItem;
using framework::ReportItemKind;

// The alignment passed in is horizontal only; vertical centring is added to it here.
ReportItem item(const QString &name, ReportItemKind kind, const QRectF &rect, const QString &text = {},
                Qt::Alignment alignment = Qt::AlignLeft)
{
    ReportItem made;
    made.name = name;
    made.kind = kind;
    made.rect = rect;
    made.text = text;
    made.alignment = alignment | Qt::AlignVCenter;
    return made;
}

// One printed column, used twice: left, width and right place the title and the value alike.
struct Column {
    const char *field;
    QString title;
    double left;
    double width;
    bool right;
};

} // namespace

void InconsistencyReport::build(framework::Report &report)
{
    report.title = tr("Relação Inconsistências Contabilização");
    report.margins = QMarginsF(6.35, 6.35, 6.35, 19.05);
    // The lines, the description column and the right-hand footer items are measured from this
    // width.
    const double width = report.printableRect().width();
    framework::ReportBand &header = report.pageHeader;
    header.height = 26;
    ReportItem &title = header.add(item(QStringLiteral("ppLabelTitulo"), ReportItemKind::Label, QRectF(0, 0, width, 8),
                                        report.title, Qt::AlignRight));
    title.pointSize = 14;
    title.bold = true;
    header.add(item(QStringLiteral("ppLabelEmpresa"), ReportItemKind::Label, QRectF(0, 9, 18, 5), tr("Empresa:")));
    // Left without text; the name kEmpresa is how the caller finds the item before printing.
    // kPeriodo below works the same way.
    header.add(item(kEmpresa, ReportItemKind::Label, QRectF(18, 9, 120, 5)));
    header.add(item(QStringLiteral("ppLabelPeriodo"), ReportItemKind::Label, QRectF(0, 14, 18, 5), tr("Período:")));
    header.add(item(kPeriodo, ReportItemKind::Label, QRectF(18, 14, 120, 5)));
    header.add(item(QStringLiteral("ppLineTop"), ReportItemKind::Line, QRectF(0, 19, width, 1)));
    // With the line at 19 this frames the column titles, which occupy 20 to 25.
    header.add(item(QStringLiteral("ppLineColumns"), ReportItemKind::Line, QRectF(0, 25, width, 1)));

    // Each column starts 1 or 2 units after the one before ends: DATA covers 16 to 36 and CHAVE
    // starts at 37. The description takes what remains after 93.
    const QList<Column> columns = {{"CODIGO_EMPRESA", tr("Empresa"), 0, 14, true},
                                   {"DATA", tr("Data"), 16, 20, false},
                                   {"CHAVE", tr("Chave"), 37, 16, true},
                                   {"ESPECIE", tr("Espécie"), 55, 14, false},
                                   {"DOCUMENTO", tr("Documento"), 70, 22, false},
                                   {"DESCRICAO_ERRO", tr("Descrição"), 93, width - 93, false}};
    report.detail.height = 4.5;
    for (const Column &column : columns) {
        const Qt::Alignment alignment = column.right ? Qt::AlignRight : Qt::AlignLeft;
        header.add(item(QStringLiteral("title") + QLatin1String(column.field), ReportItemKind::Label,
                        QRectF(column.left, 20, column.width, 5), column.title, alignment))
            .bold = true;
        ReportItem &field = report.detail.add(item(QLatin1String(column.field), ReportItemKind::Field,
                                                   QRectF(column.left, 0.5, column.width, 4), {}, alignment));
        field.fieldName = QLatin1String(column.field);
        // The error text alone may grow beyond the row height, and it is set to the top so that a
        // long text starts on the row's first line.
        field.stretch = field.fieldName == QLatin1String("DESCRICAO_ERRO");
        if (field.stretch)
            field.alignment = Qt::AlignLeft | Qt::AlignTop;
    }
    // Index 1 is DATA, because the loop adds one detail item per column in table order. Moving
    // DATA in the table means changing this index.
    report.detail.items[1].displayFormat = QStringLiteral("dd/mm/yyyy");

    framework::ReportBand &footer = report.pageFooter;
    footer.height = 6;
    footer.add(item(QStringLiteral("ppLineFooter"), ReportItemKind::Line, QRectF(0, 0, width, 1)));
    footer.add(item(QStringLiteral("ppLabelProduto"), ReportItemKind::Label, QRectF(0, 1.5, 90, 4),
                    framework::TF_Relatorio_Default5::productCaption()));
    // The right-hand items join up: the label ends at width - 60 where the date starts, and the
    // page number runs from width - 16 to the edge.
    footer.add(item(QStringLiteral("ppLabelEmissao"), ReportItemKind::Label, QRectF(width - 75, 1.5, 15, 4),
                    tr("Emissão:")));
    footer.add(item(QStringLiteral("ppSystemDate"), ReportItemKind::PrintDate, QRectF(width - 60, 1.5, 30, 4)));
    footer.add(item(QStringLiteral("ppLabelPagina"), ReportItemKind::Label, QRectF(width - 28, 1.5, 12, 4), tr("Pag.:")));
    footer.add(item(QStringLiteral("ppSystemPage"), ReportItemKind::PageNumber, QRectF(width - 16, 1.5, 16, 4), {},
                    Qt::AlignRight));
}

} // namespace accounting
