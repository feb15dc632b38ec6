#pragma once

#include "GridLayout.h"

#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>
#include <optional>

class QTreeView;
class QModelIndex;

namespace db {
class DatasetModel;
class Query;
} // namespace db

namespace framework {

class BandedHeaderView;
class DetailRecords;
class GridFooter;
class GroupedDatasetModel;
class MasterDetailModel;

// The library's data grid: the rows of a query in a tree view, with an optional band row above the column
// titles, a footer of per-column summaries, grouping by a field with group footers, check-box columns that
// post at once, a sort indicator that the caller sets and title clicks reported by field name. The grid's
// current row and the query's current record follow each other.
//
//     framework::DataGrid grid;
//     grid.setBands({{QStringLiteral("saldo"), QStringLiteral("Saldo")}});
//     grid.setColumns({{QStringLiteral("SALDO_PESO"), QStringLiteral("Peso"), false, QStringLiteral("saldo")}});
//     grid.setFooterSummaries({{QStringLiteral("SALDO_PESO"), GridSummary::Kind::Sum, QStringLiteral(",0.000")}});
//     grid.setQuery(&query);
class DataGrid : public QWidget {
    Q_OBJECT

public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // Shows the query (nullptr unbinds the grid); the columns, bands and summaries stay as set.
    void setQuery(db::Query *query);
    db::Query *query() const;
    db::DatasetModel *datasetModel() const { return model_; }
    // The tree view showing the rows, for focus, delegates and the printed listing.
    QTreeView *view() const { return view_; }

    // Columns in display order; an empty list shows every visible field of the query. A right click on the
    // title row lists the choosable columns, each checked while it shows, for the user to show or hide.
    void setColumns(const QList<GridColumn> &columns);
    const QList<GridColumn> &columns() const { return columns_; }
    // Columns may show the fields of a second query that the grid's query lacks, each row the values of the
    // side record with the same `keyFields` values (db::DatasetModel::setSideQuery); footers sum them too.
    // It stays across setQuery; nullptr removes it.
    void setSideQuery(db::Query *side, const QStringList &keyFields);
    // Bands above the column titles; an empty list shows no band row.
    void setBands(const QList<GridBand> &bands);
    // A change of the column's own setting is announced by columnVisibilityChanged.
    void setColumnVisible(const QString &fieldName, bool visible);
    // Whether the title row's menu lists the column (GridColumn::choosable).
    void setColumnChoosable(const QString &fieldName, bool choosable);
    // Whether the column shows: its own setting and its band's.
    bool isColumnVisible(const QString &fieldName) const;
    // A hidden band hides its columns; a band shows only while one of its columns is visible.
    void setBandVisible(const QString &bandName, bool visible);
    bool isBandVisible(const QString &bandName) const;
    // The logical column of a field in the view, or -1.
    int columnOf(const QString &fieldName) const;

    // Refuses edits of text cells; check-box columns stay editable.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    // Setting summaries shows the footer.
    void setFooterSummaries(const QList<GridSummary> &summaries);
    // The footer text under a column, formatted by its summary's display format.
    QString footerText(const QString &fieldName) const;

    // Groups the rows by a field's value (empty text for no grouping). Groups start collapsed, except the
    // one holding the current record, which is always kept in sight.
    void setGroupField(const QString &fieldName);
    QString groupField() const { return groupField_; }
    // Summaries shown in a footer row closing each group.
    void setGroupSummaries(const QList<GridSummary> &summaries);
    void expandAllGroups();
    void collapseAllGroups();
    // The grouping model while grouped, else nullptr.
    GroupedDatasetModel *groupedModel() const { return grouped_; }

