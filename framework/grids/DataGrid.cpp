/*
 * Shows a dataset in a tree view, flat, grouped by a field, or with detail records under each row.
 * The dataset model stays the source of the records; a grouping or master-detail model is put
 * between it and the view, and rows are translated both ways between them. Settings such as
 * columns, bands, read-only state and side query are stored here and applied again when the query
 * changes. Each rebuild ends in one common step that restores visibility, sort indicator, open
 * groups, current row and widths. The current row is kept the same in view and dataset, with a
 * flag that stops the echo.
 */
#include "DataGrid.h"

#include "BandedHeaderView.h"
#include "ColumnChooser.h"
#include "DetailRecordsOnDemand.h"
#include "GridFooter.h"
#include "GroupedDatasetModel.h"
#include "LoadedDetailRecords.h"
#include "MasterDetailModel.h"
#include "db/DatasetModel.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/ui/ErrorGuard.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace framework {

namespace {

// Lower limit in pixels for a column when the columns are fitted to the grid's width.
constexpr int kMinimumFittedWidth = 20;

bool sameName(const QString &left, const QString &right) { return left.compare(right, Qt::CaseInsensitive) == 0; }

} // namespace

DataGrid::DataGrid(QWidget *parent) : QWidget(parent)
{
    view_ = new QTreeView(this);
    view_->setObjectName(QStringLiteral("GridView"));
    header_ = new BandedHeaderView(view_);
    view_->setHeader(header_);
    header_->setSectionsClickable(true);
    view_->setUniformRowHeights(true);
    view_->setRootIsDecorated(false);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The viewport's resizes are what eventFilter reacts to when it adapts the columns.
    view_->viewport()->installEventFilter(this);
    header_->setStretchLastSection(true);
    footer_ = new GridFooter(view_, header_, this);
    footer_->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(footer_);
    setFocusProxy(view_);

    connect(header_, &QHeaderView::sectionClicked, this, [this](int section) {
        // The header flips its indicator on a click; the caller decides the order, so the set one returns.
        applySortIndicator();
        const db::Field *field = model_ ? model_->fieldAt(section) : nullptr;
        if (field)
            ui::guarded([&] { emit titleClicked(field->name()); });
    });
    header_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header_, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        ui::guarded([&] { openColumnChooser(*this, header_->mapToGlobal(position)); });
    });
    connect(view_, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        if (sourceRowOf(index) >= 0)
            ui::guarded([&] { emit rowDoubleClicked(); });
    });
    // Rows opened into their details bring values the columns may have to widen for.
    connect(view_, &QTreeView::expanded, this, &DataGrid::growColumnsSoon);
    // Only rows in sight are measured, so scrolling can bring in wider values.
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, &DataGrid::growColumnsSoon);
    connect(view_, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        // Groups are remembered by key because their row numbers change when the data is
        // regrouped. Only top-level rows are groups; the check on the parent leaves out the
        // records below them.
        if (grouped_ && !index.parent().isValid())
            expandedGroups_.insert(grouped_->groupKey(index.row()));
    });
    connect(view_, &QTreeView::collapsed, this, [this](const QModelIndex &index) {
        if (grouped_ && !index.parent().isValid())
            expandedGroups_.remove(grouped_->groupKey(index.row()));
    });
    // The footer is a separate widget beside the view and has to be repainted when the columns
    // scroll sideways.
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
    setReadOnly(false);
}

DataGrid::~DataGrid() = default;

db::Query *DataGrid::query() const { return model_ ? model_->query() : nullptr; }

void DataGrid::setQuery(db::Query *query)
{
    // QAbstractItemView does not delete the selection model it replaces, so it is fetched here and
    // deleted by hand.
    QItemSelectionModel *oldSelection = view_->selectionModel();
    view_->setModel(nullptr);
    delete oldSelection;
    // The models in between go before the dataset model they were built on, and all of them only
    // after the view has let go.
    delete grouped_;
    grouped_ = nullptr;
    delete detailed_;
    detailed_ = nullptr;
    delete model_;
    model_ = nullptr;
    if (query) {
        model_ = new db::DatasetModel(query, this);
        // The stored settings go to the new model, so they may be set before or after the query.
        model_->setReadOnly(readOnly_);
        model_->setSideQuery(side_, sideKeys_);
        connect(model_, &db::DatasetModel::operationFailed, this, &ui::reportUnhandledError);
        connect(model_, &db::DatasetModel::currentRowChanged, this, &DataGrid::showDatasetRow);
        connect(model_, &QAbstractItemModel::modelReset, footer_, &GridFooter::invalidate);
        connect(model_, &QAbstractItemModel::rowsInserted, footer_, &GridFooter::invalidate);
        connect(model_, &QAbstractItemModel::rowsRemoved, footer_, &GridFooter::invalidate);
        connect(model_, &QAbstractItemModel::dataChanged, footer_, &GridFooter::invalidate);
    }
    footer_->setModel(model_);
    applyColumns();
}

