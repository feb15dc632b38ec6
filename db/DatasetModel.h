#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVector>

namespace db {

class Field;
class Query;

// Shows a query in a Qt view: one column per visible field, or per configured column. Display texts
// follow the fields' display formats; editing a cell puts the record into edit state and writes the
// field; a check-box column (values 1 and 0) posts at once. The model follows the query's records and
// current record, and moves the query when the view asks for another current row.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Column {
        QString fieldName;
        // Header text; the field's display label when empty.
        QString caption;
        bool checkBox = false;
        // Background of the column's cells (a colour or a brush); invalid for the view's own.
        QVariant background;
        // How a stored text shows (a name the window translates); empty to show it as stored.
        std::function<QString(const QString &)> display;
    };

    explicit DatasetModel(Query *query, QObject *parent = nullptr);

    Query *query() const { return query_; }
    // Configured columns; an empty list shows every visible field.
    void setColumns(const QList<Column> &columns);
    // Refuses edits of text cells; check-box columns stay editable.
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool isReadOnly() const { return readOnly_; }
    // The field shown in a column, or nullptr when the query has no such field.
    Field *fieldAt(int column) const;
    // The first column showing the field (name compared without regard to case), or -1.
    int columnOfField(const QString &fieldName) const;

    // Beside the query's fields, those of a second query that the query lacks: a configured column naming
    // one shows, in each record's row, the value of the side record whose `keyFields` hold the record's
    // values, or nothing when none does. Records are paired with side records when either query is read or a
    // record is added or removed, not when a record is edited, so an edit keeps its row's side values.
    // nullptr removes the side query.
    void setSideQuery(Query *side, const QStringList &keyFields);
    // A row's values of a field of the query or, when the query has none of the name, of the side query;
    // an empty function when neither has the field.
    std::function<QVariant(int row)> valuesOf(const QString &fieldName) const;

    int currentRow() const;
    // Moves the query to the record of the row; a refused move re-announces the query's current row.
    void setCurrentRow(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    void currentRowChanged(int row);
    // An edit or a move asked through the model failed with a database error (silent aborts are not
    // reported); a check-box change that could not be posted is cancelled.
    void operationFailed(const QString &message);

private:
    struct Shown {
        Field *field = nullptr;
        QString caption;
        bool checkBox = false;
        QVariant background;
        std::function<QString(const QString &)> display;
        // The field is the side query's.
        bool side = false;
    };

    void connectQuery();
    void connectSide();
    void resolveColumns();
    void pairWithSide();
    QVariant valueAt(int row, const Shown &column) const;
    QVariant sideValueAt(int row, int sideColumn) const;
    bool writeCell(int row, const Shown &column, const QVariant &value, bool postAtOnce);
    template<typename Action>
    bool guarded(Action action);

    QPointer<Query> query_;
    QPointer<Query> side_;
    QStringList sideKeys_;
    // Per record, the row of its side record, or -1.
    QVector<int> sideRowOf_;
    QList<Column> configured_;
    QVector<Shown> shown_;
    bool readOnly_ = false;
};

} // namespace db
