/*
 * Checks which commands a list window offers and what its delete, print and filter commands do. A
 * test changes the rights or the list's statement first and shows the window afterwards, because
 * showing it loads the rows and sets the command states. Buttons and their menu items are compared
 * as pairs. One last test renders a toolbar button and counts coloured pixels to see that a
 * disabled command also looks different.
 */
#include "FormsFixture.h"
#include "WarehouseDemo.h"

#include "db/Query.h"
#include "framework/search/FilterDialog.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QToolButton>

namespace {

class ListWindow : public FormsFixture {
protected:
    QAction *item(framework::TF_EntryGrid5 &list, const char *name)
    {
        // Menu items are found by object name among the list's children, so the names in the tests
        // must match those given to the actions.
        return list.findChild<QAction *>(QLatin1String(name));
    }
    // A list of the one warehouse added for the test.
    void showOnlyTestWarehouse(demo::WarehouseList &list)
    {
        connection->execute(QStringLiteral("insert into korva_mat.almoxarifado (codigo_almoxarifado, nome, "
                                           "codigo_empresa, ativo) values (900, 'DEPOSITO TESTE', 1, 1)"));
        // Appended to the statement, so it must run before the list is shown. The alias a has to
        // exist in the list's own select.
        list.MainTable().sql().add(QStringLiteral(" WHERE a.CODIGO_ALMOXARIFADO = 900"));
    }
};

// Expected states of four commands. In the cases below novo follows the insert right alone, altera
// and imprime need a row, and exclui needs both a row and the delete right: without that right but
// with rows, only exclui is off.
struct EnablingCase {
    const char *name;
    bool noInsert;
    bool noDelete;
    bool emptyList;
    bool novo, altera, exclui, imprime;
};

TEST_F(ListWindow, EnablingRuleFollowsRightsAndRows)
{
    const QList<EnablingCase> cases = {
        {"all rights, rows", false, false, false, true, true, true, true},
        {"all rights, empty", false, false, true, true, false, false, false},
        {"no insert, empty", true, false, true, false, false, false, false},
        {"no insert, rows", true, false, false, false, true, true, true},
        {"no delete, rows", false, true, false, true, true, false, true},
        {"no delete, empty", false, true, true, true, false, false, false},
    };
    for (const EnablingCase &rule : cases) {
        setRights(rule.noInsert, false, rule.noDelete);
        demo::WarehouseList list;
        // A condition that is never true gives an empty list without touching the table's data.
        if (rule.emptyList)
            list.MainTable().sql().add(QStringLiteral(" WHERE 1 = 0"));
        list.show();
        const QList<std::tuple<const char *, QToolButton *, bool>> commands = {
            {"Novo1", list.B_Novo(), rule.novo},
            {"Altera1", list.B_Altera(), rule.altera},
            {"Exclui1", list.B_Exclui(), rule.exclui},
            {"Imprime1", list.B_Print(), rule.imprime}};
        for (const auto &[itemName, button, enabled] : commands) {
            EXPECT_EQ(button->isEnabled(), enabled) << rule.name << " " << button->objectName().toStdString();
            EXPECT_EQ(item(list, itemName)->isEnabled(), enabled) << rule.name << " " << itemName;
        }
        // Filtering and leaving depend on neither rights nor rows, so they stay enabled even for
        // an empty list.
        EXPECT_TRUE(item(list, "Filtro1")->isEnabled()) << rule.name;
        EXPECT_TRUE(item(list, "Sair1")->isEnabled()) << rule.name;
    }
}

TEST_F(ListWindow, HiddenButtonsAreLeftAsTheyWere)
{
    demo::WarehouseList list;
    // Hidden and disabled before the first show, so the enabling rule meets a hidden button. The
    // list has rows, and a visible print button would have been enabled.
    list.B_Print()->hide();
    list.B_Print()->setEnabled(false);
    list.show();
    EXPECT_FALSE(list.B_Print()->isEnabled());
    EXPECT_TRUE(list.B_Altera()->isEnabled());
    EXPECT_TRUE(list.B_Pesquisa_Principal()->isHidden());
}

TEST_F(ListWindow, DeletingTheLastRowDisablesTheRowCommands)
{
    demo::WarehouseList list;
    showOnlyTestWarehouse(list);
    list.show();
    ASSERT_TRUE(list.B_Exclui()->isEnabled());
    // The answer is queued before the click, since the click itself asks the question.
    messages.answer(QMessageBox::Yes);
    list.B_Exclui()->click();
    EXPECT_EQ(messages.shownTexts(), QStringList{"Deseja excluir registro?"});
    EXPECT_TRUE(list.MainTable().isEmpty());
    EXPECT_FALSE(warehouseName(900).isValid());
    // The states are recalculated after the delete, because the list has just gone from one row to
    // none.
    EXPECT_FALSE(list.B_Exclui()->isEnabled());
    EXPECT_FALSE(list.B_Altera()->isEnabled());
    EXPECT_FALSE(list.B_Print()->isEnabled());
}

TEST_F(ListWindow, PrintWithoutAGridDoesNothing)
{
    // The base list is used directly, with no grid attached, so printing has nothing to list and
    // must return without a message.
    framework::TF_EntryGrid5 list;
    list.MainTable().sql().setLines({QStringLiteral("select nome from korva_mat.almoxarifado")});
    list.show();
    list.B_Print()->click();
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(list.listingTitle(), QStringLiteral("Listagem EntryGrid5"));
}

TEST_F(ListWindow, FilterCriteriaComeBackWhileTheWindowIsOpenAndAreGoneAfterClosing)
{
    demo::WarehouseList list;
    list.show();
    // Taken before filtering, to show further down that the filter really removed rows.
    const int allRows = list.MainTable().recordCount();
    whenModal([](QDialog &dialog) {
        db::Query &criteria = static_cast<framework::TF_FiltroGlobal2 &>(dialog).Q_Criterio();
        // Fills one criterion the way a user would and posts it before accepting; a row still
        // being edited would not yet be part of the criteria.
        criteria.append();
        criteria.fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
        criteria.fieldByName(QStringLiteral("CAMPO")).setValue(QStringLiteral("CODIGO_ALMOXARIFADO"));
        criteria.fieldByName(QStringLiteral("OPERADOR")).setValue(QStringLiteral("IGUAL"));
        criteria.fieldByName(QStringLiteral("VALOR1")).setValue(QStringLiteral("1"));
        criteria.post();
        dialog.accept();
    });
    list.B_Filtro()->click();
    EXPECT_EQ(list.MainTable().recordCount(), 1);
    // With a single warehouse in the table the count of 1 above would hold without any filter, so
    // more than one is required.
    EXPECT_LT(1, allRows);
    ASSERT_EQ(list.Q_Criterio_Filtro2().recordCount(), 1);

    QString offeredField;
    whenModal([&](QDialog &dialog) {
        db::Query &criteria = static_cast<framework::TF_FiltroGlobal2 &>(dialog).Q_Criterio();
        criteria.first();
        // Trimmed because the field may come back padded with blanks.
        offeredField = criteria.fieldByName(QStringLiteral("CAMPO")).asString().trimmed();
        dialog.reject();
    });
    list.B_Filtro()->click();
    // The variable started empty, so this also shows that the second dialog was opened and read.
    EXPECT_EQ(offeredField, QStringLiteral("CODIGO_ALMOXARIFADO"));

    list.close();
    // Closing the window closes the criteria dataset too; after the next show it is open again but
    // holds no rows.
    EXPECT_FALSE(list.Q_Criterio_Filtro2().isActive());
    list.show();
    EXPECT_TRUE(list.Q_Criterio_Filtro2().isEmpty());
}

// Pixels of the strip's navy caption colour, or close to it where the text is smoothed.
int navyPixels(QWidget &button)
{
    const QImage picture = button.grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // The comparison adds 1 or 0. Navy (0, 0, 128) counts, while a grey (128, 128, 128)
            // fails on red and green and white fails likewise.
            count += pixel.blue() > 90 && pixel.red() < 70 && pixel.green() < 70;
        }
    return count;
}

TEST_F(ListWindow, ADisabledToolbarCommandLooksDisabled)
{
    demo::WarehouseList list;
    list.show();
    QToolButton *command = list.B_Novo();
    ASSERT_TRUE(command->isEnabled());
    // Captured while still enabled, as the reference for the comparison after disabling.
    const QImage enabled = command->grab().toImage();
    EXPECT_GT(navyPixels(*command), 0);

    command->setEnabled(false);
    EXPECT_NE(command->grab().toImage(), enabled);
    EXPECT_EQ(navyPixels(*command), 0);
}

} // namespace