void DataGrid::setSideQuery(db::Query *side, const QStringList &keyFields)
{
    side_ = side;
    sideKeys_ = keyFields;
    if (model_)
        model_->setSideQuery(side, keyFields);
}

// Sections are matched to this list by position: entry 0 describes logical section 0, and so on.
void DataGrid::setColumns(const QList<GridColumn> &columns)
{
    columns_ = columns;
    applyColumns();
}

void DataGrid::setBands(const QList<GridBand> &bands)
{
    bands_ = bands;
    applyColumns();
}

const GridBand *DataGrid::findBand(const QString &bandName) const
{
    for (const GridBand &band : bands_)
        if (sameName(band.key(), bandName))
            return &band;
    return nullptr;
}

// Hands the stored columns and bands to header and model and then attaches the model again, so any
// change of either goes through the same path.
void DataGrid::applyColumns()
{
    QVector<BandedHeaderView::Band> headerBands;
    for (const GridBand &band : bands_)
        headerBands.append({band.caption, band.headerColor});
    QVector<int> bandOfSection;
    QList<db::DatasetModel::Column> modelColumns;
    for (const GridColumn &column : columns_) {
        const GridBand *band = findBand(column.band);
        // findBand returns a pointer into bands_, so the distance from its start is the band's
        // index.
        bandOfSection.append(band ? int(band - bands_.constData()) : -1);
        modelColumns.append({column.fieldName, column.caption, column.checkBox,
                             band && band->contentColor.isValid() ? QVariant(band->contentColor) : QVariant(),
                             column.display});
    }
    header_->setBands(headerBands, bandOfSection);
    if (model_)
        model_->setColumns(modelColumns);
    // The header has sections only once the model is attached, so the widths follow after it.
    attachModel();
    for (int section = 0; section < columns_.size(); ++section)
        if (columns_[section].width > 0)
            header_->resizeSection(section, columns_[section].width);
}

void DataGrid::attachModel()
{
    // The old objects are held until the view shows the new model; deleting them first would leave
    // the view on a dead model.
    QItemSelectionModel *oldSelection = view_->selectionModel();
    GroupedDatasetModel *oldGrouped = std::exchange(grouped_, nullptr);
    MasterDetailModel *oldDetailed = std::exchange(detailed_, nullptr);
    QAbstractItemModel *shown = model_;
    // A detail level takes precedence over grouping; the group field stays stored and works again
    // when the details are removed.
    if (model_ && detailRecords_) {
        detailed_ = new MasterDetailModel(model_, masterLinks_, detailRecords_, this);
        QVector<MasterDetailModel::Band> bandOfDetail;
        for (const GridColumn &column : std::as_const(detailColumns_)) {
            const auto band = std::find_if(detailBands_.cbegin(), detailBands_.cend(), [&](const GridBand &candidate) {
                return !column.band.isEmpty() && candidate.key().compare(column.band, Qt::CaseInsensitive) == 0;
            });
            bandOfDetail.append(band == detailBands_.cend() ? MasterDetailModel::Band()
                                                            : MasterDetailModel::Band{band->caption, band->headerColor});
        }
        detailed_->setDetailBands(bandOfDetail);
        shown = detailed_;
    } else if (model_ && !groupField_.isEmpty()) {
        grouped_ = new GroupedDatasetModel(model_, this);
        const int groupColumn = columnOf(groupField_);
        const QString caption = groupColumn >= 0 ? model_->headerData(groupColumn, Qt::Horizontal).toString() : QString();
        grouped_->setGroupField(groupField_, caption);
        grouped_->setGroupSummaries(groupSummaries_);
        shown = grouped_;
    }
    view_->setModel(shown);
    // When the view is given the model it already shows, setModel returns early and keeps its
    // selection model, which must then survive.
    if (oldSelection != view_->selectionModel())
        delete oldSelection;
    delete oldGrouped;
    delete oldDetailed;
    view_->setRootIsDecorated(grouped_ || detailed_);
    if (shown) {
        connect(shown, &QAbstractItemModel::modelReset, this, &DataGrid::afterStructureChange);
        connect(shown, &QAbstractItemModel::rowsInserted, this, [this] { showDatasetRow(model_->currentRow()); });
        connectSelection();
    }
    afterStructureChange();
}

