#pragma once

#include "framework/windows/ChartWindow.h"
#include "inventory/core/CountChartFigures.h"

namespace inventory {

// The three charts of a closing window's count, in the session's language: the divergence in kg by chamber
// and by product group (missing and surplus as bars of their own), and the share each released count read.
QList<framework::BarChart> countCharts(const CountChartFigures &figures);

// Shows the count's charts modally in a chart window named `windowName`, which exports them as PNG or PDF.
void openCountChart(const CountChartFigures &figures, const QString &windowName);

} // namespace inventory
