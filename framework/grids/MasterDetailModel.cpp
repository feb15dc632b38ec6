/*
 * Shows a master dataset model and its detail records as one two-level tree, copying the values of
 * neither. The level of a row is encoded in its index id: the public methods branch on that id,
 * passing master cells on to the master model and turning deeper rows into captions or detail
 * cells. The group of each master row links the two sides; groups are looked up together on first
 * need and cached until a source reports a change. Row insertions, row removals and resets reach
 * the views as a full reset of this model.
 */
#include "MasterDetailModel.h"

#include "DetailRecords.h"
#include "db/DatasetModel.h"
#include "db/Query.h"

#include <QBrush>
#include <QFont>
#include <algorithm>

namespace framework {

namespace {

// Master rows carry 0; the rows beneath a master record carry its row plus 1.
constexpr quintptr kMasterRowId = 0;
// Beneath a master record, the first rows hold the detail level's captions: its band captions, when it has
// bands, then its column captions.

} // namespace

MasterDetailModel::MasterDetailModel(db::DatasetModel *master, const QStringList &masterLinks, DetailRecords *details,
                                     QObject *parent)
    : QAbstractItemModel(parent), master_(master), masterLinks_(masterLinks), details_(details)
{
    connectModels();
}

void MasterDetailModel::connectModels()
{
    // Inserted and removed rows are announced as a reset, not as row changes: the id of a child
    // index holds its master's row number, which would name another record once the rows shift.
    const auto begin = [this] { beginResetModel(); };
    // The groups follow the link texts, so a master that reloads (a mark written and shown again) keeps the
    // detail records; each master record looks its group up again.
    const auto end = [this] {
        groupsValid_ = false;
        endResetModel();
    };
    connect(master_, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(master_, &QAbstractItemModel::modelReset, this, end);
    connect(master_, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(master_, &QAbstractItemModel::rowsInserted, this, end);
    connect(master_, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(master_, &QAbstractItemModel::rowsRemoved, this, end);
    connect(details_, &DetailRecords::aboutToChange, this, begin);
    connect(details_, &DetailRecords::changed, this, end);
    connect(master_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                // A changed cell may belong to a link field, so the cached groups are dropped and
                // looked up again at the next request.
                groupsValid_ = false;
                emit dataChanged(masterIndex(topLeft.row(), topLeft.column()),
                                 masterIndex(bottomRight.row(), bottomRight.column()));
            });
    connect(master_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
}

// An unchanged placement returns early because a reset makes a tree view forget which rows were
// expanded. Spare columns widen both levels: a master of 5 columns with 2 spare ones gives 7, and
// columns 5 and 6 stay empty on master rows.
void MasterDetailModel::setDetailPlacement(const QVector<int> &viewColumnOfDetail, int spareColumns)
{
    if (placement_ == viewColumnOfDetail && spareColumns_ == spareColumns)
        return;
    beginResetModel();
    placement_ = viewColumnOfDetail;
    spareColumns_ = spareColumns;
    endResetModel();
}

bool MasterDetailModel::isMasterColumn(int column) const { return column < master_->columnCount(); }

// Returns -1 both for a row without details and for a row out of range. The first call after a
// change fills the cache for all master rows, which is why the cache is mutable.
int MasterDetailModel::groupOf(int sourceRow) const
{
    if (!groupsValid_) {
        db::Query *query = master_->query();
        // Without a query the cache gets size 0, so the loop never dereferences the null pointer
        // and every row answers -1.
        groupOfMaster_.resize(query ? master_->rowCount() : 0);
        for (int row = 0; row < groupOfMaster_.size(); ++row)
            groupOfMaster_[row] = details_->groupOf(DetailRecords::linkText(*query, masterLinks_, row));
        groupsValid_ = true;
    }
    return sourceRow >= 0 && sourceRow < groupOfMaster_.size() ? groupOfMaster_[sourceRow] : -1;
}

int MasterDetailModel::detailCount(int sourceRow) const
{
    const int group = groupOf(sourceRow);
    return group < 0 ? 0 : details_->count(group);
}

int MasterDetailModel::sourceRow(const QModelIndex &index) const
{
    return index.isValid() && index.internalId() == kMasterRowId ? index.row() : -1;
}

// Only the row is checked here; the column goes into the index as given.
QModelIndex MasterDetailModel::masterIndex(int sourceRow, int column) const
{
    return sourceRow >= 0 && sourceRow < master_->rowCount() ? createIndex(sourceRow, column, kMasterRowId) : QModelIndex();
}

// The plus 1 keeps id 0 free for master rows: the children of master row 0 carry 1, those of row 4
// carry 5, and parent() subtracts it again.
QModelIndex MasterDetailModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount() || row >= rowCount(parent))
        return {};
    return parent.isValid() ? createIndex(row, column, quintptr(parent.row()) + 1) : createIndex(row, column, kMasterRowId);
}

QModelIndex MasterDetailModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == kMasterRowId)
        return {};
    // The parent is given in column 0 because children hang beneath that column only; rowCount()
    // answers 0 for the others.
    return createIndex(int(child.internalId() - 1), 0, kMasterRowId);
}