void DataGrid::connectSelection()
{
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { ui::guarded([&] { followView(current); }); });
}

// The steps build on each other: visibility decides which sections are measured, and open groups
// decide which rows are in sight, so the widths come last.
void DataGrid::afterStructureChange()
{
    applyVisibility();
    applySortIndicator();
    if (grouped_)
        restoreGroupExpansion();
    if (model_)
        showDatasetRow(model_->currentRow());
    if (fitWidth_)
        fitColumns();
    else
        growColumnsSoon();
}

void DataGrid::growColumnsSoon()
{
    // Many signals in a row lead to a single measuring, done when control returns to the event
    // loop. The timer is bound to the grid and does not fire after its destruction.
    if (std::exchange(growPending_, true))
        return;
    QTimer::singleShot(0, this, [this] {
        growPending_ = false;
        growColumnsToContent();
    });
}

void DataGrid::growColumnsToContent()
{
    if (fitWidth_ || !view_->model())
        return;
    // The rows in sight only, as fitting measures them: this runs after every reset, expansion and resize.
    const int precision = header_->resizeContentsPrecision();
    header_->setResizeContentsPrecision(0);
    const auto restorePrecision = qScopeGuard([&] { header_->setResizeContentsPrecision(precision); });
    const QAbstractItemView &view = *view_;
    for (int section = 0; section < header_->count(); ++section) {
        if (header_->isSectionHidden(section))
            continue;
        const int configured = section < columns_.size() ? columns_[section].width : 0;
        // Columns only widen here. With 80 configured, a title needing 60 and contents needing 95,
        // a section of 90 grows to 95, while one of 120 stays as it is.
        const int needed = std::max({configured, header_->sectionSizeHint(section), view.sizeHintForColumn(section)});
        if (header_->sectionSize(section) < needed)
            header_->resizeSection(section, needed);
    }
}

void DataGrid::restoreGroupExpansion()
{
    // Expanding a group emits a signal whose handler changes expandedGroups_, so the loop reads a
    // copy.
    const QSet<QString> expanded = expandedGroups_;
    for (int group = 0; group < grouped_->groupCount(); ++group) {
        // A reset of the view forgets the spanned rows, so this is set again for each group.
        view_->setFirstColumnSpanned(group, {}, true);
        if (expanded.contains(grouped_->groupKey(group)))
            view_->expand(grouped_->groupIndex(group));
    }
}

int DataGrid::columnOf(const QString &fieldName) const
{
    for (int column = 0; column < columns_.size(); ++column)
        if (sameName(columns_[column].fieldName, fieldName))
            return column;
    // Without configured columns the model's own columns are shown, and the model is asked
    // instead; the result may then lie outside columns_.
    return columns_.isEmpty() && model_ ? model_->columnOfField(fieldName) : -1;
}

void DataGrid::applyVisibility()
{
    for (int section = 0; section < columns_.size(); ++section) {
        const GridColumn &column = columns_[section];
        // The column's own flag and its hidden band are kept apart, so showing a band again brings
        // back only those of its columns that are themselves visible. Band names are stored in
        // lower case.
        header_->setSectionHidden(section, !column.visible || hiddenBands_.contains(column.band.toLower()));
    }
    // Detail values sit in the visible sections, so each change of visibility moves them.
    placeDetailColumns();
    footer_->update();
}

