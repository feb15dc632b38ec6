#pragma once

#include "framework/grids/DataGrid.h"
#include "framework/ui/ErrorGuard.h"

#include <QAbstractButton>

namespace framework {

// Runs a window's handler when the button is clicked, through ui::guarded like every event handler.
template<typename Window>
void bindCommand(QAbstractButton *button, Window *window, void (Window::*handler)())
{
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, handler] { ui::guarded([&] { (window->*handler)(); }); });
}

// Orders the grid's query by a clicked title through the window's CliqueTitulo.
template<typename Window>
void bindTitleClicks(DataGrid &grid, Window *window)
{
    QObject::connect(&grid, &DataGrid::titleClicked, window, [window, &grid](const QString &fieldName) {
        ui::guarded([&] { window->CliqueTitulo(grid, fieldName); });
    });
}

} // namespace framework
