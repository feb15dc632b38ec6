// What the report painter does with texts and images that do not match their place: a text too wide prints
// smaller and, beyond that, ends in an ellipsis inside its place; an image keeps its proportions. And that the
// texts it draws from shaped glyphs, kept for the next line that repeats them, print where Qt's own text
// layout prints them.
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
    // Lays the report out; the page is drawn only after this.
    report.prepare();
    const QSize size = (report.pageSize() * kPixelsPerMm).toSize();
    QImage page(size, QImage::Format_RGB32);
    // 4 pixels per millimetre are 4000 dots per metre. The painter places items by the device's
    // resolution, so an image left at its default would put them elsewhere.
    page.setDotsPerMeterX(qRound(kPixelsPerMm * 1000));
    page.setDotsPerMeterY(qRound(kPixelsPerMm * 1000));
    // A new QImage holds undefined pixels until it is filled.
    page.fill(Qt::white);
    QPainter painter(&page);
    framework::ReportPainter(report, painter).drawPage(0);
    return page;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkedArea(const QImage &page)
{
    // Lightness below 200 of 255 counts as ink, which leaves out the faintest antialiased edges. A
    // blank page gives an empty rectangle of width 0.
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
    // Only the resolution of this image matters, for measuring fonts; nothing is drawn on it.
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(kPixelsPerMm * 1000));
    device.setDotsPerMeterY(qRound(kPixelsPerMm * 1000));
    framework::ReportItem item;
    item.pointSize = 6;
    const QFont font = framework::ReportPainter::fontOf(item);
    // The widths of the cases derive from this measured one, so they hold whatever font the
    // machine provides.
    const double natural = QFontMetricsF(font, &device).horizontalAdvance(QStringLiteral("0000000000"));
    struct Case {
        const char *name;
        QString text;
        double width;    // device pixels
        bool smaller, elided;
    };
    // At 0.85 of the natural width shrinking is enough, from 6 pt to about 5.1 pt, above the floor
    // of 0.7 (4.2 pt). In the last case 59 characters get the width of ten zeros, which they
    // exceed even at the floor, so the text is also cut.
    const Case cases[] = {
        {"fits", QStringLiteral("0000000000"), natural + 1, false, false},
        {"a little too wide", QStringLiteral("0000000000"), natural * 0.85, true, false},
        {"far too wide", QStringLiteral("(003) Lido código EAN de produto com unidade de medida peso"), natural, true, true}};
    for (const Case &c : cases) {
        const auto [fitted, shown] = framework::ReportPainter::fittedText(font, c.text, c.width, device);
        EXPECT_EQ(fitted.pointSizeF() < font.pointSizeF(), c.smaller) << c.name;
        // The 1e-9 absorbs rounding when the size lands exactly on the floor.
        EXPECT_GE(fitted.pointSizeF(), 0.7 * font.pointSizeF() - 1e-9) << c.name;
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.elided) << c.name << " " << shown.toStdString();
        // A text that is not cut must come back unchanged, even when its font was made smaller.
        EXPECT_EQ(shown == c.text, !c.elided) << c.name;
        EXPECT_LE(QFontMetricsF(fitted, &device).horizontalAdvance(shown), c.width + 0.5) << c.name;
    }
}

