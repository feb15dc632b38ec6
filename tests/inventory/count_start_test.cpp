/*
 * Clicks the start button of the inventory detail window and checks what reaches the database, the
 * release rows and the message boxes. Each test prepares an inventory by SQL, opens it through
 * editInventory(), sets the answer to the coming question and only then clicks, because the
 * question is put while the click is being handled. The same button starts a pending inventory
 * (state 0) and deactivates a started one (state 1). The parameterized tests add a second
 * connection that changes the row behind the open window. The callbacks end by saving, or by
 * cancelling the table and leaving.
 */
#include "CountingPlant.h"
#include "InventoryFixture.h"
#include "WhileBoxShows.h"

#include "dbservices/DatabaseRoutines.h"
#include "inventory/detail/ProductItems.h"

#include <optional>

namespace {

class CountStart : public InventoryFixture {
public: // the table of refusals prepares its inventories through the fixture
    // A pending product inventory of warehouse 1 holding one product.
    qlonglong pendingWithOneProduct(const QString &baseDate = QStringLiteral("sysdate"))
    {
        // Inventory 8 already runs in warehouse 1, so the warehouse is freed before another
        // inventory is put there.
        freeWarehouse(1);
        return counting_plant::pendingWithOneProduct(*connection, baseDate);
    }
    // The same, started with count 1 released, nothing read yet.
    qlonglong startedWithOneProduct()
    {
        const qlonglong id = pendingWithOneProduct();
        // State, start date and the release row for count 1 together make up what a click on start
        // leaves behind. They are written by SQL here, so that deactivation can be tested without
        // a start through the window.
        execute("update korva_pcp.inventario set situacao = 1, data_inicio_contagem = sysdate where id_inventario = :i",
                {{"i", id}});
        execute("insert into korva_pcp.controle_contagem_inventario (id_controle_contagem_inventari, id_inventario,"
                " numero_contagem_liberada, data_liberacao, usuario_liberacao)"
                " values (korva_pcp.sq_controle_contagem_inventari.nextval, :i, 1, sysdate, 'KORVA')",
                {{"i", id}});
        return id;
    }
    // Text of the form rows/highest count: "1/1" is one release row, for count 1, and "0/0" means
    // no count is released.
    QString releases(qlonglong inventory) { return counting_plant::releases(*connection, inventory); }
    void clickStart() { command("B_IniciarContagem")->click(); }
    void execute(const QString &sql, const QVariantMap &values) { connection->execute(sql, values); }
};

TEST_F(CountStart, StartReleasesCountOneAndDeactivateWithdrawsIt)
{
    const qlonglong inventory = pendingWithOneProduct();
    editInventory(inventory, [&] {
        messages.answer(QMessageBox::Yes);
        clickStart();
        // Read before B_Grava is clicked, so the start must have been written by the click itself
        // and not by saving the window.
        EXPECT_EQ(stored(inventory, "situacao").toInt(), 1);
        EXPECT_FALSE(stored(inventory, "data_inicio_contagem").isNull());
        EXPECT_EQ(releases(inventory), QStringLiteral("1/1"));
        EXPECT_EQ(messages.shownTexts().last(), QStringLiteral("Processo de inventário ativado!"));
        // The box list is not cleared in between, so the question asked first and the confirmation
        // shown last are both still in it.
        EXPECT_TRUE(messages.shownTexts().first().startsWith(QStringLiteral("Deseja iniciar a contagem de Produtos?")));

        // The inventory is now in state 1, so the same button deactivates it. State, start date
        // and release row must all go back to what they were before the start.
        messages.answer(QMessageBox::Yes);
        clickStart();
        EXPECT_EQ(stored(inventory, "situacao").toInt(), 0);
        EXPECT_TRUE(stored(inventory, "data_inicio_contagem").isNull());
        EXPECT_EQ(releases(inventory), QStringLiteral("0/0"));

        // A restart must release count 1 again. Had the deactivation left its row behind, this
        // would not read "1/1".
        messages.answer(QMessageBox::Yes);
        clickStart();
        EXPECT_EQ(releases(inventory), QStringLiteral("1/1"));
        detail->B_Grava()->click();
    });
}

TEST_F(CountStart, RefusalsChangeNothing)
{
    // The message is looked for inside the joined box texts, so an entry may hold just the fixed
    // part of a longer text.
    const struct {
        const char *name;
        std::function<qlonglong(CountStart &)> prepare;
        QString message;
    } cases[] = {
        // The started inventory of warehouse 1 comes first: the others finalize it to free the warehouse.
        {"reads present", [](CountStart &) { return qlonglong(8); },
         QStringLiteral("Não é possível desativar inventário. Existem leituras realizadas.")},
        {"no items",
         [](CountStart &t) {
             // Only the product row is removed, so the inventory stays pending and the lack of
             // items is what stops the start.
             const qlonglong id = t.pendingWithOneProduct();
             t.execute("delete from korva_pcp.inventario_produto where id_inventario = :i", {{"i", id}});
             return id;
         },
         QStringLiteral("Não existem produtos lançados para inciar a Contagem!\rCadastre os itens do inventário primeiro!")},
        {"only barcode reads",
         [](CountStart &t) {
             // The read goes to inventario_codbar and no label count exists, so the refusal has to
             // take barcode reads into account by themselves.
             const qlonglong id = t.startedWithOneProduct();
             t.execute("insert into korva_pcp.inventario_codbar (id_inventario_codbar, id_inventario, sequencial_produto,"
                       " codbar, numero_contagem, data_leitura, quantidade)"
                       " values (990001, :i, 1, '7890000000000', 1, sysdate, 1)",
                       {{"i", id}});
             return id;
         },
         QStringLiteral("Não é possível desativar inventário. Existem leituras realizadas.")},
        {"base date tomorrow",
         [](CountStart &t) { return t.pendingWithOneProduct(QStringLiteral("sysdate + 1")); },
         QStringLiteral("Atenção! Não é possível iniciar o inventário antes da Data Base do Estoque ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const qlonglong inventory = c.prepare(*this);
        // Taken after the preparation, since the cases begin in different states: the started ones
        // in 1, the pending ones in 0.
        const int state = stored(inventory, "situacao").toInt();
        const QString released = releases(inventory);
        // Without this, a text left over from an earlier case could satisfy the check; two cases
        // expect the same message.
        messages.clear();
        editInventory(inventory, [&] {
            messages.answer(QMessageBox::Yes); // the deactivation question, where one is asked
            clickStart();
            table().cancel();
            detail->B_Sair()->click();
        });
        EXPECT_TRUE(messages.shownTexts().join(QLatin1Char('|')).contains(c.message))
            << messages.shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(stored(inventory, "situacao").toInt(), state);
        EXPECT_EQ(releases(inventory), released);
    }
}

TEST_F(CountStart, StartingOnTheBaseDateItselfIsAccepted)
{
    // 0.9 of a day is 21:36, so the base date is today but, until that hour, still ahead of the
    // clock. The start must compare days: comparing the time as well would refuse it at noon.
    const qlonglong inventory = pendingWithOneProduct(QStringLiteral("trunc(sysdate) + 0.9"));
    editInventory(inventory, [&] {
        messages.answer(QMessageBox::Yes);
        clickStart();
        detail->B_Grava()->click();
    });
    EXPECT_EQ(stored(inventory, "situacao").toInt(), 1);
}

// Another workstation, on its own connection to the same database file, changes the inventory after this
// window read it: before the click, or while the user looks at the confirmation.
struct StaleWindow {
    const char *name;
    std::function<qlonglong(CountStart &)> prepare;
    QString question; // empty: the other workstation acts before the click
    // Run on the second connection with :i bound to the inventory under test.
    QString otherWorkstation;
    // The state the other workstation wrote, expected both in the table and in the window's own
    // row afterwards.
    int storedAfter;
};

// GoogleTest calls this to print the parameter, so a failure shows the case name instead of the
// raw bytes of the struct.
void PrintTo(const StaleWindow &stale, std::ostream *out) { *out << stale.name; }

// CountStart already brings the test base class, so only the parameter interface is added.
class CountStartStaleWindow : public CountStart, public ::testing::WithParamInterface<StaleWindow> {};

TEST_P(CountStartStaleWindow, ChangesNothing)
{
    const StaleWindow &stale = GetParam();
    const qlonglong inventory = stale.prepare(*this);
    auto other = plant.open();
    const auto otherWorkstationActs = [&] { other->execute(stale.otherWorkstation, {{"i", inventory}}); };
    editInventory(inventory, [&] {
        messages.clear();
        // Declared outside the branch so that the watch is still alive during the click below.
        std::optional<WhileBoxShows> watch;
        if (stale.question.isEmpty()) {
            otherWorkstationActs();
        } else {
            messages.answer(QMessageBox::Yes);
            // The watch must be in place before the click, as the question appears and is answered
            // within it. The other workstation's change thus falls between the window's first
            // check and its write.
            watch.emplace(messages, stale.question, otherWorkstationActs);
        }
        clickStart();
        EXPECT_EQ(messages.shownTexts().last(),
                  QStringLiteral("Este inventário foi alterado em outra estação depois de aberto aqui. Nada foi "
                                 "gravado; confira a situação atual antes de repetir a operação."));
        // The window must show the other workstation's state, not the one it had read: in the
        // deactivation case it opened on 1 and has to show 2.
        EXPECT_EQ(table().fieldByName(QStringLiteral("SITUACAO")).asInteger(), stale.storedAfter);
        table().cancel();
        detail->B_Sair()->click();
    });
    EXPECT_EQ(stored(inventory, "situacao").toInt(), stale.storedAfter);
    // The abandoned operation must not leave a transaction open on the window's connection.
    EXPECT_FALSE(connection->inTransaction());
}

// The first two cases act while the named question shows. The third has no question: the window
// opened on state 1 and the row is already 2 when the button is clicked. The case names become
// part of the test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CountStartStaleWindow,
    ::testing::Values(
        StaleWindow{"start_after_another_started", [](CountStart &t) { return t.pendingWithOneProduct(); },
                    QStringLiteral("Deseja iniciar a contagem de Produtos?"),
                    "update korva_pcp.inventario set situacao = 1 where id_inventario = :i", 1},
        StaleWindow{"deactivate_after_another_finalized", [](CountStart &t) { return t.startedWithOneProduct(); },
                    QStringLiteral("Deseja desativar a contagem de Produtos?"),
                    "update korva_pcp.inventario set situacao = 2 where id_inventario = :i", 2},
        StaleWindow{"start_or_deactivate_once_another_finalized",
                    [](CountStart &t) { return t.startedWithOneProduct(); }, {},
                    "update korva_pcp.inventario set situacao = 2 where id_inventario = :i", 2}),
    [](const ::testing::TestParamInfo<StaleWindow> &info) { return std::string(info.param.name); });

} // namespace
