#pragma once

#include <QImage>
#include <QScrollArea>

namespace framework {

class PageView;
class Report;

// Shows one page of a report at a time in a scroll area: grey background, white page, 30 px of dead space
// around it. The page on show is drawn into one image at the zoom's resolution, so that the preview shows
// what prints and a long report costs one page of memory.
class ReportViewer : public QScrollArea {
    Q_OBJECT

public:
    enum class ZoomMode { PageWidth, WholePage, Percentage };

    explicit ReportViewer(QWidget *parent = nullptr);

    // The report stays the caller's; it is laid out on first use.
    void setReport(Report *report);
    // Lays the report out again and shows its first page.
    void regenerate();

    int pageCount() const;
    // The page on show, from 1.
    int currentPage() const { return page_ + 1; }
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(currentPage() - 1); }
    void nextPage() { gotoPage(currentPage() + 1); }
    void lastPage() { gotoPage(pageCount()); }

    void setZoom(ZoomMode mode, int percentage = 100);
    ZoomMode zoomMode() const { return zoomMode_; }
    // The scale in use, 100 for the page's real size on a 96 dpi screen.
    double zoomPercentage() const;
    QString statusText() const;

signals:
    void pageChanged(int page);
    void statusChanged(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void ensurePrepared();
    void render();

    Report *report_ = nullptr;
    PageView *view_;
    int page_ = 0;
    ZoomMode zoomMode_ = ZoomMode::PageWidth;
    int percentage_ = 100;
};

} // namespace framework
