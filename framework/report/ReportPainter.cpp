/*
 * Draws the pages of a report in device pixels from a layout in millimetres. Drawing goes down
 * from page to band to printable, where each kind becomes text, an image or a rule. Text that
 * takes one line is shaped with a cached font and put in a glyph queue instead of being painted at
 * once. The queue is emptied when the font changes, before anything is painted directly, and at
 * the end of the page, which keeps the painting order. Measuring wrapped text needs no painter,
 * but shares the fonts and the wrapping rule with the drawing.
 */
#include "ReportPainter.h"

#include "Report.h"
#include "db/FieldFormat.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace framework {

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Text is measured at the resolution of a high-resolution printer, so that the line heights computed for
// the layout hold on every device.
constexpr int kMeasureDpi = 1200;

const QPaintDevice &measuringDevice()
{
    // Built once, on first use. One pixel is enough, as only the resolution counts: 1200 / 25.4 *
    // 1000 rounds to 47244 dots per metre.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(kMeasureDpi / kMillimetresPerInch * 1000));
        image.setDotsPerMeterY(qRound(kMeasureDpi / kMillimetresPerInch * 1000));
        return image;
    }();
    return device;
}

// How small a text that does not fit its place may print, as a share of its size.
constexpr double kSmallestTextScale = 0.7;

// A text without a line break that fits its width takes one line, whether it may wrap or not.
bool isOneLine(const QString &text)
{
    return !text.contains(QLatin1Char('\n')) && !text.contains(QChar::LineSeparator);
}

// A stretching text breaks at its blanks; one holding a token wider than its place (a path, a code) breaks
// anywhere rather than run out of the column.
int textFlags(const ReportItem &item, const QFontMetricsF &metrics, const QString &text, double width)
{
    if (!item.stretch)
        return int(item.alignment) | Qt::TextSingleLine;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Width and metrics must be in pixels of the same device: the measuring one in wrappedHeight,
    // the painter's in drawText. A text of blanks alone has no words and counts as fitting.
    const bool wordsFit = std::all_of(words.begin(), words.end(),
                                      [&](const QString &word) { return metrics.horizontalAdvance(word) <= width; });
    return int(item.alignment) | (wordsFit ? Qt::TextWordWrap : Qt::TextWrapAnywhere);
}

} // namespace

// The painter must already be active, because its device is read here. The vertical resolution
// gives the scale of both axes: 1200 dpi makes about 47.24 pixels per millimetre.
ReportPainter::ReportPainter(const Report &report, QPainter &painter)
    : report_(report)
    , painter_(painter)
    , pixelsPerMm_(painter.device()->logicalDpiY() / kMillimetresPerInch)
{
}

// Measuring and drawing both take their font from here; a font set up differently in one of them
// would make the measured heights wrong for the printed text.
QFont ReportPainter::fontOf(const ReportItem &item)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(item.pointSize);
    font.setBold(item.bold);
    font.setItalic(item.italic);
    return font;
}

double ReportPainter::wrappedHeight(const ReportItem &item, const QString &text)
{
    const QFontMetricsF metrics(fontOf(item), &measuringDevice());
    const double pixelsPerMm = kMeasureDpi / kMillimetresPerInch;
    // A place 50 mm wide becomes about 2362 pixels here, and the heights found are divided by the
    // same scale to return to millimetres.
    const double width = item.rect.width() * pixelsPerMm;
    if (isOneLine(text) && metrics.horizontalAdvance(text) <= width)
        return metrics.height() / pixelsPerMm;
    // The huge height leaves the text free to take as many lines as it needs. Alignment only moves
    // the bounds, of which just the height is used.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, 1e9), textFlags(item, metrics, text, width), text);
    return bounds.height() / pixelsPerMm;
}

