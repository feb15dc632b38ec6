#pragma once

class QMenu;
class QPoint;

namespace framework {

class DataGrid;

// Opens, at a point of the screen, the menu of the grid's choosable columns, each checked while it shows;
// choosing one shows or hides it. Nothing opens when the grid has no choosable column. The menu (object
// name "ColumnChooser") is a child of the grid and goes when it closes; it is returned for the caller that
// acts on it.
QMenu *openColumnChooser(DataGrid &grid, const QPoint &globalPosition);

} // namespace framework
