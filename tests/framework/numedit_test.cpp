/*
 * Drives the numeric edit with simulated keys, clicks and focus changes and checks its text,
 * value, caret and signals. The fixture shows a window with a second field, because formatting,
 * selecting and range checking depend on the focus arriving or leaving. Typing cases run from a
 * table of start text, caret, keys and result. The remaining tests cover parsing, formatting, the
 * allowed range and how the value is painted without the focus.
 */
#include "db/FieldFormat.h"
#include "framework/forms/NumberEdit.h"

#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A window holding the numeric edit and a second field to move the focus to.
class NumEditTest : public ::testing::Test {
protected:
    // Resets the shared format settings, because the expected texts use a comma for decimals and a
    // dot for thousands. The window must be active before a test starts, or its widgets get no
    // keyboard focus.
    NumEditTest()
    {
        db::formatSettings() = db::FormatSettings{};
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(&edit);
        layout->addWidget(&next);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void focusEdit()
    {
        // The window gave the edit the focus when it was activated.
        next.setFocus(Qt::TabFocusReason);
        // Coming from the other field makes this a real focus-in, which formats the value and
        // selects the text. The assertion below ends only this helper, not the calling test.
        edit.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(edit.hasFocus());
    }

    // The window is declared first so that it is destroyed last. The two fields are its children
    // but also members, and must be gone before it would delete its children itself.
    QWidget window;
    framework::NumEdit edit{&window};
    QLineEdit next{&window};
};

// The name becomes part of the test name, so it has to be unique and free of spaces.
struct TypingCase {
    const char *name;
    int decimals;
    QString startText;
    int caret; // -1: the whole text selected, as right after the focus arrives
    QString keys;
    QString expectedText;
};

class NumEditTypingTest : public NumEditTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(NumEditTypingTest, KeyFilterKeepsTheTextANumber)
{
    const TypingCase &typing = GetParam();
    edit.setDecimals(typing.decimals);
    focusEdit();
    // Set after the focus arrived, since the focus-in would reformat the text and select it. This
    // way the start text and caret are exactly those of the case.
    edit.setText(typing.startText);
    if (typing.caret < 0)
        edit.selectAll();
    else
        edit.setCursorPosition(typing.caret);

    QTest::keyClicks(&edit, typing.keys);

    EXPECT_EQ(edit.text(), typing.expectedText);
}

// With two decimals, "1,25" and a 9 typed behind the comma gives 1,925, and the last digit drops
// out: "1,92". In "12,34" a second comma only moves the caret behind the first, so the 5 makes
// "12,53". A comma after the 1 of "12345" gives 1,2345, cut to "1,23". A minus toggles the sign
// wherever the caret stands, unless the value is zero or the text is selected, which it replaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, NumEditTypingTest,
    ::testing::Values(
        TypingCase{"FifthDigitRefusedAtTheEnd", 2, QStringLiteral("0,00"), -1, QStringLiteral("12,345"), QStringLiteral("12,34")},
        TypingCase{"PointTypedAsComma", 2, QStringLiteral("0,00"), -1, QStringLiteral("12.5"), QStringLiteral("12,5")},
        TypingCase{"SeparatorRefusedWithoutDecimals", 0, QStringLiteral("0"), -1, QStringLiteral("1,2"), QStringLiteral("12")},
        TypingCase{"LettersRefused", 2, QStringLiteral("0,00"), -1, QStringLiteral("1a2"), QStringLiteral("12")},
        TypingCase{"DigitInsideFullDecimalsReplacesTheLast", 2, QStringLiteral("1,25"), 2, QStringLiteral("9"), QStringLiteral("1,92")},
        TypingCase{"SecondSeparatorJumpsBehindTheFirst", 2, QStringLiteral("12,34"), 1, QStringLiteral(",5"), QStringLiteral("12,53")},
        TypingCase{"SeparatorCutsDigitsBeyondTheDecimals", 2, QStringLiteral("12345"), 1, QStringLiteral(","), QStringLiteral("1,23")},
        TypingCase{"MinusTogglesOnAPositiveValue", 2, QStringLiteral("15,00"), 2, QStringLiteral("-"), QStringLiteral("-15,00")},
        TypingCase{"MinusTwiceRestoresTheValue", 2, QStringLiteral("15,00"), 2, QStringLiteral("--"), QStringLiteral("15,00")},
        TypingCase{"MinusLeavesZeroAlone", 2, QStringLiteral("0,00"), 1, QStringLiteral("-"), QStringLiteral("0,00")},
        TypingCase{"MinusReplacesTheSelectedText", 2, QStringLiteral("15,00"), -1, QStringLiteral("-"), QStringLiteral("-")},
        TypingCase{"NothingTypedInFrontOfTheMinus", 2, QStringLiteral("-15,00"), 0, QStringLiteral("7,"), QStringLiteral("-15,00")}),
    [](const ::testing::TestParamInfo<TypingCase> &info) { return std::string(info.param.name); });

// The minus shifts the text by one place, so the caret goes from 2 to 3 to stay behind the 5, and
// back to 2 when the sign is removed.
TEST_F(NumEditTest, SignToggleKeepsTheCaretBesideItsDigit)
{
    focusEdit();
    edit.setText(QStringLiteral("15,00"));
    edit.setCursorPosition(2);
    QTest::keyClick(&edit, '-');
    EXPECT_EQ(edit.cursorPosition(), 3);
    QTest::keyClick(&edit, '-');
    EXPECT_EQ(edit.cursorPosition(), 2);
}

