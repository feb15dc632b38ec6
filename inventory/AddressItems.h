#pragma once

#include "ItemList.h"

namespace inventory {

// The block that blocks (:p_operacao 1) or unblocks (0) the labels in stock at an address of an inventory
// (:p_id_inventario, :p_id_endereco_almoxarifado), committing label by label.
extern const QStringList kBlockLabelsBlock;

// The addresses of an address inventory, grouped by chamber. While the inventory is started, the labels
// stored at an address are blocked when it is added and unblocked when it is removed.
class AddressItems : public ItemList {
    Q_OBJECT

public:
    AddressItems(TF_InventarioDetalhe &window, QWidget *gridParent);

    void reopen() override;
    void search() override;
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
    // Binds the inventory and the current address row to the statement's parameters of those names.
    void bindRow(db::Query &statement);
    // Whether any count, of a label or of a pallet, was made at the current address.
    bool countedHere();
    void deleteProductsOnlyStoredHere();
    void BloqueiaDesbloqueiaLotesEndereco(double addressId, int operation);
    double operationOwnAddress();
};

} // namespace inventory
