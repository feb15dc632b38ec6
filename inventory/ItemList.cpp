/*
 * Keeps an inventory's item rows in a grid and sends changes to the database as soon as they are
 * posted or deleted. The query's handlers drive this: a post or delete flushes the cached change,
 * and a post also locks the grid again. The header row in the window's MainTable supplies the
 * inventory id and state, so it must be available before reopen is called.
 */
#include "ItemList.h"

#include "InventoryDetailWindow.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/DataGridWidget.h"
#include "framework/SearchCellDelegate.h"

#include <QTreeView>

namespace inventory {

ItemList::ItemList(TF_InventarioDetalhe &window, const QString &codeField, QWidget *gridParent)
    : QObject(&window)
    , window_(window)
    , query_(korva::kDataBase, {}, this)
    , codeField_(codeField)
    , grid_(new framework::DataGrid(gridParent))
{
    query_.setCachedUpdates(true);
    query_.setUpdateObject(&updates_);
    query_.events().afterPost = [this](db::Query &) {
        applyAtOnce();
        setGridEditing(false);
    };
    query_.events().afterDelete = [this](db::Query &) { applyAtOnce(); };
    query_.events().afterScroll = [this](db::Query &) { afterScroll(); };
    grid_->setReadOnly(true);
    codeDelegate_ = new framework::SearchCellDelegate(
        [this](const QString &code) {
            if (query_.isEditing())
                codeTyped(code);
        },
        [this] { search(); }, grid_);
}

// The handlers capture this, so they are removed before the members they use are destroyed.
ItemList::~ItemList() { query_.events() = {}; }

db::Query &ItemList::header() { return *window_.MainTable; }

double ItemList::headerValue(const char *fieldName) { return header().fieldByName(QLatin1String(fieldName)).asFloat(); }

int ItemList::headerState() { return int(headerValue("SITUACAO")); }

void ItemList::reopen()
{
    query_.close();
    query_.param(QStringLiteral("id_inventario")).setAsFloat(headerValue("ID_INVENTARIO"));
    query_.open();
}

void ItemList::applyAtOnce()
{
    query_.applyUpdates();
    query_.commitUpdates();
}

void ItemList::postPending()
{
    if (query_.isEditing())
        query_.post();
}

void ItemList::editRow()
{
    if (!query_.isEditing())
        query_.edit();
}

void ItemList::setGridEditing(bool editing)
{
    grid_->setReadOnly(!editing);
    const int column = grid_->columnOf(codeField_);
    // A null delegate returns the column to the view's default one, so the code search is there
    // only while editing.
    grid_->view()->setItemDelegateForColumn(column, editing ? codeDelegate_ : nullptr);
}

void ItemList::startEditing(bool append)
{
    grid_->view()->setFocus();
    grid_->setCurrentField(codeField_);
    if (append)
        query_.append();
    else
        query_.edit();
    setGridEditing(true);
    // The column's delegate creates the editor, so this must follow setGridEditing, which installs
    // it.
    grid_->view()->edit(grid_->view()->currentIndex());
}

void ItemList::afterScroll()
{
    // headerState dereferences MainTable, so a missing or closed header has to stop here.
    if (query_.controlsDisabled() || !window_.MainTable || !window_.MainTable->isActive())
        return;
    const int state = headerState();
    emit deleteAllowed((state == 0 || state == 1) && hasRows() && uncounted());
}

} // namespace inventory
