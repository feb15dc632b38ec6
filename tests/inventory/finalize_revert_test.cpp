/*
 * Drives finalizing an inventory and taking that back from the detail window, then checks the
 * stored header, the stock postings, the documents the webhook server received and the calls to
 * the external ERP. A case prepares rows through the fixture's connection, queues the answers to
 * the boxes, clicks the command and reads the database again. State 1 is started and 2 is
 * finalized. Postings are compared by key, which tells rows left alone from rows removed and
 * posted again. Refusals and windows gone stale are tables of cases, each table run through one
 * test body.
 */
#include "InventoryFixture.h"
#include "PostingPlant.h"
#include "WhileBoxShows.h"

#include "db/DbError.h"
#include "inventory/core/Captions.h"
#include "webhooks/WebhookServer.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSettings>
#include <QTimer>

namespace {

using webhook_tests::Answer;
using posting_plant::kErpDown;
using posting_plant::kStateChanged;
using posting_plant::kStockClosed;

// Counting by pallet or address, and viewing a finished closing, open the product-closing window; its
// caption is what these cases see.
const QString kClosingWindow = QStringLiteral("Fechamento Contagem por Endereço Almoxarifado");

// Inventory 8 of the small plant: a started product inventory of warehouse 1 with label counts and no
// barcode reads, finalized straight from the detail window. The console's webhook API points at a real
// server of the test.
class FinalizeRevert : public InventoryFixture {
public: // the tables of cases prepare their inventories through the fixture
    static constexpr qlonglong kInventory = 8;

    void SetUp() override
    {
        InventoryFixture::SetUp();
        synchroniseWithSessionRows();
        pointWebhookAt(server.url());
    }
    void pointWebhookAt(const QString &url) { posting_plant::pointWebhookAt(*connection, url); }
    int postings()
    {
        return scalar(QStringLiteral("select count(*) from korva_pcp.movimento_estoque where id_inventario = %1")
                          .arg(kInventory))
            .toInt();
    }
    // The inventory's stock postings by key: the same keys mean nothing was posted again.
    QString postingKeys() { return posting_plant::postingKeys(*connection, kInventory); }
    // Reads the stored header, not the window's row, so that a case can check the two apart: after
    // a failure both have to be back at the old state.
    int state(qlonglong inventory = kInventory) { return stored(inventory, QStringLiteral("situacao")).toInt(); }
    // The dotted name stands in one pair of quotes, so it is a single identifier and not a schema
    // with a table.
    int logRows() { return standin::scalar(*connection, "select count(*) from \"korva_mat.integracao_log\"").toInt(); }
    size_t documents() const { return server.received().size(); }
    // Runs a command of the detail window opened on the inventory.
    void inDetail(std::function<void()> action, qlonglong inventory = kInventory)
    {
        // An ASSERT that fails inside the action returns from the action only: the table is still
        // cancelled, the window still closes, and the case goes on with the checks after this
        // call.
        editInventory(inventory, [&] {
            action();
            table().cancel();
            detail->B_Sair()->click();
        });
    }
    // Queues one Yes, for the confirmation, and checks nothing itself; a finalization that did not
    // go through shows in the caller's expectations.
    void finalizeFromTheWindow()
    {
        inDetail([&] {
            messages.answer(QMessageBox::Yes);
            command("B_FinalizarContagem")->click();
        });
    }
    // Text for failure messages, one request body to a line.
    std::string bodies()
    {
        std::string all;
        for (const auto &request : server.received())
            all += request.body + "\n";
        return all;
    }
    void execute(const QString &sql) { connection->execute(sql); }
    // The command is to open the closing window, which then shows its caption as a box and closes untouched.
    qlonglong closingWindowSeen(qlonglong inventory)
    {
        // The refusal test reads this flag after the preparation and before the click. The
        // inventory is handed through so that a preparation can end with this call.
        closingWindowExpected = true;
        return inventory;
    }
    void answerClosingWindow()
    {
        // Showing the title through an information box puts it among the shown texts, where the
        // refusal test finds it in the same way as the message of a real refusal.
        messages.onModal([](QDialog &window) {
            ui::showInformation(window.windowTitle());
            return int(QDialog::Rejected);
        });
    }
    // GoogleTest builds a new fixture object for each test, so the flag is false again in the next
    // case.
    bool closingWindowExpected = false;
    // The started inventory of the plant that counts by address.
    qlonglong startedAddressInventory()
    {
        // Takes the highest id if several match; with no match max() is null, which reads as 0.
        return scalar("select max(i.id_inventario) from korva_pcp.inventario i, korva_pcp.operacao_inventario o"
                      " where o.codigo_operacao = i.codigo_operacao and o.realizar_contagem_endereco = 1"
                      "   and i.situacao = 1")
            .toLongLong();
    }
    // Marks inventory 8 finalized the way a finished finalization leaves the header, without postings.
    void markFinalized() { execute("update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate where id_inventario = 8"); }
    // The host's stock package refuses every posting (or every removal of one), as a closed stock period would.
    void refuseStockPostings(const char *event) { posting_plant::refuseStockPostings(*connection, event); }
    // The external ERP connected, its inventory resource queuing changes through a procedure that records
    // each call ("key letter") and refuses the given operation letter.
    void connectExternalErp(const QString &refusedLetter = {})
    {
        // The calls are collected in erpCalls: "8 I" for the finalization of inventory 8 and "8 D"
        // for its revert. With an empty letter both operations are accepted.
        posting_plant::connectExternalErp(*connection, erpCalls, refusedLetter);
    }

