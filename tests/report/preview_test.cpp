/*
 * Tests the preview window on a report of three pages: zoom choices, keys of the page field,
 * navigation buttons, toolbar layout and closing with Escape. The fixture fills the standard page
 * frame with one text field per row and keeps rows and frame alive for the whole test. Since
 * Execute blocks while the preview is open, each test first registers a handler with its checks
 * and only then creates and runs the preview.
 */
#include "ReportFixture.h"

#include "framework/forms/NumberEdit.h"
#include "framework/report/PageFrame.h"
#include "framework/report/ReportViewer.h"
#include "framework/windows/PreviewWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QToolButton>

namespace {

class PreviewWindow : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // 49 lines fit a page of the standard frame: 108 rows make three pages.
        addRows(108);
        // Opened after the rows are added, so that the query sees all 108 of them. They fill two
        // pages of 49 lines and leave 10 for the third.
        rows = openRows();
        framework::Report &report = frame.report();
        report.setDataset(rows.get());
        // The height of the band sets how many lines fit a page. Changing it changes the page
        // count that the tests rely on.
        report.detail.height = 5;
        framework::ReportItem name;
        name.kind = framework::ReportItemKind::Field;
        name.fieldName = QStringLiteral("NOME");
        name.rect = QRectF(0, 0, 60, 5);
        report.detail.add(name);
    }
    // Sends the key to the page field, which holds the focus in the preview and from which
    // scrolling and page turning are driven.
    void key(framework::TF_Preview &preview, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&preview.NumEdit1(), key, modifiers);
    }
    // Declared before the frame, so it is destroyed after it, and the report's dataset outlives
    // the report.
    std::unique_ptr<db::Query> rows;
    framework::TF_Relatorio_Default5 frame;
};

TEST_F(PreviewWindow, OpensOnTheFirstPageAtPageWidthWithEveryZoomChoice)
{
    whenModal([&](QDialog &dialog) {
        auto &preview = static_cast<framework::TF_Preview &>(dialog);
        EXPECT_TRUE(preview.NumEdit1().hasFocus());
        EXPECT_TRUE(preview.Executed());
        EXPECT_EQ(preview.ppViewer1().pageCount(), 3);
        EXPECT_EQ(preview.NumEdit1().value(), 1);
        EXPECT_EQ(preview.L_Status().text(), QStringLiteral("Página 1 de 3"));
        QStringList zooms;
        for (int index = 0; index < preview.AdrockComboBox1().count(); ++index)
            zooms.append(preview.AdrockComboBox1().itemText(index));
        // The order counts: the tests choose a zoom by its index in this list, such as 1 for the
        // whole page, 5 for 50% and 8 for 150%.
        EXPECT_EQ(zooms, (QStringList{"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%",
                                      "75%", "100%", "150%"}));
        EXPECT_EQ(preview.AdrockComboBox1().currentIndex(), 0);
        EXPECT_EQ(preview.ppViewer1().zoomMode(), framework::ReportViewer::ZoomMode::PageWidth);
        preview.AdrockComboBox1Change(1);
        EXPECT_EQ(preview.ppViewer1().zoomMode(), framework::ReportViewer::ZoomMode::WholePage);
        preview.AdrockComboBox1Change(5);
        EXPECT_EQ(preview.ppViewer1().zoomPercentage(), 50);
        // Choosing a zoom must leave the focus in the page field, or the keys would stop scrolling
        // the page.
        EXPECT_TRUE(preview.NumEdit1().hasFocus());
    });
    framework::TF_Preview preview;
    preview.Execute(frame.report());
}