// Pages count from 0 here. Headers and rows stack downwards from the top of the printable area,
// while the footer is placed from its bottom, however few rows the page has.
void ReportPainter::drawPage(int page)
{
    const QRectF printable = report_.printableRect();
    fields_.clear();
    painter_.save();
    // Texts print in the pen of the page; a rule takes its own and gives it back.
    painter_.setPen(Qt::black);
    double top = printable.top();
    // Row -1 stands for no dataset row in the bands outside the detail.
    top += drawBand(report_.pageHeader, top, page, -1, false);
    top += drawBand(report_.columnHeader, top, page, -1, false);
    for (int row = report_.firstRowOf(page); row < report_.endRowOf(page); ++row) {
        drawBand(report_.detail, top, page, row, row == report_.firstRowOf(page));
        // The step is the row's own height and not the one drawBand returns, which is the band's
        // nominal height and leaves out the growth of stretched texts.
        top += report_.detailHeight(row);
    }
    if (report_.pageFooter.visible)
        drawBand(report_.pageFooter, printable.bottom() - report_.pageFooter.height, page, -1, false);
    // The queue has to be emptied before restore(), since glyphs take the painter's current pen,
    // and before the caller moves the device to another page.
    drawQueuedGlyphs();
    painter_.restore();
}

double ReportPainter::drawBand(const ReportBand &band, double top, int page, int row, bool firstOnPage)
{
    if (!band.visible)
        return 0;
    const double left = report_.printableRect().left();
    const bool groupPrints = firstOnPage || report_.startsGroup(row);
    for (const ReportItem &item : band.items) {
        if (!item.visible || (item.oncePerGroup && !groupPrints))
            continue;
        drawItem(item, item.rect.translated(left, top), page, row);
    }
    return band.height;
}

void ReportPainter::drawItem(const ReportItem &item, const QRectF &rect, int page, int row)
{
    // Images and rules are painted at once, so texts queued earlier must reach the device first to
    // stay beneath them.
    if (item.kind == ReportItemKind::Image || item.kind == ReportItemKind::Line)
        drawQueuedGlyphs();
    switch (item.kind) {
    case ReportItemKind::Label:
        drawText(item, rect, item.text);
        break;
    case ReportItemKind::Field: {
        QRectF grown = rect;
        // The text may use the line down to its bottom: in a row 12 mm high, a printable starting
        // at 1 mm gets 11 mm. It never gets less than its own height.
        if (item.stretch)
            grown.setHeight(std::max(rect.height(), report_.detailHeight(row) - item.rect.top()));
        // The key is the printable's address, so the report's bands must not change while a page
        // is drawn.
        auto field = fields_.constFind(&item);
        if (field == fields_.constEnd())
            field = fields_.insert(&item, report_.fieldOf(item));
        drawText(item, grown, report_.fieldText(item, *field, row));
        break;
    }
    case ReportItemKind::PrintDate:
        drawText(item, rect, db::formatDateTime(report_.printedAt(), item.displayFormat.isEmpty()
                                                                       ? QStringLiteral("dd/mm/yyyy hh:nn")
                                                                       : item.displayFormat));
        break;
    case ReportItemKind::PageNumber:
        drawText(item, rect, QString::number(page + 1));
        break;
    case ReportItemKind::Image:
        if (!item.image.isNull())
            drawImage(item.image, toDevice(rect));
        break;
    case ReportItemKind::Line: {
        const QPen textPen = painter_.pen();
        // The rule is 0.25 mm thick on every device, about 12 pixels at 1200 dpi, and runs through
        // the middle of its rectangle's height.
        painter_.setPen(QPen(Qt::black, 0.25 * pixelsPerMm_));
        const QRectF line = toDevice(rect);
        painter_.drawLine(QPointF(line.left(), line.center().y()), QPointF(line.right(), line.center().y()));
        painter_.setPen(textPen);
        break;
    }
    }
}

std::pair<QFont, QString> ReportPainter::fittedText(QFont font, const QString &text, double width,
                                                    QPaintDevice &device)
{
    const double needed = QFontMetricsF(font, &device).horizontalAdvance(text);
    if (needed <= width)
        return {font, text};
    // A 10 pt text needing 100 pixels in a place of 80 prints at 8 pt. One needing 200 stops at 7
    // pt and is cut below, measured again in the smaller font.
    font.setPointSizeF(font.pointSizeF() * std::max(kSmallestTextScale, width / needed));
    return {font, QFontMetricsF(font, &device).elidedText(text, Qt::ElideRight, width)};
}

void ReportPainter::drawImage(const QImage &image, const QRectF &box)
{
    // Its own proportions, as large as the place allows, at its top left; smoothly scaled, since a logo is
    // rarely drawn at its own resolution.
    const QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.drawImage(QRectF(box.topLeft(), size), image);
    painter_.restore();
}

