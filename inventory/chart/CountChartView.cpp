/*
 * Turns the figures of one count into three bar charts and shows them in a modal window.
 * countCharts builds two horizontal charts of missing and surplus kg and one of the percentage
 * read per count; openCountChart titles the window, hands it the charts and blocks until it is
 * closed. Nothing is read from the database here, so the figures must be complete beforehand.
 */
#include "CountChartView.h"

#include "framework/ui/MessageService.h"

#include <QCoreApplication>
#include <cmath>

namespace inventory {

namespace {

using framework::BarChart;
using framework::BarSeries;

// Gives the free functions here a tr() whose context is inventory::CountChartView; translations
// are looked up under that name.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(inventory::CountChartView)
};

const QColor kMissing(192, 57, 43);
const QColor kSurplus(41, 128, 185);
const QColor kAddresses(125, 60, 152);
const QColor kLabels(230, 126, 34);
const QColor kProducts(22, 160, 133);

// Bar labels print every digit they get: the figures are rounded to what the eye reads.
double rounded(double value) { return std::round(value * 10) / 10; }

// Both series get one value per category in the same pass, so position i means the same name in
// each. A missing weight of 12.34 kg is drawn as 12.3.
BarChart divergenceChart(const QString &title, const QList<KgDivergence> &divergences)
{
    BarChart chart;
    chart.title = title;
    chart.valueAxisTitle = Texts::tr("kg");
    chart.horizontal = true;
    chart.emptyText = Texts::tr("Nenhum produto na contagem.");
    BarSeries missing{Texts::tr("Falta"), kMissing, {}};
    BarSeries surplus{Texts::tr("Sobra"), kSurplus, {}};
    for (const KgDivergence &divergence : divergences) {
        chart.categories << divergence.name;
        missing.values << rounded(divergence.missingKg);
        surplus.values << rounded(divergence.surplusKg);
    }
    // The list copies both series, so it is set after their values are filled in.
    chart.series = {missing, surplus};
    return chart;
}

BarChart progressChart(const QList<CountProgress> &progress)
{
    BarChart chart;
    chart.title = Texts::tr("Andamento da contagem");
    chart.valueAxisTitle = Texts::tr("% lido");
    chart.valueMaximum = 100;
    chart.labelFormat = QStringLiteral("@value %");
    chart.emptyText = Texts::tr("Nenhuma contagem liberada.");
    const std::pair<std::optional<double> CountProgress::*, BarSeries> measures[] = {
        {&CountProgress::addresses, {Texts::tr("Endereços lidos"), kAddresses, {}}},
        {&CountProgress::labels, {Texts::tr("Etiquetas lidas"), kLabels, {}}},
        {&CountProgress::products, {Texts::tr("Produtos lidos"), kProducts, {}}},
    };
    for (const CountProgress &count : progress)
        chart.categories << Texts::tr("Contagem %1").arg(count.count);
    // The pair is taken by copy: the table is const, and series has to be filled.
    for (auto [share, series] : measures) {
        // The first count decides whether a measure applies at all; one it leaves empty gets no
        // series instead of a row of zeros.
        if (progress.isEmpty() || !(progress.first().*share))
            continue;
        // Shares run from 0 to 1 and the axis to 100: a share of 0.256 becomes 25.6.
        for (const CountProgress &count : progress)
            series.values << rounded((count.*share).value_or(0) * 100);
        chart.series << series;
    }
    return chart;
}

} // namespace

QList<framework::BarChart> countCharts(const CountChartFigures &figures)
{
    framework::BarChart chambers = divergenceChart(Texts::tr("Divergência por câmara"), figures.byChamber);
    // Without recorded chambers an empty chart would otherwise read as a count without products.
    if (!figures.chambersRecorded)
        chambers.emptyText = Texts::tr("As leituras por código de barras não registram o endereço: a divergência por "
                                       "câmara não se aplica a este inventário.");
    return {chambers, divergenceChart(Texts::tr("Divergência por grupo de produtos"), figures.byGroup),
            progressChart(figures.progress)};
}

void openCountChart(const CountChartFigures &figures, const QString &windowName)
{
    framework::ChartWindow window;
    window.setObjectName(windowName);
    window.setWindowTitle(Texts::tr("Gráfico da Contagem - Inventário %1, contagem %2")
                              .arg(qlonglong(figures.inventoryId))
                              .arg(figures.count));
    // Inventory 57, count 2 gives grafico-inventario-57-contagem-2.
    window.setExportName(QStringLiteral("grafico-inventario-%1-contagem-%2").arg(qlonglong(figures.inventoryId)).arg(figures.count));
    window.setCharts(countCharts(figures));
    window.setWindowState(Qt::WindowMaximized);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory
