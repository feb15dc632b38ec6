/*
 * Pure decisions, with no database or widget access, that turn an inventory row and a selection
 * into what the window shows and allows. modeOf gives the mode that a Situation carries, and
 * layoutOf and commandsOf each derive a fresh result from that Situation. markAfter and
 * finalizeBlockedByDivergence are also the rules ProductClosingService applies when it marks lines
 * or refuses to finalize.
 */
#include "ProductClosingRules.h"

#include <QCoreApplication>

namespace inventory::closing {

namespace {

// The texts of this file, under a translation context of their own.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(inventory::TF_FechamentoInventarioProduto)
};

// The product view's mark column once the lines loaded, before the finalized state hides it.
bool productMarkShown(const Situation &s, bool viewSelectorVisible)
{
    // Strict equality: with 3 planned counts and 2 released, address and product modes show no
    // mark column.
    const bool lastCountReleased = s.releasedCount == s.plannedCounts;
    const bool markable = lastCountReleased && s.divergentSelected && viewSelectorVisible;
    switch (s.mode) {
    case Mode::Pallet:
        // Only count 1 of a pallet correction marks product lines; later counts mark in the pallet view.
        return s.selectedCount < 2 && s.palletCorrection;
    case Mode::Address:
    case Mode::Product:
        return markable;
    }
    return false;
}

} // namespace

Mode modeOf(int countsByPallet, int countsByAddress)
{
    // Pallet counting wins when both flags are set.
    if (countsByPallet != 0)
        return Mode::Pallet;
    return countsByAddress != 0 ? Mode::Address : Mode::Product;
}

QString captionOf(Mode mode)
{
    return mode == Mode::Product ? Texts::tr("Fechamento Contagem por Produto e Almoxarifado")
                                 : Texts::tr("Fechamento Contagem por Endereço Almoxarifado");
}

Layout layoutOf(const Situation &s)
{
    Layout layout;
    const bool palletMode = s.mode == Mode::Pallet;
    layout.palletView = palletMode && s.selectedCount >= 2;
    layout.viewSelectorVisible = !(palletMode && (s.palletCorrection || s.selectedCount >= 2));
    layout.countedColumns = palletMode && s.selectedCount < 2;
    layout.dateColumns = layout.countedColumns && s.palletCorrection;
    // Needs palletView and viewSelectorVisible from the lines above, so it has to come after them.
    layout.productMark = !s.finalized && !layout.palletView && productMarkShown(s, layout.viewSelectorVisible);
    layout.palletMark = !s.finalized && layout.palletView;
    return layout;
}

Commands commandsOf(const Situation &s, bool countRecorded, bool productLinesPresent)
{
    Commands commands;
    // With 2 of 3 counts released, selecting count 2 can enable both commands, while selecting
    // count 1 enables neither.
    const bool latest = s.selectedCount >= s.releasedCount;
    commands.releaseVisible = s.plannedCounts > 1 && !s.finalized;
    commands.releaseEnabled = latest && s.plannedCounts > s.releasedCount;
    // A missing counting record blocks finalizing only when several counts are planned; a single
    // planned count passes without one.
    commands.finalizeEnabled = latest && !s.finalized && !(s.plannedCounts > 1 && !countRecorded)
                               && !(s.palletCorrection && !productLinesPresent);
    return commands;
}

// The inner qMax keeps the upper bound from falling below the lower one: with 0 released, a typed
// 5 becomes 1.
int boundedCount(int typed, int releasedCount) { return qBound(1, typed, qMax(1, releasedCount)); }

int markAfter(MarkAll command, const QVariant &current)
{
    // Select and Clear have the mark itself as their enum value, 1 and 0, so those values must not
    // be renumbered.
    if (command != MarkAll::Invert)
        return int(command);
    bool number = false;
    const double value = current.toDouble(&number);
    // A null variant can convert to 0 successfully, so isNull is what keeps an empty mark from
    // being inverted to 1.
    return !current.isNull() && number && value == 0 ? 1 : 0;
}

bool finalizeBlockedByDivergence(int divergentLines, int plannedCounts, int lastCountedCount)
{
    // Divergences after count 2 of 3 block finalizing; after count 3 of 3 they no longer do.
    return divergentLines > 0 && plannedCounts > 1 && plannedCounts > lastCountedCount;
}

} // namespace inventory::closing
