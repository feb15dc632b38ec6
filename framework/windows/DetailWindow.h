#pragma once

#include "framework/forms/Form.h"
#include "framework/forms/ToolbarStrip.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QVector>

class QAction;
class QLineEdit;
class QMenu;
class QToolButton;

namespace db {
class Query;
}

namespace framework {

class DataGrid;

// TF_DetailGrid5: the ancestor of every detail window: one row of a list window's query is created, changed,
// looked at or deleted here, and the window owns the save transaction. The list hands over its MainTable; the
// window puts it into insert or edit state and shows itself modally. A user without the update right sees an
// existing row read-only: the commands and grids are disabled and their states recorded, to be restored at
// the next new row.
class TF_DetailGrid5 : public Form {
    Q_OBJECT

public:
    using CommitHook = std::function<void(bool deleting)>;

    explicit TF_DetailGrid5(QWidget *parent = nullptr);
    ~TF_DetailGrid5() override;

    ToolbarStrip &strip() { return strip_; }
    // Where the derived window puts its controls (give it a layout).
    QWidget *clientArea() const { return clientArea_; }

    // The dataset being edited: the list's query, set by each entry operation.
    db::Query *MainTable = nullptr;
    // The control focused when the window shows.
    QPointer<QWidget> FirstTabField;
    // Runs inside the save (false) or delete (true) transaction, after the cached updates and before the
    // commit. Derived windows install their own around single saves and put back DefaultOnCommit.
    CommitHook OnCommit;
    static void DefaultOnCommit(bool) {}
    // The user's restrictions, read again by each entry operation.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Entry operations of the list window.
    void NovoRegistro(db::Query &MTable);
    void AlteraRegistro(db::Query &MTable);
    // Deletes the current row without showing the window, only when the answer (asked, or Retorno) is Yes.
    void ExcluiRegistro(db::Query &MTable, bool Pergunta, QMessageBox::StandardButton Retorno = QMessageBox::No);
    void ConsultaRegistro(db::Query &MTable);

    // Building blocks of derived windows.
    void Novo();
    void Altera();
    void Cancela();
    void Grava();
    void ExecutaOnExit();

    // The exit handler of a data edit: runs when the edit finishes, and directly (with its errors reaching
    // the caller) when ExecutaOnExit takes the focus from it.
    void setOnExit(QLineEdit *edit, std::function<void()> handler);

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();

    void CliqueTitulo(DataGrid &grid, const QString &fieldName);
    void bindTitleClick(DataGrid &grid);

    QToolButton *B_Novo() const { return B_Novo_; }
    QToolButton *B_Grava() const { return B_Grava_; }
    QToolButton *B_Sair() const { return B_Sair_; }
    QMenu *PopupMenu1() const { return PopupMenu1_; }
    // "&Adiciona", "&Modifica" and "&Exclui" for item grids; a derived window wires and attaches it.
    QMenu *PopupMenu2() const { return PopupMenu2_; }

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    void retranslate() override;

private:
    // A control whose state the read-only mode changed.
    struct TSavedObject {
        QPointer<QObject> SavedObject;
        bool Enabled = true;
        bool ReadOnly = false;
    };

    void createToolbar();
    void createPopupMenus();
    void readRights();
    int showModal();
    void cancelUnsavedRow();
    void recordAndDisableControls();
    void restoreRecordedControls();
    template<typename Action>
    void inTransaction(Action action, void (TF_DetailGrid5::*undo)());

    ToolbarStrip strip_;
    QWidget *clientArea_;
    QToolButton *B_Novo_ = nullptr;
    QToolButton *B_Grava_ = nullptr;
    QToolButton *B_Sair_ = nullptr;
    QMenu *PopupMenu1_ = nullptr;
    QMenu *PopupMenu2_ = nullptr;
    QAction *Novo1_ = nullptr;
    QAction *Grava1_ = nullptr;
    QAction *Sair1_ = nullptr;
    QAction *Adiciona1_ = nullptr;
    QAction *Modifica1_ = nullptr;
    QAction *Exclui1_ = nullptr;

    // Read-only mode: armed by AlteraRegistro, recorded at activation, restored by NovoRegistro. The
    // window's show handler is kept aside while the mode is recorded.
    bool SaveObjectsNow = false;
    ShowHandler SuspendedOnShow;
    QVector<TSavedObject> SavedObjects;

    QHash<QLineEdit *, std::function<void()>> exitHandlers_;
    QLineEdit *detachedEdit_ = nullptr;
};

} // namespace framework