    webhook_tests::WebhookServer server;
    QStringList erpCalls;
};

TEST_F(FinalizeRevert, FinalizePostsTheStockAndTheDocumentAndRevertTakesBothBack)
{
    // Starting from zero, the postings found later can only come from this finalization.
    ASSERT_EQ(postings(), 0);
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_FinalizarContagem")->click();
        // Checked while the window is still open: the state is stored and the revert is offered
        // without opening the inventory again.
        EXPECT_EQ(state(), 2);
        EXPECT_TRUE(command("B_DesfazFinalizacao")->isEnabled());
        EXPECT_TRUE(messages.shownTexts().last().startsWith(QStringLiteral("Finalizado com sucesso")));
    });
    EXPECT_GT(postings(), 0);
    EXPECT_FALSE(stored(kInventory, QStringLiteral("data_fim_contagem")).isNull());
    // An ASSERT, because the next line indexes the list of requests; the second document is
    // handled the same way.
    ASSERT_EQ(documents(), 1u);
    EXPECT_NE(server.received()[0].body.find("\"insert\""), std::string::npos) << bodies();

    // The window is opened a second time, so the revert starts from the inventory as it was
    // stored.
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_DesfazFinalizacao")->click();
    });
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(postings(), 0);
    EXPECT_TRUE(stored(kInventory, QStringLiteral("data_fim_contagem")).isNull());
    ASSERT_EQ(documents(), 2u);
    EXPECT_NE(server.received()[1].body.find("\"delete\""), std::string::npos) << bodies();
    EXPECT_TRUE(messages.shownTexts().last().startsWith(QStringLiteral("Desfeito com sucesso")));
}

// The refusals' limits: a stock base date later on the server's own day, and an earlier inventory of the same
// date, refuse nothing.
TEST_F(FinalizeRevert, TheRefusalsLetTheBaseDateItselfAndEarlierInventoriesOfTheSameDatePass)
{
    // 86399 of the day's 86400 seconds after midnight is 23:59:59 today, the last second that
    // still passes. One second more is tomorrow, which the table of refusals covers.
    execute("update korva_pcp.inventario set data_base_estoque = trunc(sysdate) + 86399 / 86400 where id_inventario = 8");
    finalizeFromTheWindow();
    ASSERT_EQ(state(), 2) << messages.shownTexts().join('|').toStdString();
    // The copy shares date and warehouse with inventory 8 and differs in its id: -8 is below 8, so
    // it counts as the earlier one although it is inserted later.
    execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao, tipo_operacao,"
            " codigo_operacao) select -8, data, codigo_almoxarifado, 2, 'I', codigo_operacao from korva_pcp.inventario"
            " where id_inventario = 8");
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_DesfazFinalizacao")->click();
    });
    EXPECT_EQ(state(), 1) << messages.shownTexts().join('|').toStdString();
}

TEST_F(FinalizeRevert, AFailingWebhookRollsEverythingBackAndKeepsTheLog)
{
    server.answer({Answer{503, "Service Unavailable"}});
    // The log is compared with its size before the command, so rows already in the plant do not
    // matter.
    const int logBefore = logRows();
    QString error;
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        // A failed finalization reaches the user through the error window, whose text lands in
        // error; a failed revert shows a message box instead. Both have to be set up before the
        // click, which runs the whole command.
        expectErrorWindow(&error);
        command("B_FinalizarContagem")->click();
    });
    EXPECT_TRUE(error.contains(QStringLiteral("Erro ao comunicar com o WebHooks "))) << error.toStdString();
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(postings(), 0);
    // The log has to grow although state and postings are as before: what is logged about the
    // exchange must outlast the rollback.
    EXPECT_GT(logRows(), logBefore);
    // A transaction left open would take in whatever the connection runs next.
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(FinalizeRevert, AFailingWebhookOnRevertIsShownBeforeTheHeaderIsPutBack)
{
    finalizeFromTheWindow();
    const QString posted = postingKeys();
    // Set after the finalization, which needs the server's normal answer; the refusal is meant for
    // the revert's document.
    server.answer({Answer{400, R"({"status":"ERRO","message":"documento recusado"})"}});
    // No state checked here is -1, so a watcher that did not run cannot pass for the expected 1.
    int headerStateWhenShown = -1;
    inDetail([&] {
        // Drops what was shown before, so that the two boxes counted below are the confirmation
        // and the error.
        messages.clear();
        messages.answer(QMessageBox::Yes);
        // The watcher has to exist before the click. While the error box is up the window's row
        // must still read 1, the state the revert gave it; once the click has returned it reads 2
        // again.
        WhileBoxShows watch(messages, QStringLiteral("Erro ao comunicar com o WebHooks \r"), [&] {
            headerStateWhenShown = int(table().fieldByName(QStringLiteral("SITUACAO")).asInteger());
        });
        command("B_DesfazFinalizacao")->click();
        const auto shown = messages.shown();
        // The first box is the question answered with Yes, the second the error. The ASSERT
        // protects the index.
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[1].caption, inventory::captionError());
        EXPECT_EQ(shown[1].icon, QMessageBox::Critical);
        EXPECT_EQ(table().fieldByName(QStringLiteral("SITUACAO")).asInteger(), 2);
    });
    EXPECT_EQ(headerStateWhenShown, 1) << "the box showed after the finalized header was put back";
    EXPECT_EQ(state(), 2);
    EXPECT_FALSE(stored(kInventory, QStringLiteral("data_fim_contagem")).isNull());
    // The same keys show that the rollback kept the original postings; removing them and posting
    // again would give new ones.
    EXPECT_EQ(postingKeys(), posted);
}

