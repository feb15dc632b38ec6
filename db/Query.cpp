/*
 * Runs a SQL statement, keeps its whole result in memory and lets callers move through it, edit it
 * and write changes back. Opening fetches all rows first, then installs fields, rows and cursor.
 * An edit lives in a separate buffer for the current row until post() stores it, and is written
 * through the update object at once or, with cached updates, later by applyUpdates(). Navigation
 * and most other operations first end a running edit through checkBrowseMode(). Views follow by
 * signals, which are merged into one reset while controls are disabled.
 */
#include "Query.h"

#include "Connection.h"
#include "Database.h"
#include "DbError.h"
#include "QueryColumnTypes.h"
#include "dialect/SqlTokenizer.h"

#include <algorithm>
#include <map>

namespace db {

Query::Query(QObject *parent) : QObject(parent), sql_([this] { sqlChanged(); }) {}

Query::Query(const QString &databaseName, const QStringList &sqlLines, QObject *parent) : Query(parent)
{
    databaseName_ = databaseName;
    sql_.setLines(sqlLines);
}

Query::Query(Connection &connection, const QStringList &sqlLines, QObject *parent) : Query(parent)
{
    directConnection_ = &connection;
    sql_.setLines(sqlLines);
}

// Does not go through close(): no close events run, and an edit or cached change still held is
// dropped.
Query::~Query() { detach(); }

void Query::setConnection(Connection *connection)
{
    // Closed first, so that rows and registration of the old connection do not outlive the switch.
    close();
    directConnection_ = connection;
}

Connection &Query::connection()
{
    // An open query stays on the connection it was opened on, so refreshes and writes go where its
    // rows came from. Only a closed one chooses again: the direct connection first, then the
    // database looked up by name.
    if (activeConnection_)
        return *activeConnection_;
    if (directConnection_)
        return *directConnection_;
    Database *database = Database::find(databaseName_);
    if (!database)
        throw DbError(QStringLiteral("Database '%1' not found").arg(databaseName_));
    return database->connection();
}

// The rows no longer belong to the new text, so the query closes. The parameter list is only
// marked stale; params() rebuilds it on next use, so several edits of the text cost one rebuild.
void Query::sqlChanged()
{
    close();
    paramsStale_ = true;
}

Params &Query::params()
{
    if (paramsStale_) {
        params_.rebuild(dialect::parameterNames(sql_.text()));
        paramsStale_ = false;
    }
    return params_;
}

void Query::setCachedUpdates(bool cached)
{
    if (cached == cachedUpdates_)
        return;
    // Without caching, post() writes at once and applyUpdates() refuses to run, so changes still
    // pending would have no way to the database.
    if (!cached && updatesPending())
        throw DbError(QStringLiteral("Cached updates are pending"));
    cachedUpdates_ = cached;
}

void Query::run(const DatasetEvent &event)
{
    if (event)
        event(*this);
}

void Query::checkActive() const
{
    if (!isActive())
        throw DbError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void Query::setState(DatasetState state)
{
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged();
}

// ---- opening and closing ----

std::unique_ptr<Statement> Query::prepareStatement(Connection &target)
{
    auto statement = target.prepare(sql_.text());
    // params() rebuilds a stale list first, so the names bound are those of the text just
    // prepared. A parameter never given a value makes this throw.
    params().bindTo(*statement);
    return statement;
}

FetchedCells Query::fetchRows(Statement &statement)
{
    const int columns = statement.columnCount();
    FetchedCells cells(columns);
    // A statement that is also a CellSource appends a whole row by itself; the others are read
    // cell by cell. In both cases step() alone moves to the next row.
    const auto *source = dynamic_cast<const CellSource *>(&statement);
    while (statement.step()) {
        if (source) {
            source->appendStoredRow(cells);
            continue;
        }
        const int row = cells.appendRow();
        for (int column = 0; column < columns; ++column)
            cells.setValue(row, column, statement.storedValue(column));
    }
    return cells;
}

void Query::adoptFields(Statement &statement, FetchedCells &rows)
{
    // Fields of columns that come back keep their settings; the others go.
    std::map<QString, std::unique_ptr<Field>> previous;
    // The Field objects are moved, not copied, so pointers to a field whose column comes back stay
    // valid. Those left in the map at the end are destroyed with it.
    for (auto &field : fields_)
        previous[field->name().toLower()] = std::move(field);
    fieldIndexByName_.clear();
    const int columns = statement.columnCount();
    std::vector<std::unique_ptr<Field>> adopted;
    adopted.reserve(size_t(columns));
    for (int column = 0; column < columns; ++column) {
        // A repeated column name gets a suffix, so that every field can be found by name.
        QString name = statement.columnName(column);
        // The suffix is always put on the original name, and names are compared in lower case:
        // columns ID, id, ID become ID, id_1, ID_2.
        for (int suffix = 1; fieldIndexByName_.contains(name.toLower()); ++suffix)
            name = statement.columnName(column) + QStringLiteral("_%1").arg(suffix);
        const QString key = name.toLower();
        const auto kept = previous.find(key);
        std::unique_ptr<Field> field =
            kept != previous.end() ? std::move(kept->second) : std::make_unique<Field>(*this, name);
        // The fetched cells take part in settling the type, so the rows must be read before the
        // fields are adopted.
        field->bindColumn(column, settleColumnType(statement.declaredType(column), rows, column));
        fieldIndexByName_.insert(key, column);
        adopted.push_back(std::move(field));
    }
    fields_ = std::move(adopted);
}

void Query::open()
{
    if (isActive())
        return;
    // Runs before the connection is chosen and the parameters are bound, so a handler can still
    // set either.
    run(events_.beforeOpen);
    Connection &target = connection();
    // The fetch touches no rows, fields or cursor; if it throws, the query simply stays closed.
    install(fetch(target), target);
}

Query::Fetched Query::fetch(Connection &target)
{
    auto statement = prepareStatement(target);
    statement->readInOnePass();
    // Tested before the first step, so a statement without a result set is refused before its rows
    // are asked for.
    if (statement->columnCount() == 0)
        throw DbError(QStringLiteral("The statement of query '%1' returns no rows").arg(objectName()));
    FetchedCells rows = fetchRows(*statement);
    // The statement travels with its rows because adoptFields() still needs its column names and
    // declared types.
    return {std::move(statement), std::move(rows)};
}

void Query::install(Fetched fetched, Connection &home)
{
    notifyResetStart();
    // Must precede the move of the rows into rows_, as it still looks at the fetched cells.
    adoptFields(*fetched.statement, fetched.rows);
    rows_ = QueryRows(std::move(fetched.rows));
    // The cursor is -1 exactly when there is no row; an empty result is at both ends at once.
    cursor_ = rows_.count() > 0 ? 0 : -1;
    bof_ = true;
    eof_ = rows_.count() == 0;
    attachTo(home);
    setState(DatasetState::Browse);
    notifyResetEnd();
    run(events_.afterOpen);
    run(events_.afterScroll);
}

// An edit in progress is thrown away, not posted, and so are cached changes; a caller who wants
// them must post or apply before closing.
void Query::close()
{
    if (!isActive())
        return;
    run(events_.beforeClose);
    notifyResetStart();
    rows_.clear();
    editBuffer_.clear();
    cursor_ = -1;
    bof_ = eof_ = true;
    detach();
    setState(DatasetState::Inactive);
    notifyResetEnd();
    run(events_.afterClose);
}

void Query::attachTo(Connection &connection)
{
    activeConnection_ = &connection;
    // Only a query that found its connection by database name registers with that Database. The
    // pointer is kept so that detach() leaves the same object, even if the name has changed since.
    if (!directConnection_) {
        attachedDatabase_ = Database::find(databaseName_);
        if (attachedDatabase_)
            attachedDatabase_->attach(this);
    }
}

void Query::detach()
{
    if (attachedDatabase_)
        attachedDatabase_->detach(this);
    attachedDatabase_ = nullptr;
    activeConnection_ = nullptr;
}

void Query::execSQL()
{
    auto statement = prepareStatement(connection());
    // Steps to the end so that the statement runs completely; returned rows are ignored, and the
    // count of affected rows is read only afterwards. The rows of an open query are left as they
    // are.
    while (statement->step()) {
    }
    rowsAffected_ = statement->rowsAffected();
}

void Query::refresh()
{
    checkActive();
    // Comes before the test for pending updates, because posting the edit may itself add one when
    // updates are cached.
    checkBrowseMode();
    if (updatesPending())
        throw DbError(QStringLiteral("Cannot refresh query '%1' while updates are pending").arg(objectName()));
    // Everything is fetched before the reset starts, so a failing statement leaves the old rows on
    // display.
    auto statement = prepareStatement(connection());
    FetchedCells rows = fetchRows(*statement);
    notifyResetStart();
    adoptFields(*statement, rows);
    rows_ = QueryRows(std::move(rows));
    // Keeps the position, not the record: at cursor 7 with 5 rows left it becomes 4, and with no
    // rows -1. A query that was empty goes to its first row.
    cursor_ = qMin(cursor_, rows_.count() - 1);
    if (cursor_ < 0 && rows_.count() > 0)
        cursor_ = 0;
    bof_ = cursor_ <= 0;
    eof_ = rows_.count() == 0;
    notifyResetEnd();
    run(events_.afterScroll);
}

// ---- fields and values ----

Field *Query::findField(const QString &name)
{
    const auto found = fieldIndexByName_.constFind(name.toLower());
    return found == fieldIndexByName_.constEnd() ? nullptr : fields_[size_t(*found)].get();
}

Field &Query::fieldByName(const QString &name)
{
    if (Field *field = findField(name))
        return *field;
    throw DbError(QStringLiteral("Field '%1' not found").arg(name));
}

// Only text in a date column is converted. A QDateTime put into the edit buffer by a caller is
// already in its final form and passes through unchanged.
QVariant Query::decoded(const QVariant &stored, int column) const
{
    if (stored.typeId() != QMetaType::QString)
        return stored;
    const FieldType type = fields_[size_t(column)]->type();
    return type == FieldType::DateTime || type == FieldType::Date ? QVariant(fromStoredDateTime(stored.toString()))
                                                                  : stored;
}

QVariant Query::valueAt(int row, int column) const
{
    return decoded(storedValueAt(row, column), column);
}

QVariant Query::storedValueAt(int row, int column) const
{
    if (column < 0 || column >= fieldCount())
        return {};
    // The row being edited is answered from the buffer, so views show values not yet posted; rows_
    // still holds the old ones. Positions outside the result give an invalid QVariant, not an
    // error.
    if (isEditing() && row == cursor_)
        return editBuffer_[column];
    if (row < 0 || row >= rows_.count())
        return {};
    return rows_.value(row, column);
}

QVariant Query::currentValue(int column) const { return valueAt(cursor_, column); }

QVariant Query::currentOldValue(int column) const
{
    // A record being inserted has no earlier values, so the answer is an invalid QVariant, as on
    // an empty result.
    if (state_ == DatasetState::Insert || cursor_ < 0)
        return {};
    return decoded(rows_.originalValue(cursor_, column), column);
}

// Marks the column as modified even when the value equals the old one, and that mark is what makes
// checkBrowseMode() post instead of cancel.
void Query::setCurrentValue(int column, const QVariant &value)
{
    if (!isEditing())
        throw DbError(QStringLiteral("Dataset not in edit or insert mode"));
    editBuffer_[column] = value;
    modifiedColumns_.setBit(column);
    notifyRowChanged(cursor_);
}

bool Query::isColumnModified(int column) const
{
    return isEditing() && column >= 0 && column < modifiedColumns_.size() && modifiedColumns_.testBit(column);
}

// ---- navigation ----

void Query::moveTo(int position)
{
    // Ends a running edit before the cursor moves, since the buffer belongs to the current row. If
    // posting throws, the cursor stays on that row.
    checkBrowseMode();
    if (position == cursor_)
        return;
    run(events_.beforeScroll);
    cursor_ = position;
    // Both marks are cleared on a real move; callers that reach an end set theirs after this
    // returns.
    bof_ = eof_ = false;
    notifyCurrentRow();
    run(events_.afterScroll);
}

void Query::first()
{
    checkActive();
    if (!isEmpty())
        moveTo(0);
    // Set after the move, which would otherwise clear it again.
    bof_ = true;
    eof_ = isEmpty();
}

void Query::last()
{
    checkActive();
    if (!isEmpty())
        moveTo(recordCount() - 1);
    eof_ = true;
    bof_ = isEmpty();
}

void Query::next() { moveBy(1); }

void Query::prior() { moveBy(-1); }

int Query::moveBy(int distance)
{
    checkActive();
    const int from = cursor_;
    // An empty result has no row to bound the cursor by; it stays where it is, at both ends.
    const int target = isEmpty() ? from : std::clamp(cursor_ + distance, 0, recordCount() - 1);
    if (!isEmpty())
        moveTo(target);
    // The end mark needs a step past the last row, not just arrival there. With 10 rows, going
    // from 8 by 1 lands on 9 with eof_ still false, so a loop until the end handles the last row;
    // going from 8 by 5 also lands on 9, but 13 > 9 sets eof_, and the result is 1.
    if (distance > 0 && (isEmpty() || from + distance > target))
        eof_ = true;
    if (distance < 0 && (isEmpty() || from + distance < target))
        bof_ = true;
    return cursor_ - from;
}

void Query::setRecNo(int recNo)
{
    checkActive();
    // Record numbers start at 1 and are clamped: with 10 rows, 0 goes to the first row and 99 to
    // the last.
    if (!isEmpty())
        moveTo(qBound(1, recNo, recordCount()) - 1);
}

// Searches from the first row, wherever the cursor is, and stops at the first match. Field names
// are separated by semicolons, with one value each in the same order; an unknown name throws.
// Without a match the cursor stays where it is.
bool Query::locate(const QString &fieldNames, const QVariantList &values, const LocateOptions &options)
{
    checkActive();
    checkBrowseMode();
    QVector<const Field *> keys;
    for (const QString &name : fieldNames.split(QLatin1Char(';')))
        keys << &fieldByName(name.trimmed());
    if (keys.size() != values.size())
        throw DbError(QStringLiteral("Locate needs one value per field"));
    for (int row = 0; row < recordCount(); ++row) {
        bool matches = true;
        for (int key = 0; key < keys.size() && matches; ++key) {
            const int column = keys[key]->index();
            matches = locateMatches(keys[key]->type(), decoded(rows_.value(row, column), column), values[key], options);
        }
        if (matches) {
            moveTo(row);
            return true;
        }
    }
    return false;
}

// Adds a row at the end of the result without writing to the database, and makes it current. The
// values are in stored form, one for each column in column order.
void Query::showStoredRow(QVector<QVariant> values)
{
    checkActive();
    checkBrowseMode();
    if (values.size() != fieldCount())
        throw DbError(QStringLiteral("Query '%1' takes rows of %2 columns").arg(objectName()).arg(fieldCount()));
    const int position = recordCount();
    // The announcement must come before the rows change and its counterpart after, so that views
    // can follow the count. With controls disabled, a single reset replaces the pair.
    if (controlsDisabled())
        notifyResetStart();
    else
        emit rowAboutToBeInserted(position);
    rows_.appendStored(std::move(values));
    if (!controlsDisabled())
        emit rowInserted(position);
    moveTo(position);
}

// Holds the row's id, not its position, so it still finds the record after other rows were
// inserted or removed.
Bookmark Query::bookmark() const { return cursor_ < 0 ? Bookmark{} : Bookmark{rows_.at(cursor_).id}; }

bool Query::bookmarkValid(const Bookmark &bookmark) const
{
    return bookmark.isValid() && rows_.indexOfId(bookmark.id) >= 0;
}

void Query::gotoBookmark(const Bookmark &bookmark)
{
    checkActive();
    const int position = bookmark.isValid() ? rows_.indexOfId(bookmark.id) : -1;
    if (position < 0)
        throw DbError(QStringLiteral("Record not found"));
    moveTo(position);
}

// ---- editing ----

void Query::edit()
{
    checkActive();
    if (isEditing())
        return;
    // With no row to edit, a new record is started instead, so the state becomes Insert and not
    // Edit.
    if (isEmpty()) {
        append();
        return;
    }
    run(events_.beforeEdit);
    // Edits go to this copy; rows_ keeps the old values until post(), so cancelling only has to
    // drop the buffer.
    editBuffer_ = rows_.values(cursor_);
    modifiedColumns_ = QBitArray(fieldCount());
    setState(DatasetState::Edit);
    run(events_.afterEdit);
}

void Query::insert()
{
    checkActive();
    checkBrowseMode();
    // The new record takes the current position and pushes the current one down; on an empty
    // result -1 becomes 0.
    placeNewRecord(qMax(cursor_, 0));
}

void Query::append()
{
    checkActive();
    checkBrowseMode();
    // The count is read after the earlier edit has ended, since cancelling an untouched insert
    // removes a row.
    placeNewRecord(recordCount());
}

void Query::placeNewRecord(int position)
{
    run(events_.beforeInsert);
    run(events_.beforeScroll);
    if (controlsDisabled())
        notifyResetStart();
    else
        emit rowAboutToBeInserted(position);
    // The blank row is in the result from now on and counts as a record; cancelling therefore has
    // to take it out again.
    rows_.insertBlank(position, fieldCount());
    cursor_ = position;
    bof_ = eof_ = false;
    editBuffer_ = QVector<QVariant>(fieldCount());
    modifiedColumns_ = QBitArray(fieldCount());
    if (!controlsDisabled())
        emit rowInserted(position);
    setState(DatasetState::Insert);
    notifyCurrentRow();
    try {
        run(events_.onNewRecord);
    } catch (...) {
        // A handler that throws must not leave a half-prepared record behind, so the row is
        // removed before the error goes on.
        discardInsertedRecord();
        throw;
    }
    // Values set by the new-record handler are defaults, not changes by the user.
    modifiedColumns_.fill(false);
    // Values set by this handler do count as changes, unlike those of the new-record handler,
    // because the marks were cleared before it runs.
    run(events_.afterInsert);
    run(events_.afterScroll);
}

void Query::discardInsertedRecord()
{
    const int position = cursor_;
    // Views that react to the removal may move or read the current record: none is being edited any more.
    editBuffer_.clear();
    // Set directly, not through setState(), so that stateChanged goes out only once the row is
    // gone.
    state_ = DatasetState::Browse;
    if (controlsDisabled())
        notifyResetStart();
    else
        emit rowAboutToBeRemoved(position);
    rows_.discard(position);
    // The cursor stays at the same position, now the following record, or drops to the new last
    // row; it is -1 when nothing is left.
    cursor_ = qMin(position, recordCount() - 1);
    if (!controlsDisabled())
        emit rowRemoved(position);
    emit stateChanged();
    notifyCurrentRow();
}

RecordValues Query::recordValues(const QueryRow &row, const QVector<QVariant> &nulls) const
{
    // Inserted records have no original values: their ":OLD_" parameters are NULL.
    const bool inserted = row.status == UpdateStatus::Inserted;
    return RecordValues{fieldIndexByName_, row.values, inserted ? nulls : row.original};
}

void Query::writeThrough(UpdateKind kind, const QVector<QVariant> &current, const QVector<QVariant> &original)
{
    if (!updateObject_)
        throw DbError(QStringLiteral("Query '%1' cannot be modified: it has no update object").arg(objectName()));
    updateObject_->apply(kind, connection(), RecordValues{fieldIndexByName_, current, original});
}

void Query::post()
{
    checkActive();
    if (!isEditing())
        return;
    // The query is still editing here, so a handler can complete or correct values, or throw to
    // stop the post.
    run(events_.beforePost);
    const bool inserting = state_ == DatasetState::Insert;
    // The database is written before rows_ and the state change. If the write throws, the query is
    // still editing with its buffer whole, so the values can be corrected and posted again.
    if (!cachedUpdates_) {
        const QVector<QVariant> nulls(fieldCount());
        writeThrough(inserting ? UpdateKind::Insert : UpdateKind::Modify, editBuffer_,
                     inserting ? nulls : rows_.originalValues(cursor_));
    }
    if (inserting)
        rows_.storeInserted(cursor_, std::move(editBuffer_), cachedUpdates_);
    else
        rows_.storeEdited(cursor_, std::move(editBuffer_), cachedUpdates_);
    editBuffer_.clear();
    setState(DatasetState::Browse);
    notifyRowChanged(cursor_);
    run(events_.afterPost);
}

void Query::cancel()
{
    if (!isEditing())
        return;
    run(events_.beforeCancel);
    if (state_ == DatasetState::Insert) {
        discardInsertedRecord();
    } else {
        editBuffer_.clear();
        setState(DatasetState::Browse);
        notifyRowChanged(cursor_);
    }
    run(events_.afterCancel);
}

// Ends a running edit before an operation that needs none: with at least one modified column it is
// posted, otherwise cancelled. An inserted record holding only the defaults of the new-record
// handler therefore disappears without being written.
void Query::checkBrowseMode()
{
    if (!isEditing())
        return;
    if (modifiedColumns_.count(true) > 0)
        post();
    else
        cancel();
}

void Query::deleteRecord()
{
    checkActive();
    // A record still being inserted was never written, so deleting it is the same as cancelling
    // it.
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (isEmpty())
        throw DbError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    run(events_.beforeDelete);
    run(events_.beforeScroll);
    // Written first, so that a failing delete keeps the row on display. The values are those of
    // rows_, not of the edit buffer: changes not yet posted play no part in the delete and are
    // dropped afterwards.
    if (!cachedUpdates_)
        writeThrough(UpdateKind::Delete, rows_.values(cursor_), rows_.originalValues(cursor_));
    const int position = cursor_;
    if (controlsDisabled())
        notifyResetStart();
    else
        emit rowAboutToBeRemoved(position);
    editBuffer_.clear();
    rows_.remove(position, cachedUpdates_);
    // Deleting the last of 5 rows moves the cursor from 4 to 3; elsewhere the position stays and
    // the next record becomes current.
    cursor_ = qMin(position, recordCount() - 1);
    bof_ = cursor_ <= 0;
    eof_ = isEmpty();
    if (!controlsDisabled())
        emit rowRemoved(position);
    setState(DatasetState::Browse);
    notifyCurrentRow();
    run(events_.afterDelete);
    run(events_.afterScroll);
}

// ---- cached updates ----

UpdateStatus Query::updateStatus() const
{
    return cursor_ < 0 ? UpdateStatus::Unmodified : rows_.at(cursor_).status;
}

// Sends the pending changes but leaves them marked as pending; commitUpdates() is the separate
// step that settles them. If one write throws, the rows sent before it are still pending too, so
// the caller can roll back its transaction and try again.
void Query::applyUpdates()
{
    checkActive();
    if (!cachedUpdates_)
        throw DbError(QStringLiteral("Cached updates are not enabled on query '%1'").arg(objectName()));
    // Posts a running edit into the cache first, so that it is among the changes sent.
    checkBrowseMode();
    const std::vector<const QueryRow *> pending = rows_.pending();
    if (pending.empty())
        return;
    if (!updateObject_)
        throw DbError(QStringLiteral("Query '%1' cannot apply updates: it has no update object").arg(objectName()));
    Connection &target = connection();
    const QVector<QVariant> nulls(fieldCount());
    for (const QueryRow *row : pending) {
        const UpdateKind kind = row->status == UpdateStatus::Deleted    ? UpdateKind::Delete
                                : row->status == UpdateStatus::Inserted ? UpdateKind::Insert
                                                                        : UpdateKind::Modify;
        updateObject_->apply(kind, target, recordValues(*row, nulls));
    }
}

// To be called once applyUpdates() and the caller's transaction have succeeded, as nothing is sent
// from here.
void Query::commitUpdates() { rows_.commit(); }

void Query::cancelUpdates()
{
    if (!isActive())
        return;
    cancel();
    // Remembers the record by id, because undoing inserts and deletes shifts positions; 0 stands
    // for no current record.
    const quint64 current = cursor_ < 0 ? 0 : rows_.at(cursor_).id;
    notifyResetStart();
    rows_.cancel();
    const int position = current ? rows_.indexOfId(current) : -1;
    // If the record itself is gone, the old position is kept as far as rows remain: cursor 4 with
    // 3 rows left becomes 2.
    cursor_ = position >= 0 ? position : qMin(qMax(cursor_, 0), recordCount() - 1);
    bof_ = cursor_ <= 0;
    eof_ = isEmpty();
    notifyResetEnd();
}

// ---- notifications to views ----

void Query::disableControls() { ++controlsDisabled_; }

void Query::enableControls()
{
    // Calls nest: two disables need two enables before views hear anything. A surplus call is
    // ignored, so the count does not go below zero.
    if (controlsDisabled_ == 0 || --controlsDisabled_ > 0)
        return;
    const bool moved = positionChangedWhileDisabled_;
    positionChangedWhileDisabled_ = false;
    // The end of a reset announces the current row itself, so a remembered move needs no signal of
    // its own.
    if (resetInProgress_)
        notifyResetEnd();
    else if (moved)
        emit currentRowChanged(cursor_);
}

void Query::notifyResetStart()
{
    // Changes made during an open reset join it, so views get one aboutToReset and one wasReset
    // for the whole group.
    if (resetInProgress_)
        return;
    resetInProgress_ = true;
    emit aboutToReset();
}

void Query::notifyResetEnd()
{
    // With controls disabled the reset stays open; enableControls() calls this again to finish it.
    if (!resetInProgress_ || controlsDisabled())
        return;
    resetInProgress_ = false;
    emit wasReset();
    // A reset loses the views' current row; they take it from here.
    emit currentRowChanged(cursor_);
}

// While controls are disabled a change to one row opens a reset, as views will have to reread
// everything anyway.
void Query::notifyRowChanged(int row)
{
    if (controlsDisabled())
        notifyResetStart();
    else if (row >= 0)
        emit rowChanged(row);
}

void Query::notifyCurrentRow()
{
    // A mere move changes no data, so it is only remembered and does not force a reset.
    if (controlsDisabled())
        positionChangedWhileDisabled_ = true;
    else
        emit currentRowChanged(cursor_);
}

} // namespace db
