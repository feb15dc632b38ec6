#pragma once

#include <QString>
#include <QVariant>

// What the product-closing window shows and allows, decided from the inventory row and the window's
// selection alone, so that every combination can be checked without a window.
namespace inventory::closing {

// From the operation's flags: pallet counting, address counting, or neither.
enum class Mode { Pallet, Address, Product };

Mode modeOf(int countsByPallet, int countsByAddress);
// The window's caption in the mode.
QString captionOf(Mode mode);

// The inventory row and the window's selection.
struct Situation {
    Mode mode = Mode::Product;
    // Operation kind 'P' (pallet correction).
    bool palletCorrection = false;
    // SITUACAO 2.
    bool finalized = false;
    int plannedCounts = 1;  // N
    int releasedCount = 1;  // L
    int selectedCount = 1;  // s
    // "Contagem Divergente" (index 0) selected, rather than "Contagem Idêntica".
    bool divergentSelected = true;
};

// Where the views and the mark columns stand once the lines of the selected count have loaded.
struct Layout {
    // The pallet view with its labels in place of the product view (pallet counting from count 2 on).
    bool palletView = false;
    bool viewSelectorVisible = true;
    // Pallet, Data Contagem, Operador and the counted chamber and address columns of the product view.
    bool countedColumns = false;
    // The four date columns of the product view.
    bool dateColumns = false;
    bool productMark = false;
    bool palletMark = false;
    // The bottom bar of marking buttons.
    bool markingBar() const { return productMark || palletMark; }
};

Layout layoutOf(const Situation &situation);

// The release and finalize commands, given whether the inventory has a counting record of the selected count
// and whether the product line query has rows.
struct Commands {
    bool releaseVisible = false;
    bool releaseEnabled = false;
    bool finalizeEnabled = false;
};

Commands commandsOf(const Situation &situation, bool countRecorded, bool productLinesPresent);

// A typed count outside 1 to L snaps to the nearer bound.
int boundedCount(int typed, int releasedCount);

// "Selecionar Todos", "Desmarcar Todos" and "Inverter Seleção".
enum class MarkAll { Select = 1, Clear = 0, Invert = 2 };
// The mark a line takes: inverting turns exactly 0 into 1 and anything else, empty included, into 0.
int markAfter(MarkAll command, const QVariant &current);

// Finalizing refuses while a divergence remains that a further planned count could still settle.
bool finalizeBlockedByDivergence(int divergentLines, int plannedCounts, int lastCountedCount);

} // namespace inventory::closing