// At this position a further digit would be refused, but the filter must still let editing keys
// through.
TEST_F(NumEditTest, BackspaceWorksAtTheEndOfFullDecimals)
{
    focusEdit();
    edit.setText(QStringLiteral("12,34"));
    edit.setCursorPosition(5);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("12,3"));
}

TEST_F(NumEditTest, ParsesDigitsAndTheFirstSeparatorOnly)
{
    // Text set by code may hold what the key filter would refuse. Dots, letters and later commas
    // are skipped and their digits kept, so "-1,2,3" reads as -1.23 and "1.234,5" as 1234.5. Text
    // without digits is 0.
    const QList<QPair<QString, double>> cases{
        {QString(), 0},   {QStringLiteral("-"), 0},        {QStringLiteral("-1,2,3"), -1.23},
        {QStringLiteral("1.234,5"), 1234.5}, {QStringLiteral("x7"), 7}, {QStringLiteral("-0,5"), -0.5}};
    for (const auto &[text, value] : cases) {
        edit.setText(text);
        EXPECT_DOUBLE_EQ(edit.value(), value) << text.toStdString();
    }
}

TEST_F(NumEditTest, ValueAndDecimalsFormatTheText)
{
    edit.setValue(3.14159);
    EXPECT_EQ(edit.text(), QStringLiteral("3,14"));
    // The new format starts from the text, which holds 3,14 by now, so the result is 3,140 and not
    // 3,142.
    edit.setDecimals(3);
    EXPECT_EQ(edit.text(), QStringLiteral("3,140")) << "the digits cut off before are gone";
    edit.setDecimals(0);
    EXPECT_EQ(edit.text(), QStringLiteral("3"));
}

TEST_F(NumEditTest, FocusInFormatsTheValueAndSelectsAll)
{
    edit.setText(QStringLiteral("-7,5"));
    focusEdit();
    EXPECT_EQ(edit.text(), QStringLiteral("-7,50"));
    EXPECT_EQ(edit.selectedText(), edit.text());
}

// The selection made when the focus arrives must survive the click that caused it. A second click,
// with the focus already there, just places the caret and clears the selection.
TEST_F(NumEditTest, MouseClickThatBringsTheFocusSelectsAll)
{
    edit.setValue(42);
    next.setFocus();
    QTest::mouseClick(&edit, Qt::LeftButton, {}, edit.rect().center());
    ASSERT_TRUE(edit.hasFocus());
    EXPECT_EQ(edit.selectedText(), QStringLiteral("42,00"));
    QTest::mouseClick(&edit, Qt::LeftButton, {}, edit.rect().center());
    EXPECT_TRUE(edit.selectedText().isEmpty());
}

TEST_F(NumEditTest, ValueOutsideTheRangeKeepsTheFocus)
{
    focusEdit();
    edit.setMinValue(1);
    edit.setMaxValue(10);
    QSignalSpy outOfRange(&edit, &framework::NumEdit::outOfRange);
    QSignalSpy exited(&edit, &QLineEdit::editingFinished);
    // The text is selected after the focus-in, so the key replaces it and the value is 0, below
    // the minimum of 1.
    QTest::keyClicks(&edit, QStringLiteral("0"));

    next.setFocus(Qt::TabFocusReason);

    EXPECT_TRUE(edit.hasFocus());
    // A refused exit is reported once and does not count as finished editing. The text is selected
    // again, so the next keys replace it.
    EXPECT_EQ(outOfRange.count(), 1);
    EXPECT_EQ(exited.count(), 0);
    EXPECT_EQ(edit.selectedText(), edit.text());

    // 10 equals the maximum and is accepted, so the bounds belong to the range.
    QTest::keyClicks(&edit, QStringLiteral("10"));
    next.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(next.hasFocus());
    EXPECT_EQ(outOfRange.count(), 1);
    EXPECT_EQ(exited.count(), 1);
}

// No bound is set here, and a value as low as -500 still lets the focus go.
TEST_F(NumEditTest, NoRangeWhenBothBoundsAreZero)
{
    focusEdit();
    QTest::keyClicks(&edit, QStringLiteral("-500"));
    next.setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(next.hasFocus());
}

TEST_F(NumEditTest, UnfocusedValuePaintsWithSeparatorsAtTheRight)
{
    next.setFocus();
    // The separators belong to the painting without focus, which is why paintedText() is checked
    // and not text().
    edit.setValue(1234567.8);
    EXPECT_EQ(edit.paintedText(), QStringLiteral("1.234.567,80"));
    edit.setShowSeparator(false);
    EXPECT_EQ(edit.paintedText(), QStringLiteral("1234567,80"));

    // A wide field leaves the left half empty if the number is aligned right.
    edit.resize(400, edit.height());
    const QImage image = edit.grab().toImage();
    const QColor background = image.pixelColor(image.width() / 2, 1);
    // Finds the leftmost column with a pixel clearly darker than the sampled background, by more
    // than 80 lightness steps, so that faint shades do not count as text.
    int leftmostInk = image.width();
    // The frame's pixels are left out.
    for (int x = 4; x < image.width() - 4; ++x)
        for (int y = 4; y < image.height() - 4; ++y)
            if (image.pixelColor(x, y).lightness() < background.lightness() - 80)
                leftmostInk = std::min(leftmostInk, x);
    EXPECT_GT(leftmostInk, image.width() / 2);
}

} // namespace
