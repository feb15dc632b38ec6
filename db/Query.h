#pragma once

#include "Field.h"
#include "Params.h"
#include "QueryEvents.h"
#include "QueryLocate.h"
#include "QueryRows.h"
#include "QuerySqlLines.h"
#include "UpdateSql.h"

#include <QBitArray>
#include <QHash>
#include <QObject>
#include <memory>
#include <vector>

namespace db {

class Connection;
class Database;

enum class DatasetState { Inactive, Browse, Edit, Insert };

// A record's identity; it stays valid while other records are inserted or deleted.
struct Bookmark {
    quint64 id = 0;
    bool isValid() const { return id != 0; }
};

// The dataset: an Oracle-dialect statement kept as lines, its named parameters, the rows it returned with
// navigation, editing and events, and cached updates written back through an update object.
//
// A query created for one statement is an ordinary stack object: everything it holds is released when it
// goes out of scope, also when an exception leaves that scope.
//
//     db::Query query(QStringLiteral("Data_Base"), {QStringLiteral("select nome from empresa where codigo = :c")});
//     query.param(QStringLiteral("c")).setAsFloat(1);
//     query.open();
//     const QString name = query.fieldByName(QStringLiteral("NOME")).asString();
//
// While a record is being inserted it is already in the record list (at the current position), so that
// views show it; cancelling removes it again.
class Query : public QObject {
    Q_OBJECT

public:
    explicit Query(QObject *parent = nullptr);
    // A query on the database registered under the name, with its statement.
    Query(const QString &databaseName, const QStringList &sqlLines, QObject *parent = nullptr);
    // A query on the given connection, for code that is handed its connection rather than a database name.
    Query(Connection &connection, const QStringList &sqlLines, QObject *parent = nullptr);
    ~Query() override;

    // Where the query runs: the database object registered under the name (compared without regard to
    // case), unless a connection is set directly.
    const QString &databaseName() const { return databaseName_; }
    void setConnection(Connection *connection);
    Connection &connection();

    // The statement; changing it closes the query and reads the parameter names again.
    SqlLines &sql() { return sql_; }
    const SqlLines &sql() const { return sql_; }
    Params &params();
    // Case-insensitive, with or without the colon; throws DbError "Parameter 'X' not found".
    Param &param(const QString &name) { return params().byName(name); }

    UpdateSql *updateObject() const { return updateObject_; }
    void setUpdateObject(UpdateSql *updateObject) { updateObject_ = updateObject; }
    bool cachedUpdates() const { return cachedUpdates_; }
    void setCachedUpdates(bool cached);

    DatasetEvents &events() { return events_; }

    void open();
    // Opens the queries in their order, as open() does one by one, except that those marked
    // setReadsStoredRowsOnly run meanwhile on the connection's reader in another thread. Without a reader,
    // or inside a transaction (whose own changes only this session sees), they all run here. When one fails,
    // none is opened and the first failure is thrown.
    static void openTogether(const std::vector<Query *> &queries);
    // The statement reads stored tables only (no session table, no host function), so openTogether may run
    // it on another session of the database.
    void setReadsStoredRowsOnly(bool storedOnly) { readsStoredRowsOnly_ = storedOnly; }
    void close();
    // Runs a statement or block that returns no rows.
    void execSQL();
    // Runs the statement again and stays on the same record number; refused while updates are pending.
    void refresh();
    bool isActive() const { return state_ != DatasetState::Inactive; }
    DatasetState state() const { return state_; }
    bool isEditing() const { return state_ == DatasetState::Edit || state_ == DatasetState::Insert; }
    qint64 rowsAffected() const { return rowsAffected_; }

    int fieldCount() const { return int(fields_.size()); }
    Field &field(int index) { return *fields_[size_t(index)]; }
    const Field &field(int index) const { return *fields_[size_t(index)]; }
    // Case-insensitive; throws DbError "Field 'X' not found".
    Field &fieldByName(const QString &name);
    Field *findField(const QString &name);
    // A value of any record (of the edit buffer for the record being edited), for views.
    QVariant valueAt(int row, int column) const;
    // The value as the rows keep it: a date may still be its stored text (see readStoredDateTime).
    QVariant storedValueAt(int row, int column) const;

