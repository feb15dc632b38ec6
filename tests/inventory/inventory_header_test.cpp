/*
 * Checks the header of the inventory window: which new records it saves, which it refuses and with
 * what text, what a new record starts with, and which controls it shows or enables for inventories
 * already stored. The tests work through the list and detail windows of the fixture. The callback
 * given to whenModal or editInventory acts on the open detail window and ends by saving or leaving
 * it; with whenModal it has to be registered before the click on B_Novo. Outcomes are then read
 * back from the database, so a test does not rely on the screen alone.
 */
#include "InventoryFixture.h"

#include "dbservices/DatabaseRoutines.h"

#include <QLabel>

namespace {

using InventoryHeader = InventoryFixture;

// A new inventory for warehouse 1 (its open inventory finalized first), filled by the test and saved.
struct SaveCase {
    const char *name;
    // Receives the header row of the open window and writes the fields that differ per case
    // straight into it, without going through the editors.
    std::function<void(db::Query &)> fill;
    QString message; // empty: the save succeeds
};

// Goes through the field's setValue, so a case can also set fields such as SITUACAO that a user
// does not type.
void set(db::Query &header, const char *field, const QVariant &value)
{
    header.fieldByName(QLatin1String(field)).setValue(value);
}

// The smallest header that saves: the first case uses it unchanged and expects success. Other
// cases call it first and then override one or two fields, so a refusal can be traced to that
// change.
void countingOperation(db::Query &header)
{
    set(header, "CODIGO_ALMOXARIFADO", 1);
    set(header, "CODIGO_OPERACAO", 1);
    set(header, "TIPO_OPERACAO", QStringLiteral("I"));
}

// Counts from the server's date rather than the local clock, so the limits of 3 and 4 days hold
// when the two clocks differ.
QDateTime daysFromNow(int days) { return korva::RetornaDataServidor().addDays(days); }

// The large state keeps the height its text needs, also when the company uses no stock base date and its row
// is hidden.
TEST_F(InventoryHeader, TheStateShowsWholeWithOrWithoutTheBaseDateRow)
{
    for (const bool baseDate : {false, true}) {
        // Has to be set before editInventory opens the window, because the row of the base date is
        // shown or hidden according to it.
        list->utiliza_data_base = baseDate; // the plant's parameter, as the list read it
        editInventory(8, [&] {
            detail->resize(1280, 800);
            // Delivers the layout requests left by the resize at once. Without this the label
            // could still have its old height when it is measured below.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            const auto *state = detail->findChild<QLabel *>(QStringLiteral("T_DESCRICAO_SITUACAO"));
            ASSERT_NE(state, nullptr);
            EXPECT_TRUE(state->isVisible());
            // The size hint is the height the text needs, so a smaller height would mean a cut-off
            // text. The streamed flag tells which of the two rounds failed.
            EXPECT_GE(state->height(), state->sizeHint().height()) << baseDate;
            table().cancel();
            detail->B_Sair()->click();
        });
    }
}

TEST_F(InventoryHeader, EachCheckBeforeSavingRefusesWithItsMessage)
{
    // The cases come in pairs around each rule. For the base date, 3 days back or ahead is
    // accepted and 4 days is refused, with the same text on both sides; with SITUACAO 1 even 4
    // days back is accepted. For motives, operations 4 and 5 need one while operation 6 saves
    // without. Expected texts may be just the beginning of the message, since they are compared
    // with startsWith.
    const QList<SaveCase> cases = {
        {"valid counting inventory", countingOperation, {}},
        {"another open inventory of the warehouse",
         [](db::Query &h) { countingOperation(h); set(h, "CODIGO_ALMOXARIFADO", 2); },
         QStringLiteral("Não é possível incluir um novo registro. Existem inventários pendentes")},
        {"base date 3 days back", [](db::Query &h) { countingOperation(h); set(h, "DATA_BASE_ESTOQUE", daysFromNow(-3)); }, {}},
        {"base date 3 days ahead", [](db::Query &h) { countingOperation(h); set(h, "DATA_BASE_ESTOQUE", daysFromNow(3)); }, {}},
        {"base date 4 days back",
         [](db::Query &h) { countingOperation(h); set(h, "DATA_BASE_ESTOQUE", daysFromNow(-4)); },
         QStringLiteral("Atenção! A Data Base do Estoque não pode ser menor que ")},
        {"base date 4 days ahead",
         [](db::Query &h) { countingOperation(h); set(h, "DATA_BASE_ESTOQUE", daysFromNow(4)); },
         QStringLiteral("Atenção! A Data Base do Estoque não pode ser menor que ")},
        {"base date 4 days back on a started inventory",
         [](db::Query &h) { countingOperation(h); set(h, "SITUACAO", 1); set(h, "DATA_BASE_ESTOQUE", daysFromNow(-4)); }, {}},
        {"motive of another kind",
         [](db::Query &h) { countingOperation(h); set(h, "ID_MOTIVO_INVENTARIO", 3); },
         QStringLiteral("Atenção! Motivo do Inventário não cadastrado para essa Operação ou não ativo no Sistema! ")},
        {"inactive motive",
         [](db::Query &h) { set(h, "CODIGO_ALMOXARIFADO", 1); set(h, "CODIGO_OPERACAO", 4); set(h, "TIPO_OPERACAO", "R");
                            set(h, "ID_MOTIVO_INVENTARIO", 6); },
         QStringLiteral("Atenção! Motivo do Inventário não cadastrado para essa Operação ou não ativo no Sistema! ")},
        {"missing operation", [](db::Query &h) { set(h, "CODIGO_ALMOXARIFADO", 1); },
         QStringLiteral("Atenção! É Necessário informar a Operação para inventário! ")},
        {"inactive operation", [](db::Query &h) { countingOperation(h); set(h, "CODIGO_OPERACAO", 8); },
         QStringLiteral("Operação não cadastrada no Sistema!")},
        {"address operation without sector",
         [](db::Query &h) { countingOperation(h); set(h, "CODIGO_OPERACAO", 7); },
         QStringLiteral("Atenção! É necessário parametrizar o Setor e Motivo Bloqueio nesta Operação de Inventário!")},
        {"return without motive",
         [](db::Query &h) { set(h, "CODIGO_ALMOXARIFADO", 1); set(h, "CODIGO_OPERACAO", 4); set(h, "TIPO_OPERACAO", "R"); },
         QStringLiteral("Atenção! É Necessário informar o motivo de inventário! ")},
        {"write-off without motive",
         [](db::Query &h) { set(h, "CODIGO_ALMOXARIFADO", 1); set(h, "CODIGO_OPERACAO", 5); set(h, "TIPO_OPERACAO", "B"); },
         QStringLiteral("Atenção! É Necessário informar o motivo de inventário! ")},
        {"pallet correction needs no motive",
         [](db::Query &h) { set(h, "CODIGO_ALMOXARIFADO", 1); set(h, "CODIGO_OPERACAO", 6); set(h, "TIPO_OPERACAO", "P"); }, {}},
    };
    // Without this each valid case would be refused because warehouse 1 still has an open
    // inventory. Warehouse 2 is left as it is, which is what the second case relies on.
    freeWarehouse(1);
    for (const SaveCase &save : cases) {
        SCOPED_TRACE(save.name);
        messages.clear();
        // Counted anew for each case, since every accepted case adds a row that stays in the
        // table.
        const int before = scalar("select count(*) from korva_pcp.inventario").toInt();
        // Registered before the click on B_Novo below, as the modal window holds that click until
        // it is closed.
        whenModal([&](QDialog &) {
            save.fill(table());
            detail->B_Grava()->click();
            // A save that succeeds closes the window. After a refusal it is still open, so the row
            // is cancelled first and the window then left with nothing pending.
            if (detail->isVisible()) {
                table().cancel();
                detail->B_Sair()->click();
            }
        });
        list->B_Novo()->click();
        const int after = scalar("select count(*) from korva_pcp.inventario").toInt();
        if (save.message.isEmpty()) {
            EXPECT_EQ(after, before + 1) << save.name << messages.shownTexts().join('|').toStdString();
            // Finalizes the inventory just saved. Left open, it would make the next case for
            // warehouse 1 fail with the message about pending inventories instead of its own.
            connection->execute("update korva_pcp.inventario set situacao = 2 where codigo_almoxarifado = 1");
        } else {
            EXPECT_EQ(after, before) << save.name;
            // Stops here when nothing was shown, because first() on an empty list is not allowed.
            ASSERT_FALSE(messages.shown().isEmpty()) << save.name;
            EXPECT_TRUE(messages.shown().first().text.startsWith(save.message))
                << save.name << " showed " << messages.shown().first().text.toStdString();
        }
        // Holds for accepted and refused cases alike: neither may leave a transaction open or a
        // cached change behind, which the next case would inherit.
        EXPECT_FALSE(connection->inTransaction()) << save.name;
        EXPECT_FALSE(table().updatesPending()) << save.name;
    }
}

TEST_F(InventoryHeader, NewInventoryStartsPendingWithTodayAndTheBaseDate)
{
    freeWarehouse(1);
    whenModal([&](QDialog &) {
        type(detail->E_Almoxarifado(), QStringLiteral("1"));
        // Leaving the field triggers the lookup that fills the description; typing the code alone
        // is not what the test waits for.
        leave(detail->E_Almoxarifado());
        EXPECT_EQ(table().fieldByName(QStringLiteral("ALMOXARIFADO")).asString(),
                  QStringLiteral("1 - CÂMARA FRIA CENTRAL"));
        type(detail->E_Operacao(), QStringLiteral("1"));
        leave(detail->E_Operacao());
        EXPECT_EQ(table().fieldByName(QStringLiteral("TIPOOPERACAO")).asString(), QStringLiteral("CONTAGEM"));
        detail->B_Grava()->click();
    });
    list->B_Novo()->click();
    // Takes the highest key as the record just created, which holds as long as new keys are larger
    // than the existing ones.
    const qlonglong created = scalar("select max(id_inventario) from korva_pcp.inventario").toLongLong();
    EXPECT_EQ(stored(created, "situacao").toInt(), 0);
    EXPECT_EQ(stored(created, "tipo_operacao").toString(), QStringLiteral("I"));
    // Compares just the first 10 characters, the yyyy-MM-dd part, so a stored time of day does not
    // matter.
    EXPECT_EQ(stored(created, "data").toString().left(10), korva::RetornaDataServidor().date().toString(Qt::ISODate));
    EXPECT_FALSE(stored(created, "data_base_estoque").isNull());
    // The list must be able to find the new record after the window closes.
    EXPECT_TRUE(locate(created));
}

TEST_F(InventoryHeader, UnknownWarehouseIsRefusedAndEmptied)
{
    freeWarehouse(1);
    whenModal([&](QDialog &) {
        type(detail->E_Almoxarifado(), QStringLiteral("3"));
        // A real Tab key is sent because the test is about focus: the refused code must stop the
        // move to the next field.
        QTest::keyClick(detail->E_Almoxarifado(), Qt::Key_Tab);
        EXPECT_TRUE(detail->E_Almoxarifado()->hasFocus()) << "the refused code keeps the focus on its field";
        EXPECT_TRUE(table().fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).isNull());
        // The answer is set before leaving, since the click on B_Sair may ask about the unsaved
        // row and would wait for it.
        messages.answer(QMessageBox::No);
        detail->B_Sair()->click();
    });
    list->B_Novo()->click();
    // The refusal is the first text shown; any question asked on leaving comes after it. value(0)
    // gives an empty string when nothing was shown, so the comparison fails without a crash.
    EXPECT_EQ(messages.shownTexts().value(0), QStringLiteral("Almoxarifado não cadastrado ou inativo no Sistema!"));
}

