#pragma once

#include "HeaderRules.h"
#include "InventoryHeaderPanel.h"
#include "framework/windows/DetailWindow.h"
#include "inventory/core/InventoryId.h"
#include "inventory/core/Outcome.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace framework {
class DBEdit;
class DBText;
}

namespace inventory {

class AddressItems;
class InventoryCommandColumn;
class InventoryHeader;
class PostingService;
class ItemList;
class ProductItems;
class TF_Inventario;

// The window in which one inventory is prepared, started, finalized and reverted: the header of the
// list's current row on top, its products or addresses below, and the commands on the right.
class TF_InventarioDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_InventarioDetalhe(TF_Inventario &list);
    ~TF_InventarioDetalhe() override;

    // The operation letter sent with the inventory document: "I" when finalizing, "D" when reverting.
    QString Tipo_Operacao;

    HeaderContext headerContext();
    TF_Inventario &list() const { return list_; }
    ProductItems &products() const { return *products_; }
    AddressItems &addresses() const { return *addresses_; }
    // True when the header's operation counts by address.
    bool addressMode() const;
    // The item list of the current mode.
    ItemList &items() const;

    void AtualizaControles(InventoryState situacao);
    void HabilitaCabecalho();
    void MostraPainelItens(bool addressMode);
    void GravaItemPendente();

    // Item commands.
    void B_IncluirItemClick();
    void B_AlterarItemClick();
    void B_ExcluirItemClick();
    void B_IncluirVariosClick();
    // Start or deactivate counting.
    void B_IniciarContagemClick();
    // Finalize, revert and view the closing.
    void B_FinalizarContagemClick();
    void B_DesfazFinalizacaoClick();
    void B_VisualizarFechamentoClick();
    // The corrections report of a finalized inventory.
    void B_CorrecoesClick();
    // The closing path of an inventory without barcode reads.
    void FechaContagemProduto();
    // Finalizes the inventory of the list's current row with the count number of that row.
    void P_FinalizaInventario();
    // Reads the header row again from the database, in edit state; errors are left for the next refresh.
    void reloadHeaderQuietly(InventoryId inventoryId);

    void B_NovoClick() override;
    void B_GravaClick() override;

    framework::DBEdit *E_Almoxarifado() const { return Panel1_->E_Almoxarifado(); }
    framework::DBEdit *E_Operacao() const { return Panel1_->E_Operacao(); }
    framework::DBEdit *E_Motivo() const { return Panel1_->E_Motivo(); }
    framework::DBEdit *E_DataBaseEstoque() const { return Panel1_->E_DataBaseEstoque(); }
    QComboBox *CB_CustoMedio() const { return Panel1_->CB_CustoMedio(); }
    InventoryHeaderPanel *Panel1() const { return Panel1_; }
    QToolButton *button(const QString &name) const;
    QAction *popupItem(const char *name) const;

protected:
    void FormShow() override;
    bool FormClose() override;
    void retranslate() override;

private:
    void createItemArea(QWidget *parent);
    void saveHeaderAndEditAgain();
    void reopenItemsOfMode();
    // Shows the addresses of an address inventory after its controls are set.
    void showAddresses(InventoryState situacao);
    void enableCountSheet(InventoryState situacao);
    void focusFirstField();
    // Loads the stock balance at the inventory's date for its warehouse and company.
    void Q_PreparaDados();

    // Finalize and revert: the window asks, PostingService writes through the window's save.
    using PostingRun = Outcome (PostingService::*)(InventoryId, double, InventoryHeader &, const std::function<void()> &);
    // Runs the posting on this window's inventory and count, showing its steps, and the success text once
    // it committed.
    Outcome runPosting(PostingRun run, const QString &success);
    // The finalization (revert) of this window's inventory through its save; shows "Finalizado com sucesso
    // ..." ("Desfeito com sucesso ...") once it committed.
    Outcome CommitFinalizacao();
    Outcome CommitDesfazFinalizacao();
    // Reverts after the confirmation; a failure is shown here before the finalized header is put back.
    void desfazFinalizacao();
    // Where a posting command's failure goes: thrown to the caller (finalizing, whose callers show it) or
    // shown here (reverting).
    enum class FailureReport { Thrown, Shown };
    // Runs the commit on the header in edit state and settles its outcome: the header stays as the commit
    // left it once it went through, is reread when another workstation changed the inventory, and is put
    // back as it was before any other failure.
    void settlePosting(Outcome (TF_InventarioDetalhe::*commit)(), FailureReport report);
    // The inventory as the count-closing window left it.
    void rereadAfterCountClosing();
    InventoryId inventoryId() const;
    void editHeader();

    TF_Inventario &list_;
    ProductItems *products_ = nullptr;
    AddressItems *addresses_ = nullptr;

    InventoryHeaderPanel *Panel1_ = nullptr;
    InventoryCommandColumn *commands_ = nullptr;
    QToolButton *B_Imprimir_ = nullptr;
    QToolButton *B_FolhaContagem_ = nullptr;
    QToolButton *B_Correcoes_ = nullptr;
    QToolButton *B_PreviaFinalizacao_ = nullptr;
    QWidget *productPanel_ = nullptr;
    QWidget *addressPanel_ = nullptr;
};

} // namespace inventory
