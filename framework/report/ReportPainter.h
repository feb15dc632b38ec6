#pragma once

#include "TextShaper.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>
#include <map>
#include <tuple>
#include <utility>

class QImage;
class QPaintDevice;
class QPainter;
class QRectF;

namespace db {
class Field;
}

namespace framework {

class Report;
struct ReportBand;
struct ReportItem;

// Draws one page of a prepared report on any device (screen image, printer, PDF), so that the preview
// shows exactly what prints. The painter's device gives the resolution; nothing is scaled by the painter.
class ReportPainter {
public:
    ReportPainter(const Report &report, QPainter &painter);

    void drawPage(int page);

    static QFont fontOf(const ReportItem &item);
    // The height in millimetres that a wrapped text takes in a printable's width.
    static double wrappedHeight(const ReportItem &item, const QString &text);
    // A single-line text as it prints in a place `width` device pixels wide: a text wider than its place
    // prints smaller, down to 70 % of its size, and beyond that ends in an ellipsis, so that it never runs
    // into the next column nor is cut without a sign.
    static std::pair<QFont, QString> fittedText(QFont font, const QString &text, double width, QPaintDevice &device);

private:
    // Draws the band with its top at the given height; returns the band's height.
    double drawBand(const ReportBand &band, double top, int page, int row, bool firstOnPage);
    void drawItem(const ReportItem &item, const QRectF &rect, int page, int row);
    void drawText(const ReportItem &item, const QRectF &rect, const QString &text);
    void drawImage(const QImage &image, const QRectF &box);
    // The heights a line is placed by, read from a font's metrics once: each reading locks Qt's font database,
    // which threads drawing pages at once would take turns at.
    struct LineHeights {
        explicit LineHeights(const QFontMetricsF &metrics) : ascent(metrics.ascent()), descent(metrics.descent()) {}
        double ascent;
        double descent;
    };
    // One line, aligned in its place by the text's advance: without the full layout a wrapping text needs.
    void drawLine(const QRectF &box, Qt::Alignment alignment, const LineHeights &heights, const ShapedText &text);
    QRectF toDevice(const QRectF &millimetres) const;
    // Glyphs of consecutive texts in one font reach the device together: a PDF then writes a line's cells
    // as one text object rather than one each, with its colour and font state, which a page would repeat
    // hundreds of times.
    void queueGlyphs(const QGlyphRun &glyphs, const QPointF &origin);
    void drawQueuedGlyphs();

    // A report draws thousands of texts in a few fonts: each is made, measured and given its shaper for the
    // device once.
    struct DeviceFont {
        QFont font;
        QFontMetricsF metrics;
        LineHeights heights;
        TextShaper shaper;
    };
    DeviceFont &deviceFont(const ReportItem &item);

    const Report &report_;
    QPainter &painter_;
    double pixelsPerMm_;
    // By point size, bold and italic; a map keeps its entries in place as it grows.
    std::map<std::tuple<double, bool, bool>, DeviceFont> fonts_;
    // The dataset's field of each field printable, looked up once a page.
    QHash<const ReportItem *, const db::Field *> fields_;
    QRawFont queuedFont_;
    QList<quint32> queuedIndexes_;
    QList<QPointF> queuedPositions_;
};

} // namespace framework
