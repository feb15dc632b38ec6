#pragma once

#include "CountClosingService.h"
#include "framework/forms/SingleWindow.h"
#include "inventory/core/InventoryId.h"

class QLabel;
class QSpinBox;
class QSplitter;
class QToolButton;
class QWidget;

namespace db {
class Query;
}
namespace framework {
class DataGrid;
}

namespace inventory {

// "Fechamento Contagem Inventário": the barcode readings of one count of an inventory compared, product by
// product, with the stock of its warehouse; the products whose stock is to follow the count are marked here,
// a further count is released, and the count is closed or, in reopen mode, reopened. Opened by the detail
// window (openCountClosing), which loads the stock balance and chooses the mode.
class TF_FechamentoContagemInventario : public framework::TF_Single_Form5 {
    Q_OBJECT

public:
    // Reads the inventory, sets the count selector to the latest released count, loads the grids and
    // expands every product into its readings.
    TF_FechamentoContagemInventario(QWidget *pOwner, double pIdInventario);
    ~TF_FechamentoContagemInventario() override;

    // Loads the stock balance of the inventory's warehouse at its date on the host's connection.
    void Q_PreparaDados();
    // Close mode: "Finalizar" shown, marks editable. Reopen mode: "&Reabrir" shown, marks read-only and the
    // marking buttons disabled.
    void setCloseMode();
    void setReopenMode();

    db::Query &qryInventario() { return *qryInventario_; }
    db::Query &qryFechamento() { return *qryFechamento_; }
    // The readings of the product the upper grid read last (they are read per product, when first shown).
    db::Query &qryFechamentoItem() { return *qryFechamentoItem_; }
    db::Query &qryFechamentoFalhas() { return *qryFechamentoFalhas_; }
    db::Query &qryFechamentoItemFalhas() { return *qryFechamentoItemFalhas_; }
    framework::DataGrid *cxGridFechamento() const { return upperGrid_; }
    framework::DataGrid *cxGridFalhas() const { return lowerGrid_; }
    QSpinBox *edtContagem() const { return edtContagem_; }
    QToolButton *B_LiberarContagem() const { return B_LiberarContagem_; }
    QToolButton *B_Finalizar() const { return B_Finalizar_; }
    QToolButton *B_Reabrir() const { return B_Reabrir_; }
    QToolButton *B_Grafico() const { return B_Grafico_; }
    QWidget *PanelSelecao() const { return PanelSelecao_; }

    // Commands.
    void edtContagemChange();
    void edtContagemExit();
    void B_LiberarContagemClick();
    void B_FinalizarClick();
    void B_ReabrirClick();
    // The chart view of the selected count.
    void B_GraficoClick();
    // The Atualizar mark of the upper grid's current product changed.
    void P_AtualizaMarca();
    // Mode 1 marks, 0 unmarks and 2 inverts every product of the upper grid.
    void P_MarcaTodos(int modo);

protected:
    void retranslate() override;

private:
    void buildToolbar();
    QWidget *buildHeader();
    void buildGrids();
    void configureGrid(framework::DataGrid &grid, bool withMarks);
    void readInventory();
    void reopenGrids();
    void reopenProducts(db::Query &query);
    // Closes a grid query and sets its parameters for the selected count.
    void closeWithParameters(db::Query &query);
    // The display formats of a product query, set whenever it opens.
    void setProductFormats(db::Query &query);
    void expandProducts();
    void applyCommandRules();
    void setMarksEditable(bool editable);
    int selectedCount() const;
    int inventoryInteger(const char *field);
    void showError(const QString &message);
    // A failed command's error, as the database's error table words it.
    void showFailure(const QString &rawMessage);
    CountClosingService service();

    InventoryId idInventario_;
    db::Query *qryInventario_;
    db::Query *qryFechamento_;
    db::Query *qryFechamentoItem_;
    db::Query *qryFechamentoFalhas_;
    db::Query *qryFechamentoItemFalhas_;
    // How many readings each product of a grid has.
    db::Query *upperReadingCounts_;
    db::Query *lowerReadingCounts_;
    QToolButton *B_LiberarContagem_ = nullptr;
    QToolButton *B_Finalizar_ = nullptr;
    QToolButton *B_Reabrir_ = nullptr;
    QToolButton *B_Grafico_ = nullptr;
    QLabel *lblInventario_ = nullptr;
    QLabel *lblIdInventario_ = nullptr;
    QLabel *lblAlmoxarifado_ = nullptr;
    QLabel *lblNomeAlmoxarifado_ = nullptr;
    QLabel *lblContagem_ = nullptr;
    QSpinBox *edtContagem_ = nullptr;
    QWidget *PanelSelecao_ = nullptr;
    QToolButton *SpB_MarcarTodas_ = nullptr;
    QToolButton *SpB_DesmarcarTodas_ = nullptr;
    QToolButton *SpB_Inverter_ = nullptr;
    QSplitter *Splitter1_ = nullptr;
    framework::DataGrid *upperGrid_ = nullptr;
    framework::DataGrid *lowerGrid_ = nullptr;
    bool marksEditable_ = true;
};

} // namespace inventory
