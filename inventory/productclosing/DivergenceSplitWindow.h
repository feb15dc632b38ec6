#pragma once

#include "framework/forms/SingleWindow.h"
#include "inventory/core/InventoryId.h"

#include <memory>

namespace db {
class Connection;
class Query;
}
namespace framework {
class DataGrid;
}

namespace inventory {

// "Divergência por Etiqueta": read only, why a count of an address or pallet inventory differs from the book,
// per chamber and product: the labels missing, misplaced (with where they are booked) and read but not in
// stock, in units and kilos, with the kilos they explain, and the totals of each chamber and of the count.
class DivergenceSplitWindow : public framework::TF_Single_Form5 {
    Q_OBJECT

public:
    DivergenceSplitWindow(db::Connection &connection, InventoryId inventoryId, int count, QWidget *parent = nullptr);
    ~DivergenceSplitWindow() override;

    db::Query &lines() const { return *lines_; }

protected:
    void retranslate() override;

private:
    void read();

    InventoryId inventoryId_;
    int count_;
    std::unique_ptr<db::Query> lines_;
    framework::DataGrid *grid_;
};

// Opens the split of the count modally over the owner.
void openDivergenceSplit(db::Connection &connection, InventoryId inventoryId, int count, QWidget *owner);

} // namespace inventory