// Assigns the visible detail columns, in order, to the visible own sections as they stand from
// left to right, passing over check box columns. If there are too few, spare sections are added
// behind the own ones. With 5 own columns of which 0, 2 and 3 qualify and 5 visible detail
// columns, 2 spares are added and the placement is 0, 2, 3, 5, 6. A hidden detail column gets -1
// and uses up no section.
void DataGrid::placeDetailColumns()
{
    if (!detailed_)
        return;
    const int ownColumns = model_->columnCount();
    QVector<int> visibleSections;
    // Spare sections from an earlier placement have logical numbers from ownColumns upwards and
    // are left out here.
    for (int visual = 0; visual < header_->count(); ++visual)
        if (const int logical = header_->logicalIndex(visual); logical < ownColumns && !header_->isSectionHidden(logical)
                                                             && !(logical < columns_.size() && columns_[logical].checkBox))
            visibleSections.append(logical);
    const auto shown = std::count_if(detailColumns_.cbegin(), detailColumns_.cend(),
                                     [](const GridColumn &column) { return column.visible; });
    const int spare = qMax(0, int(shown) - int(visibleSections.size()));
    for (int column = 0; column < spare; ++column)
        visibleSections.append(ownColumns + column);
    QVector<int> placement;
    int next = 0;
    for (const GridColumn &column : std::as_const(detailColumns_))
        placement.append(column.visible && next < visibleSections.size() ? visibleSections[next++] : -1);
    detailed_->setDetailPlacement(placement, spare);
}

void DataGrid::setDetailLevel(db::Query *detail, const QStringList &masterLinks, const QStringList &detailLinks,
                              const QList<GridColumn> &columns, const QList<GridBand> &bands)
{
    // The factory runs inside this call, so capturing the arguments by reference is sound.
    setDetailModel(detail, masterLinks, columns, bands, [&](db::DatasetModel *model) {
        return new LoadedDetailRecords(model, detailLinks, this);
    });
}

void DataGrid::setDetailLevelOnDemand(db::Query *recordsOfLink, db::Query *counts, const QStringList &masterLinks,
                                      const QStringList &detailLinks, const QList<GridColumn> &columns,
                                      const QList<GridBand> &bands)
{
    // The counts query is dereferenced in the factory, so it must not be null when recordsOfLink
    // is given. With a null recordsOfLink the factory does not run.
    setDetailModel(recordsOfLink, masterLinks, columns, bands, [&](db::DatasetModel *model) {
        auto *records = new DetailRecordsOnDemand(model, *counts, detailLinks, this);
        // Read while a view paints: the box waits until the painting is over.
        connect(records, &DetailRecords::readFailed, this, &ui::reportUnhandledError, Qt::QueuedConnection);
        return records;
    });
}

void DataGrid::setDetailModel(db::Query *detail, const QStringList &masterLinks, const QList<GridColumn> &columns,
                              const QList<GridBand> &bands,
                              const std::function<DetailRecords *(db::DatasetModel *)> &makeRecords)
{
    // The previous detail objects stay alive until attachModel has replaced the model that reads
    // them. The records are deleted before the dataset model they were made over.
    db::DatasetModel *oldDetail = std::exchange(detailModel_, nullptr);
    DetailRecords *oldRecords = std::exchange(detailRecords_, nullptr);
    masterLinks_ = masterLinks;
    detailColumns_ = columns;
    detailBands_ = bands;
    if (detail) {
        detailModel_ = new db::DatasetModel(detail, this);
        // Detail rows are not editable, whatever the grid's own read-only setting.
        detailModel_->setReadOnly(true);
        QList<db::DatasetModel::Column> modelColumns;
        for (const GridColumn &column : columns)
            modelColumns.append({column.fieldName, column.caption, false, {}});
        detailModel_->setColumns(modelColumns);
        detailRecords_ = makeRecords(detailModel_);
    }
    attachModel();
    delete oldRecords;
    delete oldDetail;
}

void DataGrid::expandAllRecords()
{
    if (detailed_)
        view_->expandAll();
}

void DataGrid::setColumnVisible(const QString &fieldName, bool visible)
{
    const int column = columnOf(fieldName);
    // The upper bound matters when no columns are configured, since columnOf may then return a
    // model column.
    if (column < 0 || column >= columns_.size())
        return;
    const bool changed = columns_[column].visible != visible;
    columns_[column].visible = visible;
    applyVisibility();
    if (fitWidth_)
        fitColumns();
    // Emitted after the layout is updated and only for a real change, with the name as the column
    // spells it.
    if (changed)
        emit columnVisibilityChanged(columns_[column].fieldName, visible);
}

void DataGrid::setColumnChoosable(const QString &fieldName, bool choosable)
{
    const int column = columnOf(fieldName);
    if (column >= 0 && column < columns_.size())
        columns_[column].choosable = choosable;
}

