#include "DatasetModel.h"

#include "DbError.h"
#include "Query.h"

namespace db {

DatasetModel::DatasetModel(Query *query, QObject *parent) : QAbstractTableModel(parent), query_(query)
{
    connectQuery();
    resolveColumns();
}

void DatasetModel::connectQuery()
{
    connect(query_, &Query::aboutToReset, this, [this] { beginResetModel(); });
    connect(query_, &Query::wasReset, this, [this] {
        resolveColumns();
        endResetModel();
    });
    connect(query_, &Query::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(query_, &Query::rowInserted, this, [this] { endInsertRows(); });
    connect(query_, &Query::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(query_, &Query::rowRemoved, this, [this] { endRemoveRows(); });
    connect(query_, &Query::rowChanged, this, [this](int row) {
        if (!shown_.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(shown_.size()) - 1));
    });
    connect(query_, &Query::currentRowChanged, this, &DatasetModel::currentRowChanged);
    connect(query_, &QObject::destroyed, this, [this] {
        beginResetModel();
        shown_.clear();
        endResetModel();
    });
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
    for (const Column &column : configured_)
        shown_.append(Shown{query_->findField(column.fieldName), column.caption, column.checkBox, column.background,
                            column.display});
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
    if (!query_ || !query_->isActive() || row == currentRow())
        return;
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
    const auto value = [&] { return query_->valueAt(index.row(), field->index()); };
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
    if (field->isReadOnly())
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
        if (row != currentRow())
            query_->setRecNo(row + 1);
        query_->edit();
        column.field->setValue(value);
        if (!postAtOnce)
            return;
        try {
            query_->post();
        } catch (...) {
            query_->cancel();
            throw;
        }
    });
}

} // namespace db
