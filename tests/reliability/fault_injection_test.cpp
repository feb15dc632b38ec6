// Every statement and every commit of the inventory's postings made to fail in turn, through the windows as
// the user drives them: after each failure nothing of the operation is left in the database, the user was
// told, and the integration log holds what was really sent.
#include "DatabaseCopy.h"
#include "DatabaseState.h"
#include "FaultSweep.h"
#include "UserFeedback.h"
#include "inventory/InventoryFixture.h"

#include "webhooks/WebhookServer.h"

#include <iostream>

namespace {

using reliability::DatabaseState;
using reliability::SweepFigures;

const QString kConcluded = QStringLiteral("Integração Concluida");

class FaultInjection : public InventoryFixture {
protected:
    // Inventory 8 of the small plant: a started product inventory of warehouse 1 with label counts.
    static constexpr qlonglong kStarted = 8;

    void SetUp() override
    {
        InventoryFixture::SetUp();
        pointWebhookAt({});
    }

    // The webhook document goes out through a second connection opened with the host's session parameters.
    void enableWebhook()
    {
        synchroniseWithSessionRows();
        pointWebhookAt(server.url());
    }
    void pointWebhookAt(const QString &url)
    {
        connection->executeAutonomous(
            QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = %1 WHERE NOME = 'VeltranaWebhooks'")
                .arg(url.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + url + QLatin1Char('\'')));
    }

    // Runs a command in the detail window opened on the inventory, then leaves the window as the user does.
    void inDetail(qlonglong inventory, const std::function<void()> &action)
    {
        editInventory(inventory, [&] {
            action();
            // Whatever a failure left unsaved is given up, as the user does by leaving without saving.
            table().cancelUpdates();
            detail->B_Sair()->click();
        });
    }
    // Answers the command's question and clicks it, with the sweep's fault plan installed.
    void answerYesAndClick(const char *commandName)
    {
        messages.answer(QMessageBox::Yes);
        faults.underPlan(embedded(), [&] { command(commandName)->click(); });
    }

    // Sweeps the operation and checks after each failure that the database holds all of the command or
    // none of it (as before, or as the complete run leaves it: a failure after the command's commit), that
    // the user was told of the failure and, when nothing was done, not of a success (successText, when the
    // command reports one); checkMore adds the operation's own checks. A run that left the command done is
    // undone from a copy before the next run.
    SweepFigures sweep(const char *name, const std::function<void()> &operation, const QString &successText,
                       const std::function<void(const db::FaultPlan &)> &checkMore = {})
    {
        const reliability::DatabaseCopy original(embedded(), copies.file(QLatin1String(name) + QStringLiteral(".db")));
        const DatabaseState before = DatabaseState::read(embedded());
        std::vector<std::pair<std::string, DatabaseState>> doneDespiteFailure;
        const SweepFigures figures = faults.run(
            [&] {
                feedback.clear();
                requestsBefore = server.received().size();
                logBefore = logSituations().size();
                operation();
            },
            [&](const db::FaultPlan &plan) {
                const DatabaseState after = DatabaseState::read(embedded());
                const bool untouched = after.tablesChangedSince(before).isEmpty();
                EXPECT_TRUE(toldOf(plan)) << shown();
                EXPECT_TRUE(!untouched || successText.isEmpty() || !feedback.told(successText)) << shown();
                EXPECT_FALSE(connection->inTransaction());
                if (checkMore)
                    checkMore(plan);
                if (!untouched) {
                    doneDespiteFailure.emplace_back(reliability::describeFailure(plan), after);
                    original.restoreInto(embedded());
                }
            });
        const DatabaseState complete = DatabaseState::read(embedded());
        for (const auto &[failure, state] : doneDespiteFailure)
            EXPECT_EQ(state.tablesCountedDifferentlyFrom(complete).join(QStringLiteral(", ")).toStdString(), "")
                << failure << " left part of the command done";
        EXPECT_TRUE(successText.isEmpty() || feedback.told(successText)) << shown();
        std::cout << "[ figures  ] " << name << ": " << figures.statements << " statements and " << figures.commits
                  << " commits, each made to fail in turn; " << doneDespiteFailure.size()
                  << " of the failures came after the command's commit\n";
        RecordProperty(std::string(name) + "_statements", figures.statements);
        RecordProperty(std::string(name) + "_commits", figures.commits);
        return figures;
    }
    // The error reached the user: the driver's text, or for a failing sequence the text that the sequence
    // routine puts in its place.
    bool toldOf(const db::FaultPlan &plan) const
    {
        if (plan.failedStatement().contains(QLatin1String("nextval"), Qt::CaseInsensitive))
            return feedback.told(QStringLiteral(" não existe!")) || feedback.told(db::FaultPlan::faultMessage());
        return feedback.told(db::FaultPlan::faultMessage());
    }
    std::string shown() const { return feedback.texts().join(QStringLiteral(" | ")).toStdString(); }

