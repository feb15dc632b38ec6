#pragma once

#include "GridLayout.h"

#include <QAbstractProxyModel>
#include <QHash>
#include <QVector>

namespace db {
class DatasetModel;
}

namespace framework {

// Groups the rows of a dataset model by the value of one field: one top-level row per value (in ascending
// order of the values), the group's records beneath it in dataset order and, when group summaries are set,
// a footer row closing the group. The groups are indexed once per change of the row set, so a large dataset
// costs one pass; an edit that moves a record to another group regroups once the record is posted.
class GroupedDatasetModel : public QAbstractProxyModel {
    Q_OBJECT

public:
    explicit GroupedDatasetModel(db::DatasetModel *source, QObject *parent = nullptr);

    db::DatasetModel *datasetModel() const { return source_; }
    // The field whose value makes the groups; its caption starts every group row's text.
    void setGroupField(const QString &fieldName, const QString &caption);
    void setGroupSummaries(const QList<GridSummary> &summaries);

    int groupCount() const { return int(groups_.size()); }
    QModelIndex groupIndex(int group) const { return index(group, 0); }
    // A text that tells groups apart: the display text of the group's value.
    QString groupKey(int group) const { return groups_[group].key; }
    // The group of a record, or -1.
    int groupOfSourceRow(int sourceRow) const;
    // The record shown by an index; -1 for group and footer rows.
    int sourceRow(const QModelIndex &index) const;
    bool isFooterRow(const QModelIndex &index) const;

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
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
    struct Group {
        QString key;
        QVariant value;
        QVector<int> sourceRows;
    };
    // Where a record sits: its group and its position in the group.
    struct Place {
        int group = -1;
        int position = -1;
    };

    void connectSource();
    void regroup();
    void rebuildGroups();
    QString keyOfSourceRow(int sourceRow) const;
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void regroupWhenPosted();
    QVariant groupRowData(int group, int role) const;
    QVariant footerRowData(int group, int column, int role) const;
    int groupRows(int group) const;

    db::DatasetModel *source_;
    QString groupField_;
    QString groupCaption_;
    QList<GridSummary> summaries_;
    QVector<Group> groups_;
    QVector<Place> places_;
    mutable QHash<int, QHash<int, QString>> footerTexts_; // group to column to text
    bool regroupPending_ = false;
};

} // namespace framework
