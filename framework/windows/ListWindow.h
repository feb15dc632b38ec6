#pragma once

#include "db/UpdateSql.h"
#include "framework/forms/Form.h"
#include "framework/forms/ToolbarStrip.h"
#include "framework/search/CriteriaTable.h"

#include <QPointer>

class QAction;
class QMenu;
class QToolButton;

namespace db {
class DatasetModel;
class Query;
}

namespace framework {

class DataGrid;
class TF_DetailGrid5;

// TF_EntryGrid5: the ancestor of every list window: record commands over the grid of one query, MainTable,
// with the user's rights, the filter, the printed listing and title-click ordering. A derived window supplies
// the statement, update statements and grid, and hands MainTable to its detail window with handOverTo.
class TF_EntryGrid5 : public Form {
    Q_OBJECT

public:
    explicit TF_EntryGrid5(QWidget *parent = nullptr);
    ~TF_EntryGrid5() override;

    ToolbarStrip &strip() { return strip_; }
    // Where the derived window puts its controls (give it a layout).
    QWidget *clientArea() const { return clientArea_; }

    db::Query &MainTable() const { return *MainTable_; }
    db::UpdateSql &UPD_MainTable() { return UPD_MainTable_; }
    db::DatasetModel &DS_MainTable() const { return *DS_MainTable_; }
    // The window's filter criteria, kept between two uses of "&Filtro" while the window is open.
    CriteriaTable &Q_Criterio_Filtro2() const { return *Q_Criterio_Filtro2_; }

    QToolButton *B_Novo() const { return B_Novo_; }
    QToolButton *B_Altera() const { return B_Altera_; }
    QToolButton *B_Exclui() const { return B_Exclui_; }
    QToolButton *B_Localiza() const { return B_Localiza_; }
    QToolButton *B_Pesquisa_Principal() const { return B_Pesquisa_Principal_; }
    QToolButton *B_Filtro() const { return B_Filtro_; }
    QToolButton *B_Print() const { return B_Print_; }
    QToolButton *B_Sair() const { return B_Sair_; }
    QMenu *PopupMenu1() const { return PopupMenu1_; }

    bool NO_Insert() const { return NO_Insert_; }
    bool NO_Update() const { return NO_Update_; }
    bool NO_Delete() const { return NO_Delete_; }

    // The grid that "&Imprime" lists; a derived window assigns at most one.
    QPointer<DataGrid> Grid;
    QPointer<DataGrid> cxGridTV;
    QPointer<DataGrid> cxGridBandTV;

    // The enabling rule of the record commands and their menu items.
    void Ativa_Desativa_Botoes();

    // The list-to-detail hand-off: from then on "&Novo", "&Altera" and "&Exclui" open the detail window on
    // MainTable (a new row, the current row, the delete question) when their button is enabled and visible.
    void handOverTo(TF_DetailGrid5 &detail);

    virtual void B_NovoClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    // Takes the focus from the control being edited before a derived handler requeries.
    virtual void B_LocalizaClick();
    void B_FiltroClick();
    void B_PrintClick();
    void B_SairClick();

    // Title-click ordering of a data grid (ascending) and of a grid table view (alternating directions,
    // by the view's focused column).
    void CliqueTitulo(DataGrid &grid, const QString &fieldName);
    void CliqueTituloCxGrid(DataGrid &pGrid, const QString &fieldName);
    // Binds a grid's title clicks to CliqueTitulo, or to CliqueTituloCxGrid after focusing the column.
    void bindTitleClick(DataGrid &grid);
    void bindTitleClickCxGrid(DataGrid &grid);

    // The caption of the printed listing: "Listagem " and the window's caption.
    QString listingTitle() const;

protected:
    // The dataset events of MainTable; a derived window that needs them too overrides and calls these.
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();

    void FormShow() override;
    bool FormClose() override;
    void retranslate() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createToolbar();
    void createPopupMenu();
    void enableWhenVisible(QToolButton *button, bool enabled);
    static bool usable(const QToolButton *button);

    ToolbarStrip strip_;
    QWidget *clientArea_;
    db::Query *MainTable_;
    db::UpdateSql UPD_MainTable_;
    db::DatasetModel *DS_MainTable_;
    CriteriaTable *Q_Criterio_Filtro2_;
    QPointer<TF_DetailGrid5> detail_;

    QToolButton *B_Novo_ = nullptr;
    QToolButton *B_Altera_ = nullptr;
    QToolButton *B_Exclui_ = nullptr;
    QToolButton *B_Localiza_ = nullptr;
    QToolButton *B_Pesquisa_Principal_ = nullptr;
    QToolButton *B_Filtro_ = nullptr;
    QToolButton *B_Print_ = nullptr;
    QToolButton *B_Sair_ = nullptr;
    QMenu *PopupMenu1_ = nullptr;
    QAction *Novo1_ = nullptr;
    QAction *Altera1_ = nullptr;
    QAction *Exclui1_ = nullptr;
    QAction *Filtro1_ = nullptr;
    QAction *Imprime1_ = nullptr;
    QAction *Sair1_ = nullptr;

    bool NO_Insert_ = false;
    bool NO_Update_ = false;
    bool NO_Delete_ = false;
};

} // namespace framework
