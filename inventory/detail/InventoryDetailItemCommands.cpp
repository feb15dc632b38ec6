// The item commands of the inventory detail window: add, modify, delete and include many. A part of
// TF_InventarioDetalhe kept apart from InventoryDetailWindow.cpp, which builds the window, so that each of the
// window's jobs reads on its own.
#include "AddressInclusionDialog.h"
#include "AddressItems.h"
#include "InventoryDetailWindow.h"
#include "InventoryListWindow.h"
#include "ProductItems.h"
#include "db/Query.h"
#include "framework/grids/DataGrid.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/Captions.h"
#include "inventory/core/InventoryState.h"

namespace inventory {

void TF_InventarioDetalhe::saveHeaderAndEditAgain()
{
    if (!MainTable->isEditing())
        return;
    Grava();
    MainTable->edit();
}

void TF_InventarioDetalhe::B_IncluirItemClick()
{
    saveHeaderAndEditAgain();
    try {
        items().startEditing(true);
    } catch (const std::exception &) {
        // A row that cannot be opened for typing leaves the list as it was; nothing to report.
    }
    AtualizaControles(stateOf(*MainTable));
}

void TF_InventarioDetalhe::B_AlterarItemClick()
{
    saveHeaderAndEditAgain();
    try {
        if (items().hasRows())
            items().startEditing(false);
    } catch (const std::exception &) {
        // As for a new row: a row that cannot be edited stays as it is.
    }
}

void TF_InventarioDetalhe::B_ExcluirItemClick()
{
    ItemList &list = items();
    if (!list.hasRows()) {
        ui::showWarning(tr("Não existe nenhum registro para ser excluído!"), captionWarning());
        return;
    }
    list.query().deleteRecord();
    if (!list.hasRows()) {
        if (!MainTable->isEditing())
            MainTable->edit();
        MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(storedValue(InventoryState::Pendente));
        MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setValue(stateDescription(InventoryState::Pendente));
    }
    if (addressMode())
        addresses().AtualizaEnderecos();
    AtualizaControles(stateOf(*MainTable));
}

void TF_InventarioDetalhe::B_IncluirVariosClick()
{
    saveHeaderAndEditAgain();
    // A typed address row is saved on its own first; a refused row ends the command before anything is
    // included. The inclusion itself commits in one unit of work, or (leaving the dialog) writes nothing.
    if (addressMode())
        addresses().postPending();
    if (!addressMode()) {
        products().includeAllOfWarehouse();
        AtualizaControles(stateOf(*MainTable));
        return;
    }
    const auto refresh = [this] {
        addresses().AtualizaEnderecos();
        AtualizaControles(stateOf(*MainTable));
    };
    try {
        TF_InventarioDetalheIncluirEndereco dialog(list().MainTable(), this);
        ui::MessageService::instance().runModal(dialog);
    } catch (...) {
        refresh();
        throw;
    }
    refresh();
}

} // namespace inventory
