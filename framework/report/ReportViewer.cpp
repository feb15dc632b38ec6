/*
 * Shows a report page on screen as an image drawn by the same painter that prints. Changing the
 * page, the zoom or, in the fitted modes, the width of the view leads to render(), which lays the
 * report out if needed, draws the current page at the zoom's resolution, hands the image to the
 * canvas and then emits the page and status signals.
 */
#include "ReportViewer.h"

#include "Report.h"
#include "ReportPainter.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

namespace framework {

namespace {

constexpr int kDeadSpace = 30;
constexpr double kScreenPixelsPerMm = 96 / 25.4;

} // namespace

// The grey canvas holding the page image.
class PageView : public QWidget {
public:
    explicit PageView(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("PageView")); }

    void setPage(QImage image)
    {
        image_ = std::move(image);
        // The fixed size tells the scroll area how far it can scroll: a page 794 pixels wide makes
        // a canvas of 854.
        setFixedSize(image_.width() + 2 * kDeadSpace, image_.height() + 2 * kDeadSpace);
        // A page of the same size causes no resize, so the repaint is asked for here.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::gray);
        painter.drawImage(kDeadSpace, kDeadSpace, image_);
    }

private:
    QImage image_;
};

ReportViewer::ReportViewer(QWidget *parent)
    : QScrollArea(parent)
    , view_(new PageView(this))
{
    setObjectName(QStringLiteral("ppViewer1"));
    setWidget(view_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    setFocusPolicy(Qt::NoFocus);
}

// Draws nothing by itself; the page appears with the next call that renders. The report must
// outlive its use here.
void ReportViewer::setReport(Report *report)
{
    report_ = report;
    page_ = 0;
}

void ReportViewer::regenerate()
{
    if (!report_)
        return;
    // Lays out again even when already prepared, unlike ensurePrepared().
    report_->prepare();
    page_ = 0;
    render();
}

void ReportViewer::ensurePrepared()
{
    if (report_ && !report_->isPrepared())
        report_->prepare();
}

int ReportViewer::pageCount() const { return report_ && report_->isPrepared() ? report_->pageCount() : 0; }

void ReportViewer::gotoPage(int page)
{
    // Must come first: an unprepared report counts 0 pages, and every request would end on page 1.
    ensurePrepared();
    // With 5 pages, a request for 9 gives index 4. The inner max keeps the bounds in order when
    // there are no pages.
    page_ = std::clamp(page, 1, std::max(1, pageCount())) - 1;
    render();
}

void ReportViewer::setZoom(ZoomMode mode, int percentage)
{
    zoomMode_ = mode;
    percentage_ = percentage;
    render();
}

double ReportViewer::zoomPercentage() const
{
    if (!report_ || zoomMode_ == ZoomMode::Percentage)
        return percentage_;
    const QSizeF page = report_->pageSize() * kScreenPixelsPerMm;
    // The room around the page's dead space, one pixel short so that rounding the page's size never
    // overflows it.
    const QSizeF room = QSizeF(maximumViewportSize() - QSize(2 * kDeadSpace + 1, 2 * kDeadSpace + 1));
    // At page width the page is taller than the view and brings the vertical scroll bar; the whole page
    // fits, with no scroll bar at all.
    const double byWidth = (room.width() - verticalScrollBar()->sizeHint().width()) / page.width();
    const double whole = std::min(room.width() / page.width(), room.height() / page.height());
    // The floor of 5 % keeps the scale positive when the view is smaller than the dead space.
    return 100 * std::max(0.05, zoomMode_ == ZoomMode::PageWidth ? byWidth : whole);
}

QString ReportViewer::statusText() const { return tr("Página %1 de %2").arg(currentPage()).arg(pageCount()); }

void ReportViewer::render()
{
    if (!report_)
        return;
    ensurePrepared();
    const double pixelsPerMm = kScreenPixelsPerMm * zoomPercentage() / 100;
    const QSize size = (report_->pageSize() * pixelsPerMm).toSize();
    QImage image(size, QImage::Format_RGB32);
    // ReportPainter reads its scale from the image's resolution, so this is what applies the zoom
    // to texts and positions alike.
    image.setDotsPerMeterX(qRound(pixelsPerMm * 1000));
    image.setDotsPerMeterY(qRound(pixelsPerMm * 1000));
    image.fill(Qt::white);
    {
        // The painter has to end, at the close of this block, before the image is moved away.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        ReportPainter(*report_, painter).drawPage(page_);
    }
    view_->setPage(std::move(image));
    emit pageChanged(currentPage());
    emit statusChanged(statusText());
}

void ReportViewer::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A fixed percentage does not depend on the view's size and needs no new image.
    if (zoomMode_ != ZoomMode::Percentage && event->oldSize().width() != event->size().width())
        render();
}

} // namespace framework
