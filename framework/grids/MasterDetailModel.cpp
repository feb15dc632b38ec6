#include "MasterDetailModel.h"

#include "db/DatasetModel.h"
#include "db/Field.h"
#include "db/Query.h"

#include <QBrush>
#include <QFont>
#include <algorithm>
#include <functional>
#include <utility>

namespace framework {

namespace {

// Master rows carry 0; the rows beneath a master record carry its row plus 1.
constexpr quintptr kMasterRowId = 0;
// Beneath a master record, the first rows hold the detail level's captions: its band captions, when it has
// bands, then its column captions.

} // namespace

MasterDetailModel::MasterDetailModel(db::DatasetModel *master, const QStringList &masterLinks,
                                     db::DatasetModel *detail, const QStringList &detailLinks, QObject *parent)
    : QAbstractItemModel(parent), master_(master), detail_(detail), masterLinks_(masterLinks), detailLinks_(detailLinks)
{
    connectModels();
    reindex();
}

void MasterDetailModel::connectModels()
{
    const auto begin = [this] { beginResetModel(); };
    // The index maps link texts to detail records, so a master that reloads (a mark written and shown again)
    // leaves it valid; only a change of the detail rows rebuilds it.
    const auto endMaster = [this] {
        rowsOfMasterValid_ = false;
        endResetModel();
    };
    const auto endDetail = [this] {
        reindex();
        endResetModel();
    };
    for (const auto &[model, end] : {std::pair{master_, std::function<void()>(endMaster)},
                                     std::pair{detail_, std::function<void()>(endDetail)}}) {
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, begin);
        connect(model, &QAbstractItemModel::modelReset, this, end);
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
        connect(model, &QAbstractItemModel::rowsInserted, this, end);
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
        connect(model, &QAbstractItemModel::rowsRemoved, this, end);
    }
    connect(master_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                rowsOfMasterValid_ = false;
                emit dataChanged(masterIndex(topLeft.row(), topLeft.column()),
                                 masterIndex(bottomRight.row(), bottomRight.column()));
            });
    connect(master_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
}

void MasterDetailModel::setDetailPlacement(const QVector<int> &viewColumnOfDetail, int spareColumns)
{
    if (placement_ == viewColumnOfDetail && spareColumns_ == spareColumns)
        return;
    beginResetModel();
    placement_ = viewColumnOfDetail;
    spareColumns_ = spareColumns;
    endResetModel();
}

QString MasterDetailModel::linkText(const db::DatasetModel &model, const QStringList &fields, int row) const
{
    db::Query *query = model.query();
    if (!query || !query->isActive())
        return {};
    QStringList texts;
    for (const QString &field : fields) {
        const db::Field *link = query->findField(field);
        texts << (link ? link->textOf(query->valueAt(row, link->index())) : QString());
    }
    // A separator no field text holds keeps ("1", "23") apart from ("12", "3").
    return texts.join(QChar(0x1F));
}

bool MasterDetailModel::isMasterColumn(int column) const { return column < master_->columnCount(); }

void MasterDetailModel::reindex()
{
    rowsOfMasterValid_ = false;
    detailRows_.clear();
    db::Query *query = detail_->query();
    if (!query || !query->isActive())
        return;
    QList<const db::Field *> links;
    for (const QString &name : std::as_const(detailLinks_))
        links << query->findField(name);
    const auto linkValues = [&](int row) {
        QVariantList values;
        for (const db::Field *link : std::as_const(links))
            values << (link ? query->valueAt(row, link->index()) : QVariant());
        return values;
    };
    const auto same = [](const QVariantList &a, const QVariantList &b) {
        for (qsizetype index = 0; index < a.size(); ++index)
            if (a[index] != b[index] || a[index].isNull() != b[index].isNull())
                return false;
        return true;
    };
    // Detail records come ordered by their link, so the text of a link is made once per run of equal values.
    QVariantList previous;
    QString text;
    for (int row = 0; row < detail_->rowCount(); ++row) {
        const QVariantList values = linkValues(row);
        if (row == 0 || !same(values, previous)) {
            text = linkText(*detail_, detailLinks_, row);
            previous = values;
        }
        detailRows_[text].append(row);
    }
}

const QVector<int> *MasterDetailModel::detailRowsOf(int sourceRow) const
{
    if (!rowsOfMasterValid_) {
        rowsOfMaster_.fill(nullptr, master_->rowCount());
        for (int row = 0; row < rowsOfMaster_.size(); ++row) {
            const auto found = detailRows_.constFind(linkText(*master_, masterLinks_, row));
            if (found != detailRows_.constEnd())
                rowsOfMaster_[row] = &found.value();
        }
        rowsOfMasterValid_ = true;
    }
    return sourceRow >= 0 && sourceRow < rowsOfMaster_.size() ? rowsOfMaster_[sourceRow] : nullptr;
}

int MasterDetailModel::detailCount(int sourceRow) const
{
    const QVector<int> *rows = detailRowsOf(sourceRow);
    return rows ? int(rows->size()) : 0;
}

int MasterDetailModel::sourceRow(const QModelIndex &index) const
{
    return index.isValid() && index.internalId() == kMasterRowId ? index.row() : -1;
}

QModelIndex MasterDetailModel::masterIndex(int sourceRow, int column) const
{
    return sourceRow >= 0 && sourceRow < master_->rowCount() ? createIndex(sourceRow, column, kMasterRowId) : QModelIndex();
}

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
    return createIndex(int(child.internalId() - 1), 0, kMasterRowId);
}

int MasterDetailModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return master_->rowCount();
    if (parent.internalId() != kMasterRowId || parent.column() != 0)
        return 0;
    const int details = detailCount(parent.row());
    return details > 0 ? details + captionRows() : 0;
}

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

QVariant MasterDetailModel::detailData(int sourceRow, int childRow, int column, int role) const
{
    const int detailColumn = int(placement_.indexOf(column));
    if (childRow < captionRows())
        return captionData(childRow, detailColumn, role);
    if (detailColumn < 0 || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole))
        return {};
    const QVector<int> *rows = detailRowsOf(sourceRow);
    const int row = rows ? rows->value(childRow - captionRows(), -1) : -1;
    return row < 0 ? QVariant() : detail_->data(detail_->index(row, detailColumn), role);
}

QVariant MasterDetailModel::captionData(int childRow, int detailColumn, int role) const
{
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
    if (childRow + 1 < captionRows()) {
        // A band's caption stands over the first of its columns, as the view shows them from the left.
        for (int other = 0; other < placement_.size(); ++other)
            if (placement_[other] >= 0 && placement_[other] < placement_[detailColumn]
                && bands_.value(other).caption == band.caption)
                return {};
        return band.caption;
    }
    return detail_->headerData(detailColumn, Qt::Horizontal);
}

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

Qt::ItemFlags MasterDetailModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.internalId() == kMasterRowId && isMasterColumn(index.column()))
        return master_->flags(master_->index(index.row(), index.column()));
    return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool MasterDetailModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.internalId() != kMasterRowId || !isMasterColumn(index.column()))
        return false;
    return master_->setData(master_->index(index.row(), index.column()), value, role);
}

} // namespace framework
