// What the closing window shows and allows, decided without a window: the mark columns of every mode and
// count, the commands, the typed count and the inversion of marks.
#include "inventory/productclosing/ProductClosingRules.h"

#include <gtest/gtest.h>

namespace {

using namespace inventory::closing;

// Checks the closing window's decisions as plain functions, with no database or widget involved.
// The two inventory flags give a mode; the mode, the count numbers and three switches form a
// Situation; from it layoutOf decides the columns and commandsOf the buttons. The remaining
// functions bound a typed count, compute a line's next mark and tell whether divergences block
// finalizing. The functions share no state, so the tests can run in any order.
struct MarkCase {
    const char *name;
    Situation situation;
    bool productMark;
    bool palletMark;
    bool palletView;
    bool viewSelector;
};

// GoogleTest finds this overload by its name and prints the case's name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const MarkCase &c, std::ostream *out) { *out << c.name; }

// Builds a Situation from its count numbers in the order selected, released, planned. The defaults
// describe an open inventory with its divergent lines showing and no pallet correction. For
// example, (Address, 1, 2, 2) looks back at count 1 after the second of two planned counts was
// released.
Situation situation(Mode mode, int count, int released, int planned, bool divergent = true, bool correction = false,
                    bool finalized = false)
{
    Situation s;
    s.mode = mode;
    s.selectedCount = count;
    s.releasedCount = released;
    s.plannedCounts = planned;
    s.divergentSelected = divergent;
    s.palletCorrection = correction;
    s.finalized = finalized;
    return s;
}

class MarkColumnTable : public ::testing::TestWithParam<MarkCase> {};

// The combined table of the mark columns: product and address modes mark once the last planned count is
// released and the divergent lines show; pallet mode marks product lines of count 1 only for a pallet
// correction, and pallet lines from count 2 on; a finalized inventory never marks.
TEST_P(MarkColumnTable, ShowsTheMarkColumnsOfTheTable)
{
    const MarkCase &c = GetParam();
    const Layout layout = layoutOf(c.situation);
    EXPECT_EQ(layout.productMark, c.productMark);
    EXPECT_EQ(layout.palletMark, c.palletMark);
    EXPECT_EQ(layout.palletView, c.palletView);
    EXPECT_EQ(layout.viewSelectorVisible, c.viewSelector);
    // The marking bar has no expected column of its own, because it follows from the other two: it
    // shows when either kind of line can be marked.
    EXPECT_EQ(layout.markingBar(), c.productMark || c.palletMark);
}

// The four flags at the end of a row are product mark, pallet mark, pallet view and view selector.
// For product and address modes the released count decides, not the selected one: count 1 of 2 has
// no marks while 1 is released, but has them once 2 is. The view selector goes away in a pallet
// correction and in pallet mode from count 2 on.
INSTANTIATE_TEST_SUITE_P(
    Rows, MarkColumnTable,
    ::testing::Values(
        MarkCase{"product_last_count_released_divergent", situation(Mode::Product, 2, 2, 2), true, false, false, true},
        MarkCase{"product_single_count_divergent", situation(Mode::Product, 1, 1, 1), true, false, false, true},
        MarkCase{"product_before_the_last_count", situation(Mode::Product, 1, 1, 2), false, false, false, true},
        MarkCase{"product_identical_lines", situation(Mode::Product, 2, 2, 2, false), false, false, false, true},
        MarkCase{"product_finalized", situation(Mode::Product, 2, 2, 2, true, false, true), false, false, false, true},
        MarkCase{"address_count_1_of_1", situation(Mode::Address, 1, 1, 1), true, false, false, true},
        MarkCase{"address_count_1_of_2", situation(Mode::Address, 1, 1, 2), false, false, false, true},
        MarkCase{"address_count_1_after_count_2_released", situation(Mode::Address, 1, 2, 2), true, false, false, true},
        MarkCase{"address_count_2_of_2", situation(Mode::Address, 2, 2, 2), true, false, false, true},
        MarkCase{"address_identical_lines", situation(Mode::Address, 2, 2, 2, false), false, false, false, true},
        MarkCase{"address_finalized", situation(Mode::Address, 2, 2, 2, true, false, true), false, false, false, true},
        MarkCase{"pallet_count_1", situation(Mode::Pallet, 1, 1, 1), false, false, false, true},
        MarkCase{"pallet_count_1_of_2_all_released", situation(Mode::Pallet, 1, 2, 2), false, false, false, true},
        MarkCase{"pallet_correction_count_1", situation(Mode::Pallet, 1, 1, 1, true, true), true, false, false, false},
        MarkCase{"pallet_correction_before_the_last_count", situation(Mode::Pallet, 1, 1, 2, true, true), true, false,
                 false, false},
        MarkCase{"pallet_correction_finalized", situation(Mode::Pallet, 1, 1, 1, true, true, true), false, false, false,
                 false},
        MarkCase{"pallet_count_2", situation(Mode::Pallet, 2, 2, 2), false, true, true, false},
        MarkCase{"pallet_count_2_of_3", situation(Mode::Pallet, 2, 2, 3), false, true, true, false},
        MarkCase{"pallet_count_2_finalized", situation(Mode::Pallet, 2, 2, 2, true, false, true), false, false, true,
                 false}),
    [](const ::testing::TestParamInfo<MarkCase> &info) { return std::string(info.param.name); });

TEST(ClosingLayout, PalletModeShowsTheCountedColumnsOnCountOneAndTheDatesOnlyForACorrection)
{
    // The counted columns belong to pallet mode on count 1, where a pallet's counted address is
    // compared too. Count 2 of the same mode and count 1 of address mode both do without them.
    EXPECT_TRUE(layoutOf(situation(Mode::Pallet, 1, 1, 2)).countedColumns);
    EXPECT_FALSE(layoutOf(situation(Mode::Pallet, 1, 1, 2)).dateColumns);
    EXPECT_TRUE(layoutOf(situation(Mode::Pallet, 1, 1, 1, true, true)).dateColumns);
    EXPECT_FALSE(layoutOf(situation(Mode::Pallet, 2, 2, 2)).countedColumns);
    EXPECT_FALSE(layoutOf(situation(Mode::Address, 1, 1, 1)).countedColumns);
}

// The two flags after the situation tell whether the selected count has records and whether there
// are product lines.
TEST(ClosingCommands, ReleaseAndFinalizeFollowTheLatestCountAndItsRecords)
{
    // Release: only on the latest count while counts are left; shown while counts are planned and not finalized.
    Commands c = commandsOf(situation(Mode::Address, 1, 1, 2), true, true);
    EXPECT_TRUE(c.releaseVisible);
    EXPECT_TRUE(c.releaseEnabled);
    // Finalizing is enabled here although a second count is planned. Whether divergences then
    // forbid it is a separate decision, made by finalizeBlockedByDivergence.
    EXPECT_TRUE(c.finalizeEnabled);
    c = commandsOf(situation(Mode::Address, 1, 2, 2), true, true);
    EXPECT_FALSE(c.releaseEnabled) << "an earlier count";
    EXPECT_FALSE(c.finalizeEnabled) << "an earlier count";
    c = commandsOf(situation(Mode::Address, 2, 2, 2), true, true);
    EXPECT_FALSE(c.releaseEnabled) << "no count left";
    EXPECT_TRUE(c.finalizeEnabled);
    // A count not yet recorded cannot be finalized when counts are planned; a single count always can.
    EXPECT_FALSE(commandsOf(situation(Mode::Address, 2, 2, 2), false, true).finalizeEnabled);
    // With one planned count the missing records do not matter, and the release button is hidden
    // as there is no next count.
    EXPECT_TRUE(commandsOf(situation(Mode::Address, 1, 1, 1), false, true).finalizeEnabled);
    EXPECT_FALSE(commandsOf(situation(Mode::Address, 1, 1, 1), false, true).releaseVisible);
    // A pallet correction without product lines has nothing to finalize.
    EXPECT_FALSE(commandsOf(situation(Mode::Pallet, 1, 1, 1, true, true), true, false).finalizeEnabled);
    EXPECT_TRUE(commandsOf(situation(Mode::Pallet, 1, 1, 1, true, true), true, true).finalizeEnabled);
    // Finalized: the window only shows.
    c = commandsOf(situation(Mode::Address, 2, 2, 2, true, false, true), true, true);
    EXPECT_FALSE(c.releaseVisible);
    EXPECT_FALSE(c.finalizeEnabled);
}

TEST(ClosingCommands, FinalizingIsRefusedOnlyWhileALaterPlannedCountCouldSettleTheDivergence)
{
    // The arguments are the number of divergent lines, the planned counts and the count reached.
    // Three lines diverge at count 1 of 2, so count 2 could still settle them. Changing any one of
    // the three, as the next lines do, lifts the block.
    EXPECT_TRUE(finalizeBlockedByDivergence(3, 2, 1));
    EXPECT_FALSE(finalizeBlockedByDivergence(0, 2, 1)) << "no divergence";
    EXPECT_FALSE(finalizeBlockedByDivergence(3, 1, 1)) << "a single planned count";
    EXPECT_FALSE(finalizeBlockedByDivergence(3, 2, 2)) << "the last planned count was counted";
}

TEST(ClosingCount, ATypedCountSnapsToOneAndTheLatestReleased)
{
    // Values below the range become 1 and values above it the latest released count, so 0 and -5
    // give 1 and 9 gives 2. A number already in range is kept.
    EXPECT_EQ(boundedCount(0, 2), 1);
    EXPECT_EQ(boundedCount(-5, 2), 1);
    EXPECT_EQ(boundedCount(2, 2), 2);
    EXPECT_EQ(boundedCount(9, 2), 2);
}

TEST(ClosingMarks, InvertingTurnsExactlyZeroIntoOneAndAnythingElseIntoZero)
{
    // Select and Clear ignore the present mark, so even an empty one becomes 1.
    EXPECT_EQ(markAfter(MarkAll::Select, QVariant()), 1);
    EXPECT_EQ(markAfter(MarkAll::Clear, 1), 0);
    EXPECT_EQ(markAfter(MarkAll::Invert, 0), 1);
    EXPECT_EQ(markAfter(MarkAll::Invert, 0.0), 1);
    EXPECT_EQ(markAfter(MarkAll::Invert, 1), 0);
    EXPECT_EQ(markAfter(MarkAll::Invert, 2), 0);
    // An empty value is not taken as zero, though converting it to a number would give 0. An
    // implementation that converts first would return 1 here.
    EXPECT_EQ(markAfter(MarkAll::Invert, QVariant()), 0) << "an empty mark";
}

TEST(ClosingMode, FlagsGiveTheModeAndItsCaption)
{
    // The first flag outranks the second: with it set the mode is Pallet whatever the other says.
    // The second flag matters only when the first is 0.
    EXPECT_EQ(modeOf(1, 1), Mode::Pallet);
    EXPECT_EQ(modeOf(1, 0), Mode::Pallet);
    EXPECT_EQ(modeOf(0, 1), Mode::Address);
    EXPECT_EQ(modeOf(0, 0), Mode::Product);
    EXPECT_EQ(captionOf(Mode::Pallet), QStringLiteral("Fechamento Contagem por Endereço Almoxarifado"));
    // Address and pallet mode share one caption, so the caption cannot be used to tell them apart.
    EXPECT_EQ(captionOf(Mode::Address), QStringLiteral("Fechamento Contagem por Endereço Almoxarifado"));
    EXPECT_EQ(captionOf(Mode::Product), QStringLiteral("Fechamento Contagem por Produto e Almoxarifado"));
}

} // namespace