TEST_F(FinalizeRevert, WithTheWebhookDisabledNothingIsPostedAndFinalizeSucceeds)
{
    // Takes back the address given in SetUp. The server itself keeps running, so zero documents
    // means that none was sent, not that none could arrive.
    pointWebhookAt({});
    finalizeFromTheWindow();
    EXPECT_EQ(state(), 2);
    EXPECT_GT(postings(), 0);
    EXPECT_EQ(documents(), 0u);
}

// ---- refusals ----

struct Refusal {
    // Also ends the generated test's name, so it has to be unique in the table and made of
    // letters, digits and underscores.
    const char *name;
    // Prepares the plant and returns the inventory to open.
    std::function<qlonglong(FinalizeRevert &)> prepare;
    // Object name of the button that is clicked.
    const char *command;
    // Queued in this order before the click. Empty where the command asks nothing: it is refused
    // at once or opens the closing window.
    std::vector<QMessageBox::StandardButton> answers;
    // The box's text; "{today}" stands for the date the refusal names, which is read around the command so
    // that a test running across midnight still reads right.
    QString message;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in its output
// instead of the bytes of the struct.
void PrintTo(const Refusal &refusal, std::ostream *out) { *out << refusal.name; }

// Joins the fixture, with its plant and helpers, to the parameter; the preparations receive this
// object as a FinalizeRevert.
class FinalizeRevertRefusal : public FinalizeRevert, public ::testing::WithParamInterface<Refusal> {};

TEST_P(FinalizeRevertRefusal, ChangesNothingAndSaysWhy)
{
    const Refusal &refusal = GetParam();
    // Runs before the values are noted down, because it changes them itself: after markFinalized,
    // for instance, the state that must survive is 2 and not 1.
    const qlonglong inventory = refusal.prepare(*this);
    const int stateBefore = state(inventory);
    const QVariant endBefore = stored(inventory, QStringLiteral("data_fim_contagem"));
    // The keys are those of inventory 8 also in the address case, which opens another inventory.
    const QString postedBefore = postingKeys();
    const QDate dayBefore = QDate::currentDate();
    inDetail(
        [&] {
            for (const auto answer : refusal.answers)
                messages.answer(answer);
            if (closingWindowExpected)
                answerClosingWindow();
            // click() does nothing on a disabled button, so without this check the unchanged rows
            // below would say little about the command.
            ASSERT_TRUE(command(refusal.command)->isEnabled());
            command(refusal.command)->click();
        },
        inventory);
    // Replaces in a copy, as the parameter is shared and const. A message without the placeholder
    // comes back as it is, and both dates then give the same text.
    const auto on = [&](const QDate &day) {
        return QString(refusal.message).replace(QStringLiteral("{today}"), day.toString(QStringLiteral("dd/MM/yyyy")));
    };
    // contains() on a list of strings compares whole entries, so a box has to carry exactly this
    // text and not merely include it.
    EXPECT_TRUE(messages.shownTexts().contains(on(dayBefore)) || messages.shownTexts().contains(on(QDate::currentDate())))
        << messages.shownTexts().join('|').toStdString();
    EXPECT_EQ(state(inventory), stateBefore);
    EXPECT_EQ(stored(inventory, QStringLiteral("data_fim_contagem")), endBefore);
    EXPECT_EQ(postingKeys(), postedBefore);
    // A refusal has to come before anything is sent: the server could not take back a document it
    // had received.
    EXPECT_EQ(documents(), 0u);
    EXPECT_FALSE(connection->inTransaction());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalizeRevertRefusal,
    ::testing::Values(
        Refusal{"finalize_without_label_counts_answered_no",
                [](FinalizeRevert &t) {
                    // With the label counts gone, the finalization asks whether to go on without
                    // any reads, and No ends it.
                    t.execute("delete from korva_pcp.inventario_contagem where id_inventario_produto in (select"
                              " id_inventario_produto from korva_pcp.inventario_produto where id_inventario = 8)");
                    return qlonglong(8);
                },
                "B_FinalizarContagem", {QMessageBox::No},
                QStringLiteral("Não foi executada nenhuma leitura de etiqueta. Deseja prosseguir?")},
        Refusal{"finalize_with_the_stock_base_date_tomorrow",
                [](FinalizeRevert &t) {
                    // Midnight at the start of tomorrow is the first moment past the limit;
                    // 23:59:59 today passes in the case on the refusals' limits.
                    t.execute("update korva_pcp.inventario set data_base_estoque = trunc(sysdate) + 1"
                              " where id_inventario = 8");
                    return qlonglong(8);
                },
                "B_FinalizarContagem", {},
                QStringLiteral("Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que "
                               "{today}.")},
        Refusal{"finalize_a_pallet_count",
                [](FinalizeRevert &t) {
                    // The switch belongs to the operation and not to the inventory, so it is set
                    // on the operation that inventory 8 refers to.
                    t.execute("update korva_pcp.operacao_inventario set realizar_contagem_pallet = 1 where"
                              " codigo_operacao = (select codigo_operacao from korva_pcp.inventario where id_inventario = 8)");
                    return t.closingWindowSeen(8);
                },
                "B_FinalizarContagem", {}, kClosingWindow},
        Refusal{"finalize_an_address_count", [](FinalizeRevert &t) { return t.closingWindowSeen(t.startedAddressInventory()); }, "B_FinalizarContagem", {}, kClosingWindow},
        Refusal{"view_the_closing_of_a_finalized_inventory",
                [](FinalizeRevert &t) {
                    // The finalized header is enough to offer this command. Inventory 8 counts by
                    // product, hence a caption other than kClosingWindow.
                    t.markFinalized();
                    return t.closingWindowSeen(8);
                },
                "B_VisualizarFechamento", {}, QStringLiteral("Fechamento Contagem por Produto e Almoxarifado")},
        Refusal{"revert_with_a_later_inventory_of_the_warehouse",
                [](FinalizeRevert &t) {
                    t.markFinalized();
                    // Dated tomorrow, in warehouse 1 and in state 0: a later inventory blocks the
                    // revert even if it has not been started.
                    t.execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                              " tipo_operacao, codigo_operacao) values (korva_pcp.sq_inventario.nextval,"
                              " trunc(sysdate) + 1, 1, 0, 'I', 1)");
                    return qlonglong(8);
                },
                "B_DesfazFinalizacao", {},
                QStringLiteral("Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado")},
        Refusal{"revert_with_a_later_inventory_of_the_same_date",
                [](FinalizeRevert &t) {
                    t.markFinalized();
                    // The date is copied, so the id alone can make this one the later: the
                    // sequence's next value here, against -8 in the case that passes.
                    t.execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                              " tipo_operacao, codigo_operacao) select korva_pcp.sq_inventario.nextval, data, codigo_almoxarifado, 2,"
                              " 'I', codigo_operacao from korva_pcp.inventario where id_inventario = 8");
                    return qlonglong(8);
                },
                "B_DesfazFinalizacao", {},
                QStringLiteral("Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado")},
        Refusal{"revert_answered_no",
                [](FinalizeRevert &t) {
                    // The expected text is the confirmation itself, and after No the inventory has
                    // to stay in state 2.
                    t.markFinalized();
                    return qlonglong(8);
                },
                "B_DesfazFinalizacao", {QMessageBox::No},
                QStringLiteral("Deseja desfazer a finalização da contagem de Produtos?\r\rObs: \"Os lançamentos de "
                               "estoque serão excluídos e o saldo voltará ao que era antes\".\rEste processo poderá "
                               "demorar alguns minutos ...")}),
    [](const ::testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

// ---- the stock package failing ----

TEST_F(FinalizeRevert, AFailingStockPackageRollsTheFinalizationBack)
{
    // Lets the finalization fail while it writes its postings, before the document is sent; that
    // is why the server has received nothing at the end.
    refuseStockPostings("INSERT");
    QString error;
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        expectErrorWindow(&error);
        command("B_FinalizarContagem")->click();
        // The window's own row is back at 1 and the command is on again, so the user can retry
        // without opening the inventory again.
        EXPECT_EQ(table().fieldByName(QStringLiteral("SITUACAO")).asInteger(), 1);
        EXPECT_TRUE(command("B_FinalizarContagem")->isEnabled());
    });
    EXPECT_TRUE(error.contains(QStringLiteral("Período de estoque fechado"))) << error.toStdString();
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(stored(kInventory, QStringLiteral("data_fim_contagem")).isNull());
    EXPECT_EQ(postings(), 0);
    EXPECT_EQ(documents(), 0u);
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(FinalizeRevert, AFailingStockPackageLeavesTheRevertedInventoryFinalized)
{
    finalizeFromTheWindow();
    const QString posted = postingKeys();
    // Only removals are refused, so it is the revert that fails, at the point where it takes the
    // postings away and before its own document goes out.
    refuseStockPostings("DELETE");
    inDetail([&] {
        messages.clear();
        messages.answer(QMessageBox::Yes);
        command("B_DesfazFinalizacao")->click();
        // The confirmation and the error; the ASSERT keeps the index below within the list.
        ASSERT_EQ(messages.shown().size(), 2);
        EXPECT_EQ(messages.shown()[1].caption, inventory::captionError());
        EXPECT_TRUE(messages.shown()[1].text.contains(kStockClosed)) << messages.shown()[1].text.toStdString();
        EXPECT_TRUE(command("B_DesfazFinalizacao")->isEnabled());
    });
    EXPECT_EQ(state(), 2);
    EXPECT_FALSE(stored(kInventory, QStringLiteral("data_fim_contagem")).isNull());
    EXPECT_EQ(postingKeys(), posted);
    EXPECT_EQ(documents(), 1u); // the finalization's only
    EXPECT_FALSE(connection->inTransaction());
}

