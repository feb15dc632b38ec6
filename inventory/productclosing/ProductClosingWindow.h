#pragma once

#include "ProductClosingRules.h"
#include "ProductClosingSummary.h"
#include "framework/forms/SingleWindow.h"
#include "inventory/core/InventoryId.h"

#include <functional>
#include <memory>

class QLabel;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QToolButton;

namespace db {
class Connection;
}

namespace framework {
class DataGrid;
}

namespace inventory {

class ProductClosingLines;
class ProductClosingService;

// The closing of an inventory counted by labels, address or pallet: per count, what the stock held beside
// what was counted, the divergent or the identical lines, the marks that decide which lines correct the
// stock, and the release of the next count or the finalization. The comparison is the host's count
// snapshot; the marks are written straight into it.
class TF_FechamentoInventarioProduto : public framework::TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_FechamentoInventarioProduto(db::Connection &connection, QWidget *parent = nullptr);
    ~TF_FechamentoInventarioProduto() override;

    ProductClosingLines &lines() const { return *lines_; }
    // Closes and reopens the inventory row, then sets the count selector to the latest released count.
    void AbreInventario(InventoryId inventoryId);

    // The count whose snapshot was generated last, and the chamber filter (0 all, -1 rows without chamber).
    int V_NumeroContagem = 0;
    double V_IdCamara = 0;

    QToolButton *B_LiberarContagem() const { return B_LiberarContagem_; }
    QToolButton *B_Finalizar() const { return B_Finalizar_; }
    QToolButton *B_Grafico() const { return B_Grafico_; }
    QToolButton *B_Divergencia() const { return B_Divergencia_; }
    QSpinBox *SE_Contagem() const { return SE_Contagem_; }
    QRadioButton *RB_Divergente() const { return RB_Divergente_; }
    QRadioButton *RB_Identica() const { return RB_Identica_; }
    QTabBar *TC_Camara() const { return TC_Camara_; }
    framework::DataGrid *G_Contagem() const { return G_Contagem_; }
    framework::DataGrid *G_ProdutoPallet() const { return G_ProdutoPallet_; }
    QWidget *P_Selecao() const { return P_Selecao_; }

    // Finalizes the inventory with the chosen count once the products found while counting were added;
    // throws InventoryStateChanged or the error that stopped it. The detail window that opens the closing
    // sets its own, which writes the count into the inventory row it shares with the list; by default the
    // stored row is finalized.
    using Finalizer = std::function<void(int count)>;
    void setFinalizer(Finalizer finalizer) { finalizer_ = std::move(finalizer); }

    void B_LiberarContagemClick();
    void B_FinalizarClick();
    // The chart view of the loaded count.
    void B_GraficoClick();
    // "Selecionar Todos", "Desmarcar Todos" and "Inverter Seleção".
    void MarcaTodos(closing::MarkAll command);

protected:
    void FormShow() override;
    void retranslate() override;

private:
    void createHeader(QWidget *parent);
    void createViews(QWidget *parent);
    void createSelectionBar(QWidget *parent);

    closing::Situation situation();
    int selectedCount() const;
    InventoryId inventoryId();
    // Generates the count's snapshot, rebuilds the chamber tabs and loads the lines.
    void generateAndLoad(int count);
    void buildChamberTabs();
    void selectChamberTab(int index);
    void countChanged();
    void viewChanged();
    // Opens the line queries of the selected count, view and chamber, then sets the views and commands.
    void loadLines();
    void applyLayout();
    // Reads the split of the product lines shown, while one of its columns shows and it was not read since
    // the lines were.
    void readLineSplit();
    void setCommands();
    // Applies a count still being typed; false while the count's lines did not load, when no command acts.
    bool commandApplies();
    // The error of a release or finalization, in the commands' own box; the window stays open.
    void showCommandError(const QString &message);
    void finalizeStoredRow(int count);
    // The snapshot whose marks finalizing posts, once the selected count's lines loaded.
    std::optional<SnapshotOfCount> shownSnapshot();

    db::Connection &connection_;
    std::unique_ptr<ProductClosingLines> lines_;
    std::unique_ptr<ProductClosingService> service_;

    QToolButton *B_LiberarContagem_ = nullptr;
    QToolButton *B_Finalizar_ = nullptr;
    QToolButton *B_Grafico_ = nullptr;
    QToolButton *B_Divergencia_ = nullptr;
    QLabel *L_Inventario_ = nullptr;
    QLabel *L_Almoxarifado_ = nullptr;
    QLabel *inventoryCaption_ = nullptr;
    QLabel *warehouseCaption_ = nullptr;
    QLabel *countCaption_ = nullptr;
    QSpinBox *SE_Contagem_ = nullptr;
    QWidget *RG_Divergencia_ = nullptr;
    QRadioButton *RB_Divergente_ = nullptr;
    QRadioButton *RB_Identica_ = nullptr;
    QTabBar *TC_Camara_ = nullptr;
    framework::DataGrid *G_Contagem_ = nullptr;
    // The pallet view, each pallet line expanding into its labels.
    framework::DataGrid *G_ProdutoPallet_ = nullptr;
    QWidget *P_Selecao_ = nullptr;
    QToolButton *B_SelecionarTodos_ = nullptr;
    QToolButton *B_DesmarcarTodos_ = nullptr;
    QToolButton *B_InverterSelecao_ = nullptr;
    Finalizer finalizer_;
    bool loading_ = false;
    // The selected count's snapshot was generated and its chambers read: the lines show what is stored.
    bool linesLoaded_ = false;
};

} // namespace inventory