TEST_F(PreviewWindow, ThePageFieldsKeysScrollAndTurnPages)
{
    whenModal([&](QDialog &dialog) {
        auto &preview = static_cast<framework::TF_Preview &>(dialog);
        framework::ReportViewer &viewer = preview.ppViewer1();
        preview.AdrockComboBox1Change(8); // 150 %: the page is taller and wider than the window
        QScrollBar *vertical = viewer.verticalScrollBar();
        QScrollBar *horizontal = viewer.horizontalScrollBar();
        const int step = vertical->singleStep();
        // Page Down moves by 10 steps. The range has to be longer than that, otherwise the bar
        // would stop at its end and the exact positions below would not hold.
        ASSERT_GT(vertical->maximum(), 12 * step);
        ASSERT_GT(horizontal->maximum(), 0);

        key(preview, Qt::Key_PageDown);
        // Page Down scrolls within the page as long as there is room, so the page number stays at
        // 1.
        EXPECT_EQ(vertical->value(), 10 * step);
        EXPECT_EQ(viewer.currentPage(), 1);
        key(preview, Qt::Key_Up);
        EXPECT_EQ(vertical->value(), 9 * step);
        key(preview, Qt::Key_Down);
        EXPECT_EQ(vertical->value(), 10 * step);
        key(preview, Qt::Key_End);
        EXPECT_EQ(vertical->value(), vertical->maximum());
        key(preview, Qt::Key_PageDown); // at the bottom: next page, at its top
        EXPECT_EQ(viewer.currentPage(), 2);
        EXPECT_EQ(vertical->value(), 0);
        EXPECT_EQ(preview.NumEdit1().value(), 2);
        EXPECT_EQ(preview.L_Status().text(), QStringLiteral("Página 2 de 3"));
        key(preview, Qt::Key_PageUp); // at the top: previous page, at its bottom
        EXPECT_EQ(viewer.currentPage(), 1);
        // Turning back lands at the bottom of the previous page, so reading upwards goes on where
        // the page ends.
        EXPECT_EQ(vertical->value(), vertical->maximum());
        key(preview, Qt::Key_Home);
        EXPECT_EQ(vertical->value(), 0);
        key(preview, Qt::Key_Right);
        EXPECT_EQ(horizontal->value(), horizontal->singleStep());
        key(preview, Qt::Key_Left);
        EXPECT_EQ(horizontal->value(), 0);
        // With Ctrl, End goes to the last page instead of the bottom of the current one; Home with
        // Ctrl goes to the first page in the same way.
        key(preview, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(viewer.currentPage(), 3);
        key(preview, Qt::Key_End, Qt::ShiftModifier); // any other combination scrolls to the bottom
        EXPECT_EQ(vertical->value(), vertical->maximum());
        key(preview, Qt::Key_PageDown); // the last page stays and goes back to its top
        EXPECT_EQ(viewer.currentPage(), 3);
        EXPECT_EQ(vertical->value(), 0);
        key(preview, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(viewer.currentPage(), 1);

        // The field still holds the current page number. Selecting it first makes the typed 3
        // replace it instead of joining it.
        preview.NumEdit1().selectAll();
        QTest::keyClicks(&preview.NumEdit1(), QStringLiteral("3"));
        // The typed number takes effect with Return, which is where the test looks for the page
        // change.
        key(preview, Qt::Key_Return);
        EXPECT_EQ(viewer.currentPage(), 3);
    });
    framework::TF_Preview preview;
    preview.Execute(frame.report());
}

// The whole page fits the window with no scroll range left, so each Page Down or Page Up turns a page.
TEST_F(PreviewWindow, AtWholePageEachPageKeyTurnsAPage)
{
    // Two window sizes, because the page is scaled to the window and a scroll range left over by
    // rounding might show at only one of them.
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
        whenModal([&](QDialog &dialog) {
            auto &preview = static_cast<framework::TF_Preview &>(dialog);
            // Clears a maximized or full screen state, in which the size set next might not be
            // applied.
            preview.setWindowState(Qt::WindowNoState);
            preview.resize(size);
            // Lets the resize reach the viewer before the zoom is worked out from its size.
            QCoreApplication::processEvents();
            preview.AdrockComboBox1Change(1);
            framework::ReportViewer &viewer = preview.ppViewer1();
            // With a range above 0 the first Page Down would scroll instead of turning the page,
            // and the sequence below would come out differently.
            EXPECT_EQ(viewer.verticalScrollBar()->maximum(), 0) << size.width();
            QList<int> pages;
            for (const Qt::Key turn : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp}) {
                key(preview, turn);
                pages << viewer.currentPage();
            }
            // From page 1, two Page Downs lead to 2 and 3 and two Page Ups back to 2 and 1.
            EXPECT_EQ(pages, (QList<int>{2, 3, 2, 1})) << size.width();
        });
        framework::TF_Preview preview;
        preview.Execute(frame.report());
    }
}

// Every toolbar button lies whole inside the strip: no caption or glyph cut at its bottom edge.
TEST_F(PreviewWindow, TheToolbarHoldsItsButtonsWhole)
{
    whenModal([&](QDialog &dialog) {
        // The layout has to run first, since positions and sizes of the buttons are read below.
        QCoreApplication::processEvents();
        const QWidget *strip = dialog.findChild<QWidget *>(QStringLiteral("Panel_ToolBar"));
        ASSERT_NE(strip, nullptr);
        const QRect inside(QPoint(0, 0), strip->size());
        for (const char *name : {"B_Sair", "B_Imprime", "B_Exportar", "B_Primeira", "B_Anterior", "B_Proxima", "B_Ultima"}) {
            const QToolButton *button = dialog.findChild<QToolButton *>(QLatin1String(name));
            ASSERT_NE(button, nullptr) << name;
            // The button's corner is converted to the strip's coordinates, so the comparison also
            // holds when the button sits in a nested panel.
            const QRect placed(button->mapTo(strip, QPoint(0, 0)), button->size());
            EXPECT_TRUE(inside.contains(placed)) << name << " at " << placed.y() << "+" << placed.height()
                                                 << " in " << strip->height();
        }
    });
    framework::TF_Preview preview;
    preview.Execute(frame.report());
}

TEST_F(PreviewWindow, TheNavigationButtonsAndEscape)
{
    whenModal([&](QDialog &dialog) {
        auto &preview = static_cast<framework::TF_Preview &>(dialog);
        // Finds a button by its object name and clicks it. The result is not tested for null, so a
        // renamed button ends in a crash instead of a failed check.
        auto click = [&](const char *name) { preview.findChild<QToolButton *>(QLatin1String(name))->click(); };
        click("B_Ultima");
        EXPECT_EQ(preview.ppViewer1().currentPage(), 3);
        click("B_Anterior");
        EXPECT_EQ(preview.ppViewer1().currentPage(), 2);
        click("B_Primeira");
        EXPECT_EQ(preview.ppViewer1().currentPage(), 1);
        // Pressed from page 1, so that a move to page 2 can come only from this button.
        click("B_Proxima");
        EXPECT_EQ(preview.ppViewer1().currentPage(), 2);
        // Sent to the window itself and not to the page field; the preview must be hidden as soon
        // as the key has been handled.
        QTest::keyClick(&preview, Qt::Key_Escape);
        EXPECT_FALSE(preview.isVisible());
    });
    framework::TF_Preview preview;
    preview.Execute(frame.report());
}

} // namespace
