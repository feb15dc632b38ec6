#pragma once

#include "framework/forms/SingleWindow.h"

#include <QColor>
#include <QList>
#include <QStringList>

class QGridLayout;

namespace framework {

// One series of bars: a value per category of its chart.
struct BarSeries {
    QString name;
    QColor color;
    QList<double> values;
};

// A bar chart: a group of bars per category, one bar per series. Horizontal charts list their categories
// down the left side, where long names stay readable. A chart without categories shows its empty text.
struct BarChart {
    QString title;
    QString valueAxisTitle;
    QStringList categories;
    QList<BarSeries> series;
    bool horizontal = false;
    // The value axis ends here; 0 lets it fit the values.
    double valueMaximum = 0;
    QString labelFormat = QStringLiteral("@value");
    QString emptyText;
};

// A window of bar charts, the first two side by side and the others each across the window below them,
// with commands that export what it shows as a PNG image or a one-page PDF file.
class ChartWindow : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit ChartWindow(QWidget *parent = nullptr);

    // Replaces the charts shown.
    void setCharts(const QList<BarChart> &charts);
    // The file name the export commands suggest, without extension.
    void setExportName(const QString &name) { exportName_ = name; }

    QWidget *chartArea() const { return chartArea_; }
    QToolButton *B_ExportarPng() const { return B_ExportarPng_; }
    QToolButton *B_ExportarPdf() const { return B_ExportarPdf_; }

    void B_ExportarPngClick();
    void B_ExportarPdfClick();
    // Write the charts as the window shows them; false when the file could not be written.
    bool exportPng(const QString &path);
    bool exportPdf(const QString &path);

protected:
    void retranslate() override;

private:
    QString chosenPath(const QString &filter, const QString &extension);
    void clearCharts();

    QToolButton *B_ExportarPng_;
    QToolButton *B_ExportarPdf_;
    QWidget *chartArea_;
    QGridLayout *grid_;
    QString exportName_;
};

} // namespace framework