    // The log holds one row per document the service received during the run: "Integração Concluida",
    // unless the failure hit one of the two statements that log the exchange on the session's connection (the
    // resource's name, the row's key), in which case the row records that failure and stays pending.
    void expectLogOfTheRun(const db::FaultPlan &plan)
    {
        const qsizetype sent = qsizetype(server.received().size() - requestsBefore);
        const QStringList written = logSituations().mid(logBefore);
        ASSERT_EQ(written.size(), sent);
        if (sent == 0)
            return;
        const QString failed = plan.failedStatement().toLower();
        if (failed.contains(QLatin1String("stored_procedure")) || failed.contains(QLatin1String("sq_integracao_log")))
            EXPECT_NE(written.last().toStdString(), kConcluded.toStdString());
        else
            EXPECT_EQ(written.last().toStdString(), kConcluded.toStdString());
    }
    QStringList logSituations()
    {
        QStringList situations;
        auto rows = connection->prepareNative(
            "SELECT SITUACAO FROM \"korva_mat.integracao_log\" ORDER BY ID_INTEGRACAO_LOG");
        while (rows->step())
            situations << rows->value(0).toString();
        return situations;
    }
    int postings(qlonglong inventory)
    {
        return scalar(QStringLiteral("select count(*) from korva_pcp.movimento_estoque where id_inventario = %1")
                          .arg(inventory))
            .toInt();
    }

    reliability::UserFeedback feedback{messages};
    reliability::FaultSweep faults;
    testing_support::TempDir copies;
    webhook_tests::WebhookServer server;
    size_t requestsBefore = 0;
    qsizetype logBefore = 0;
};

// With and without the webhook document in the posting transaction.
class PostingFaults : public FaultInjection, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        FaultInjection::SetUp();
        if (!GetParam())
            return;
        enableWebhook();
    }
    void finalize() { inDetail(kStarted, [&] { answerYesAndClick("B_FinalizarContagem"); }); }
    void revert() { inDetail(kStarted, [&] { answerYesAndClick("B_DesfazFinalizacao"); }); }
};

TEST_P(PostingFaults, FinalizeLeavesNothingBehindWhereverItFails)
{
    ASSERT_EQ(stored(kStarted, "situacao").toInt(), 1);
    sweep("finalize", [&] { finalize(); }, QStringLiteral("Finalizado com sucesso"),
          [&](const db::FaultPlan &plan) { expectLogOfTheRun(plan); });
    EXPECT_EQ(stored(kStarted, "situacao").toInt(), 2);
    EXPECT_GT(postings(kStarted), 0);
    EXPECT_EQ(logSituations().size(), logBefore + (GetParam() ? 1 : 0));
}

TEST_P(PostingFaults, RevertLeavesNothingBehindWhereverItFails)
{
    finalize();
    ASSERT_EQ(stored(kStarted, "situacao").toInt(), 2);
    sweep("revert", [&] { revert(); }, QStringLiteral("Desfeito com sucesso"),
          [&](const db::FaultPlan &plan) { expectLogOfTheRun(plan); });
    EXPECT_EQ(stored(kStarted, "situacao").toInt(), 1);
    EXPECT_EQ(postings(kStarted), 0);
}

INSTANTIATE_TEST_SUITE_P(Webhook, PostingFaults, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("Enabled") : std::string("Disabled");
                         });

