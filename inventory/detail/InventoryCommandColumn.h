#pragma once

#include "inventory/core/InventoryState.h"

#include <QWidget>

class QAction;
class QMenu;
class QToolButton;

namespace inventory {

class TF_InventarioDetalhe;

// The detail window's column of item and counting commands (PanelBotoes), the item grids' popup entries
// that click them, and which of them a state of the inventory enables.
class InventoryCommandColumn : public QWidget {
public:
    InventoryCommandColumn(TF_InventarioDetalhe &window, QMenu &itemMenu, QWidget *parent);

    QToolButton *button(const QString &name) const;
    QAction *popupItem(const char *name) const;

    // The commands a state of the inventory allows; finalizing also needs items.
    void enableForState(InventoryState situacao, bool hasItems);
    // "Excluir Item" and its popup entry, as the item list's rule decides after each scroll.
    void allowDelete(bool allowed);
    // The hint of "Incluir Vários" says what it includes in the mode shown.
    void describeIncludeMany(bool addressMode);
    void retranslate();

private:
    void addCommand(const QString &name, void (TF_InventarioDetalhe::*handler)());

    TF_InventarioDetalhe &window_;
    QMenu &itemMenu_;
    bool addressMode_ = false;
};

} // namespace inventory