// ---- reverting blocks the labels of the addresses again ----

TEST_F(FinalizeRevert, RevertingAnAddressInventoryBlocksItsLabelsWithTheOperationsMotive)
{
    const qlonglong inventory = startedAddressInventory();
    // Zero would mean that the plant has no started address inventory.
    ASSERT_GT(inventory, 0);
    const QVariantMap id = {{"i", inventory}};
    // Its operation blocks with motive 1 of sector 1 and releases with motive 2; its labels are released.
    connection->execute("update korva_pcp.operacao_inventario set id_setor_industria = 1, id_motivo_bloqueio = 1,"
                        " id_motivo_desbloqueio = 2 where codigo_operacao = (select codigo_operacao"
                        " from korva_pcp.inventario where id_inventario = :i)",
                        id);
    // One definition of the inventory's labels for releasing, counting and checking, so that all
    // three cover the same rows. It ends inside the where clause with the alias le still visible,
    // which lets a statement append conditions of its own.
    const QString labels = QStringLiteral(
        " from korva_pcp.lote_entrada le where le.cancelado = 0 and le.expedido = 0"
        " and le.id_endereco_almoxarifado in (select ie.id_endereco_almoxarifado from korva_pcp.inventario_endereco ie"
        " where ie.id_inventario = :i)");
    // With all of them released first, a label found blocked at the end was blocked by the revert.
    connection->execute(QStringLiteral("update korva_pcp.lote_entrada set bloqueado = 0 where id_lote_entrada in"
                                       " (select le.id_lote_entrada") + labels + QLatin1Char(')'),
                        id);
    connection->execute("delete from korva_pcp.inventario_codbar where id_inventario = :i", id);
    connection->execute("update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate"
                        " where id_inventario = :i",
                        id);
    // Has to be above zero, or the comparisons at the end would hold as 0 = 0.
    const int labelCount = connection->scalar(QStringLiteral("select count(*)") + labels, id).toInt();
    ASSERT_GT(labelCount, 0);
    // Motive 1 with the blocked flag tells these rows from a release, which the operation records
    // under motive 2.
    const QString history = QStringLiteral("select count(*) from korva_pcp.hist_bloqueio_lote_entrada h"
                                           " where h.bloqueado = 1 and h.id_motivo_bloqueio = 1 and h.id_setor_industria = 1"
                                           " and h.id_lote_entrada in (select le.id_lote_entrada") + labels + QLatin1Char(')');
    const int historyBefore = connection->scalar(history, id).toInt();

    inDetail(
        [&] {
            messages.answer(QMessageBox::Yes);
            command("B_DesfazFinalizacao")->click();
        },
        inventory);
    EXPECT_EQ(state(inventory), 1);
    EXPECT_EQ(connection->scalar(QStringLiteral("select count(*)") + labels + QStringLiteral(" and le.bloqueado = 1"), id)
                  .toInt(),
              labelCount);
    // One new history row for each label: with 5 labels and 3 earlier rows the query has to give 8
    // afterwards.
    EXPECT_EQ(connection->scalar(history, id).toInt() - historyBefore, labelCount);
}

