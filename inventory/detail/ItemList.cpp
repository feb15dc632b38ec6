/*
 * Drives an editable item grid over a query whose posts and deletes reach the database at once.
 * Adding or changing a row unlocks the grid and opens the code cell; after the post the change is
 * written and the grid is locked again. A derived list supplies the SQL, the handling of a typed
 * code and the check for counts. The header row is fetched from the host at each use, so inventory
 * and state are current.
 */
#include "ItemList.h"

#include "dbservices/DatabaseRoutines.h"
#include "framework/grids/DataGrid.h"
#include "framework/grids/SearchCellDelegate.h"

#include <QStyledItemDelegate>
#include <QTreeView>

namespace inventory {

namespace {

// Shows a cell without ever opening an editor on it: only the code cell of an item row is typed into.
class DisplayOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }
};

} // namespace

ItemList::ItemList(ItemListHost host, const QString &codeField, QWidget *gridParent)
    : QObject(host.window)
    , host_(std::move(host))
    , query_(korva::kDataBase, {}, this)
    , codeField_(codeField)
    , grid_(new framework::DataGrid(gridParent))
    , displayOnly_(new DisplayOnlyDelegate(grid_))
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

// The handlers capture this and can call into derived methods, so they are dropped before query_
// is torn down.
ItemList::~ItemList() { query_.events() = {}; }

db::Query &ItemList::header() { return *host_.header(); }

double ItemList::headerValue(const char *fieldName) { return header().fieldByName(QLatin1String(fieldName)).asFloat(); }

InventoryState ItemList::headerState() { return stateOf(header()); }

InventoryId ItemList::inventoryId() { return header().fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger(); }

InventoryKeys ItemList::keys()
{
    return {inventoryId(), headerValue("CODIGO_ALMOXARIFADO"),
            header().fieldByName(QStringLiteral("CODIGO_OPERACAO")).asString(), headerState()};
}

void ItemList::reopen()
{
    query_.close();
    query_.param(QStringLiteral("id_inventario")).setAsFloat(inventoryId());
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
    // While editing, the code column takes the search delegate; otherwise nullptr removes it. The
    // other columns keep the display-only delegate in both cases.
    for (const framework::GridColumn &column : grid_->columns()) {
        const bool code = column.fieldName == codeField_;
        grid_->view()->setItemDelegateForColumn(grid_->columnOf(column.fieldName),
                                                code ? (editing ? codeDelegate_ : nullptr) : displayOnly_);
    }
}

void ItemList::startEditing(bool append)
{
    grid_->view()->setFocus();
    grid_->setCurrentField(codeField_);
    if (append)
        query_.append();
    else
        query_.edit();
    // The grid must be unlocked and the code delegate installed before edit() opens the cell; the
    // current field was set first so that currentIndex() points at the code.
    setGridEditing(true);
    grid_->view()->edit(grid_->view()->currentIndex());
}

void ItemList::afterScroll()
{
    if (query_.controlsDisabled() || !host_.header() || !host_.header()->isActive())
        return;
    const InventoryState state = headerState();
    // uncounted() comes last, so the service is asked only for an existing row of an inventory
    // that is not finalized.
    emit deleteAllowed(state != InventoryState::Finalizado && hasRows() && uncounted());
}

} // namespace inventory
