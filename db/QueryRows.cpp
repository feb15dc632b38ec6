/*
 * Keeps the rows of an open query as light entries that read the fetched cells until a change or
 * an insert gives them values of their own. Cached changes leave a status and the original values
 * on the row, or move a deleted row to a side list. The pending rows are then listed for writing,
 * after which commit() forgets the changes or cancel() undoes them. Ids come from one counter that
 * clear() leaves running.
 */
#include "QueryRows.h"

#include <algorithm>

namespace db {

QueryRows::QueryRows(FetchedCells fetched) : fetched_(std::move(fetched))
{
    const int count = fetched_.rowCount();
    rows_.resize(size_t(count));
    for (int row = 0; row < count; ++row) {
        rows_[size_t(row)].id = newId();
        rows_[size_t(row)].fetched = row;
    }
}

void QueryRows::clear()
{
    rows_.clear();
    deleted_.clear();
    fetched_ = FetchedCells();
}

int QueryRows::indexOfId(quint64 id) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [id](const QueryRow &row) { return row.id == id; });
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

QVariant QueryRows::value(int position, int column) const
{
    const QueryRow &row = at(position);
    return row.values.isEmpty() ? fetched_.value(row.fetched, column) : row.values[column];
}

QVector<QVariant> QueryRows::values(int position) const
{
    const QueryRow &row = at(position);
    return row.values.isEmpty() ? fetched_.rowValues(row.fetched) : row.values;
}

QVariant QueryRows::originalValue(int position, int column) const
{
    const QueryRow &row = at(position);
    return row.original.isEmpty() ? value(position, column) : row.original.value(column);
}

QVector<QVariant> QueryRows::originalValues(int position) const
{
    const QueryRow &row = at(position);
    return row.original.isEmpty() ? values(position) : row.original;
}

void QueryRows::appendStored(QVector<QVariant> values)
{
    // With its own values and status Unmodified, the row never reads the fetched cells and does
    // not count as pending.
    rows_.push_back(QueryRow{std::move(values), {}, UpdateStatus::Unmodified, newId(), 0, -1});
}

void QueryRows::insertBlank(int position, int columnCount)
{
    // The blank values must fill every column: an empty vector would send value() to the fetched
    // cells at position -1.
    rows_.insert(rows_.begin() + position,
                 QueryRow{QVector<QVariant>(columnCount), {}, UpdateStatus::Unmodified, newId(), 0, -1});
}

void QueryRows::discard(int position) { rows_.erase(rows_.begin() + position); }

void QueryRows::storeInserted(int position, QVector<QVariant> posted, bool cached)
{
    QueryRow &row = rows_[size_t(position)];
    row.values = std::move(posted);
    if (cached)
        row.status = UpdateStatus::Inserted;
}

void QueryRows::storeEdited(int position, QVector<QVariant> posted, bool cached)
{
    QueryRow &row = rows_[size_t(position)];
    // Only the first cached edit saves the original: 5 edited to 7 and then to 9 still keeps 5. An
    // Inserted row stays Inserted, as it has no stored values to return to.
    if (cached && row.status == UpdateStatus::Unmodified) {
        row.original = values(position);
        row.status = UpdateStatus::Modified;
    }
    row.values = std::move(posted);
}

quint64 QueryRows::followingStoredId(int position) const
{
    // Inserted rows are skipped because cancel() drops them before it looks up anchors. The result
    // 0 means the row goes back at the end.
    for (size_t next = size_t(position) + 1; next < rows_.size(); ++next)
        if (rows_[next].status != UpdateStatus::Inserted)
            return rows_[next].id;
    return 0;
}

void QueryRows::remove(int position, bool cached)
{
    // Deleting a row whose insert is still pending leaves nothing to write, so it is just dropped.
    if (cached && at(position).status != UpdateStatus::Inserted) {
        QueryRow deleted = at(position);
        deleted.values = values(position);
        deleted.original = originalValues(position);
        deleted.status = UpdateStatus::Deleted;
        deleted.anchor = followingStoredId(position);
        deleted_.push_back(std::move(deleted));
    }
    discard(position);
}

bool QueryRows::hasPending() const
{
    return !deleted_.empty() || std::any_of(rows_.begin(), rows_.end(), [](const QueryRow &row) {
               return row.status != UpdateStatus::Unmodified;
           });
}

// The pointers lead into the row lists themselves, so they hold only until rows are added, removed
// or cleared.
std::vector<const QueryRow *> QueryRows::pending() const
{
    std::vector<const QueryRow *> result;
    for (const QueryRow &row : deleted_)
        result.push_back(&row);
    for (const QueryRow &row : rows_)
        if (row.status != UpdateStatus::Unmodified)
            result.push_back(&row);
    return result;
}

void QueryRows::commit()
{
    deleted_.clear();
    for (QueryRow &row : rows_) {
        row.status = UpdateStatus::Unmodified;
        row.original.clear();
    }
}

void QueryRows::cancel()
{
    std::erase_if(rows_, [](const QueryRow &row) { return row.status == UpdateStatus::Inserted; });
    for (QueryRow &row : rows_) {
        if (row.status == UpdateStatus::Modified)
            row.values = std::move(row.original);
        row.original.clear();
        row.status = UpdateStatus::Unmodified;
    }
    // Last deleted first, so that a row's anchor is back in place before the row itself returns.
    for (auto deleted = deleted_.rbegin(); deleted != deleted_.rend(); ++deleted) {
        QueryRow row = std::move(*deleted);
        row.values = std::move(row.original);
        row.original.clear();
        row.status = UpdateStatus::Unmodified;
        // With rows A B C D, deleting B (anchor C) and then C (anchor D) leaves A D. Undoing gives
        // A C D, then A B C D; the other order would find no C and put B at the end.
        const int anchor = row.anchor ? indexOfId(row.anchor) : -1;
        rows_.insert(anchor < 0 ? rows_.end() : rows_.begin() + anchor, std::move(row));
    }
    deleted_.clear();
}

} // namespace db
