/*
 * Paints summary texts under the columns of a view, taking each cell's place from the view's
 * header at paint time. Setting a model or summaries only marks the texts stale; the next call of
 * text(), from painting or from outside, computes them all in one pass and caches them by
 * lower-case field. The footer does not watch the model's data, so whoever changes it must call
 * invalidate().
 */
#include "GridFooter.h"

#include "GridSummaryCalculator.h"
#include "db/DatasetModel.h"
#include "db/Query.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionFrame>

namespace framework {

GridFooter::GridFooter(QAbstractItemView *view, QHeaderView *header, QWidget *parent)
    : QWidget(parent), view_(view), header_(header)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Moving or resizing sections changes only where texts are drawn, so a repaint is enough and
    // the cached texts stay.
    const auto repaint = [this] { update(); };
    connect(header_, &QHeaderView::sectionResized, this, repaint);
    connect(header_, &QHeaderView::sectionMoved, this, repaint);
    connect(header_, &QHeaderView::geometriesChanged, this, repaint);
    connect(header_, &QHeaderView::sectionCountChanged, this, repaint);
}

void GridFooter::setModel(db::DatasetModel *model)
{
    model_ = model;
    invalidate();
}

void GridFooter::setSummaries(const QList<GridSummary> &summaries)
{
    summaries_ = summaries;
    invalidate();
}

void GridFooter::invalidate()
{
    stale_ = true;
    update();
}

void GridFooter::recompute() const
{
    texts_.clear();
    // Cleared even when there is no model or query: the texts then stay empty until the next
    // invalidate().
    stale_ = false;
    if (!model_ || !model_->query())
        return;
    for (const GridSummary &summary : summaries_)
        texts_.insert(summary.columnField.toLower(), summaryText(*model_, summary));
}

QString GridFooter::text(const QString &columnField) const
{
    if (stale_)
        recompute();
    return texts_.value(columnField.toLower());
}

QSize GridFooter::sizeHint() const
{
    // The width is left to the layout; the height is one text line plus 8 pixels.
    return {0, fontMetrics().height() + 8};
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    painter.fillRect(rect(), palette().button());
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    if (!model_)
        return;
    // The footer shares its left edge with the view, whose cells start after the view's frame.
    const int origin = view_->viewport()->mapTo(view_, QPoint()).x();
    // Keeps the text of a partly scrolled-out column from being drawn over the frame.
    painter.setClipRect(rect().adjusted(origin, 0, -origin, 0));
    for (const GridSummary &summary : summaries_) {
        const int section = model_->columnOfField(summary.columnField);
        if (section < 0 || header_->isSectionHidden(section))
            continue;
        // With an origin of 1, a section at viewport position 40 and 80 wide gives a cell from x =
        // 41, its text inset by 3 pixels on both sides.
        const QRect cell(origin + header_->sectionViewportPosition(section), 0, header_->sectionSize(section), height());
        painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, text(summary.columnField));
    }
}

} // namespace framework