// ---- the webhook silent during "Finalizar" ----

TEST_F(FinalizeRevert, AWebhookTimeOutRollsBackAndGivesTheWindowBack)
{
    // One second keeps the case short. It is set before the window opens and sends anything.
    QSettings(QStringLiteral("Korva"), QStringLiteral("korva-inventario")).setValue(QStringLiteral("webhooks/timeoutSeconds"), 1);
    // QSettings are stored outside the process. The guard removes the whole webhooks group even if
    // an assertion leaves the test early, so later cases do not inherit the short limit.
    const auto forget = qScopeGuard([] {
        QSettings(QStringLiteral("Korva"), QStringLiteral("korva-inventario")).remove(QStringLiteral("webhooks"));
    });
    // The answer never comes: the server holds it until it stops.
    Answer never{201, R"({"status":"OK","message":"tarde demais"})"};
    never.held = true;
    server.answer({never});
    QString error;
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        expectErrorWindow(&error);
        command("B_FinalizarContagem")->click();
        // The progress window and the wait cursor have to go on the failure path too; either one
        // left behind would keep the user out of the window.
        EXPECT_EQ(detail->findChild<QProgressDialog *>(QStringLiteral("WorkInProgress")), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(command("B_FinalizarContagem")->isEnabled());
    });
    EXPECT_TRUE(error.contains(QStringLiteral("Erro ao comunicar com o WebHooks "))) << error.toStdString();
    // Tells the time-out from a server that answers with an error, which begins with the same
    // text.
    EXPECT_TRUE(error.contains(QStringLiteral("Read timed out."))) << error.toStdString();
    EXPECT_FALSE(messages.shownTexts().join('|').contains(QStringLiteral("Finalizado com sucesso")));
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(postings(), 0);
    EXPECT_FALSE(connection->inTransaction());
}

// ---- the external ERP, told after the commit ----

TEST_F(FinalizeRevert, TheExternalErpIsToldOfTheFinalizationAndOfTheRevert)
{
    connectExternalErp();
    finalizeFromTheWindow();
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_DesfazFinalizacao")->click();
    });
    // Comparing the whole list checks the order as well, and that each operation was reported
    // once.
    EXPECT_EQ(erpCalls, QStringList({"8 I", "8 D"}));
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(postings(), 0);
}

TEST_F(FinalizeRevert, AnExternalErpRefusalOfTheFinalizationPutsTheHeaderBack)
{
    // The webhook is called before the commit and the external ERP after it. A refusal here can
    // therefore put back the header but not the postings, unlike a failing webhook, where both are
    // rolled back.
    connectExternalErp(QStringLiteral("I"));
    finalizeFromTheWindow();
    EXPECT_EQ(erpCalls, QStringList({"8 I"}));
    EXPECT_TRUE(messages.shownTexts().join('|').contains(kErpDown)) << messages.shownTexts().join('|').toStdString();
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(stored(kInventory, QStringLiteral("data_fim_contagem")).isNull());
    // Committed before the external ERP answered: the host's package and the webhook service own them now.
    EXPECT_GT(postings(), 0);
    EXPECT_EQ(documents(), 1u);
}