ReportPainter::DeviceFont &ReportPainter::deviceFont(const ReportItem &item)
{
    // The family is not in the key because fontOf uses the same one for every printable.
    const auto key = std::make_tuple(item.pointSize, item.bold, item.italic);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        const QFont font = fontOf(item);
        const QFontMetricsF metrics(font, painter_.device());
        found = fonts_
                    .emplace(key, DeviceFont{font, metrics, LineHeights(metrics), TextShaper(font, painter_.device())})
                    .first;
    }
    return found->second;
}

void ReportPainter::drawText(const ReportItem &item, const QRectF &rect, const QString &text)
{
    if (text.isEmpty())
        return;
    const QRectF box = toDevice(rect);
    DeviceFont &cached = deviceFont(item);
    // Shaped at full size first: the advance decides between the wrapping layout, the plain line
    // and the reduced one.
    const ShapedText line = cached.shaper.shaped(text);
    const bool fits = line.advance <= box.width();
    if (item.stretch && !(fits && isOneLine(text))) {
        // Only a text that takes several lines needs the full layout.
        drawQueuedGlyphs();
        if (cached.font != painter_.font())
            painter_.setFont(cached.font);
        painter_.drawText(box, textFlags(item, cached.metrics, text, box.width()), text);
        return;
    }
    if (fits) {
        drawLine(box, item.alignment, cached.heights, line);
        return;
    }
    // A text wider than its place is rare: it is fitted and shaped on its own.
    const auto [font, shown] = fittedText(cached.font, text, box.width(), *painter_.device());
    // The reduced font brings its own heights; those of the cached font would put the smaller text
    // off its centre.
    drawLine(box, item.alignment, LineHeights(QFontMetricsF(font, painter_.device())),
             TextShaper::laidOut(font, shown, painter_.device()));
}

void ReportPainter::drawLine(const QRectF &box, Qt::Alignment alignment, const LineHeights &heights,
                             const ShapedText &text)
{
    double x = box.left();
    if (alignment & (Qt::AlignRight | Qt::AlignHCenter))
        x = alignment & Qt::AlignRight ? box.right() - text.advance : box.center().x() - text.advance / 2;
    // Centred unless top or bottom is asked for. With the centre at 20, ascent 9 and descent 3,
    // the baseline is 23 and the line spans 14 to 26.
    double baseline = box.center().y() + (heights.ascent - heights.descent) / 2;
    if (alignment & Qt::AlignTop)
        baseline = box.top() + heights.ascent;
    else if (alignment & Qt::AlignBottom)
        baseline = box.bottom() - heights.descent;
    // One text can give several runs, for instance when some characters come from a fallback font.
    for (const QGlyphRun &run : text.glyphs)
        queueGlyphs(run, QPointF(x, baseline));
}

void ReportPainter::queueGlyphs(const QGlyphRun &glyphs, const QPointF &origin)
{
    if (glyphs.rawFont() != queuedFont_) {
        // The waiting glyphs belong to the old font, so they must be drawn before it is replaced.
        drawQueuedGlyphs();
        queuedFont_ = glyphs.rawFont();
    }
    queuedIndexes_.append(glyphs.glyphIndexes());
    // Positions are stored relative to the page, since texts with different origins share one run.
    // Each index needs its position at the same place in the other list.
    for (const QPointF &position : glyphs.positions())
        queuedPositions_.append(origin + position);
}

void ReportPainter::drawQueuedGlyphs()
{
    if (queuedIndexes_.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(queuedFont_);
    run.setGlyphIndexes(queuedIndexes_);
    run.setPositions(queuedPositions_);
    // The origin is zero because the positions already include it.
    painter_.drawGlyphRun(QPointF(0, 0), run);
    queuedIndexes_.clear();
    queuedPositions_.clear();
}

QRectF ReportPainter::toDevice(const QRectF &millimetres) const
{
    // Fractions of a pixel are kept, so rounding does not add up along a page.
    return QRectF(millimetres.x() * pixelsPerMm_, millimetres.y() * pixelsPerMm_, millimetres.width() * pixelsPerMm_,
                  millimetres.height() * pixelsPerMm_);
}

} // namespace framework