TEST_F(InventoryHeader, FinalizedInventoryShowsAReadOnlyHeaderWithOnlyRevert)
{
    // Any inventory with situacao 2 would do; the newest is taken so that no fixed key is needed.
    const qlonglong finalized = scalar("select max(id_inventario) from korva_pcp.inventario where situacao = 2").toLongLong();
    editInventory(finalized, [&] {
        EXPECT_FALSE(detail->Panel1()->isEnabled());
        EXPECT_TRUE(command("B_DesfazFinalizacao")->isEnabled());
        for (const char *name : {"B_IncluirItem", "B_AlterarItem", "B_ExcluirItem", "B_IncluirVarios",
                                 "B_IniciarContagem", "B_FinalizarContagem"})
            EXPECT_FALSE(command(name)->isEnabled()) << name;
        detail->B_Sair()->click();
    });
}

} // namespace

namespace {

TEST_F(InventoryHeader, AnInventoryWithBarcodeReadsShowsImprimirAndLoadsTheStockBalance)
{
    // Starts at 0, so the check after the window closes also fails if the callback never ran or
    // stopped early.
    int balanceRows = 0;
    editInventory(11, [&] {
        // isHidden looks at the button's own state, whereas isVisible would also depend on its
        // parents being shown.
        EXPECT_FALSE(detail->findChild<QToolButton *>(QStringLiteral("B_Imprimir"))->isHidden());
        // Read on the shared connection while the window is still open, because it is opening this
        // inventory that has to load the balance.
        balanceRows = connection
                          ->scalar("select count(*) from table(korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque)"
                                   " where codigo_almoxarifado = 5")
                          .toInt();
        detail->B_Sair()->click();
    });
    EXPECT_GT(balanceRows, 0);
    // The opposite case: for inventory 8 the same button has to stay hidden.
    editInventory(8, [&] {
        EXPECT_TRUE(detail->findChild<QToolButton *>(QStringLiteral("B_Imprimir"))->isHidden());
        detail->B_Sair()->click();
    });
}

} // namespace
