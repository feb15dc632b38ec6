#pragma once

#include "QueryFetchedCells.h"

#include <QVariant>
#include <QVector>
#include <vector>

namespace db {

// Where a record stands in the cache of changes not yet written to the database.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

struct QueryRow {
    // The row's own values (posted, blank while inserted, or kept for a pending change); empty while the
    // row reads the values it was fetched with.
    QVector<QVariant> values;
    // The values before the pending modification; empty while the row carries none.
    QVector<QVariant> original;
    UpdateStatus status = UpdateStatus::Unmodified;
    // Identity of the row for bookmarks; it survives inserts and deletes of other rows.
    quint64 id = 0;
    // Identity of the row that followed a deleted row, so that cancelling puts it back in its place.
    quint64 anchor = 0;
    // Position of the row's values among the fetched cells; -1 for a row added by the user.
    int fetched = -1;
};

// The records of an open query in their order, plus the deleted records while their deletion is pending.
// Every row that carries a pending change holds its values itself; the others may read the fetched cells.
class QueryRows {
public:
    QueryRows() = default;
    // The rows read from the database, in their order.
    explicit QueryRows(FetchedCells fetched);
    void clear();

    int count() const { return int(rows_.size()); }
    const QueryRow &at(int position) const { return rows_[size_t(position)]; }
    // Position of the row with the identity, or -1.
    int indexOfId(quint64 id) const;

    QVariant value(int position, int column) const;
    QVector<QVariant> values(int position) const;
    // The values the row had before its pending modification (its current values when it has none).
    QVariant originalValue(int position, int column) const;
    QVector<QVariant> originalValues(int position) const;

    // A row read from the database by another statement, added at the end.
    void appendStored(QVector<QVariant> values);
    // A blank row being inserted at the position; it counts as a change only once stored.
    void insertBlank(int position, int columnCount);
    // Drops a row without trace (an insert that was cancelled).
    void discard(int position);

    // Stores the posted values of a new or edited row; cached changes keep their original values and
    // status until committed or cancelled.
    void storeInserted(int position, QVector<QVariant> posted, bool cached);
    void storeEdited(int position, QVector<QVariant> posted, bool cached);
    // Removes a row; a cached deletion of a row that exists in the database is kept for applying.
    void remove(int position, bool cached);

    bool hasPending() const;
    // The rows to write, in the order of writing: deletions first, then the other changes in row order.
    std::vector<const QueryRow *> pending() const;
    // Forgets the pending changes: the written state is now the original state.
    void commit();
    // Restores the original values, drops inserted rows and brings back deleted rows.
    void cancel();

private:
    quint64 newId() { return nextId_++; }
    quint64 followingStoredId(int position) const;

    FetchedCells fetched_;
    std::vector<QueryRow> rows_;
    std::vector<QueryRow> deleted_;
    quint64 nextId_ = 1;
};

} // namespace db
