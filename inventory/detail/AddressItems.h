#pragma once

#include "ItemList.h"

namespace inventory {

// The addresses of an address inventory, grouped by chamber. While the inventory is started, the labels
// stored at an address are blocked when it is added and unblocked when it is removed.
class AddressItems : public ItemList {
    Q_OBJECT

public:
    AddressItems(ItemListHost host, QWidget *gridParent);

    void reopen() override;
    void search() override;
    void retranslate() override;
    // Writes an address code to the row and checks it.
    void setCode(const QString &code);
    // AtualizaEnderecos: posts the pending row and reloads, keeping the current row.
    void AtualizaEnderecos();

protected:
    void codeTyped(const QString &code) override { setCode(code); }
    bool uncounted() override;

private:
    void defineStatements();
    void ConfereEndereco();
    void beforePost();
    void afterPost();
    void beforeDelete();
    double field(const char *name);
};

} // namespace inventory
