/*
 * Feeds a query's records to Qt views, optionally widened by fields of a side query matched on key
 * values. When either query is reread, shown_ (the columns) and sideRowOf_ (record row to side
 * row) are rebuilt before views are told that the reset is over. Reads go from data() through
 * valueAt() to the query or, by way of sideRowOf_, to the side query. Writes go from setData()
 * through writeCell(), where guarded() turns exceptions into a signal or silence.
 */
#include "DatasetModel.h"

#include "DbError.h"
#include "Query.h"

#include <QHash>

namespace db {

namespace {

// The text that pairs a record with a side record: its key values, a number in one form whatever its type.
QString keyOf(const Query &query, const QVector<int> &columns, int row)
{
    // Each part ends in a separator, so ("ab", "c") and ("a", "bc") differ, and NULL has a mark of
    // its own, distinct from empty text. An integer 5 and a double 5.0 both give "5".
    QString key;
    for (const int column : columns) {
        const QVariant value = query.storedValueAt(row, column);
        if (isNull(value))
            key += QChar(1);
        else if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::LongLong
                 || value.typeId() == QMetaType::Int)
            key += QString::number(value.toDouble(), 'g', 17);
        else
            key += value.toString();
        key += QChar(0x1f);
    }
    return key;
}

// The columns of the key fields in a query; empty when one of them is missing.
QVector<int> keyColumns(Query &query, const QStringList &keyFields)
{
    QVector<int> columns;
    for (const QString &name : keyFields) {
        const Field *field = query.findField(name);
        // A partial key would pair records that merely share the remaining fields, so one missing
        // field voids the whole list.
        if (!field)
            return {};
        columns.append(field->index());
    }
    return columns;
}

} // namespace

DatasetModel::DatasetModel(Query *query, QObject *parent) : QAbstractTableModel(parent), query_(query)
{
    connectQuery();
    // The query may already be open, in which case no wasReset has come to fill the columns.
    resolveColumns();
}

