#pragma once

#include "db/Query.h"
#include "db/UpdateSql.h"
#include "inventory/core/ItemsService.h"

#include <QObject>
#include <functional>

class QStyledItemDelegate;

namespace framework {
class DataGrid;
class SearchCellDelegate;
}

namespace inventory {

// What an item list needs of the window that shows it: the header row the window shares with the list
// (handed over once the list opens the window, so asked for each time), and the window its search dialogs
// open over.
struct ItemListHost {
    std::function<db::Query *()> header;
    QWidget *window = nullptr;
};

// What the product and the address items of the detail window share: a query of the inventory's items
// with cached updates written at once after every post and delete, a grid that is read only except
// while a row is added or modified, and the rule enabling the delete command after each scroll.
class ItemList : public QObject {
    Q_OBJECT

public:
    ItemList(ItemListHost host, const QString &codeField, QWidget *gridParent);
    ~ItemList() override;

    db::Query &query() { return query_; }
    framework::DataGrid &grid() { return *grid_; }
    const QString &codeField() const { return codeField_; }
    bool hasRows() const { return query_.isActive() && !query_.isEmpty(); }

    // Reopens the items of the window's inventory.
    virtual void reopen();
    // Posts the row being added or modified (GravaItemPendente).
    void postPending();
    // Appends a row or edits the current one, and opens the code cell for typing.
    void startEditing(bool append);
    void setGridEditing(bool editing);

    // The search of the code cell.
    virtual void search() = 0;
    // Sets the grid's column titles in the current language.
    virtual void retranslate() = 0;

signals:
    // The delete command's enabling changed after a scroll.
    void deleteAllowed(bool allowed);

protected:
    // The code typed into the cell, only while the row is edited or inserted.
    virtual void codeTyped(const QString &code) = 0;
    // Whether the current item may be deleted: no count was made for it.
    virtual bool uncounted() = 0;

    db::Query &header();
    double headerValue(const char *fieldName);
    InventoryState headerState();
    InventoryId inventoryId();
    // The item rules on the items' connection, and the header values they depend on as the window shows them.
    ItemsService service() { return ItemsService(query_.connection()); }
    InventoryKeys keys();
    void editRow();
    void afterScroll();

    ItemListHost host_;
    db::Query query_;
    db::UpdateSql updates_;

private:
    void applyAtOnce();

    QString codeField_;
    framework::DataGrid *grid_;
    // The code column's editor while a row is added or modified.
    framework::SearchCellDelegate *codeDelegate_;
    // Every other column's: the description and the address components are never typed into.
    QStyledItemDelegate *displayOnly_;
};

} // namespace inventory
