#pragma once

#include "framework/windows/ListWindow.h"
#include "inventory/core/InventoryId.h"

class QCheckBox;
class QComboBox;

namespace framework {
class DataGrid;
}

namespace inventory {

class TF_InventarioDetalhe;

// The list of physical inventories that the host opens: filtered by company and state, it creates,
// edits and deletes inventories through its single detail window.
class TF_Inventario : public framework::TF_EntryGrid5 {
    Q_OBJECT

public:
    explicit TF_Inventario(QWidget *parent = nullptr);
    ~TF_Inventario() override;

    // True when the selected company stamps a stock base date on its inventories.
    bool utiliza_data_base = false;

    QComboBox *CB_Empresa() const { return CB_Empresa_; }
    QCheckBox *CK_Pendente() const { return CK_Pendente_; }
    QCheckBox *CK_Iniciado() const { return CK_Iniciado_; }
    QCheckBox *CK_Finalizado() const { return CK_Finalizado_; }
    framework::DataGrid *Grid1() const { return Grid1_; }
    TF_InventarioDetalhe *F_InventarioDetalhe() const { return F_InventarioDetalhe_; }

    // Reopens the list for the company and the ticked states.
    void AtualizaLista();
    // Makes the inventory the current row of the list, read by itself and added to the rows shown when the
    // company and ticked states leave it out; false when it no longer exists.
    bool showInventory(InventoryId inventoryId);

    void B_LocalizaClick() override;

protected:
    void FormShow() override;
    void retranslate() override;

private:
    void createFilterPanel();
    void createGrid();
    void defineStatements();
    void loadCompanies();
    void readBaseDateParameter();
    void beforeDelete();
    void afterScroll();
    void popupAboutToShow();

    QComboBox *CB_Empresa_ = nullptr;
    QCheckBox *CK_Pendente_ = nullptr;
    QCheckBox *CK_Iniciado_ = nullptr;
    QCheckBox *CK_Finalizado_ = nullptr;
    framework::DataGrid *Grid1_ = nullptr;
    TF_InventarioDetalhe *F_InventarioDetalhe_ = nullptr;
};

} // namespace inventory
