#pragma once

#include "ReportBand.h"

#include <QDateTime>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <functional>
#include <vector>

namespace db {
class Field;
class Query;
}

namespace framework {

// A banded report: page header, column header, one detail line per row of its dataset, page footer, on
// an A4 page. Pages are laid out by prepare() and drawn one at a time (ReportPainter), so a report of any
// length is never held as images. The dataset is read by row number and its current row never moves.
class Report {
public:
    Report();

    QString title;
    // The caption each listed field's column carries (field name in upper case), for exports of the dataset.
    QHash<QString, QString> columnCaptions;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Millimetres.
    QMarginsF margins{10, 10, 10, 10};
    ReportBand pageHeader;
    ReportBand columnHeader;
    ReportBand detail;
    ReportBand pageFooter;
    // Detail printables marked once per group print again when this field's value changes.
    QString groupField;
    // Runs at the start of every prepare(), before the pages are laid out.
    std::function<void(Report &)> beforePrint;

    void setDataset(db::Query *dataset) { dataset_ = dataset; }
    db::Query *dataset() const { return dataset_; }

    QSizeF pageSize() const;
    // The page inside the margins, in millimetres from the page's corner.
    QRectF printableRect() const;
    // The finder of printables by name in every band; nullptr when there is none.
    ReportItem *item(const QString &name);

    // Runs beforePrint, fixes the print date and lays out the pages. A report with no rows has one page.
    void prepare();
    bool isPrepared() const { return prepared_; }
    int pageCount() const { return int(pageStarts_.size()); }
    // The rows printed on a page: [first, end).
    int firstRowOf(int page) const { return pageStarts_[size_t(page)]; }
    int endRowOf(int page) const;
    // Height of the detail line of a row, grown by its stretching printables (measured by prepare()).
    double detailHeight(int row) const;
    const QDateTime &printedAt() const { return printedAt_; }
    // The dataset's field a field printable shows; nullptr when there is none.
    const db::Field *fieldOf(const ReportItem &item) const;
    // The text a field printable shows for a row; the dataset's current row is not used. A caller printing
    // many rows passes the printable's field (fieldOf), looked up once.
    QString fieldText(const ReportItem &item, int row) const { return fieldText(item, fieldOf(item), row); }
    QString fieldText(const ReportItem &item, const db::Field *field, int row) const;
    // Whether a group printable prints on a row that is not the first of its page.
    bool startsGroup(int row) const;

private:
    int rowCount() const;
    double detailArea() const;
    bool detailStretches() const;
    void measureRows(int rows);

    db::Query *dataset_ = nullptr;
    std::vector<int> pageStarts_;
    // Every row's height when the detail stretches; empty when all lines have the band's height.
    std::vector<double> rowHeights_;
    QDateTime printedAt_;
    bool prepared_ = false;
};

} // namespace framework