TEST_F(FinalizeRevert, AnExternalErpRefusalOfTheRevertPutsTheFinalizedHeaderBack)
{
    connectExternalErp(QStringLiteral("D"));
    finalizeFromTheWindow();
    // The revert empties the end date, so putting the header back has to restore this very value
    // and not the current time.
    const QVariant finished = stored(kInventory, QStringLiteral("data_fim_contagem"));
    inDetail([&] {
        messages.clear();
        messages.answer(QMessageBox::Yes);
        command("B_DesfazFinalizacao")->click();
        EXPECT_TRUE(messages.shownTexts().join('|').contains(kErpDown)) << messages.shownTexts().join('|').toStdString();
        // The inventory counts as finalized again, so the window has to offer the revert once
        // more.
        EXPECT_TRUE(command("B_DesfazFinalizacao")->isEnabled());
    });
    EXPECT_EQ(erpCalls, QStringList({"8 I", "8 D"}));
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(stored(kInventory, QStringLiteral("data_fim_contagem")), finished);
    // The revert committed before the external ERP answered: its postings are gone and its document sent.
    EXPECT_EQ(postings(), 0);
    ASSERT_EQ(documents(), 2u);
    EXPECT_NE(server.received()[1].body.find("\"delete\""), std::string::npos) << bodies();
}

// ---- two workstations ----

TEST_F(FinalizeRevert, AWindowOpenedBeforeAnotherFinalizedTheInventoryPostsNothing)
{
    QString postedByTheOther;
    inDetail([&] {
        // This window read inventory 8 as started; another window finalizes it meanwhile.
        inventory::TF_Inventario otherWorkstation;
        // Nested in the action of the first window, which stays open with the row it read before
        // this finalization.
        editInventory(otherWorkstation, kInventory, [&] {
            messages.answer(QMessageBox::Yes);
            otherWorkstation.F_InventarioDetalhe()->button(QStringLiteral("B_FinalizarContagem"))->click();
            otherWorkstation.MainTable().cancel();
            otherWorkstation.F_InventarioDetalhe()->B_Sair()->click();
        });
        // Taken before the stale command runs; these are the postings it has to leave as they are.
        postedByTheOther = postingKeys();
        ASSERT_EQ(state(), 2);
        // The other window's boxes are dropped, so last() below speaks of the stale command.
        messages.clear();
        messages.answer(QMessageBox::Yes);
        // This window still holds state 1 and therefore still offers the command; the refusal has
        // to come from the stored state.
        command("B_FinalizarContagem")->click();
        EXPECT_EQ(messages.shownTexts().last(), kStateChanged);
        EXPECT_FALSE(messages.shownTexts().join('|').contains(QStringLiteral("Finalizado com sucesso")));
        // After the refusal the window shows the state the other one left, and the command that no
        // longer fits is off.
        EXPECT_EQ(table().fieldByName(QStringLiteral("SITUACAO")).asInteger(), 2);
        EXPECT_FALSE(command("B_FinalizarContagem")->isEnabled());
    });
    // Makes sure that the comparison of keys is not one of two empty texts.
    EXPECT_FALSE(postedByTheOther.isEmpty());
    EXPECT_EQ(postingKeys(), postedByTheOther);
    EXPECT_EQ(documents(), 1u);
    EXPECT_EQ(state(), 2);
}

// Another workstation, on its own connection to the same database file, changes the inventory while this
// window's user looks at the confirmation.
struct StaleWindow {
    const char *name;
    // Brings inventory 8 to the state in which the command is offered. Unlike a refusal's
    // preparation it returns nothing, as these cases all open inventory 8.
    std::function<void(FinalizeRevert &)> prepare;
    const char *command;
    // Text of the confirmation during which the other workstation commits.
    QString question;
    // What the other workstation commits meanwhile.
    QStringList otherWorkstation;
    // State the other workstation leaves, 2 after finalizing and 1 after reverting; the window's
    // row and the database both have to show it at the end.
    int storedAfter;
};

void PrintTo(const StaleWindow &stale, std::ostream *out) { *out << stale.name; }

class FinalizeRevertStaleWindow : public FinalizeRevert, public ::testing::WithParamInterface<StaleWindow> {};

TEST_P(FinalizeRevertStaleWindow, PostsNothing)
{
    const StaleWindow &stale = GetParam();
    stale.prepare(*this);
    // Counted after the preparation, which in the revert case has already sent the finalization's
    // document: 1 there, 0 in the other case.
    const size_t documentsBefore = documents();
    auto other = plant.open();
    QString postedByTheOther;
    inDetail([&] {
        messages.clear();
        messages.answer(QMessageBox::Yes);
        WhileBoxShows watch(messages, stale.question, [&] {
            // The statements belong to one transaction, and the commit is reached only if all of
            // them went through, so the window finds the other's work whole or not at all.
            db::TransactionGuard transaction(*other);
            for (const QString &statement : stale.otherWorkstation)
                other->execute(statement);
            transaction.commit();
            // Read once the commit is done, to have the keys that the stale command must not
            // touch.
            postedByTheOther = postingKeys();
        });
        command(stale.command)->click();
        // If the question had not shown, nothing would have changed behind the window and the case
        // would test an ordinary command.
        EXPECT_TRUE(watch.ran());
        EXPECT_TRUE(messages.shownTexts().contains(kStateChanged)) << messages.shownTexts().join('|').toStdString();
        // Both success texts contain these words, so one check serves finalizing and reverting.
        EXPECT_FALSE(messages.shownTexts().join('|').contains(QStringLiteral("com sucesso")));
        EXPECT_EQ(table().fieldByName(QStringLiteral("SITUACAO")).asInteger(), stale.storedAfter);
    });
    EXPECT_EQ(state(), stale.storedAfter);
    EXPECT_EQ(postingKeys(), postedByTheOther);
    EXPECT_EQ(documents(), documentsBefore);
    EXPECT_FALSE(connection->inTransaction());
}