TEST(ReportPainter, AnImageKeepsItsProportionsInItsPlace)
{
    // The image is 3:1 and its place 30 by 14 mm, so width is the limit: it should print 30 by 10
    // mm, or about 120 by 40 pixels. Stretched to fill the place it would be 120 by 56, a ratio
    // near 2.1.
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

TEST(ReportPainter, TextsDrawnFromTheirShapedGlyphsPrintWhereQtsLayoutPrintsThem)
{
    struct Case {
        const char *name;
        QString text;
        Qt::Alignment alignment;
        double pointSize;
        bool bold, italic, stretch;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Case cases[] = {
        {"code", QStringLiteral("2001020085105"), left, 6, false, false, false},
        {"accents", QStringLiteral("LOMBO SUÍNO CONGELADO ÇÃO ÊÕ"), left, 6, false, false, false},
        {"kerned pairs", QStringLiteral("AVATAR LTDA. Tavares"), left, 8, false, false, false},
        {"right-aligned number", QStringLiteral("1.234.567,89"), right, 6, false, false, false},
        {"negative number", QStringLiteral("-41.245,38"), right, 6, false, false, false},
        {"date and time", QStringLiteral("09/03/2025 08:16"), left, 6, false, false, false},
        {"digits among letters", QStringLiteral("2025 - ESTOQUE 4"), left, 7, false, false, false},
        {"right-aligned with a trailing blank", QStringLiteral("01 "), right, 6, false, false, false},
        {"centred bold caption", QStringLiteral("Contagem"), Qt::AlignCenter, 7, true, false, false},
        {"italic", QStringLiteral("Data Inventário:"), left, 8, false, true, false},
        {"title", QStringLiteral("Fechamento do Inventário (Analítico)"), left, 16, true, false, false},
        {"a wrapping text on one line", QStringLiteral("(001) Nenhuma leitura realizada"), left, 6, false, false, true}};
    // Three lines of the same text, the later ones drawn from what the first shaped, then the same text in
    // another font, which must not take the first font's glyphs.
    const QList<double> tops = {0, 10, 20};
    for (const Case &c : cases) {
        framework::Report report;
        // Without margins an item's millimetres are counted from the page corner, so the reference
        // drawing below can use the item rectangles as they are.
        report.margins = QMarginsF(0, 0, 0, 0);
        report.pageHeader.height = 50;
        framework::ReportItem item = placed(framework::ReportItemKind::Label, {});
        item.text = c.text;
        item.alignment = c.alignment;
        item.pointSize = c.pointSize;
        item.bold = c.bold;
        item.italic = c.italic;
        item.stretch = c.stretch;
        for (double top : tops) {
            item.rect = QRectF(5, top, 150, 8);
            report.pageHeader.add(item);
        }
        framework::ReportItem other = item;
        // Below the three lines, which end at 28 mm, and still inside the 50 mm header.
        other.rect = QRectF(5, 30, 150, 8);
        other.bold = !c.bold;
        report.pageHeader.add(other);

        // Drawn once to get an image of the same size and resolution, then wiped, so that Qt's own
        // layout can draw the reference on it.
        QImage expected = drawn(report);
        expected.fill(Qt::white);
        // 4000 dots per metre are 101.6 dpi, which the image reports as 102, so a millimetre below
        // is about 4.016 pixels, not 4. With 4, a text 150 mm from the left would be off by more
        // than two pixels.
        QPainter painter(&expected);
        // The painter places by the device's whole dots per inch, as every paint device gives them.
        const double perMm = expected.logicalDpiY() / 25.4;
        for (const framework::ReportItem &printed : report.pageHeader.items) {
            painter.setFont(framework::ReportPainter::fontOf(printed));
            // drawText takes alignment and wrapping in one set of flags; only a stretching item
            // may break into lines.
            const int flags = int(printed.alignment) | (printed.stretch ? Qt::TextWordWrap : Qt::TextSingleLine);
            const QRectF &mm = printed.rect;
            painter.drawText(QRectF(mm.x() * perMm, mm.y() * perMm, mm.width() * perMm, mm.height() * perMm),
                             flags, printed.text);
        }
        painter.end();
        // Compares pixel by pixel with no tolerance, so a glyph shifted by a fraction of a pixel
        // can already fail.
        EXPECT_EQ(drawn(report), expected) << c.name;
    }
}

TEST(ReportPainter, AWrappingTextIsMeasuredAsQtsLayoutMeasuresIt)
{
    framework::ReportItem item = placed(framework::ReportItemKind::Field, QRectF(0, 0, 40, 3));
    item.pointSize = 6;
    item.stretch = true;
    // 1200 dpi, about 47.24 pixels per millimetre. The expected heights are measured at this
    // resolution and divided by it, and compared almost exactly, so it has to match the one
    // wrappedHeight measures with.
    constexpr double kMeasurePixelsPerMm = 1200 / 25.4;
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(kMeasurePixelsPerMm * 1000));
    device.setDotsPerMeterY(qRound(kMeasurePixelsPerMm * 1000));
    const QFontMetricsF metrics(framework::ReportPainter::fontOf(item), &device);
    // Covers a single line, texts that may wrap, a forced line break and an empty text.
    const QString texts[] = {QStringLiteral("curta"), QStringLiteral("PRODUTO NÃO LOCALIZADO"),
                             QStringLiteral("(003) Lido código EAN de produto com unidade de medida peso"),
                             QStringLiteral("linha\nquebrada"), QString()};
    for (const QString &text : texts) {
        // The width is the item's 40 mm, about 1890 pixels; the huge height leaves the width as
        // the only limit.
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 40 * kMeasurePixelsPerMm, 1e9),
                                                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
        EXPECT_DOUBLE_EQ(framework::ReportPainter::wrappedHeight(item, text), bounds.height() / kMeasurePixelsPerMm)
            << text.toStdString();
    }
}

TEST(ReportPainter, ATooWideTextStaysInItsPlaceAndTheNextLineKeepsItsOwnSize)
{
    framework::Report report;
    report.margins = QMarginsF(0, 0, 0, 0);
    report.pageHeader.height = 30;
    framework::ReportItem narrow = placed(framework::ReportItemKind::Label, QRectF(10, 0, 20, 5));
    narrow.text = QStringLiteral("(003) Lido código EAN de produto com unidade de medida peso");
    report.pageHeader.add(narrow);
    // The same text again where it fits: the fitted size of the narrow place is not kept for it.
    framework::ReportItem wide = narrow;
    wide.rect = QRectF(10, 10, 190, 5);
    report.pageHeader.add(wide);
    const QImage page = drawn(report);

    // The page is cut into bands 8 mm (32 pixels) high: the first holds the narrow text at 0 to 5
    // mm, the second the wide one at 10 to 15 mm.
    const QRect narrowInk = inkedArea(page.copy(0, 0, page.width(), int(8 * kPixelsPerMm)));
    // The place runs from 10 to 30 mm, that is pixels 40 to 120, with one pixel of slack on each
    // side.
    EXPECT_GE(narrowInk.left(), 10 * kPixelsPerMm - 1);
    EXPECT_LE(narrowInk.right(), 30 * kPixelsPerMm + 1);
    const QRect wideInk = inkedArea(page.copy(0, int(8 * kPixelsPerMm), page.width(), int(8 * kPixelsPerMm)));
    const QFontMetricsF metrics(framework::ReportPainter::fontOf(wide), &page);
    // Measured at the unreduced font size, so a text still shrunk or cut for the narrow place
    // would fall well short. The slack covers the blank edges of the first and last glyphs, which
    // are not ink.
    EXPECT_NEAR(wideInk.width(), metrics.horizontalAdvance(wide.text), 3);
}

} // namespace
