#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QStringList>
#include <QVector>

namespace db {
class DatasetModel;
}

namespace framework {

class DetailRecords;

// Two levels of a data grid: every record of a master dataset model is a top-level row, and beneath it lie
// the detail records whose link fields show the same texts as the master's, after a row with the detail
// level's captions. The detail records tell how many lie under a link and give their cells when a view asks
// for them.
class MasterDetailModel : public QAbstractItemModel {
    Q_OBJECT

public:
    // The master's link fields pair up in order with the detail records' own: a detail record lies beneath
    // the master record whose fields show the same texts.
    MasterDetailModel(db::DatasetModel *master, const QStringList &masterLinks, DetailRecords *details,
                      QObject *parent = nullptr);

    // The view column that shows each detail column, in the detail model's column order (-1: not shown), and
    // the number of columns added after the master's, empty on master rows, for detail columns that find no
    // master column to sit under.
    void setDetailPlacement(const QVector<int> &viewColumnOfDetail, int spareColumns = 0);
    // The band of each detail column, in the detail model's column order: a caption (empty for none) and a
    // colour. With any band, the detail level opens with a row of band captions above its column captions.
    struct Band {
        QString caption;
        QColor color;
    };
    void setDetailBands(const QVector<Band> &bandOfDetail);

    // The master record shown by an index; -1 for the detail level's rows.
    int sourceRow(const QModelIndex &index) const;
    QModelIndex masterIndex(int sourceRow, int column) const;
    // The number of detail records under a master record.
    int detailCount(int sourceRow) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void connectModels();
    bool isMasterColumn(int column) const;
    int groupOf(int sourceRow) const;
    QVariant detailData(int sourceRow, int childRow, int column, int role) const;
    QVariant captionData(int childRow, int detailColumn, int role) const;
    int captionRows() const { return bands_.isEmpty() ? 1 : 2; }

    db::DatasetModel *master_;
    QStringList masterLinks_;
    DetailRecords *details_;
    QVector<int> placement_;
    int spareColumns_ = 0;
    QVector<Band> bands_; // empty: no band row
    // Per master record, the group of its detail records (-1: none). A view asks for a record's rows many
    // times while it lays out an expanded grid, so the link text of each record is made once, not on every call.
    mutable QVector<int> groupOfMaster_;
    mutable bool groupsValid_ = false;
};

} // namespace framework