// The statements set the header and call the stock package, as a whole finalization or revert
// would, but send no document. Finalizing needs no preparation, since inventory 8 is already
// started; reverting first finalizes through the window.
INSTANTIATE_TEST_SUITE_P(
    Cases, FinalizeRevertStaleWindow,
    ::testing::Values(
        StaleWindow{"finalize_after_another_finalized", [](FinalizeRevert &) {}, "B_FinalizarContagem",
                    QStringLiteral("Deseja finalizar a contagem de Produtos?"),
                    {"update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate where id_inventario = 8",
                     "begin korva_pcp.pkg_inventario.finalizar_inventario(8, 1); end;"},
                    2},
        StaleWindow{"revert_after_another_reverted", [](FinalizeRevert &t) { t.finalizeFromTheWindow(); },
                    "B_DesfazFinalizacao", QStringLiteral("Deseja desfazer a finalização da contagem de Produtos?"),
                    {"update korva_pcp.inventario set situacao = 1, data_fim_contagem = null where id_inventario = 8",
                     "begin korva_pcp.pkg_inventario.desfaz_finalizar_inventario(8, 1); end;"},
                    1}),
    [](const ::testing::TestParamInfo<StaleWindow> &info) { return std::string(info.param.name); });

// ---- the window while the document is posted ----

