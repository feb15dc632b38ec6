/*
 * Builds a popup menu of checkable entries that switch the grid's columns as they are toggled.
 */
#include "ColumnChooser.h"

#include "DataGrid.h"
#include "framework/ui/ErrorGuard.h"

#include <QMenu>

namespace framework {

QMenu *openColumnChooser(DataGrid &grid, const QPoint &globalPosition)
{
    auto *menu = new QMenu(&grid);
    menu->setObjectName(QStringLiteral("ColumnChooser"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const GridColumn &column : grid.columns()) {
        if (!column.choosable)
            continue;
        // A single "&" in a menu text would turn into a mnemonic, so "A&B" goes in as "A&&B".
        QAction *action = menu->addAction(QString(column.caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setCheckable(true);
        // Set before the connection is made, so the initial state does not call back into the
        // grid.
        action->setChecked(grid.isColumnVisible(column.fieldName));
        const QString field = column.fieldName;
        QObject::connect(action, &QAction::toggled, &grid, [&grid, field](bool shown) {
            ui::guarded([&] { grid.setColumnVisible(field, shown); });
        });
    }
    // A menu that never opens never closes either, so it is deleted by hand.
    if (menu->isEmpty()) {
        delete menu;
        return nullptr;
    }
    menu->popup(globalPosition);
    return menu;
}

} // namespace framework
