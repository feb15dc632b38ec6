/*
 * Turns chart descriptions into Qt Charts widgets in a grid and exports that grid as an image or a
 * PDF page. setCharts() empties the grid, then builds a chart view for each description that has
 * categories and a text panel for the others. Both export commands ask for a path through
 * chosenPath() and hand a writing function to saveAtomically(). The exports render the live
 * widgets of chartArea_, so their output follows the window's current size and layout.
 */
#include "ChartWindow.h"

#include "SavePath.h"
#include "framework/forms/CommandBinding.h"
#include "framework/ui/MessageService.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QToolButton>
#include <QValueAxis>
#include <algorithm>
#include <functional>

namespace framework {

namespace {

// Values are matched to categories by position, so both must already be in the same order here.
// The caller owns the returned series until it passes it on to a chart.
QAbstractBarSeries *barsOf(const BarChart &description)
{
    QAbstractBarSeries *bars = description.horizontal ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries)
                                                      : new QBarSeries;
    for (const BarSeries &series : description.series) {
        auto *set = new QBarSet(series.name);
        set->setColor(series.color);
        set->setBorderColor(series.color.darker(130));
        set->setLabelColor(Qt::black);
        for (const double value : series.values)
            *set << value;
        bars->append(set);
    }
    bars->setLabelsVisible(true);
    bars->setLabelsFormat(description.labelFormat);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    return bars;
}

// Horizontal bars stack their categories upwards: given in reverse, the first category reads at the top.
BarChart inReadingOrder(BarChart description)
{
    if (!description.horizontal)
        return description;
    // Only the copy taken by value is reversed. The values turn with their categories to keep the
    // pairs: A, B, C with 1, 2, 3 become C, B, A with 3, 2, 1.
    std::reverse(description.categories.begin(), description.categories.end());
    for (BarSeries &series : description.series)
        std::reverse(series.values.begin(), series.values.end());
    return description;
}

// The value axis from 0 to the chart's maximum, or to a round number past its longest bar and that bar's label.
QValueAxis *valueAxisOf(const BarChart &description)
{
    auto *values = new QValueAxis;
    values->setTitleText(description.valueAxisTitle);
    values->setLabelFormat(QStringLiteral("%.0f"));
    if (description.valueMaximum > 0) {
        values->setRange(0, description.valueMaximum);
        return values;
    }
    double highest = 0;
    for (const BarSeries &series : description.series)
        for (const double value : series.values)
            highest = std::max(highest, value);
    // A longest bar of 80 gives a range of 0 to 100 before rounding, which leaves room for the
    // label outside its end. Without a positive value the range is 0 to 1, since an axis from 0 to
    // 0 would have no length.
    values->setRange(0, highest > 0 ? highest * 1.25 : 1);
    values->applyNiceNumbers();
    return values;
}

QChartView *chartViewOf(const BarChart &given, QWidget *parent)
{
    const BarChart description = inReadingOrder(given);
    auto *chart = new QChart;
    chart->setTitle(description.title);
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QAbstractBarSeries *bars = barsOf(description);
    // The series and both axes must belong to the chart before attachAxis() can link them. The
    // chart then deletes them, and the view deletes the chart.
    chart->addSeries(bars);
    auto *categories = new QBarCategoryAxis;
    categories->append(description.categories);
    QValueAxis *values = valueAxisOf(description);
    chart->addAxis(categories, description.horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(values, description.horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    bars->attachAxis(categories);
    bars->attachAxis(values);
    auto *view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::StyledPanel);
    return view;
}

// A chart without categories: its title over the text that says why nothing is drawn.
QWidget *emptyChartOf(const BarChart &description, QWidget *parent)
{
    auto *panel = new QLabel(parent);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAlignment(Qt::AlignCenter);
    panel->setWordWrap(true);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    panel->setTextFormat(Qt::RichText);
    // Escaping keeps characters such as an ampersand from being read as markup. One arg() call
    // with both texts fills the places in a single pass, so a %2 inside the title is left alone.
    panel->setText(QStringLiteral("<b>%1</b><br><br>%2")
                       .arg(description.title.toHtmlEscaped(), description.emptyText.toHtmlEscaped()));
    return panel;
}

} // namespace

ChartWindow::ChartWindow(QWidget *parent)
    : TF_Single_Form5(parent)
    , B_ExportarPng_(strip().addButton(QStringLiteral("B_ExportarPng"), 90))
    , B_ExportarPdf_(strip().addButton(QStringLiteral("B_ExportarPdf"), 90))
    , chartArea_(new QWidget(clientArea()))
    , grid_(new QGridLayout(chartArea_))
{
    setObjectName(QStringLiteral("F_Grafico"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(1100, 700);
    chartArea_->setObjectName(QStringLiteral("P_Graficos"));
    chartArea_->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chartArea_);
    grid_->setColumnStretch(0, 1);
    grid_->setColumnStretch(1, 1);
    bindCommand(B_ExportarPng_, this, &ChartWindow::B_ExportarPngClick);
    bindCommand(B_ExportarPdf_, this, &ChartWindow::B_ExportarPdfClick);
    ChartWindow::retranslate();
}

void ChartWindow::retranslate()
{
    TF_Single_Form5::retranslate();
    B_ExportarPng_->setText(tr("Exportar PNG"));
    B_ExportarPng_->setToolTip(tr("Gravar os gráficos como imagem PNG"));
    B_ExportarPdf_->setText(tr("Exportar PDF"));
    B_ExportarPdf_->setToolTip(tr("Gravar os gráficos como arquivo PDF"));
}

void ChartWindow::clearCharts()
{
    // takeAt() hands over the layout item, and a layout item does not delete its widget, so both
    // are deleted here. The loop ends when takeAt(0) returns null on the emptied grid.
    while (QLayoutItem *item = grid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void ChartWindow::setCharts(const QList<BarChart> &charts)
{
    clearCharts();
    for (qsizetype index = 0; index < charts.size(); ++index) {
        const BarChart &description = charts[index];
        QWidget *chart = description.categories.isEmpty() ? emptyChartOf(description, chartArea_) : chartViewOf(description, chartArea_);
        // Charts 0 and 1 fill the two columns of row 0; chart 2 goes to row 1 and chart 3 to row
        // 2, each spanning both columns.
        if (index < 2)
            grid_->addWidget(chart, 0, int(index));
        else
            grid_->addWidget(chart, int(index) - 1, 0, 1, 2);
    }
}

QString ChartWindow::chosenPath(const QString &filter, const QString &extension)
{
    const QString chosen = ui::MessageService::instance().chooseSaveFile(this, tr("Exportar"),
                                                                        withExtension(exportName_, extension), filter);
    // An empty choice stays empty, which the commands take as a cancelled dialog. Any other passes
    // through withExtension() again, since the user may have changed the suggested name.
    return chosen.isEmpty() ? QString() : withExtension(chosen, extension);
}

void ChartWindow::B_ExportarPngClick()
{
    const QString path = chosenPath(tr("Imagem PNG (*.png)"), QStringLiteral("png"));
    if (!path.isEmpty())
        exportPng(path);
}

void ChartWindow::B_ExportarPdfClick()
{
    const QString path = chosenPath(tr("Arquivo PDF (*.pdf)"), QStringLiteral("pdf"));
    if (!path.isEmpty())
        exportPdf(path);
}

namespace {

// Writes through a file that takes the target's name only when complete, so a failure leaves nothing half
// written under that name; the error is shown.
bool saveAtomically(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    // The order matters: the chain stops at the first failure, so commit() is not reached and
    // QSaveFile drops its temporary file when it is destroyed.
    if (file.open(QIODevice::WriteOnly) && write(file) && file.commit())
        return true;
    ui::showError(ChartWindow::tr("Não foi possível gravar o arquivo %1: %2").arg(path, file.errorString()));
    return false;
}

} // namespace

bool ChartWindow::exportPng(const QString &path)
{
    return saveAtomically(path, [this](QIODevice &file) { return chartArea_->grab().save(&file, "PNG"); });
}

bool ChartWindow::exportPdf(const QString &path)
{
    return saveAtomically(path, [this](QIODevice &file) {
        QPdfWriter writer(&file);
        writer.setTitle(windowTitle());
        writer.setCreator(QStringLiteral("Korva"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        // The charts as laid out on screen, scaled to the page's width and kept in proportion.
        const QRect page = painter.viewport();
        const QSize shown = chartArea_->size();
        // The smaller ratio fits both directions: an area of 1000 by 500 on a page of 2000 by 1400
        // gives 2.0 and 2.8, so 2.0 is used and the charts take 1000 of the 1400 in height.
        const double scale = std::min(double(page.width()) / shown.width(), double(page.height()) / shown.height());
        painter.scale(scale, scale);
        // A chart view paints its scene straight onto the page: painted as a widget, some of its texts and
        // legend markers would be lost to the cache of the screen.
        for (QWidget *chart : chartArea_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // geometry() is in chartArea_ coordinates, so each chart lands where the grid put it.
            // Only direct children are visited, because rendering a chart already covers the
            // widgets inside it.
            if (auto *view = qobject_cast<QChartView *>(chart))
                view->render(&painter, QRectF(view->geometry()), view->viewport()->rect());
            else
                chart->render(&painter, chart->pos());
        }
        // Ending the painter finishes the PDF inside the write step, before commit(), and the
        // result tells whether that worked.
        return painter.end();
    });
}

} // namespace framework
