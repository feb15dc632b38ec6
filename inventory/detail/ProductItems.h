#pragma once

#include "ItemList.h"

namespace inventory {

// The products of a product inventory.
class ProductItems : public ItemList {
    Q_OBJECT

public:
    ProductItems(ItemListHost host, QWidget *gridParent);

    // AbreProdutos: the products of the window's inventory.
    void reopen() override { ItemList::reopen(); }
    void search() override;
    void retranslate() override;
    // Writes a code to the row and fills the product it names.
    void setCode(const QString &code);
    // Runs the warehouse's whole product list into the inventory and commits it.
    void includeAllOfWarehouse();

protected:
    void codeTyped(const QString &code) override { setCode(code); }
    bool uncounted() override;

private:
    void defineStatements();
    void CarregaDadosProduto();
    double itemId();
    void beforePost();
    void beforeDelete();
};

} // namespace inventory