// Start, then deactivate (the inventory has no reads yet): the header and the count-1 release go together.
TEST_F(FaultInjection, StartAndDeactivateLeaveNothingBehindWhereverTheyFail)
{
    freeWarehouse(1);
    const qlonglong inventory = scalar("select korva_pcp.sq_inventario.nextval from dual").toLongLong();
    connection->execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                        " tipo_operacao, codigo_operacao, data_base_estoque, custo_medio)"
                        " values (:i, trunc(sysdate), 1, 0, 'I', 1, sysdate, 0)",
                        {{"i", inventory}});
    connection->execute("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario,"
                        " sequencial_produto) values (korva_pcp.sq_inventario_produto.nextval, :i, 1)",
                        {{"i", inventory}});
    sweep("start", [&] { inDetail(inventory, [&] { answerYesAndClick("B_IniciarContagem"); }); },
          QStringLiteral("Processo de inventário ativado!"));
    const auto releases = [&] {
        return scalar(QStringLiteral("select count(*) from korva_pcp.controle_contagem_inventario"
                                     " where id_inventario = %1 and numero_contagem_liberada = 1")
                          .arg(inventory))
            .toInt();
    };
    EXPECT_EQ(stored(inventory, "situacao").toInt(), 1);
    EXPECT_EQ(releases(), 1);

    sweep("deactivate", [&] { inDetail(inventory, [&] { answerYesAndClick("B_IniciarContagem"); }); }, QString());
    EXPECT_EQ(stored(inventory, "situacao").toInt(), 0);
    EXPECT_EQ(releases(), 0);
}

// Address mode: "Incluir Vários" opens the address inclusion dialog, whose confirmation includes the
// addresses of chamber 1.
TEST_F(FaultInjection, IncludeManyAddressesLeavesNothingBehindWhereverItFails)
{
    const qlonglong operation = scalar("select min(codigo_operacao) from korva_pcp.operacao_inventario"
                                       " where realizar_contagem_endereco = 1 and ativo = 1")
                                    .toLongLong();
    const qlonglong warehouse = scalar("select min(i.codigo_almoxarifado) from korva_pcp.inventario i"
                                       "  join korva_pcp.operacao_inventario o on o.codigo_operacao = i.codigo_operacao"
                                       " where o.realizar_contagem_endereco = 1")
                                    .toLongLong();
    ASSERT_GT(operation, 0);
    ASSERT_GT(warehouse, 0);
    freeWarehouse(int(warehouse));
    connection->execute("update korva_pcp.operacao_inventario set id_endereco_almoxarifado = null"
                        " where codigo_operacao = :o", {{"o", operation}});
    const qlonglong inventory = scalar("select korva_pcp.sq_inventario.nextval from dual").toLongLong();
    connection->execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                        " tipo_operacao, codigo_operacao) values (:i, trunc(sysdate), :w, 0, 'I', :o)",
                        {{"i", inventory}, {"w", warehouse}, {"o", operation}});
    feedback.whenShown(QStringLiteral("F_InventarioDetalheIncluirEndereco"), [](QDialog &dialog) {
        auto *chamber = dialog.findChild<QLineEdit *>(QStringLiteral("E_Camara"));
        chamber->setFocus();
        QTest::keyClicks(chamber, QStringLiteral("1"));
        chamber->clearFocus();
        dialog.findChild<QToolButton *>(QStringLiteral("B_Grava"))->click();
        // A failed confirmation keeps the dialog open; the user then leaves it.
        if (dialog.isVisible())
            dialog.reject();
    });
    const auto includeChamberOne = [&] {
        inDetail(inventory, [&] { faults.underPlan(embedded(), [&] { command("B_IncluirVarios")->click(); }); });
    };
    const auto addresses = [&] {
        return scalar(QStringLiteral("select count(*) from korva_pcp.inventario_endereco where id_inventario = %1")
                          .arg(inventory))
            .toInt();
    };
    sweep("include-many", includeChamberOne, QString());
    EXPECT_GT(addresses(), 0);
}

} // namespace
