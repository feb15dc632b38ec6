/*
 * Checks the keyboard rules of a window: Enter moves on from a text field or a grid cell, a memo
 * keeps Enter for itself, and Esc leaves through the exit handler. Each test gets a fresh
 * KeyWindow whose grid reads a live query, sends key events to one widget, and then looks at the
 * focus, the current field or the exit counter.
 */
#include "FormsFixture.h"

#include "db/Query.h"
#include "framework/forms/SingleWindow.h"
#include "framework/grids/DataGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// A single window with two edits, a memo and a grid, that counts how often "&Sair" ran.
class KeyWindow : public framework::TF_Single_Form5 {
public:
    KeyWindow()
        : query(QStringLiteral("Data_Base"), {QStringLiteral("select codigo_almoxarifado, nome, ativo "
                                                             "from korva_mat.almoxarifado order by 1")})
    {
        auto *layout = new QVBoxLayout(clientArea());
        for (QWidget *widget : std::initializer_list<QWidget *>{first, second, memo, grid})
            layout->addWidget(widget);
        first->setObjectName(QStringLiteral("E_First"));
        second->setObjectName(QStringLiteral("E_Second"));
        // Member initialisers run before this body, so the query and all four widgets already
        // exist when they are laid out and connected.
        query.open();
        grid->setQuery(&query);
    }
    void B_SairClick() override
    {
        // Counts first and then runs the inherited handler, so the window still closes as usual.
        ++exits;
        TF_Single_Form5::B_SairClick();
    }

    db::Query query;
    QLineEdit *first = new QLineEdit(clientArea());
    QLineEdit *second = new QLineEdit(clientArea());
    QPlainTextEdit *memo = new QPlainTextEdit(clientArea());
    framework::DataGrid *grid = new framework::DataGrid(clientArea());
    int exits = 0;
};

class KeyConventions : public FormsFixture {
protected:
    void SetUp() override
    {
        FormsFixture::SetUp();
        window = std::make_unique<KeyWindow>();
        window->show();
        // Waits for activation because QApplication::focusWidget() reports a widget only while the
        // application has an active window with focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        window.reset();
        FormsFixture::TearDown();
    }
    std::unique_ptr<KeyWindow> window;
};

TEST_F(KeyConventions, EnterMovesFromATextFieldToTheNextAndLeavesMemosAlone)
{
    window->first->setFocus();
    QTest::keyClick(window->first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window->second);

    window->memo->setFocus();
    QTest::keyClicks(window->memo, QStringLiteral("a"));
    QTest::keyClick(window->memo, Qt::Key_Return);
    QTest::keyClicks(window->memo, QStringLiteral("b"));
    EXPECT_EQ(QApplication::focusWidget(), window->memo);
    // The line break between the letters shows that Enter reached the memo as text.
    EXPECT_EQ(window->memo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(KeyConventions, EnterInAGridMovesTheColumnRightAndWrapsToTheFirst)
{
    window->grid->view()->setFocus();
    // The query selects code, name, ativo in that order, so from NOME the first Enter reaches the
    // last column and the second wraps to the first.
    window->grid->setCurrentField(QStringLiteral("NOME"));
    QTest::keyClick(window->grid->view(), Qt::Key_Return);
    EXPECT_EQ(window->grid->currentField(), QStringLiteral("ATIVO"));
    QTest::keyClick(window->grid->view(), Qt::Key_Return);
    EXPECT_EQ(window->grid->currentField(), QStringLiteral("CODIGO_ALMOXARIFADO"));
    EXPECT_EQ(QApplication::focusWidget(), window->grid->view());
}

TEST_F(KeyConventions, EscClosesThroughTheSameHandlerAsSair)
{
    window->first->setFocus();
    QTest::keyClick(window->first, Qt::Key_Escape);
    EXPECT_EQ(window->exits, 1);
    EXPECT_FALSE(window->isVisible());

    window->show();
    window->B_Sair()->click();
    // The counter carries over from the Esc part: 1 became 2, so the button ran the same handler
    // exactly once.
    EXPECT_EQ(window->exits, 2);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