void DatasetModel::connectQuery()
{
    connect(query_, &Query::aboutToReset, this, [this] { beginResetModel(); });
    connect(query_, &Query::wasReset, this, [this] {
        resolveColumns();
        pairWithSide();
        endResetModel();
    });
    connect(query_, &Query::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(query_, &Query::rowInserted, this, [this] {
        // Rows after the new one have shifted, so sideRowOf_ is rebuilt before endInsertRows()
        // lets views read it.
        pairWithSide();
        endInsertRows();
    });
    connect(query_, &Query::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(query_, &Query::rowRemoved, this, [this] {
        pairWithSide();
        endRemoveRows();
    });
    connect(query_, &Query::rowChanged, this, [this](int row) {
        if (!shown_.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(shown_.size()) - 1));
    });
    connect(query_, &Query::currentRowChanged, this, &DatasetModel::currentRowChanged);
    // query_ is a QPointer and already null here, so rowCount() gives 0; shown_ must still drop
    // its raw field pointers.
    connect(query_, &QObject::destroyed, this, [this] {
        beginResetModel();
        shown_.clear();
        endResetModel();
    });
}

void DatasetModel::setSideQuery(Query *side, const QStringList &keyFields)
{
    beginResetModel();
    if (side_)
        disconnect(side_, nullptr, this, nullptr);
    side_ = side;
    sideKeys_ = keyFields;
    connectSide();
    resolveColumns();
    pairWithSide();
    endResetModel();
}

void DatasetModel::connectSide()
{
    if (!side_)
        return;
    connect(side_, &Query::aboutToReset, this, [this] { beginResetModel(); });
    connect(side_, &Query::wasReset, this, [this] {
        resolveColumns();
        pairWithSide();
        endResetModel();
    });
    // side_ already reads as null here, so resolveColumns() drops its fields and pairWithSide()
    // leaves the map empty.
    connect(side_, &QObject::destroyed, this, [this] {
        beginResetModel();
        resolveColumns();
        pairWithSide();
        endResetModel();
    });
}

void DatasetModel::pairWithSide()
{
    sideRowOf_.clear();
    if (!query_ || !side_ || !query_->isActive() || !side_->isActive())
        return;
    const QVector<int> sideColumns = keyColumns(*side_, sideKeys_);
    const QVector<int> ownColumns = keyColumns(*query_, sideKeys_);
    if (sideColumns.isEmpty() || ownColumns.isEmpty())
        return;
    // Hashing the side keys first takes one pass over each query instead of a search per record.
    // When side rows 2 and 5 share a key, the later insert wins and records pair with row 5.
    QHash<QString, int> sideRows;
    sideRows.reserve(side_->recordCount());
    for (int row = 0; row < side_->recordCount(); ++row)
        sideRows.insert(keyOf(*side_, sideColumns, row), row);
    sideRowOf_.resize(query_->recordCount());
    for (int row = 0; row < query_->recordCount(); ++row)
        sideRowOf_[row] = sideRows.value(keyOf(*query_, ownColumns, row), -1);
}

QVariant DatasetModel::valueAt(int row, const Shown &column) const
{
    return column.side ? sideValueAt(row, column.field->index()) : query_->valueAt(row, column.field->index());
}

QVariant DatasetModel::sideValueAt(int row, int sideColumn) const
{
    const int sideRow = row >= 0 && row < sideRowOf_.size() ? sideRowOf_[row] : -1;
    return sideRow < 0 ? QVariant() : side_->valueAt(sideRow, sideColumn);
}

std::function<QVariant(int row)> DatasetModel::valuesOf(const QString &fieldName) const
{
    if (!query_)
        return {};
    // The name is looked up once and only the index is captured, so the function is cheap per row
    // but must not outlive the model or a change of the column order.
    if (const Field *own = query_->findField(fieldName))
        return [this, column = own->index()](int row) { return query_->valueAt(row, column); };
    const Field *side = side_ ? side_->findField(fieldName) : nullptr;
    if (!side)
        return {};
    return [this, column = side->index()](int row) { return sideValueAt(row, column); };
}

void DatasetModel::setColumns(const QList<Column> &columns)
{
    beginResetModel();
    configured_ = columns;
    resolveColumns();
    endResetModel();
}

void DatasetModel::resolveColumns()
{
    shown_.clear();
    if (!query_)
        return;
    if (configured_.isEmpty()) {
        for (int index = 0; index < query_->fieldCount(); ++index)
            if (query_->field(index).isVisible())
                shown_.append(Shown{&query_->field(index), QString(), false, QVariant()});
        return;
    }
    for (const Column &column : configured_) {
        Field *own = query_->findField(column.fieldName);
        // The query's own field wins over a side field of the same name. A name found in neither
        // keeps its place with a null field, so shown_ stays in step with configured_; its cells
        // are then empty and disabled.
        Field *side = own || !side_ ? nullptr : side_->findField(column.fieldName);
        shown_.append(Shown{own ? own : side, column.caption, column.checkBox, column.background, column.display,
                            side != nullptr});
    }
}

Field *DatasetModel::fieldAt(int column) const
{
    return column >= 0 && column < shown_.size() ? shown_[column].field : nullptr;
}

int DatasetModel::columnOfField(const QString &fieldName) const
{
    for (int column = 0; column < shown_.size(); ++column)
        if (shown_[column].field && shown_[column].field->name().compare(fieldName, Qt::CaseInsensitive) == 0)
            return column;
    return -1;
}

int DatasetModel::currentRow() const { return query_ ? query_->recNo() - 1 : -1; }

// Runs an action and returns whether it ended without an exception. Abort and DbError are caught
// ahead of std::exception, their common base, so an abort stays silent and a DbError keeps its
// QString message.
template<typename Action>
bool DatasetModel::guarded(Action action)
{
    // Exceptions must not travel through Qt's event handling, so they end here.
    try {
        action();
        return true;
    } catch (const Abort &) {
    } catch (const DbError &error) {
        emit operationFailed(error.message());
    } catch (const std::exception &error) {
        emit operationFailed(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

void DatasetModel::setCurrentRow(int row)
{
    // The equality test stops a view and the query from echoing the same move to each other.
    if (!query_ || !query_->isActive() || row == currentRow())
        return;
    // Row 4 is record 5. After a refusal the view may already have moved, so the signal sends it
    // back.
    if (!guarded([&] { query_->setRecNo(row + 1); }))
        emit currentRowChanged(currentRow());
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !query_ || !query_->isActive() ? 0 : query_->recordCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    const Field *field = fieldAt(index.column());
    if (!field || !query_)
        return {};
    const Shown &column = shown_[index.column()];
    // Read only for the roles that show it: a delegate asks for every role of a cell, and decoding a stored
    // date is dear.
    const auto value = [&] { return valueAt(index.row(), column); };
    switch (role) {
    case Qt::DisplayRole: {
        if (column.checkBox)
            return {};
        const QString text = field->displayTextOf(value());
        return column.display && !text.isEmpty() ? column.display(text) : text;
    }
    case Qt::EditRole:
        return value();
    case Qt::CheckStateRole:
        if (!column.checkBox)
            return {};
        // NULL converts to 0 and so shows unchecked.
        return value().toDouble() != 0 ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        return column.background;
    case Qt::TextAlignmentRole:
        if (field->isNumeric())
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    default:
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows get the base class's numbering, from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= shown_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Shown &column = shown_[section];
    if (!column.caption.isEmpty())
        return column.caption;
    return column.field ? column.field->displayLabel() : QVariant();
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    const Field *field = fieldAt(index.column());
    if (!field)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Tested before the check box, so a read-only field or a side field cannot be ticked;
    // readOnly_ is tested after it and therefore leaves boxes editable.
    if (field->isReadOnly() || shown_[index.column()].side)
        return result;
    if (shown_[index.column()].checkBox)
        return result | Qt::ItemIsUserCheckable;
    return readOnly_ ? result : result | Qt::ItemIsEditable;
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!query_ || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const Shown &column = shown_[index.column()];
    if (column.checkBox && role == Qt::CheckStateRole)
        return writeCell(index.row(), column, value.toInt() == Qt::Checked ? 1.0 : 0.0, true);
    if (!column.checkBox && role == Qt::EditRole)
        return writeCell(index.row(), column, value, false);
    return false;
}

bool DatasetModel::writeCell(int row, const Shown &column, const QVariant &value, bool postAtOnce)
{
    return guarded([&] {
        // edit() and setValue() act on the current record, so the query moves to the edited row
        // first.
        if (row != currentRow())
            query_->setRecNo(row + 1);
        query_->edit();
        column.field->setValue(value);
        // A text edit stays in the edit buffer for a later post, so several cells of a record can
        // be changed together.
        if (!postAtOnce)
            return;
        try {
            query_->post();
        } catch (...) {
            // Cancelling drops the edit, so the box does not keep a value that could not be
            // posted; the rethrow lets guarded() report it.
            query_->cancel();
            throw;
        }
    });
}

} // namespace db
