// What the report painter does with texts and images that do not match their place: a text too wide prints
// smaller and, beyond that, ends in an ellipsis inside its place; an image keeps its proportions.
#include "framework/report/Report.h"
#include "framework/report/ReportPainter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr double kPixelsPerMm = 4; // about 100 dpi

// The page drawn on an image of that resolution.
QImage drawn(framework::Report &report)
{
    report.prepare();
    const QSize size = (report.pageSize() * kPixelsPerMm).toSize();
    QImage page(size, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(kPixelsPerMm * 1000));
    page.setDotsPerMeterY(qRound(kPixelsPerMm * 1000));
    page.fill(Qt::white);
    QPainter painter(&page);
    framework::ReportPainter(report, painter).drawPage(0);
    return page;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkedArea(const QImage &page)
{
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y).lightness() < 200)
                area |= QRect(x, y, 1, 1);
    return area;
}

framework::ReportItem placed(framework::ReportItemKind kind, const QRectF &rect)
{
    framework::ReportItem item;
    item.kind = kind;
    item.rect = rect;
    return item;
}

TEST(ReportPainter, ATextWiderThanItsPlacePrintsSmallerThenElided)
{
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(kPixelsPerMm * 1000));
    device.setDotsPerMeterY(qRound(kPixelsPerMm * 1000));
    framework::ReportItem item;
    item.pointSize = 6;
    const QFont font = framework::ReportPainter::fontOf(item);
    const double natural = QFontMetricsF(font, &device).horizontalAdvance(QStringLiteral("0000000000"));
    struct Case {
        const char *name;
        QString text;
        double width;    // device pixels
        bool smaller, elided;
    };
    const Case cases[] = {
        {"fits", QStringLiteral("0000000000"), natural + 1, false, false},
        {"a little too wide", QStringLiteral("0000000000"), natural * 0.85, true, false},
        {"far too wide", QStringLiteral("(003) Lido código EAN de produto com unidade de medida peso"), natural, true, true}};
    for (const Case &c : cases) {
        const auto [fitted, shown] = framework::ReportPainter::fittedText(font, c.text, c.width, device);
        EXPECT_EQ(fitted.pointSizeF() < font.pointSizeF(), c.smaller) << c.name;
        EXPECT_GE(fitted.pointSizeF(), 0.7 * font.pointSizeF() - 1e-9) << c.name;
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.elided) << c.name << " " << shown.toStdString();
        EXPECT_EQ(shown == c.text, !c.elided) << c.name;
        EXPECT_LE(QFontMetricsF(fitted, &device).horizontalAdvance(shown), c.width + 0.5) << c.name;
    }
}

TEST(ReportPainter, AnImageKeepsItsProportionsInItsPlace)
{
    QImage logo(360, 120, QImage::Format_RGB32);
    logo.fill(Qt::black);
    framework::Report report;
    report.pageHeader.height = 20;
    framework::ReportItem image = placed(framework::ReportItemKind::Image, QRectF(0, 0, 30, 14));
    image.image = logo;
    report.pageHeader.add(image);
    const QRect ink = inkedArea(drawn(report));
    EXPECT_NEAR(double(ink.width()) / ink.height(), 3.0, 0.1);
    EXPECT_NEAR(ink.width(), 30 * kPixelsPerMm, 2);
}

} // namespace
