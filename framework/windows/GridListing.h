#pragma once

#include "framework/report/PageFrame.h"

class QWidget;

namespace framework {

class DataGrid;

// The three kinds of grid a list window may hand to its printed listing; they differ in which columns are
// listed and which are right-aligned.
enum class GridKind {
    DataGrid,   // every column; numbers right-aligned
    TableView,  // every column; numbers, texts and dates right-aligned
    BandedView, // the visible columns; numbers, texts and dates right-aligned
};

// TF_Listagem5: a tabular listing of any grid built at run time: one caption per column in the column header
// and one field per column in the detail line, left to right as in the grid.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    // Lists the grid's query. A column that does not fit a portrait page turns the page to landscape once;
    // a column that fits in neither is left out and the others keep their order.
    void CriaRelatorio(DataGrid &grid, GridKind kind);

    // Listing units are screen pixels (96 per inch), the unit of the grid's column widths.
    static double unitsToMm(double units) { return units * 25.4 / 96; }

private:
    void AdicionaColuna(const QString &title, const QString &fieldName, double widthUnits, bool rightAligned);
    void turnToLandscape();
};

// Builds the listing of a grid with the title and shows it in the preview window.
void showListing(DataGrid &grid, GridKind kind, const QString &title, QWidget *parent);

} // namespace framework
