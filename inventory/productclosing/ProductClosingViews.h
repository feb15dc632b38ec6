#pragma once

#include "ProductClosingLines.h"

namespace db {
class Query;
}

namespace framework {
class DataGrid;
}

namespace inventory {

// The columns, bands and summaries of the product-closing window's three views, captioned in the window's
// translation context when they are set up.
namespace closing_views {

// Band keys and the fields whose visibility the layout switches.
inline constexpr const char *kStockBand = "Estoque";
inline constexpr const char *kCountBand = "Contagem";
inline constexpr const char *kMarkBand = "Atualizar Conforme";
inline constexpr const char *kSplitBand = "Divergencia";
inline constexpr const char *kMarkField = ProductClosingLines::kMarkField;

// The banded product view: stock, count and the mark, with the sums in the footer; and, for the user to add,
// the columns of each line's divergence split, read from `split` (ProductClosingLines::Q_DivergenciaLinha).
void setUpProductView(framework::DataGrid &grid, db::Query &split);
// One line per pallet with its mark.
void setUpPalletView(framework::DataGrid &grid);
// Beneath each pallet line, its labels, read only: those of its product, stock address, pallet and chamber.
void setUpLabelLevel(framework::DataGrid &palletView, db::Query &labels);

// The product view's columns shown only for pallet counting's first count, and only for a pallet correction.
void showCountedColumns(framework::DataGrid &grid, bool shown);
void showDateColumns(framework::DataGrid &grid, bool shown);
// Whether the title row's menu offers the split's columns; not offered, they are hidden.
void offerSplitColumns(framework::DataGrid &grid, bool offered);
// One of the split's columns shows.
bool splitShown(const framework::DataGrid &grid);

} // namespace closing_views

} // namespace inventory