bool DataGrid::isColumnVisible(const QString &fieldName) const
{
    const int column = columnOf(fieldName);
    // Reads the header, so a column whose band is hidden counts as not visible although its own
    // flag is set.
    return column >= 0 && !header_->isSectionHidden(column);
}

void DataGrid::setBandVisible(const QString &bandName, bool visible)
{
    if (visible)
        hiddenBands_.remove(bandName.toLower());
    else
        hiddenBands_.insert(bandName.toLower());
    applyVisibility();
    if (fitWidth_)
        fitColumns();
}

bool DataGrid::isBandVisible(const QString &bandName) const
{
    const GridBand *band = findBand(bandName);
    if (!band || hiddenBands_.contains(band->key().toLower()))
        return false;
    // A band that is not hidden still shows nothing when all its columns are switched off.
    return std::any_of(columns_.cbegin(), columns_.cend(), [band](const GridColumn &column) {
        return column.visible && sameName(column.band, band->key());
    });
}

void DataGrid::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (model_)
        model_->setReadOnly(readOnly);
    // Check boxes toggle through the delegate, whatever the edit triggers.
    view_->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                    : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                          | QAbstractItemView::AnyKeyPressed);
}

void DataGrid::setFooterVisible(bool visible) { footer_->setVisible(visible); }

// isHidden tells the footer's own setting; isVisible would be false as long as the window is not
// shown.
bool DataGrid::isFooterVisible() const { return !footer_->isHidden(); }

void DataGrid::setFooterSummaries(const QList<GridSummary> &summaries)
{
    footer_->setSummaries(summaries);
    // Setting summaries also shows the footer; hiding it takes a later call.
    setFooterVisible(true);
}

QString DataGrid::footerText(const QString &fieldName) const { return footer_->text(fieldName); }

void DataGrid::setGroupField(const QString &fieldName)
{
    groupField_ = fieldName;
    // Keys of the former field's groups say nothing about the new ones. An empty name ends the
    // grouping.
    expandedGroups_.clear();
    attachModel();
}

void DataGrid::setGroupSummaries(const QList<GridSummary> &summaries)
{
    groupSummaries_ = summaries;
    if (grouped_)
        grouped_->setGroupSummaries(summaries);
}

void DataGrid::expandAllGroups()
{
    if (!grouped_)
        return;
    for (int group = 0; group < grouped_->groupCount(); ++group)
        view_->expand(grouped_->groupIndex(group));
}

void DataGrid::collapseAllGroups()
{
    view_->collapseAll();
    // Cleared here so that a reset does not reopen the groups, whatever signals collapseAll sends.
    expandedGroups_.clear();
}

void DataGrid::setSortIndicator(const QString &fieldName, Qt::SortOrder order)
{
    sortField_ = fieldName;
    sortOrder_ = order;
    applySortIndicator();
}

std::optional<Qt::SortOrder> DataGrid::sortOrder(const QString &fieldName) const
{
    if (sortField_.isEmpty() || !sameName(sortField_, fieldName))
        return std::nullopt;
    return sortOrder_;
}

void DataGrid::applySortIndicator()
{
    // An unknown or empty field gives -1, which also switches the indicator off.
    const int section = sortField_.isEmpty() ? -1 : columnOf(sortField_);
    header_->setSortIndicatorShown(section >= 0);
    header_->setSortIndicator(section, sortOrder_);
}

void DataGrid::setColumnsFitWidth(bool fit)
{
    fitWidth_ = fit;
    if (fit)
        fitColumns();
}