// Captions count only when there are records: 3 records with bands make 5 rows, 3 without bands
// make 4, and no records make 0, so such a master row cannot be expanded.
int MasterDetailModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return master_->rowCount();
    if (parent.internalId() != kMasterRowId || parent.column() != 0)
        return 0;
    const int details = detailCount(parent.row());
    return details > 0 ? details + captionRows() : 0;
}

// Both levels have the same number of columns, whatever the parent, as a tree view lays all its
// rows out in one set of columns.
int MasterDetailModel::columnCount(const QModelIndex &) const { return master_->columnCount() + spareColumns_; }

bool MasterDetailModel::hasChildren(const QModelIndex &parent) const { return rowCount(parent) > 0; }

QVariant MasterDetailModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (index.internalId() == kMasterRowId)
        return isMasterColumn(index.column()) ? master_->data(master_->index(index.row(), index.column()), role) : QVariant();
    return detailData(int(index.internalId() - 1), index.row(), index.column(), role);
}

// Translates a view column back to a detail column by searching the placement. With the placement
// {2, -1, 0}, view column 0 shows detail column 2 and view column 1 finds nothing, giving -1. With
// bands, child row 4 is record 2.
QVariant MasterDetailModel::detailData(int sourceRow, int childRow, int column, int role) const
{
    const int detailColumn = int(placement_.indexOf(column));
    // Captions come before the test for an unplaced column, so that the caption rows are bold and
    // coloured across their full width, also where no detail column stands.
    if (childRow < captionRows())
        return captionData(childRow, detailColumn, role);
    if (detailColumn < 0 || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    const int group = groupOf(sourceRow);
    return group < 0 ? QVariant() : details_->data(group, childRow - captionRows(), detailColumn, role);
}

QVariant MasterDetailModel::captionData(int childRow, int detailColumn, int role) const
{
    // A column without a band entry gets a default band, whose invalid colour leads to the grey
    // below.
    const Band band = detailColumn >= 0 ? bands_.value(detailColumn) : Band();
    if (role == Qt::FontRole) {
        QFont font;
        font.setBold(true);
        return font;
    }
    if (role == Qt::BackgroundRole)
        return QBrush(band.color.isValid() ? band.color : QColor(0xE8, 0xE8, 0xE8));
    if (detailColumn < 0 || role != Qt::DisplayRole)
        return {};
    // True only for row 0 when there are bands (0 + 1 < 2); without them row 0 already holds the
    // column captions (1 < 1 fails). If detail columns 0 and 1 share a caption and sit at view
    // columns 3 and 1, only column 1 shows it.
    if (childRow + 1 < captionRows()) {
        // A band's caption stands over the first of its columns, as the view shows them from the left.
        for (int other = 0; other < placement_.size(); ++other)
            if (placement_[other] >= 0 && placement_[other] < placement_[detailColumn]
                && bands_.value(other).caption == band.caption)
                return {};
        return band.caption;
    }
    return details_->model()->headerData(detailColumn, Qt::Horizontal);
}

// When every caption is empty the bands are dropped altogether, colours included, so captionRows()
// falls back to 1 and no blank band row appears.
void MasterDetailModel::setDetailBands(const QVector<Band> &bandOfDetail)
{
    const bool any = std::any_of(bandOfDetail.cbegin(), bandOfDetail.cend(),
                                 [](const Band &band) { return !band.caption.isEmpty(); });
    beginResetModel();
    bands_ = any ? bandOfDetail : QVector<Band>();
    endResetModel();
}

QVariant MasterDetailModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Vertical || isMasterColumn(section) ? master_->headerData(section, orientation, role) : QVariant();
}

// Detail rows and the spare cells of master rows are enabled but can be neither selected nor
// edited.
Qt::ItemFlags MasterDetailModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.internalId() == kMasterRowId && isMasterColumn(index.column()))
        return master_->flags(master_->index(index.row(), index.column()));
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

// Only master cells accept edits. Nothing is emitted here: the views learn of a change through the
// master's own dataChanged, relayed by connectModels().
bool MasterDetailModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.internalId() != kMasterRowId || !isMasterColumn(index.column()))
        return false;
    return master_->setData(master_->index(index.row(), index.column()), value, role);
}

} // namespace framework
