/*
 * Builds the window the search dialogs share and wires its events to the virtual methods a variant
 * fills in. The constructor creates the toolbar and search panel, then the grid on the query's
 * model, then the menus, which need both the grid and the search field. A toolbar click, menu item
 * or double click ends in accept, reject, search, titleClicked or rowDoubleClicked, run through
 * ui::guarded so that no exception reaches Qt's event loop. The grid's current row and the model's
 * current row follow each other, so the query stands on the row the user confirms.
 */
#include "SearchDialog.h"

#include "db/DatasetModel.h"
#include "db/Field.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/ui/ErrorGuard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

SearchDialog::SearchDialog(const QString &gridName, const QString &fieldMenuItem, QWidget *parent)
    : TF_Global_Form5(parent), query_(korva::kDataBase, {}, this)
{
    query_.setObjectName(QStringLiteral("Query"));
    ok_ = strip().addButton(QStringLiteral("B_OK"));
    cancela_ = strip().addButton(QStringLiteral("B_Cancela"));
    strip().addDivider(QStringLiteral("ToolButton1"));
    tabela_ = strip().addButton(QStringLiteral("B_Tabela"));
    tabela_->hide();
    connect(ok_, &QToolButton::clicked, this, [this] { ui::guarded([this] { accept(); }); });
    connect(cancela_, &QToolButton::clicked, this, [this] { ui::guarded([this] { reject(); }); });

    panel1_ = new QWidget(clientArea());
    panel1_->setObjectName(QStringLiteral("Panel1"));
    wordSearch_ = new QLineEdit(panel1_);
    wordSearch_->setObjectName(QStringLiteral("Word_Search"));
    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel1_);
    // Must run before the layout takes grid_ and before buildMenus, which attaches the Enter
    // action to the grid.
    buildGrid(gridName);
    layout->addWidget(grid_, 1);
    buildMenus(fieldMenuItem);
    resize(600, 400);
    // The texts can be set only now that all buttons and actions exist. The qualified name states
    // that this class's version runs; a derived constructor calls its own again later.
    SearchDialog::retranslate();
}

void SearchDialog::buildGrid(const QString &gridName)
{
    model_ = new db::DatasetModel(&query_, this);
    model_->setObjectName(QStringLiteral("DataSource1"));
    model_->setReadOnly(true);
    grid_ = new QTableView(clientArea());
    grid_->setObjectName(gridName);
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // One line per row, each column as wide as its title and values need, the last one taking the rest.
    grid_->setWordWrap(false);
    grid_->horizontalHeader()->setStretchLastSection(true);
    connect(model_, &QAbstractItemModel::modelReset, grid_, [this] {
        // Waits for the next pass of the event loop, so the columns are measured after the view
        // has handled the reset itself. With grid_ as context the call is dropped if the grid is
        // destroyed first.
        QTimer::singleShot(0, grid_, [this] { grid_->resizeColumnsToContents(); });
    });
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // The row comparison here and in the connection below stops the two from calling
                // each other endlessly. A click on row 4 moves the model to 4; the model's signal
                // then finds the grid already on 4 and does nothing.
                if (current.isValid() && current.row() != model_->currentRow())
                    model_->setCurrentRow(current.row());
            });
    connect(model_, &db::DatasetModel::currentRowChanged, this, [this](int row) {
        // A negative row means no current row and leaves the grid alone. The user's column is
        // kept; without a current cell column() is -1, which qMax turns into 0.
        if (row >= 0 && grid_->currentIndex().row() != row)
            grid_->setCurrentIndex(model_->index(row, qMax(0, grid_->currentIndex().column())));
    });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        ui::guarded([this, column] {
            if (const db::Field *field = model_->fieldAt(column))
                titleClicked(field->name());
        });
    });
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { ui::guarded([this] { rowDoubleClicked(); }); });
}

void SearchDialog::buildMenus(const QString &fieldMenuItem)
{
    popupMenu1_ = new QMenu(this);
    popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    pesquisar1_ = popupMenu1_->addAction(QString());
    pesquisar1_->setObjectName(QStringLiteral("Pesquisar1"));
    pesquisar1_->setShortcut(Qt::Key_F3);
    ok1_ = popupMenu1_->addAction(QString());
    ok1_->setObjectName(QStringLiteral("OK1"));
    ok1_->setShortcut(Qt::Key_Return);
    // Enter confirms only while the grid has the focus, because the same key in the search field
    // runs the search. A window-wide shortcut would clash with that one.
    ok1_->setShortcutContext(Qt::WidgetShortcut);
    cancela1_ = popupMenu1_->addAction(QString());
    cancela1_->setObjectName(QStringLiteral("Cancela1"));
    cancela1_->setShortcut(Qt::Key_Escape);
    // Added to the dialog itself, so that F3 and Esc work wherever the focus is and not only in
    // the open menu.
    addAction(pesquisar1_);
    addAction(cancela1_);
    grid_->addAction(ok1_);
    setPopupMenu(popupMenu1_);
    connect(pesquisar1_, &QAction::triggered, this, [this] { ui::guarded([this] { search(); }); });
    connect(ok1_, &QAction::triggered, this, [this] { ui::guarded([this] { accept(); }); });
    connect(cancela1_, &QAction::triggered, this, [this] { ui::guarded([this] { reject(); }); });

    auto *fieldMenu = new QMenu(wordSearch_);
    fieldMenu->setObjectName(QStringLiteral("PopupMenu2"));
    fieldMenuItem_ = fieldMenu->addAction(QString());
    fieldMenuItem_->setObjectName(fieldMenuItem);
    fieldMenuItem_->setShortcut(Qt::Key_Return);
    fieldMenuItem_->setShortcutContext(Qt::WidgetShortcut);
    wordSearch_->addAction(fieldMenuItem_);
    wordSearch_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(wordSearch_, &QWidget::customContextMenuRequested, fieldMenu,
            [this, fieldMenu](const QPoint &point) { fieldMenu->exec(wordSearch_->mapToGlobal(point)); });
    connect(fieldMenuItem_, &QAction::triggered, this, [this] {
        // When search throws, setFocus is skipped and the focus stays in the field, ready for
        // another try.
        ui::guarded([this] {
            search();
            grid_->setFocus();
        });
    });
}

// pesquisar1_ and fieldMenuItem_ get no text here; each variant words them in its own override,
// which has to call this one for the rest.
void SearchDialog::retranslate()
{
    TF_Global_Form5::retranslate();
    setWindowTitle(tr("Pesquisa "));
    ok_->setText(tr("&OK"));
    cancela_->setText(tr("&Cancela"));
    tabela_->setText(tr("&Tabela"));
    ok1_->setText(tr("OK"));
    cancela1_->setText(tr("Cancela"));
}

} // namespace framework
