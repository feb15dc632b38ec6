/*
 * Turns the flat rows of a dataset model into a two-level tree without copying the records.
 * rebuildGroups() fills two indexes that must agree: groups_ leads from a group to its source
 * rows, places_ from a source row back to its group and position. Index mapping, data and flags
 * all rest on these. The internal id of an index tells its level and group, so indexes hold only
 * until the next regrouping, which is therefore always wrapped in a model reset. Footer texts are
 * computed when first asked for and dropped when a record of their group changes.
 */
#include "GroupedDatasetModel.h"

#include "GridSummaryCalculator.h"
#include "db/DatasetModel.h"
#include "db/Query.h"

#include <QFont>
#include <algorithm>

namespace framework {

namespace {

// Top-level rows carry 0; a group's rows carry the group's number plus 1.
constexpr quintptr kGroupRowId = 0;

// Nulls sort before all other values, and two nulls are equivalent, as a sort needs a strict
// order. Values that cannot be compared also count as equivalent, so the stable sort leaves them
// in order of first appearance.
bool precedes(const QVariant &left, const QVariant &right)
{
    if (db::isNull(left) || db::isNull(right))
        return db::isNull(left) && !db::isNull(right);
    return QVariant::compare(left, right) == QPartialOrdering::Less;
}

} // namespace

GroupedDatasetModel::GroupedDatasetModel(db::DatasetModel *source, QObject *parent)
    : QAbstractProxyModel(parent), source_(source)
{
    QAbstractProxyModel::setSourceModel(source);
    connectSource();
    rebuildGroups();
}

// Inserted and removed rows are passed on as a full reset, because one record can create or empty
// a group and shift the numbers of the others. The reset begins before the source changes and ends
// only after the indexes are rebuilt, so views never read old indexes against new rows.
void GroupedDatasetModel::connectSource()
{
    const auto begin = [this] { beginResetModel(); };
    const auto end = [this] {
        rebuildGroups();
        endResetModel();
    };
    connect(source_, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(source_, &QAbstractItemModel::modelReset, this, end);
    connect(source_, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(source_, &QAbstractItemModel::rowsInserted, this, end);
    connect(source_, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(source_, &QAbstractItemModel::rowsRemoved, this, end);
    connect(source_, &QAbstractItemModel::dataChanged, this, &GroupedDatasetModel::sourceDataChanged);
    connect(source_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    if (source_->query())
        connect(source_->query(), &db::Query::stateChanged, this, &GroupedDatasetModel::regroupWhenPosted);
}

void GroupedDatasetModel::setGroupField(const QString &fieldName, const QString &caption)
{
    groupField_ = fieldName;
    groupCaption_ = caption;
    regroup();
}

void GroupedDatasetModel::setGroupSummaries(const QList<GridSummary> &summaries)
{
    summaries_ = summaries;
    regroup();
}

void GroupedDatasetModel::regroup()
{
    beginResetModel();
    rebuildGroups();
    endResetModel();
}

// Must make the key just as rebuildGroups() does; otherwise every edit would look like a move to
// another group.
QString GroupedDatasetModel::keyOfSourceRow(int sourceRow) const
{
    db::Query *query = source_->query();
    const db::Field *field = query ? query->findField(groupField_) : nullptr;
    return field ? field->displayTextOf(query->valueAt(sourceRow, field->index())) : QString();
}

void GroupedDatasetModel::rebuildGroups()
{
    groups_.clear();
    footerTexts_.clear();
    regroupPending_ = false;
    const int rows = source_->rowCount();
    // The field is looked up once for all rows, not per row as keyOfSourceRow does.
    db::Query *query = source_->query();
    const db::Field *field = query ? query->findField(groupField_) : nullptr;
    // Holds group numbers in order of first appearance. They are no longer right after the sort
    // below, so places_ is filled only after it.
    QHash<QString, int> groupOfKey;
    for (int row = 0; row < rows; ++row) {
        // Without the group field, all rows fall into one group with an empty key.
        const QVariant value = field ? query->valueAt(row, field->index()) : QVariant();
        const QString key = field ? field->displayTextOf(value) : QString();
        auto found = groupOfKey.constFind(key);
        if (found == groupOfKey.constEnd()) {
            found = groupOfKey.insert(key, int(groups_.size()));
            // The value of the first record with this key stands for the group when sorting.
            groups_.append(Group{key, value, {}});
        }
        groups_[*found].sourceRows.append(row);
    }
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](const Group &left, const Group &right) { return precedes(left.value, right.value); });
    // Example: rows with the values B, A, B make the sorted groups A {1} and B {0, 2}, so row 0
    // gets place (1, 0), row 1 (0, 0) and row 2 (1, 1).
    places_ = QVector<Place>(rows);
    for (int group = 0; group < groups_.size(); ++group)
        for (int position = 0; position < groups_[group].sourceRows.size(); ++position)
            places_[groups_[group].sourceRows[position]] = Place{group, position};
}

void GroupedDatasetModel::sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    const db::Query *query = source_->query();
    for (int row = topLeft.row(); row <= bottomRight.row() && row < places_.size(); ++row) {
        const Place place = places_[row];
        if (keyOfSourceRow(row) != groups_[place.group].key) {
            // A record keeps its group while it is edited, as its row may hold an open editor.
            if (query && !query->isEditing())
                return regroup();
            regroupPending_ = true;
        }
        // Dropped before the signals go out, so that a view answering them gets a newly computed
        // footer.
        footerTexts_.remove(place.group);
        emit dataChanged(mapFromSource(source_->index(row, topLeft.column())),
                         mapFromSource(source_->index(row, bottomRight.column())));
        // All footer columns are announced, since a summary may stand under a column other than
        // that of the field it sums.
        if (!summaries_.isEmpty()) {
            const QModelIndex parent = groupIndex(place.group);
            const int footer = int(groups_[place.group].sourceRows.size());
            emit dataChanged(index(footer, 0, parent), index(footer, columnCount() - 1, parent));
        }
    }
}

// Runs on each state change of the query, and does nothing until editing has ended with a record
// still in its old group.
void GroupedDatasetModel::regroupWhenPosted()
{
    if (regroupPending_ && !source_->query()->isEditing())
        regroup();
}

int GroupedDatasetModel::groupOfSourceRow(int sourceRow) const
{
    return sourceRow >= 0 && sourceRow < places_.size() ? places_[sourceRow].group : -1;
}

int GroupedDatasetModel::groupRows(int group) const
{
    // The footer takes one more row after the records, at the position equal to their number;
    // sourceRow() and isFooterRow() rely on this.
    return int(groups_[group].sourceRows.size()) + (summaries_.isEmpty() ? 0 : 1);
}

int GroupedDatasetModel::sourceRow(const QModelIndex &index) const
{
    if (!index.isValid() || index.internalId() == kGroupRowId)
        return -1;
    // The id is the group's number plus 1: a record with row 2 and id 2 is the third record of
    // group 1.
    const QVector<int> &rows = groups_[int(index.internalId() - 1)].sourceRows;
    return index.row() < rows.size() ? rows[index.row()] : -1;
}

bool GroupedDatasetModel::isFooterRow(const QModelIndex &index) const
{
    return index.isValid() && index.internalId() != kGroupRowId
           && index.row() == groups_[int(index.internalId() - 1)].sourceRows.size();
}

QModelIndex GroupedDatasetModel::mapToSource(const QModelIndex &proxyIndex) const
{
    const int row = sourceRow(proxyIndex);
    return row < 0 ? QModelIndex() : source_->index(row, proxyIndex.column());
}

QModelIndex GroupedDatasetModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid() || sourceIndex.row() >= places_.size())
        return {};
    const Place place = places_[sourceIndex.row()];
    // Must build the same row and id as index() does, or views would not recognize the changed
    // cell as theirs.
    return createIndex(place.position, sourceIndex.column(), quintptr(place.group + 1));
}