    // A second level: beneath each record, a caption row and the records of `detail` whose `detailLinks` show
    // the same texts as the record's `masterLinks`, read-only, in the given columns; the detail columns take
    // the places of the visible columns other than check boxes, from the left, and those left over columns
    // of their own added at the right. nullptr removes the level. A grid with a detail level is not grouped.
    // Detail columns naming one of `bands` sit under its caption in a band row above their captions.
    void setDetailLevel(db::Query *detail, const QStringList &masterLinks, const QStringList &detailLinks,
                        const QList<GridColumn> &columns, const QList<GridBand> &bands = {});
    // The same level for details too many to hold, read per record when a view first shows it:
    // `recordsOfLink` reads the records of one link and `counts` how many each link has, both made from the
    // statement of all the records (DetailStatements.h). The caller sets their other parameters and opens
    // `counts` (alone or with its other queries); the grid binds the link and opens `recordsOfLink` when
    // it needs a record's details. What it read shows until `counts` is opened again.
    void setDetailLevelOnDemand(db::Query *recordsOfLink, db::Query *counts, const QStringList &masterLinks,
                                const QStringList &detailLinks, const QList<GridColumn> &columns,
                                const QList<GridBand> &bands = {});
    // Shows the detail records of every record.
    void expandAllRecords();
    // The two-level model while a detail level is set, else nullptr.
    MasterDetailModel *detailedModel() const { return detailed_; }
    db::DatasetModel *detailDatasetModel() const { return detailModel_; }

    // The indicator only: the caller orders the query itself.
    void setSortIndicator(const QString &fieldName, Qt::SortOrder order);
    // The order shown for the field, or nothing when another column (or none) carries the indicator.
    std::optional<Qt::SortOrder> sortOrder(const QString &fieldName) const;

    // Stretches or shrinks the visible columns to fill the grid's width. Otherwise each column is as wide as
    // its configured width, its caption and the values in sight at both levels need, whichever is widest, and
    // the last visible column takes the rest of the grid's width.
    void setColumnsFitWidth(bool fit);

    // The field of the column holding the current cell; empty when there is none.
    QString currentField() const;
    void setCurrentField(const QString &fieldName);
    // Moves the current cell one visible column right, from the last to the first.
    void selectNextColumn();

signals:
    // A click on a column title (not on a band).
    void titleClicked(const QString &fieldName);
    // A double click on a record's row.
    void rowDoubleClicked();
    // A column's own visibility setting changed, by the caller or by the user's choice in the title row's menu.
    void columnVisibilityChanged(const QString &fieldName, bool visible);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyColumns();
    void attachModel();
    void connectSelection();
    void afterStructureChange();
    void restoreGroupExpansion();
    void applyVisibility();
    void placeDetailColumns();
    // Shows `detail` in the columns as the detail level, its records found by `makeRecords`.
    void setDetailModel(db::Query *detail, const QStringList &masterLinks, const QList<GridColumn> &columns,
                        const QList<GridBand> &bands,
                        const std::function<DetailRecords *(db::DatasetModel *)> &makeRecords);
    void applySortIndicator();
    void fitColumns();
    // Widens the columns to what their captions and the rows in sight need, once the view has laid them out.
    void growColumnsSoon();
    void growColumnsToContent();
    void showDatasetRow(int row);
    void followView(const QModelIndex &current);
    int sourceRowOf(const QModelIndex &index) const;
    QModelIndex viewIndexOf(int sourceRow, int column) const;
    const GridBand *findBand(const QString &bandName) const;

    QTreeView *view_ = nullptr;
    BandedHeaderView *header_ = nullptr;
    GridFooter *footer_ = nullptr;
    db::DatasetModel *model_ = nullptr;
    GroupedDatasetModel *grouped_ = nullptr;
    db::DatasetModel *detailModel_ = nullptr;
    DetailRecords *detailRecords_ = nullptr;
    MasterDetailModel *detailed_ = nullptr;
    QStringList masterLinks_;
    QList<GridColumn> detailColumns_;
    QList<GridBand> detailBands_;

    QPointer<db::Query> side_;
    QStringList sideKeys_;
    QList<GridColumn> columns_;
    QList<GridBand> bands_;
    QSet<QString> hiddenBands_; // lower-case band keys
    QString groupField_;
    QList<GridSummary> groupSummaries_;
    QSet<QString> expandedGroups_;
    QString sortField_;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool readOnly_ = false;
    bool fitWidth_ = false;
    bool growPending_ = false;
    bool syncing_ = false;
};

} // namespace framework
