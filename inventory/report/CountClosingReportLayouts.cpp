/*
 * Places the items of the inventory's printed sheets on the page. buildFrame comes first and sets
 * the paper, header and footer; addColumns then adds the captions to the header and the fields to
 * the detail band, and addFrameLines may push the captions down to insert text. fillFrame runs
 * last, at print time, and finds by name the items buildFrame left empty. These steps append to
 * the report, so each sheet has to start from an empty one.
 */
#include "CountClosingReportLayouts.h"

#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/report/PageFrame.h"

namespace inventory {

namespace {

using framework::ReportItem;
using framework::ReportItemKind;

// Positions are in millimetres from the top of the header. The three lines of 4 that start at 9
// end at 21, where the upper rule sits; group captions follow at 22 and column captions at 26,
// ending at 30, where the lower rule closes the header of 31. Changing one of these values means
// changing the others.
constexpr double kMargin = 6.35;
constexpr double kHeaderHeight = 31;
constexpr double kLineHeight = 4;
constexpr double kRuleTop = 21;
constexpr double kCaptionTop = 22;
constexpr double kColumnTop = 26;

// Sets what the items have in common; images, lines, fields and system values pass an empty
// caption, and callers set bold, alignment or format on the result.
ReportItem text(const QString &name, ReportItemKind kind, const QRectF &rect, const QString &caption, double points)
{
    ReportItem item;
    item.name = name;
    item.kind = kind;
    item.rect = rect;
    item.text = caption;
    item.pointSize = points;
    return item;
}

ReportItem rule(const QString &name, double top, double width)
{
    return text(name, ReportItemKind::Line, QRectF(0, top, width, 1), {}, 7);
}

} // namespace

void RelFechamentoLayouts::buildFrame(framework::Report &report, const QString &title)
{
    report.title = title;
    report.orientation = QPageLayout::Portrait;
    report.margins = QMarginsF(kMargin, kMargin, kMargin, kMargin);
    // Read only after orientation and margins are set, since both change it: 210 - 2 * 6.35 =
    // 197.3 on A4 portrait. Everything that reaches the right edge is computed from it.
    const double width = report.printableRect().width();
    framework::ReportBand &header = report.pageHeader;
    header.height = kHeaderHeight;
    header.add(text(kLogo, ReportItemKind::Image, QRectF(0, 0, 30, 14), {}, 7));
    ReportItem &heading = header.add(text(QStringLiteral("lblTitulo"), ReportItemKind::Label,
                                          QRectF(35, 0, width - 35, 8), title, 16));
    heading.bold = true;
    const QList<std::pair<QString, QString>> lines = {{tr("Almoxarifado:"), kAlmoxarifado},
                                                      {tr("Inventário:"), kInventario},
                                                      {tr("Data Inventário:"), kDataInventario}};
    double top = 9;
    for (const auto &[caption, valueName] : lines) {
        // Room for the longest caption of the three languages ("Fecha Inventario:").
        header.add(text(QStringLiteral("cap") + valueName, ReportItemKind::Label, QRectF(35, top, 30, 4), caption, 8))
            .italic = true;
        // Left empty under a fixed name, which fillFrame uses to find the label. Its caption gets
        // the same name with "cap" in front, so that the two never collide.
        header.add(text(valueName, ReportItemKind::Label, QRectF(65, top, width - 65, 4), {}, 8)).italic = true;
        top += kLineHeight;
    }
    header.add(rule(QStringLiteral("ruleTop"), kRuleTop, width));
    header.add(rule(QStringLiteral("ruleColumns"), kHeaderHeight - 1, width));

    framework::ReportBand &footer = report.pageFooter;
    footer.height = 6;
    footer.add(rule(QStringLiteral("ruleFooter"), 0, width));
    // Texts start below the footer rule and end at 5.5, inside the band's height of 6. The page
    // number is placed from the right edge and the other texts from the left.
    const double line = 1.5;
    footer.add(text(QStringLiteral("lblProduto"), ReportItemKind::Label, QRectF(0, line, 60, 4),
                    framework::TF_Relatorio_Default5::productCaption(), 7));
    footer.add(text(QStringLiteral("capUsuario"), ReportItemKind::Label, QRectF(62, line, 12, 4), tr("Usuário:"), 7));
    footer.add(text(kUsuario, ReportItemKind::Label, QRectF(74, line, 40, 4), {}, 7));
    footer.add(text(QStringLiteral("capEmissao"), ReportItemKind::Label, QRectF(116, line, 13, 4), tr("Emissão:"), 7));
    ReportItem &printed = footer.add(text(QStringLiteral("sysEmissao"), ReportItemKind::PrintDate,
                                          QRectF(129, line, 28, 4), {}, 7));
    printed.displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    footer.add(text(QStringLiteral("capPagina"), ReportItemKind::Label, QRectF(width - 26, line, 12, 4), tr("Página:"), 7));
    footer.add(text(QStringLiteral("sysPagina"), ReportItemKind::PageNumber, QRectF(width - 14, line, 14, 4), {}, 7))
        .alignment = Qt::AlignRight | Qt::AlignVCenter;
}

void RelFechamentoLayouts::addColumns(framework::Report &report, const QList<Column> &columns,
                                      const QList<Group> &groups, int groupedColumns)
{
    // Set before the columns because each field takes its height from the band, and the writing
    // line of a blank column sits 1 above its bottom.
    report.detail.height = 3.2;
    QList<double> lefts;
    double left = 0;
    for (const Column &column : columns) {
        // Appended before the name is made, so lefts.size() is the column's position counted from
        // 1: a blank third column is called "blank3". The group captions below use the same list
        // for their left edges.
        lefts.append(left);
        const Qt::Alignment alignment = (column.number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        const QString name = column.field ? QLatin1String(column.field) : QStringLiteral("blank%1").arg(lefts.size());
        ReportItem &caption = report.pageHeader.add(text(QStringLiteral("cap") + name, ReportItemKind::Label,
                                                         QRectF(left, kColumnTop, column.width - 1, 4),
                                                         column.caption, 7));
        caption.bold = true;
        caption.alignment = alignment;
        if (!column.field) {
            report.detail.add(text(name, ReportItemKind::Line,
                                   QRectF(left, report.detail.height - 1, column.width - 2, 1), {}, 6));
            left += column.width;
            continue;
        }
        ReportItem field = text(QLatin1String(column.field), ReportItemKind::Field,
                                QRectF(left, 0, column.width - 1, report.detail.height), {}, 6);
        field.fieldName = QLatin1String(column.field);
        field.displayFormat = QLatin1String(column.format);
        field.alignment = alignment;
        // The detail band gets one item per column, blank ones included, so its size before this
        // add is the index of the column. With groupedColumns 5, indexes 0 to 4 print once per
        // group; with 0 none do. This holds only if the band was empty at the start.
        field.oncePerGroup = report.detail.items.size() < groupedColumns;
        field.stretch = column.wraps;
        report.detail.add(field);
        left += column.width;
    }
    for (const Group &group : groups) {
        // The right edge of the group's last column. For "Saldo" in the synthetic layout the
        // columns start at 63 and 76 and are 13 wide, so right is 89 and the caption is 89 - 63 -
        // 1 = 25 wide. firstColumn counts from 0, and the group must end within the columns.
        const double right = lefts[group.firstColumn + group.columnCount - 1] + columns[group.firstColumn + group.columnCount - 1].width;
        ReportItem &caption = report.pageHeader.add(
            text(QStringLiteral("grp") + group.caption, ReportItemKind::Label,
                 QRectF(lefts[group.firstColumn], kCaptionTop, right - lefts[group.firstColumn] - 1, 4), group.caption, 7));
        caption.bold = true;
        caption.alignment = Qt::AlignCenter;
    }
}

// Meant to run once per report, after addColumns: a second call would move the lines of the first
// and use their names again. An empty list changes nothing.
void RelFechamentoLayouts::addFrameLines(framework::Report &report, const QStringList &lines)
{
    framework::ReportBand &header = report.pageHeader;
    const double room = lines.size() * kLineHeight;
    // Moves the rules and captions but not the warehouse, inventory and date, the last of which
    // starts at 17. Two lines make room for 8: the upper rule goes from 21 to 29 and the header
    // from 31 to 39, with the new lines at 21 and 25. It has to come before the lines are added,
    // as they also start at kRuleTop or lower and would move too.
    for (ReportItem &item : header.items)
        if (item.rect.top() >= kRuleTop)
            item.rect.translate(0, room);
    header.height += room;
    const double width = report.printableRect().width();
    for (int index = 0; index < lines.size(); ++index)
        header.add(text(QStringLiteral("lblLinha%1").arg(index + 1), ReportItemKind::Label,
                        QRectF(35, kRuleTop + index * kLineHeight, width - 35, kLineHeight), lines[index], 8));
}

void RelFechamentoLayouts::buildSintetico(framework::Report &report)
{
    buildFrame(report, tr("Fechamento do Inventário (Sintético)"));
    // The nine columns before it take 141, so the criticism gets what remains, 56.3 on A4
    // portrait. A change to another width must be made in this sum too.
    const double critica = report.printableRect().width() - 141;
    addColumns(report,
               {{tr("Produto"), "CODIGO_PRODUTO", 14, "", false},
                {tr("Descrição"), "DESCRICAO", 41, "", false, true},
                {tr("Und"), "CODIGO_UNIDADE_MEDIDA", 8, "", false},
                {tr("Qtde"), "QUANTIDADE_SALDO", 13, ",00", true},
                {tr("Peso"), "PESO_SALDO", 13, ",0.00", true},
                {tr("Qtde"), "QUANTIDADE_CONTAGEM", 13, ",00", true},
                {tr("Peso"), "PESO_CONTAGEM", 13, ",0.00", true},
                {tr("Qtde"), "QUANTIDADE_DIFERENCA", 13, ",00", true},
                {tr("Peso"), "PESO_DIFERENCA", 13, ",0.00", true},
                {tr("Crítica"), "CRITICA", critica, "", false, true}},
               {{tr("Saldo"), 3, 2}, {tr("Contagem"), 5, 2}, {tr("Diferença"), 7, 2}}, 0);
}

void RelFechamentoLayouts::buildAnalitico(framework::Report &report)
{
    buildFrame(report, tr("Fechamento do Inventário (Analítico)"));
    // The other nine columns take 170, which leaves 27.3 for the date on A4 portrait.
    const double date = report.printableRect().width() - 170;
    addColumns(report,
               {{tr("Produto"), "CODIGO_PRODUTO", 14, "", false},
                {tr("Descrição"), "DESCRICAO", 41, "", false, true},
                {tr("Und"), "CODIGO_UNIDADE_MEDIDA", 8, "", false},
                {tr("Qtde"), "QUANTIDADE_SALDO", 13, ",00", true},
                {tr("Peso"), "PESO_SALDO", 13, ",0.00", true},
                {tr("CodBar"), "CODBAR", 30, "", false},
                {tr("Qtde"), "QUANTIDADE_CONTAGEM", 12, ",00", true},
                {tr("Peso"), "PESO_CONTAGEM", 13, ",0.00", true},
                {tr("Usuário Leitura"), "USUARIO_LEITURA", 26, "", false},
                {tr("Data Leitura"), "DATA_LEITURA", date, "dd/mm/yyyy hh:nn", false}},
               {{tr("Saldo"), 3, 2}, {tr("Contagem"), 5, 3}}, 5);
    // Works with the 5 passed above: the first five fields print once per run of equal product
    // codes. The query's order by case and product code keeps the rows of a product together
    // within a case.
    report.groupField = QStringLiteral("CODIGO_PRODUTO");
}

// The report must come from buildFrame, because the items are looked up by name and used without a
// null check. It overwrites every value, so it can run before each print.
void RelFechamentoLayouts::fillFrame(framework::Report &report, db::Query &inventory)
{
    QImage logo;
    try {
        logo = korva::RetornaLogotipoEmpresa();
    } catch (const std::exception &) {
        // The report prints without the logo rather than not at all.
    }
    // After a failure this is a null image, which also clears the logo of an earlier print.
    report.item(kLogo)->image = logo;
    report.item(kUsuario)->text = korva::RetornaUsuario();
    report.item(kAlmoxarifado)->text = inventory.fieldByName(QStringLiteral("ALMOXARIFADO")).asString();
    report.item(kInventario)->text = inventory.fieldByName(QStringLiteral("ID_INVENTARIO")).asString();
    report.item(kDataInventario)->text = inventory.fieldByName(QStringLiteral("DATA")).asString();
}

} // namespace inventory