    int recordCount() const { return rows_.count(); }
    bool isEmpty() const { return rows_.count() == 0; }
    // Number of the current record from 1; 0 when there is none.
    int recNo() const { return cursor_ + 1; }
    void setRecNo(int recNo);
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    // Moves by a number of records, stopping at either end; returns how far it moved.
    int moveBy(int distance);
    // Finds the first record whose fields (names separated by ";") match the values, and moves there.
    bool locate(const QString &fieldNames, const QVariantList &values, const LocateOptions &options = {});
    // Adds at the end, and makes current, a row that another statement with the same columns read from the
    // database (its stored values, in column order): a row to show that this query's own conditions no
    // longer select. It carries no change to write and is gone at the next opening.
    void showStoredRow(QVector<QVariant> values);

    Bookmark bookmark() const;
    bool bookmarkValid(const Bookmark &bookmark) const;
    // Throws DbError "Record not found" when the record is gone.
    void gotoBookmark(const Bookmark &bookmark);

    // Edits the current record (inserts one when the query is empty).
    void edit();
    // A new record before the current one.
    void insert();
    // A new record after the last one.
    void append();
    void post();
    void cancel();
    // Deletes the current record; while inserting, cancels the insert instead.
    void deleteRecord();
    // Posts a record that was changed and cancels one that was not (before moving, closing, applying).
    void checkBrowseMode();

    bool updatesPending() const { return rows_.hasPending(); }
    UpdateStatus updateStatus() const;
    // Writes the pending changes through the update object, in cache order: deletions, then the others
    // in record order. A failure leaves every pending change as it was, so the caller can roll back its
    // transaction and apply again or cancel.
    void applyUpdates();
    // Forgets the pending changes once written and committed.
    void commitUpdates();
    // Restores original values, drops inserted records and brings back deleted ones.
    void cancelUpdates();

    // Suspends the notifications to views; nested calls count. Views are reset once at the end when
    // anything changed meanwhile.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return controlsDisabled_ > 0; }

signals:
    void aboutToReset();
    void wasReset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void currentRowChanged(int row);
    void stateChanged();

private:
    friend class Field;
    friend class Database;
    QVariant currentValue(int column) const;
    QVariant currentOldValue(int column) const;
    void setCurrentValue(int column, const QVariant &value);
    bool isColumnModified(int column) const;
    // Rows keep dates in their stored text form, read cheaply; they become QDateTime when read.
    QVariant decoded(const QVariant &stored, int column) const;

    void run(const DatasetEvent &event);
    void checkActive() const;
    void sqlChanged();
    std::unique_ptr<Statement> prepareStatement(Connection &target);
    FetchedCells fetchRows(Statement &statement);
    // An open in two steps: the statement run and its rows read, which touches nothing a view sees and may
    // happen in another thread; then the rows taken in, as a query of the home connection.
    struct Fetched {
        std::unique_ptr<Statement> statement;
        FetchedCells rows;
    };
    Fetched fetch(Connection &target);
    void install(Fetched fetched, Connection &home);
    void adoptFields(Statement &statement, FetchedCells &rows);
    void attachTo(Connection &connection);
    void detach();
    void moveTo(int position);
    void placeNewRecord(int position);
    void setState(DatasetState state);
    void discardInsertedRecord();
    void writeThrough(UpdateKind kind, const QVector<QVariant> &current, const QVector<QVariant> &original);
    RecordValues recordValues(const QueryRow &row, const QVector<QVariant> &nulls) const;

    void notifyResetStart();
    void notifyResetEnd();
    void notifyRowChanged(int row);
    void notifyCurrentRow();

    QString databaseName_;
    Connection *directConnection_ = nullptr;
    Connection *activeConnection_ = nullptr;
    Database *attachedDatabase_ = nullptr;
    SqlLines sql_;
    Params params_;
    bool paramsStale_ = false;
    UpdateSql *updateObject_ = nullptr;
    bool cachedUpdates_ = false;
    bool readsStoredRowsOnly_ = false;
    DatasetEvents events_;

    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, int> fieldIndexByName_; // lower-case name to position
    QueryRows rows_;
    int cursor_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    DatasetState state_ = DatasetState::Inactive;
    QVector<QVariant> editBuffer_;
    QBitArray modifiedColumns_;
    qint64 rowsAffected_ = 0;

    int controlsDisabled_ = 0;
    bool resetInProgress_ = false;
    bool positionChangedWhileDisabled_ = false;
};

} // namespace db