QModelIndex GroupedDatasetModel::index(int row, int column, const QModelIndex &parent) const
{
    // Checks the bounds through rowCount() and columnCount(). Records and footers report no rows,
    // so nothing can be created beneath them.
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, kGroupRowId);
    return createIndex(row, column, quintptr(parent.row() + 1));
}

QModelIndex GroupedDatasetModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kGroupRowId)
        return {};
    // Parents are in column 0, the only column for which rowCount() reports children.
    return createIndex(int(child.internalId() - 1), 0, kGroupRowId);
}

int GroupedDatasetModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(groups_.size());
    if (parent.internalId() == kGroupRowId && parent.column() == 0)
        return groupRows(parent.row());
    return 0;
}

int GroupedDatasetModel::columnCount(const QModelIndex &) const { return source_->columnCount(); }

// The base proxy would ask the source model, which knows nothing of groups.
bool GroupedDatasetModel::hasChildren(const QModelIndex &parent) const { return rowCount(parent) > 0; }

QVariant GroupedDatasetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // The group row is handled first, since its id of 0 names no group and the id arithmetic below
    // would give -1.
    if (index.internalId() == kGroupRowId)
        return groupRowData(index.row(), role);
    if (isFooterRow(index))
        return footerRowData(int(index.internalId() - 1), index.column(), role);
    return source_->data(mapToSource(index), role);
}

QVariant GroupedDatasetModel::groupRowData(int group, int role) const
{
    if (role == Qt::DisplayRole) {
        const QString &key = groups_[group].key;
        // The text is the same for every column of the group row, for example "Caption: key".
        return groupCaption_.isEmpty() ? key : groupCaption_ + QStringLiteral(": ") + key;
    }
    if (role == Qt::FontRole) {
        QFont font;
        font.setBold(true);
        return font;
    }
    return {};
}

QVariant GroupedDatasetModel::footerRowData(int group, int column, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole)
        return {};
    QHash<int, QString> &texts = footerTexts_[group];
    // The first request for a group's footer computes the texts of all its columns; later ones
    // read the cache.
    if (texts.isEmpty()) {
        for (const GridSummary &summary : summaries_) {
            const int summaryColumn = source_->columnOfField(summary.columnField);
            if (summaryColumn >= 0)
                texts.insert(summaryColumn, summaryText(*source_, summary, groups_[group].sourceRows));
        }
    }
    return texts.value(column);
}

QVariant GroupedDatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Columns match the source one to one, so the section needs no mapping.
    return source_->headerData(section, orientation, role);
}

Qt::ItemFlags GroupedDatasetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.internalId() == kGroupRowId)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Footer rows can be neither selected nor edited; group rows can be selected only.
    if (isFooterRow(index))
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return source_->flags(mapToSource(index)) | Qt::ItemNeverHasChildren;
}

bool GroupedDatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Group and footer rows map to no source index, so writing to them is refused with false.
    const QModelIndex sourceIndex = mapToSource(index);
    return sourceIndex.isValid() && source_->setData(sourceIndex, value, role);
}

} // namespace framework
