/*
 * Serves detail records group by group, reading a group's records only when one of its cells is
 * asked for. The counts query supplies the groups: a group is a row number in it, found through
 * the link text. A cell request goes through shown(), which takes the group from the last one
 * used, then from the cache, and otherwise has read() bind the link and run the detail query.
 * Resetting the counts query voids the groups and everything read for them.
 */
#include "DetailRecordsOnDemand.h"

#include "DetailStatements.h"
#include "db/DatasetModel.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"

#include <algorithm>

namespace framework {

namespace {

// Many screenfuls of records: a few MB of texts.
constexpr qsizetype kKeptCells = 100000;

} // namespace

DetailRecordsOnDemand::DetailRecordsOnDemand(db::DatasetModel *model, db::Query &counts, const QStringList &links,
                                             QObject *parent)
    : DetailRecords(model, parent), counts_(counts), links_(links), earlier_(kKeptCells)
{
    connect(&counts_, &db::Query::aboutToReset, this, &DetailRecords::aboutToChange);
    // The index is rebuilt before changed() goes out, so listeners asking for groups get the new
    // ones.
    connect(&counts_, &db::Query::wasReset, this, [this] {
        reindex();
        emit changed();
    });
    reindex();
}

void DetailRecordsOnDemand::reindex()
{
    groupOfLink_.clear();
    countOfGroup_.clear();
    // No group is -1 and data() refuses negative groups, so shown() cannot match this and
    // dereference the empty last_.
    lastGroup_ = -1;
    last_.reset();
    earlier_.clear();
    if (!counts_.isActive())
        return;
    QList<int> linkColumns;
    for (const QString &link : std::as_const(links_))
        linkColumns << counts_.fieldByName(link).index();
    const int recordCount = counts_.fieldByName(QLatin1String(detail_statements::kRecordCount)).index();
    // One entry per counts row, so a group also serves as the row for valueAt() in read(); skipped
    // rows keep a count of 0.
    countOfGroup_.resize(counts_.recordCount());
    for (int row = 0; row < counts_.recordCount(); ++row) {
        // The records of an empty link cannot be read by their link.
        const bool empty = std::all_of(linkColumns.cbegin(), linkColumns.cend(),
                                       [&](int column) { return db::isNull(counts_.valueAt(row, column)); });
        if (empty)
            continue;
        groupOfLink_.insert(linkText(counts_, links_, row), row);
        countOfGroup_[row] = counts_.valueAt(row, recordCount).toInt();
    }
}

int DetailRecordsOnDemand::groupOf(const QString &link) const { return groupOfLink_.value(link, -1); }

int DetailRecordsOnDemand::count(int group) const { return countOfGroup_.value(group); }

QVariant DetailRecordsOnDemand::data(int group, int record, int column, int role)
{
    if (group < 0 || group >= countOfGroup_.size())
        return {};
    const Shown &cells = shown(group);
    if (column < 0 || column >= cells.columns)
        return {};
    if (role == Qt::TextAlignmentRole)
        return cells.alignments.value(column);
    // Cells lie row by row: with 3 columns, record 2, column 1 is cell 2 * 3 + 1 = 7.
    const qsizetype cell = qsizetype(record) * cells.columns + column;
    return role == Qt::DisplayRole && record >= 0 && cell < cells.ends.size() ? QVariant(cells.cell(cell)) : QVariant();
}

void DetailRecordsOnDemand::Shown::append(const QString &text)
{
    texts += text;
    ends.append(texts.size());
}

QString DetailRecordsOnDemand::Shown::cell(qsizetype index) const
{
    // Each cell starts where the one before ends: "ab", "" and "cde" give the ends 2, 2, 5, so
    // cell 2 is the 3 characters from 2.
    const qsizetype start = index == 0 ? 0 : ends[index - 1];
    return texts.mid(start, ends[index] - start);
}

// The reference holds only until the next call, which may move the group into the cache or delete
// it.
const DetailRecordsOnDemand::Shown &DetailRecordsOnDemand::shown(int group)
{
    if (group == lastGroup_)
        return *last_;
    // take() hands ownership over from the cache, so a group is never held both there and in
    // last_.
    std::unique_ptr<Shown> found(earlier_.take(group));
    if (!found)
        found = read(group);
    if (last_) {
        // The cost is the number of cells, at least 1 so that empty groups count towards the limit
        // too.
        const qsizetype cells = last_->ends.size();
        // QCache drops what costs more than it may hold.
        earlier_.insert(lastGroup_, last_.release(), qMax<qsizetype>(cells, 1));
    }
    lastGroup_ = group;
    last_ = std::move(found);
    return *last_;
}

std::unique_ptr<DetailRecordsOnDemand::Shown> DetailRecordsOnDemand::read(int group)
{
    auto shown = std::make_unique<Shown>();
    db::Query &records = *model()->query();
    try {
        records.close();
        for (const QString &link : std::as_const(links_))
            records.param(detail_statements::linkParameter(link))
                .setValue(counts_.valueAt(group, counts_.fieldByName(link).index()));
        records.open();
        const db::DatasetModel &shownModel = *model();
        shown->columns = shownModel.columnCount();
        for (int column = 0; column < shown->columns; ++column)
            shown->alignments << shownModel.data(shownModel.index(0, column), Qt::TextAlignmentRole);
        shown->ends.reserve(qsizetype(shownModel.rowCount()) * shown->columns);
        for (int row = 0; row < shownModel.rowCount(); ++row)
            for (int column = 0; column < shown->columns; ++column)
                shown->append(shownModel.data(shownModel.index(row, column), Qt::DisplayRole).toString());
        shown->texts.squeeze();
        // The texts are all that is shown; the records go.
        records.close();
    } catch (const std::exception &error) {
        records.close();
        const auto *database = dynamic_cast<const db::DbError *>(&error);
        emit readFailed(database ? database->message() : QString::fromLocal8Bit(error.what()));
    }
    // After a failure this result is kept like any other, so repainting does not repeat the query
    // at once.
    return shown;
}

} // namespace framework