TEST_F(FinalizeRevert, WhileTheDocumentIsPostedTheWindowShowsTheStepAndTakesNoCommand)
{
    // Holding the answer back creates the moment to look at: the document is on its way and the
    // finalization waits. The answer is a success, so the command still ends in state 2.
    Answer held{201, R"({"status":"OK","message":"recebido"})"};
    held.held = true;
    server.answer({held});
    QString stepShown;
    bool windowBlocked = false;
    inDetail([&] {
        // Set up before the click, because click() returns only when the finalization is over and
        // the progress window is gone.
        webhook_tests::actWhileHeld(*detail, server, [&] {
            auto *progress = detail->findChild<QProgressDialog *>(QStringLiteral("WorkInProgress"));
            // Leaves the initial values in place, so a missing progress window fails the
            // expectations at the end instead of dereferencing null.
            if (!progress)
                return;
            stepShown = progress->labelText();
            // Window modality keeps input from the detail window behind it. overrideCursor() is
            // null when no cursor is set, so it is tested before its shape is read.
            windowBlocked = progress->isVisible() && progress->windowModality() == Qt::WindowModal
                            && QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        messages.answer(QMessageBox::Yes);
        command("B_FinalizarContagem")->click();
        EXPECT_EQ(detail->findChild<QProgressDialog *>(QStringLiteral("WorkInProgress")), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    EXPECT_EQ(stepShown, QStringLiteral("Enviando o inventário ao WebHooks ..."));
    EXPECT_TRUE(windowBlocked);
    EXPECT_EQ(state(), 2);
}

// ---- a server session lost in the middle ----

// The server drops the workstation's session while the document is posted (a restart, a terminated backend):
// nothing of the finalization stays, the user reads that the connection was lost, and the next command
// connects again, so that finalizing once more in the same window goes through.
TEST_F(FinalizeRevert, ASessionTheServerDropsDuringAFinalizeLeavesNothingAndTheNextCommandReconnects)
{
    if (!testing_support::onServer())
        GTEST_SKIP() << "the embedded store has no server session to lose";
    // A second session is needed to end the first and to read the rows after it is gone.
    auto other = plant.open();
    const QVariant backend = standin::scalar(*connection, QStringLiteral("SELECT pg_backend_pid()"));
    // The session as the first connection set it up: its company setting and a session table of its own.
    connection->execute("BEGIN KORVA.PKG_KORVA.SET_EMPRESA(:e); END;", {{"e", 2.0}});
    // Tries both things that belong to a session: the insert needs the session's table, and the
    // query reads the company set for it. Called before the loss and again at the end, it shows
    // whether the new session was set up like the first.
    const auto sessionState = [&] {
        connection->execute("insert into korva.clausula_in (chave, numero) values (77, 1)");
        // With true as second argument current_setting gives null for an unknown setting instead
        // of an error, so a company that was not set again shows as a difference.
        return standin::scalar(*connection, QStringLiteral("SELECT current_setting('korva.pkg_korva.empresa', true)"))
            .toString();
    };
    const QString companyBefore = sessionState();
    // Compared as a number, because the setting is text and may read "2" or "2.0".
    ASSERT_EQ(companyBefore.toDouble(), 2);
    Answer held{201, R"({"status":"OK","message":"recebido"})"};
    held.held = true;
    // The first answer is for the finalization that loses its session, the second for the one that
    // goes through.
    server.answer({held, Answer{}});
    QString error;
    bool terminated = false;
    inDetail([&] {
        // Runs while the document is held, so the session ends with the finalization's transaction
        // still open.
        webhook_tests::actWhileHeld(*detail, server, [&] {
            terminated = standin::scalar(*other, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(backend.toInt()))
                             .toBool();
        });
        messages.answer(QMessageBox::Yes);
        expectErrorWindow(&error);
        // The lost connection has to be dealt with inside the command and shown to the user; an
        // exception must not leave the click.
        EXPECT_NO_THROW(command("B_FinalizarContagem")->click());
        // Had the session not been ended, the rest would only repeat an ordinary finalization.
        ASSERT_TRUE(terminated);
        EXPECT_TRUE(error.contains(QStringLiteral("A conexão com o servidor de banco de dados foi perdida")))
            << error.toStdString();
        // Read through the other connection, so the check does not itself make the workstation
        // connect again; that is left to the next command.
        EXPECT_EQ(other->scalar("select situacao from korva_pcp.inventario where id_inventario = 8").toInt(), 1);
        EXPECT_EQ(other->scalar("select count(*) from korva_pcp.movimento_estoque where id_inventario = 8").toInt(), 0);

        messages.clear();
        messages.answer(QMessageBox::Yes);
        EXPECT_NO_THROW(command("B_FinalizarContagem")->click());
        ASSERT_FALSE(messages.shownTexts().isEmpty());
        EXPECT_TRUE(messages.shownTexts().last().startsWith(QStringLiteral("Finalizado com sucesso")))
            << messages.shownTexts().join(" | ").toStdString();
    });
    EXPECT_EQ(state(), 2);
    EXPECT_GT(postings(), 0);
    // A different backend process proves that the second finalization ran in a new session.
    EXPECT_NE(standin::scalar(*connection, QStringLiteral("SELECT pg_backend_pid()")), backend);
    EXPECT_EQ(sessionState(), companyBefore);
}

// ---- the success boxes come after the commit ----

TEST_F(FinalizeRevert, WhileASuccessBoxShowsAnotherWorkstationSeesTheCommittedState)
{
    auto other = plant.open();
    // A separate connection does not see uncommitted changes, so the new state read while the box
    // is up means that the commit came before the box.
    const auto otherSees = [&] {
        return other->scalar("select situacao from korva_pcp.inventario where id_inventario = 8").toInt();
    };
    // -1 is neither expected state, so a box that did not show fails the case.
    int seenWhileFinalizedShows = -1;
    int seenWhileRevertedShows = -1;
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        WhileBoxShows watch(messages, QStringLiteral("Finalizado com sucesso"), [&] { seenWhileFinalizedShows = otherSees(); });
        command("B_FinalizarContagem")->click();
    });
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        WhileBoxShows watch(messages, QStringLiteral("Desfeito com sucesso"), [&] { seenWhileRevertedShows = otherSees(); });
        command("B_DesfazFinalizacao")->click();
    });
    EXPECT_EQ(seenWhileFinalizedShows, 2);
    EXPECT_EQ(seenWhileRevertedShows, 1);
}

TEST_F(FinalizeRevert, AFailingCommitOfTheFinalizationShowsTheErrorAndNoSuccessBox)
{
    // The commit is the last step, so a success announced any earlier would show up here beside
    // the error.
    posting_plant::failCommitsThatSetState(*connection, 2);
    QString error;
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        expectErrorWindow(&error);
        command("B_FinalizarContagem")->click();
        // The row on screen has to follow the database back to 1, although the command had already
        // gone through its other steps.
        EXPECT_EQ(table().fieldByName(QStringLiteral("SITUACAO")).asInteger(), 1);
        EXPECT_TRUE(command("B_FinalizarContagem")->isEnabled());
    });
    EXPECT_TRUE(error.contains(posting_plant::failedCommitMessage())) << error.toStdString();
    EXPECT_FALSE(messages.shownTexts().join('|').contains(QStringLiteral("com sucesso")));
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(postings(), 0);
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(FinalizeRevert, AFailingCommitOfTheRevertShowsTheErrorAndNoSuccessBox)
{
    finalizeFromTheWindow();
    const QString posted = postingKeys();
    // 1 is the state a revert stores, so it is the revert's commit that fails.
    posting_plant::failCommitsThatSetState(*connection, 1);
    inDetail([&] {
        messages.clear();
        messages.answer(QMessageBox::Yes);
        command("B_DesfazFinalizacao")->click();
        ASSERT_EQ(messages.shown().size(), 2);
        EXPECT_EQ(messages.shown()[1].caption, inventory::captionError());
        // Looks for the error in a message box, the way a revert reports it, where the
        // finalization's case reads the error window.
        EXPECT_TRUE(messages.shown()[1].text.contains(posting_plant::failedCommitError()))
            << messages.shown()[1].text.toStdString();
        EXPECT_EQ(table().fieldByName(QStringLiteral("SITUACAO")).asInteger(), 2);
    });
    EXPECT_EQ(state(), 2);
    // The removal of the postings was part of the failed commit, so the original rows have to be
    // there under their old keys.
    EXPECT_EQ(postingKeys(), posted);
    EXPECT_FALSE(connection->inTransaction());
}

} // namespace