// Shares the viewport's width among the visible columns in proportion to their preferred widths.
// Preferred widths of 100, 50 and 50 in a viewport of 401 give 200 and 100 by integer division,
// and the last column takes the remaining 101.
void DataGrid::fitColumns()
{
    QVector<int> sections;
    QVector<int> preferred;
    int total = 0;
    // QTreeView samples up to the header's precision (1000 rows) around the rows in sight; fitting runs on
    // every reset and resize, so it measures the rows in sight only. The user's double click on a divider
    // keeps the wider sample.
    const int precision = header_->resizeContentsPrecision();
    header_->setResizeContentsPrecision(0);
    const auto restorePrecision = qScopeGuard([&] { header_->setResizeContentsPrecision(precision); });
    for (int section = 0; section < header_->count(); ++section) {
        if (header_->isSectionHidden(section))
            continue;
        const int configured = section < columns_.size() ? columns_[section].width : 0;
        // QTreeView hides the content hint that QAbstractItemView publishes.
        const QAbstractItemView &view = *view_;
        // A configured width counts as it is; only columns without one are measured by title and
        // contents.
        const int width = configured > 0 ? configured
                                         : qMax(header_->sectionSizeHint(section), view.sizeHintForColumn(section));
        sections.append(section);
        // The lower limit also keeps the total above 0 as soon as one column is visible, so the
        // division below is defined.
        preferred.append(qMax(width, kMinimumFittedWidth));
        total += preferred.last();
    }
    const int available = view_->viewport()->width();
    // Before the first layout the viewport may have no width yet; the resize that gives it one
    // comes back here.
    if (sections.isEmpty() || available <= 0)
        return;
    int used = 0;
    for (int position = 0; position < sections.size(); ++position) {
        // The last column takes what rounding left over, so the columns end at the grid's edge.
        const bool last = position == sections.size() - 1;
        const int width = last ? available - used : preferred[position] * available / total;
        header_->resizeSection(sections[position], qMax(width, kMinimumFittedWidth));
        used += width;
    }
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view_->viewport() && event->type() == QEvent::Resize)
        fitWidth_ ? fitColumns() : growColumnsSoon();
    // The event is only observed, so the view still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

// Translates a view index into the dataset model's row, through whichever model lies in between;
// an invalid index gives -1.
int DataGrid::sourceRowOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    if (grouped_)
        return grouped_->sourceRow(index);
    return detailed_ ? detailed_->sourceRow(index) : index.row();
}

// The way back from a dataset row to the view. An invalid index comes out when there is no model
// or the row is negative, and callers test for that.
QModelIndex DataGrid::viewIndexOf(int sourceRow, int column) const
{
    if (!model_ || sourceRow < 0)
        return {};
    if (detailed_)
        return detailed_->masterIndex(sourceRow, column);
    const QModelIndex index = model_->index(sourceRow, column);
    return grouped_ ? grouped_->mapFromSource(index) : index;
}

void DataGrid::showDatasetRow(int row)
{
    if (syncing_)
        return;
    const QModelIndex current = view_->currentIndex();
    // Keeps the selected column while the row changes, and starts at column 0 when nothing is
    // selected.
    const QModelIndex target = viewIndexOf(row, current.isValid() ? current.column() : 0);
    if (!target.isValid() || target == current)
        return;
    // Setting the current index calls followView, which would otherwise write the row back to the
    // dataset in the middle of its own change.
    syncing_ = true;
    // The current record stays in sight, also when it lies in a collapsed group.
    if (target.parent().isValid())
        view_->expand(target.parent());
    view_->setCurrentIndex(target);
    view_->scrollTo(target);
    syncing_ = false;
}

void DataGrid::followView(const QModelIndex &current)
{
    const int row = sourceRowOf(current);
    if (syncing_ || row < 0)
        return;
    // The dataset answers with currentRowChanged; showDatasetRow stops there when the view already
    // stands on that index.
    model_->setCurrentRow(row);
}

QString DataGrid::currentField() const
{
    const db::Field *field = model_ ? model_->fieldAt(view_->currentIndex().column()) : nullptr;
    return field ? field->name() : QString();
}

void DataGrid::setCurrentField(const QString &fieldName)
{
    const int column = columnOf(fieldName);
    // An unknown field gives column -1 and so no valid target, and the selection stays where it
    // is.
    const QModelIndex target = model_ ? viewIndexOf(model_->currentRow(), column) : QModelIndex();
    if (target.isValid())
        view_->setCurrentIndex(target);
}

void DataGrid::selectNextColumn()
{
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid())
        return;
    const int count = header_->count();
    int visual = header_->visualIndex(current.column());
    // Walks in the order seen on screen and wraps: with 4 sections, position 3 is followed by 0.
    // The step limit ends the search when all sections are hidden.
    for (int step = 0; step < count; ++step) {
        visual = (visual + 1) % count;
        const int logical = header_->logicalIndex(visual);
        if (!header_->isSectionHidden(logical))
            return view_->setCurrentIndex(current.siblingAtColumn(logical));
    }
}

} // namespace framework
