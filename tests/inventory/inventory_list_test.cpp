/*
 * Drives the inventory list window through its own widgets and checks the result twice, in the
 * rows of the list's query and in the database tables. A test first narrows or widens the list
 * with the company box and the state boxes, then moves to a row with locate, and then clicks.
 * Answers to message boxes and handlers for modal dialogs have to be set up before the click that
 * opens them, because the click does not return until the dialog is closed. Buttons follow the
 * current row, so a check on a button is worth something only once that row is known to be
 * current.
 */
#include "InventoryFixture.h"

#include "framework/grids/DataGrid.h"

#include <QAction>
#include <QMenu>

namespace {

using InventoryList = InventoryFixture;

// Reads by row number and keeps the row order, so comparing the result with a list checks the
// sorting as well as the selection. A query without records gives an empty list.
QList<qlonglong> ids(db::Query &query)
{
    QList<qlonglong> result;
    for (int row = 0; row < query.recordCount(); ++row)
        result << query.valueAt(row, query.fieldByName(QStringLiteral("ID_INVENTARIO")).index()).toLongLong();
    return result;
}

TEST_F(InventoryList, OpensOnTheCurrentCompanyWithPendingAndStartedInventories)
{
    EXPECT_EQ(list->CB_Empresa()->currentData().toDouble(), 1.0);
    // The entry for all companies carries the value 0, which is why other tests call
    // selectCompany(0) to lift the company filter.
    EXPECT_EQ(list->CB_Empresa()->itemText(list->CB_Empresa()->findData(0.0)), QStringLiteral("<Todas>"));
    EXPECT_EQ(list->CB_Empresa()->currentText().left(5), QStringLiteral("( 01)"));
    // Inventory 9 has to come before 8. The field checks that follow read the row the list opened
    // on, without any locate.
    EXPECT_EQ(ids(table()), (QList<qlonglong>{9, 8}));
    EXPECT_EQ(table().fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(), QStringLiteral("Iniciado"));
    EXPECT_EQ(table().fieldByName(QStringLiteral("ALMOXARIFADO")).asString(),
              QStringLiteral("2 - ESTOQUE DE CONGELADOS"));
    EXPECT_EQ(table().fieldByName(QStringLiteral("TIPOOPERACAO")).asString(), QStringLiteral("CONTAGEM"));
}

TEST_F(InventoryList, StateBoxesAndCompanyFilterTheList)
{
    // The expected numbers fit together: all companies give 5 with pending and started, and 1 with
    // pending alone, so 4 are started, and 2 of those belong to company 2. With no box ticked the
    // list is empty, not unfiltered. The last case takes its number from the table itself, since
    // all companies and all three states must show every inventory.
    const struct {
        double company;
        bool pending, started, finalized;
        int expected;
    } cases[] = {
        {1, false, false, false, 0},
        {0, true, true, false, 5},
        {0, true, false, false, 1},
        {2, false, true, false, 2},
        {0, true, true, true, int(scalar("select count(*) from korva_pcp.inventario").toInt())},
    };
    for (const auto &c : cases) {
        // Each case sets both the company and the three boxes, so none depends on what the case
        // before it left behind.
        selectCompany(c.company);
        showStates(c.pending, c.started, c.finalized);
        // The case is printed as company and flags run together, for example 2falsetruefalse for
        // company 2 with started alone.
        EXPECT_EQ(table().recordCount(), c.expected) << c.company << c.pending << c.started << c.finalized;
    }
}

TEST_F(InventoryList, BaseDateColumnFollowsTheCompanyParameter)
{
    EXPECT_TRUE(list->utiliza_data_base);
    EXPECT_TRUE(list->Grid1()->isColumnVisible(QStringLiteral("DATA_BASE_ESTOQUE")));
    // Company 1 uses the base date and company 2 does not. The flag and the column have to change
    // together, without reopening the window.
    selectCompany(2);
    EXPECT_FALSE(list->utiliza_data_base);
    EXPECT_FALSE(list->Grid1()->isColumnVisible(QStringLiteral("DATA_BASE_ESTOQUE")));
}

TEST_F(InventoryList, DeleteIsOfferedForPendingInventoriesOnly)
{
    EXPECT_FALSE(list->B_Exclui()->isEnabled()); // the list opens on a started inventory
    // Inventory 10 is not among the rows of company 1, so the filter is lifted before it is looked
    // up.
    selectCompany(0);
    ASSERT_TRUE(locate(8));
    EXPECT_FALSE(list->B_Exclui()->isEnabled());
    ASSERT_TRUE(locate(10));
    EXPECT_TRUE(list->B_Exclui()->isEnabled());
}

TEST_F(InventoryList, DeletingAPendingInventoryRemovesItsUncountedReleases)
{
    // A release of count 1 with no count behind it. It refers to the inventory, so deleting the
    // header has to take this row along.
    connection->execute("insert into korva_pcp.controle_contagem_inventario (id_controle_contagem_inventari,"
                        " id_inventario, numero_contagem_liberada) values (900, 10, 1)");
    selectCompany(0);
    ASSERT_TRUE(locate(10));
    // The click asks for confirmation, so the answer must be waiting before it.
    messages.answer(QMessageBox::Yes);
    list->B_Exclui()->click();
    EXPECT_EQ(scalar("select count(*) from korva_pcp.inventario where id_inventario = 10").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from korva_pcp.controle_contagem_inventario where id_inventario = 10").toInt(), 0);
    EXPECT_FALSE(locate(10));
}

TEST_F(InventoryList, DeleteFollowsTheCurrentRowAfterASaveAndAfterADiscardedNewRow)
{
    const qlonglong inventory = newInventory(1, 1);
    connection->execute("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario,"
                        " sequencial_produto) values (korva_pcp.sq_inventario_produto.nextval, :i, 1)",
                        {{"i", inventory}});
    // True if either the button or the menu action is enabled, so expecting false requires both to
    // be disabled.
    const auto deleteOffered = [this] {
        return list->B_Exclui()->isEnabled() || list->findChild<QAction *>(QStringLiteral("Exclui1"))->isEnabled();
    };
    editInventory(inventory, [&] {
        messages.answer(QMessageBox::Yes);
        command("B_IniciarContagem")->click();
        detail->B_Sair()->click();
    });
    // Both must hold before the button is judged: the start reached the database, and the started
    // inventory is still the current row.
    ASSERT_EQ(stored(inventory, "situacao").toInt(), 1);
    ASSERT_EQ(table().fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger(), inventory);
    EXPECT_FALSE(deleteOffered()) << "after the start was saved";

    // Runs inside the dialog that the click on B_Novo opens. The new row is current at that point,
    // and answering No on leaving discards it.
    whenModal([&](QDialog &) {
        EXPECT_TRUE(list->B_Exclui()->isEnabled()); // the new row is pending
        messages.answer(QMessageBox::No);
        detail->B_Sair()->click();
    });
    list->B_Novo()->click();
    // Discarding moves the list back to the started inventory, so the delete commands have to be
    // worked out again for that row.
    ASSERT_EQ(table().fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger(), inventory);
    EXPECT_FALSE(deleteOffered()) << "after the new row was discarded";
}

TEST_F(InventoryList, AnInventoryStartedMeanwhileIsNotDeleted)
{
    connection->execute("insert into korva_pcp.controle_contagem_inventario (id_controle_contagem_inventari,"
                        " id_inventario, numero_contagem_liberada) values (900, 10, 1)");
    // Products and addresses are added together, so the comparison after the refused delete covers
    // both kinds of item.
    const int items = scalar("select count(*) from korva_pcp.inventario_produto where id_inventario = 10").toInt()
                      + scalar("select count(*) from korva_pcp.inventario_endereco where id_inventario = 10").toInt();
    selectCompany(0);
    ASSERT_TRUE(locate(10));
    ASSERT_TRUE(list->B_Exclui()->isEnabled());
    // Another workstation starts it while this list still shows it pending.
    connection->execute("update korva_pcp.inventario set situacao = 1 where id_inventario = 10");
    // The user confirms, so the refusal has to come from the state stored in the database, not
    // from the row the list still holds.
    messages.answer(QMessageBox::Yes);
    list->B_Exclui()->click();
    // The last text is taken because the confirmation question is shown before the refusal.
    EXPECT_EQ(messages.shownTexts().last(),
              QStringLiteral("Atenção! Somente inventários pendentes podem ser excluídos. Este inventário já foi iniciado ou finalizado."));
    EXPECT_EQ(scalar("select count(*) from korva_pcp.inventario where id_inventario = 10").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from korva_pcp.controle_contagem_inventario where id_inventario = 10").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from korva_pcp.inventario_produto where id_inventario = 10").toInt()
                  + scalar("select count(*) from korva_pcp.inventario_endereco where id_inventario = 10").toInt(),
              items);
    EXPECT_TRUE(locate(10));
}

TEST_F(InventoryList, FilterCriteriaApplyToTheDerivedColumnsAndKeepTheOrder)
{
    selectCompany(0);
    // The criterion is posted to the filter's own dataset before the dialog opens, so the dialog
    // needs no more than a click on OK.
    list->Q_Criterio_Filtro2().append();
    list->Q_Criterio_Filtro2().fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("DESCRICAO_SITUACAO"));
    list->Q_Criterio_Filtro2().fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    list->Q_Criterio_Filtro2().fieldByName(QStringLiteral("VALOR1")).setAsString(QStringLiteral("Pendente"));
    list->Q_Criterio_Filtro2().post();
    whenModal([](QDialog &dialog) {
        auto *ok = dialog.findChild<QToolButton *>(QStringLiteral("B_OK"));
        ASSERT_NE(ok, nullptr);
        ok->click();
    });
    list->B_Filtro()->click();
    EXPECT_EQ(ids(table()), (QList<qlonglong>{10}));
    // A single row cannot show an order, so the statement's text is checked for the order by
    // clause.
    EXPECT_TRUE(table().sql().text().contains(QStringLiteral("order by i.data desc ,i.id_inventario desc")));
}

} // namespace
