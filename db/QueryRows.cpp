#include "QueryRows.h"

#include <algorithm>

namespace db {

void QueryRows::clear()
{
    rows_.clear();
    deleted_.clear();
}

int QueryRows::indexOfId(quint64 id) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [id](const QueryRow &row) { return row.id == id; });
    return found == rows_.end() ? -1 : int(found - rows_.begin());
}

void QueryRows::appendFetched(QVector<QVariant> values)
{
    rows_.push_back(QueryRow{std::move(values), {}, UpdateStatus::Unmodified, newId(), 0});
}

void QueryRows::insertBlank(int position, int columnCount)
{
    rows_.insert(rows_.begin() + position,
                 QueryRow{QVector<QVariant>(columnCount), {}, UpdateStatus::Unmodified, newId(), 0});
}

void QueryRows::discard(int position) { rows_.erase(rows_.begin() + position); }

void QueryRows::storeInserted(int position, QVector<QVariant> values, bool cached)
{
    QueryRow &row = at(position);
    row.values = std::move(values);
    if (cached)
        row.status = UpdateStatus::Inserted;
}

void QueryRows::storeEdited(int position, QVector<QVariant> values, bool cached)
{
    QueryRow &row = at(position);
    if (cached && row.status == UpdateStatus::Unmodified) {
        row.original = row.values;
        row.status = UpdateStatus::Modified;
    }
    row.values = std::move(values);
}

quint64 QueryRows::followingStoredId(int position) const
{
    for (size_t next = size_t(position) + 1; next < rows_.size(); ++next)
        if (rows_[next].status != UpdateStatus::Inserted)
            return rows_[next].id;
    return 0;
}

void QueryRows::remove(int position, bool cached)
{
    QueryRow &row = at(position);
    if (cached && row.status != UpdateStatus::Inserted) {
        QueryRow deleted = std::move(row);
        deleted.original = deleted.originalValues();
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
        const int anchor = row.anchor ? indexOfId(row.anchor) : -1;
        rows_.insert(anchor < 0 ? rows_.end() : rows_.begin() + anchor, std::move(row));
    }
    deleted_.clear();
}

} // namespace db
