/*
 * Makes the header taller by one row when bands are set and paints the band cells in it, leaving
 * the column titles below. The height, the shifted titles and the mouse checks take the row's
 * height from the same place, which returns 0 without bands, so the header then behaves like a
 * plain one. Band cells are computed from the current section positions at each painting and are
 * not stored.
 */
#include "BandedHeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace framework {

BandedHeaderView::BandedHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
}

void BandedHeaderView::setBands(const QVector<Band> &bands, const QVector<int> &bandOfSection)
{
    bands_ = bands;
    // A band's cell is the union of its sections, so a foreign section moved between two of them
    // would be covered by it.
    bandOfSection_ = bandOfSection;
    // Moved sections would tear a band apart.
    setSectionsMovable(bands_.isEmpty());
    updateGeometry();
    viewport()->update();
}

int BandedHeaderView::bandRowHeight() const
{
    // Asks the base class explicitly; the override below adds this height and would otherwise call
    // itself without end.
    return hasBandRow() ? QHeaderView::sizeHint().height() : 0;
}

int BandedHeaderView::bandOfSection(int logicalIndex) const
{
    // Sections beyond the assigned list count as having no band.
    return logicalIndex >= 0 && logicalIndex < bandOfSection_.size() ? bandOfSection_[logicalIndex] : -1;
}

QRect BandedHeaderView::bandRect(int band) const
{
    QRect result;
    for (int section = 0; section < count(); ++section) {
        if (bandOfSection(section) != band || isSectionHidden(section))
            continue;
        const QRect cell(sectionViewportPosition(section), 0, sectionSize(section), bandRowHeight());
        // Uniting with the initial null rectangle gives the cell itself, so the first visible
        // section needs no special case.
        result = result.united(cell);
    }
    return result;
}

QSize BandedHeaderView::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    // With a title height of 22 the header becomes 44 high, half of it for the bands.
    hint.rheight() += bandRowHeight();
    return hint;
}

void BandedHeaderView::paintEvent(QPaintEvent *event)
{
    // The base class paints the titles first, and the band row then goes over the strip they left
    // free at the top.
    QHeaderView::paintEvent(event);
    if (!hasBandRow())
        return;
    QPainter painter(viewport());
    for (int band = 0; band < bands_.size(); ++band) {
        const QRect rect = bandRect(band);
        if (!rect.isEmpty())
            paintBandCell(painter, rect, band);
    }
    // Sections without a band get a blank cell, so the band row has no holes.
    for (int section = 0; section < count(); ++section)
        if (bandOfSection(section) < 0 && !isSectionHidden(section))
            paintBandCell(painter, {sectionViewportPosition(section), 0, sectionSize(section), bandRowHeight()}, -1);
}

void BandedHeaderView::paintBandCell(QPainter &painter, const QRect &rect, int band) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = -1;
    option.textAlignment = Qt::AlignCenter;
    if (band >= 0) {
        option.text = bands_[band].caption;
        // A band without a valid colour keeps the style's own header colours.
        if (bands_[band].color.isValid()) {
            option.palette.setColor(QPalette::Button, bands_[band].color);
            option.palette.setColor(QPalette::Window, bands_[band].color);
        }
    }
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
}

void BandedHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // Only the top edge moves down, so the title fills the rest of its section's height.
    QHeaderView::paintSection(painter, rect.adjusted(0, bandRowHeight(), 0, 0), logicalIndex);
}

bool BandedHeaderView::inBandRow(const QPoint &position) const
{
    return position.y() < bandRowHeight();
}

void BandedHeaderView::mousePressEvent(QMouseEvent *event)
{
    // Ignored before the base class sees it, so a press on a band starts neither a title click nor
    // a resize.
    if (inBandRow(event->position().toPoint()))
        return event->ignore();
    QHeaderView::mousePressEvent(event);
}

void BandedHeaderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (inBandRow(event->position().toPoint()))
        return event->ignore();
    QHeaderView::mouseDoubleClickEvent(event);
}

} // namespace framework
