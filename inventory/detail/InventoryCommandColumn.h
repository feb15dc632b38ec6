#pragma once

#include "inventory/core/InventoryState.h"

#include <QCoreApplication>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QToolButton;

namespace inventory {

// The detail window's column of item and counting commands (PanelBotoes), the item grids' popup entries
// that click them, and which of them a state of the inventory enables.
class InventoryCommandColumn : public QWidget {
    // Its texts are the detail window's, in that window's translation context.
    Q_DECLARE_TR_FUNCTIONS(inventory::TF_InventarioDetalhe)

public:
    // The window's handler of each command, by the command's name, in the column's order.
    struct Command {
        QString name;
        std::function<void()> handler;
    };

    InventoryCommandColumn(const QList<Command> &commands, QMenu &itemMenu, QWidget *parent);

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
    void addCommand(const Command &command);

    QMenu &itemMenu_;
    bool addressMode_ = false;
};

} // namespace inventory
