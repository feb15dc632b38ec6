#pragma once

#include "inventory/core/InventoryState.h"

#include <QList>
#include <QVariant>
#include <QCoreApplication>
#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QToolButton;

namespace db {
class Query;
}

namespace framework {
class DBEdit;
class DBText;
}

namespace inventory {

// Whether a control is shown and enabled, so that it may take the focus.
bool canTakeFocus(const QWidget *widget);

// The header of the inventory detail window (Panel1): the inventory's fields bound to the window's header
// row, the searches (the "..." buttons and F3) of warehouse, operation and motive, and the checks that run
// when those fields are left.
class InventoryHeaderPanel : public QWidget {
    // Its texts are the detail window's, in that window's translation context.
    Q_DECLARE_TR_FUNCTIONS(inventory::TF_InventarioDetalhe)

public:
    // What the panel asks of the window when the operation changes.
    struct Hooks {
        // Shows the address items (true) or the product items.
        std::function<void(bool addressMode)> showItemsOf;
        // Reopens the items of the mode the header now has.
        std::function<void()> reopenItems;
    };

    InventoryHeaderPanel(Hooks hooks, QWidget *parent);

    // Binds the fields to the header row.
    void bind(db::Query *header);
    // The stock base date row is shown only for a list that uses it.
    void showBaseDate(bool shown);
    // Warehouse and operation can be changed only while the inventory has no items.
    void enableKeys(bool enabled);
    // The base date, the motive and the panel as a whole by the inventory's state.
    void enableForState(InventoryState situacao);
    void focusOperation();
    void retranslate();

    // The checks made when leaving the fields; a refused code shows its message and throws db::Abort.
    void warehouseExit();
    void operationExit();
    void motiveExit();

    framework::DBEdit *E_Almoxarifado() const { return E_Almoxarifado_; }
    framework::DBEdit *E_Operacao() const { return E_Operacao_; }
    framework::DBEdit *E_Motivo() const { return E_Motivo_; }
    framework::DBEdit *E_DataBaseEstoque() const { return E_DataBaseEstoque_; }
    QComboBox *CB_CustoMedio() const { return CB_CustoMedio_; }

private:
    // Runs a search of a header field and returns the chosen code, or null.
    QVariant searchHeaderCode(QWidget *edit, const QString &sql, int resultField, int defaultField, int defaultOperator);
    void searchWarehouse();
    void searchOperation();
    void searchMotive();

    Hooks hooks_;
    db::Query *header_ = nullptr;
    QWidget *baseDateRow_ = nullptr;
    framework::DBEdit *E_Almoxarifado_ = nullptr;
    framework::DBEdit *E_Operacao_ = nullptr;
    framework::DBEdit *E_Motivo_ = nullptr;
    framework::DBEdit *E_DataBaseEstoque_ = nullptr;
    QComboBox *CB_CustoMedio_ = nullptr;
    QToolButton *B_Almoxarifado_ = nullptr;
    QToolButton *B_Operacao_ = nullptr;
    QToolButton *B_Motivo_ = nullptr;
    QGroupBox *situationGroup_ = nullptr;
    QList<QLabel *> captions_;
    QList<framework::DBText *> texts_;
    QList<framework::DBEdit *> edits_;
};

} // namespace inventory
