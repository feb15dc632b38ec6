/*
 * Divides the rows of a dataset into pages and gives the text and height of each detail line.
 * prepare() runs the hook, measures the lines if they can stretch and records the first row of
 * each page; the page and height getters only read that result, so a change to bands or data needs
 * another prepare(). Measuring takes its texts from fieldText(), the same method that serves
 * printing, so heights match what is printed.
 */
#include "Report.h"

#include "ReportPainter.h"
#include "db/FieldFormat.h"
#include "db/Query.h"
#include "db/Types.h"

#include <QPageSize>
#include <algorithm>

namespace framework {

Report::Report()
{
    pageHeader.name = QStringLiteral("PageHeader");
    columnHeader.name = QStringLiteral("ColumnHeader");
    detail.name = QStringLiteral("Detail");
    pageFooter.name = QStringLiteral("PageFooter");
}

QSizeF Report::pageSize() const
{
    const QSizeF portrait = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Portrait ? portrait : portrait.transposed();
}

// For A4 portrait with the default margins this is 190 by 277, starting at (10, 10).
QRectF Report::printableRect() const
{
    return QRectF(QPointF(0, 0), pageSize()).marginsRemoved(margins);
}

// Bands are searched from the top of the page down, with the footer last; a name used twice gives
// the first match.
ReportItem *Report::item(const QString &name)
{
    for (ReportBand *band : {&pageHeader, &columnHeader, &detail, &pageFooter}) {
        if (ReportItem *found = band->find(name))
            return found;
    }
    return nullptr;
}

int Report::rowCount() const
{
    return dataset_ && dataset_->isActive() ? dataset_->recordCount() : 0;
}

// Hidden bands take no room. With a height of 277, a header of 22 and a footer of 8, 247 remain
// when no column header is shown.
double Report::detailArea() const
{
    double area = printableRect().height();
    for (const ReportBand *band : {&pageHeader, &columnHeader, &pageFooter}) {
        if (band->visible)
            area -= band->height;
    }
    return area;
}

namespace {

bool stretches(const ReportItem &item) { return item.visible && item.stretch && item.kind == ReportItemKind::Field; }

// A date as the rows keep it, in a pattern: read straight into a day and a time of day, as building it in local
// time consults the time zone, which for a report of many lines took longer than its statement.
QString formattedDate(const QVariant &stored, const QString &pattern)
{
    if (db::isNull(stored))
        return {};
    if (stored.typeId() != QMetaType::QString)
        return db::formatDateTime(stored.toDateTime(), pattern);
    QDate date;
    QTime time;
    if (!db::readStoredDateTime(stored.toString(), &date, &time))
        return {};
    // UTC serves only to avoid a time zone lookup; the stored day and time are printed unshifted.
    return db::formatDateTime(QDateTime(date, time, Qt::UTC), pattern);
}

} // namespace

bool Report::detailStretches() const { return std::any_of(detail.items.begin(), detail.items.end(), stretches); }

// A report repeats its descriptions and remarks on many lines: each distinct text of a printable is measured
// once.
void Report::measureRows(int rows)
{
    rowHeights_.assign(size_t(rows), detail.height);
    for (const ReportItem &item : detail.items) {
        if (!stretches(item))
            continue;
        // The heights are kept per printable, as the same text can wrap differently in another
        // one.
        QHash<QString, double> heights;
        const db::Field *field = fieldOf(item);
        for (int row = 0; row < rows; ++row) {
            const QString text = fieldText(item, field, row);
            auto height = heights.constFind(text);
            if (height == heights.constEnd())
                height = heights.insert(text, item.rect.top() + ReportPainter::wrappedHeight(item, text));
            // A row takes its tallest printable and never falls below the band's height: a top of
            // 2 plus a wrapped text of 12 gives 14 in a band of 5.
            rowHeights_[size_t(row)] = std::max(rowHeights_[size_t(row)], *height);
        }
    }
}

void Report::prepare()
{
    // The hook comes first because it may change bands, printables or the dataset, and everything
    // after it reads them.
    if (beforePrint)
        beforePrint(*this);
    printedAt_ = QDateTime::currentDateTime();
    // Page 0 exists from the start, which gives an empty report its single page.
    pageStarts_.assign(1, 0);
    rowHeights_.clear();
    const int rows = rowCount();
    const double area = detailArea();
    if (!detailStretches() && detail.height > 0) {
        // Every line has the same height: the breaks follow from the count alone.
        const int perPage = std::max(1, int(area / detail.height));
        for (int start = perPage; start < rows; start += perPage)
            pageStarts_.push_back(start);
    } else {
        measureRows(rows);
        double used = 0;
        for (int row = 0; row < rows; ++row) {
            const double height = rowHeights_[size_t(row)];
            // With an area of 100, heights of 60, 30 and 20 break before the third row (110 >
            // 100). Testing used > 0 lets a row taller than the area stand on a page without an
            // empty page before it.
            if (used > 0 && used + height > area) {
                pageStarts_.push_back(row);
                used = 0;
            }
            used += height;
        }
    }
    prepared_ = true;
}

// The last page has no successor and ends at the row count: with starts 0, 49 and 98 and 120 rows,
// page 1 ends at 98 and page 2 at 120.
int Report::endRowOf(int page) const
{
    return size_t(page + 1) < pageStarts_.size() ? pageStarts_[size_t(page + 1)] : rowCount();
}

double Report::detailHeight(int row) const
{
    return size_t(row) < rowHeights_.size() ? rowHeights_[size_t(row)] : detail.height;
}

const db::Field *Report::fieldOf(const ReportItem &item) const
{
    return dataset_ ? dataset_->findField(item.fieldName) : nullptr;
}

// The first rule that fits decides: a date pattern, the printable's own display function, a number
// pattern, then the field's default text. Nulls, unknown fields and rows out of range give an
// empty text, and the display function is not called for them.
QString Report::fieldText(const ReportItem &item, const db::Field *field, int row) const
{
    if (!field || row < 0 || row >= rowCount())
        return {};
    const bool date = field->type() == db::FieldType::DateTime || field->type() == db::FieldType::Date;
    if (date && !item.display && !item.displayFormat.isEmpty())
        return formattedDate(dataset_->storedValueAt(row, field->index()), item.displayFormat);
    const QVariant value = dataset_->valueAt(row, field->index());
    if (db::isNull(value))
        return {};
    if (item.display)
        return item.display(field->displayTextOf(value));
    if (item.displayFormat.isEmpty())
        return field->displayTextOf(value);
    if (field->isNumeric())
        return db::formatNumber(value.toDouble(), item.displayFormat);
    return field->displayTextOf(value);
}

// Each row is compared only with the one before it: the values A, A, B, A start groups at rows 0,
// 2 and 3, so equal values must be adjacent to form one group. Without a usable group field every
// row counts as a start.
bool Report::startsGroup(int row) const
{
    if (groupField.isEmpty() || row <= 0 || !dataset_)
        return true;
    const db::Field *field = dataset_->findField(groupField);
    return !field || dataset_->valueAt(row, field->index()) != dataset_->valueAt(row - 1, field->index());
}

} // namespace framework
