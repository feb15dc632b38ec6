#include "InventoryFixture.h"

#include "host/standin/StandinOpener.h"
#include "webhooks/WebhookServer.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTimer>

namespace {

using webhook_tests::Answer;

// Inventory 8 of the small plant: a started product inventory of warehouse 1 with label counts and no
// barcode reads, finalized straight from the detail window. The console's webhook API points at a real
// server of the test.
class FinalizeRevert : public InventoryFixture {
protected:
    static constexpr qlonglong kInventory = 8;

    void SetUp() override
    {
        InventoryFixture::SetUp();
        // The document goes out through a second connection opened with the host's session parameters.
        standin::installConnectionOpener();
        writeSessionRows({{"*BDE*SERVER NAME", plant.path()},
                          {"*BDE*USER NAME", "KORVA"},
                          {"*BDE*PASSWORD", "senha"},
                          {"*BDE*DEFAULT COMPANY", "1"}});
        synchronise();
        pointWebhookAt(server.url());
    }
    void pointWebhookAt(const QString &url)
    {
        connection->executeAutonomous(
            QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = %1 WHERE NOME = 'VeltranaWebhooks'")
                .arg(url.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + url + QLatin1Char('\'')));
    }
    int postings()
    {
        return scalar(QStringLiteral("select count(*) from korva_pcp.movimento_estoque where id_inventario = %1")
                          .arg(kInventory))
            .toInt();
    }
    int state() { return stored(kInventory, QStringLiteral("situacao")).toInt(); }
    int logRows() { return connection->scalarNative("select count(*) from \"korva_mat.integracao_log\"").toInt(); }
    // Runs a command of the detail window opened on inventory 8.
    void inDetail(std::function<void()> action)
    {
        editInventory(kInventory, [&] {
            action();
            table().cancel();
            detail->B_Sair()->click();
        });
    }
    std::string documents()
    {
        std::string all;
        for (const auto &request : server.received())
            all += request.body + "\n";
        return all;
    }

    webhook_tests::WebhookServer server;
};

TEST_F(FinalizeRevert, FinalizePostsTheStockAndTheDocumentAndRevertTakesBothBack)
{
    ASSERT_EQ(postings(), 0);
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_FinalizarContagem")->click();
        EXPECT_EQ(state(), 2);
        EXPECT_TRUE(command("B_DesfazFinalizacao")->isEnabled());
        EXPECT_TRUE(messages.shownTexts().last().startsWith(QStringLiteral("Finalizado com sucesso")));
    });
    EXPECT_GT(postings(), 0);
    EXPECT_FALSE(stored(kInventory, QStringLiteral("data_fim_contagem")).isNull());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_NE(server.received()[0].body.find("\"insert\""), std::string::npos) << documents();

    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_DesfazFinalizacao")->click();
    });
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(postings(), 0);
    EXPECT_TRUE(stored(kInventory, QStringLiteral("data_fim_contagem")).isNull());
    ASSERT_EQ(server.received().size(), 2u);
    EXPECT_NE(server.received()[1].body.find("\"delete\""), std::string::npos) << documents();
    EXPECT_TRUE(messages.shownTexts().last().startsWith(QStringLiteral("Desfeito com sucesso")));
}

TEST_F(FinalizeRevert, AFailingWebhookRollsEverythingBackAndKeepsTheLog)
{
    server.answer({Answer{503, "Service Unavailable"}});
    const int logBefore = logRows();
    QString error;
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        expectErrorWindow(&error);
        command("B_FinalizarContagem")->click();
    });
    EXPECT_TRUE(error.contains(QStringLiteral("Erro ao comunicar com o WebHooks "))) << error.toStdString();
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(postings(), 0);
    EXPECT_GT(logRows(), logBefore);
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(FinalizeRevert, AFailingWebhookOnRevertLeavesTheInventoryFinalized)
{
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_FinalizarContagem")->click();
    });
    const int posted = postings();
    server.answer({Answer{400, R"({"status":"ERRO","message":"documento recusado"})"}});
    inDetail([&] {
        messages.clear();
        messages.answer(QMessageBox::Yes);
        command("B_DesfazFinalizacao")->click();
        const auto shown = messages.shown();
        ASSERT_GE(shown.size(), 2);
        EXPECT_EQ(shown[1].caption, ui::captionError());
        EXPECT_TRUE(shown[1].text.startsWith(QStringLiteral("Erro ao comunicar com o WebHooks \r")));
    });
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(postings(), posted);
}

TEST_F(FinalizeRevert, WithTheWebhookDisabledNothingIsPostedAndFinalizeSucceeds)
{
    pointWebhookAt({});
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_FinalizarContagem")->click();
    });
    EXPECT_EQ(state(), 2);
    EXPECT_GT(postings(), 0);
    EXPECT_TRUE(server.received().empty());
}

TEST_F(FinalizeRevert, ALaterInventoryOfTheWarehouseBlocksTheRevert)
{
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_FinalizarContagem")->click();
    });
    connection->execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                        " tipo_operacao, codigo_operacao) values (korva_pcp.sq_inventario.nextval,"
                        " trunc(sysdate) + 1, 1, 0, 'I', 1)");
    inDetail([&] {
        messages.clear();
        command("B_DesfazFinalizacao")->click();
        EXPECT_EQ(messages.shownTexts().value(0),
                  QStringLiteral("Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado"));
    });
    EXPECT_EQ(state(), 2);
}

TEST_F(FinalizeRevert, AnExternalErpRefusalAfterTheCommitPutsTheHeaderBack)
{
    connection->executeAutonomous("INSERT INTO \"korva_mat.integracao_api\" (ID_INTEGRACAO_API, NOME, URL)"
                                  " VALUES (77, 'PROTHEUS', 'http://127.0.0.1:1')");
    inDetail([&] {
        messages.answer(QMessageBox::Yes);
        command("B_FinalizarContagem")->click();
    });
    EXPECT_EQ(state(), 1);
    EXPECT_GT(postings(), 0); // committed before the external ERP answered; the host's package owns them now
    EXPECT_EQ(server.received().size(), 1u);
}

TEST_F(FinalizeRevert, WithoutLabelCountsTheUserIsAskedFirst)
{
    connection->execute("delete from korva_pcp.inventario_contagem where id_inventario_produto in"
                        " (select id_inventario_produto from korva_pcp.inventario_produto where id_inventario = 8)");
    inDetail([&] {
        messages.answer(QMessageBox::No);
        command("B_FinalizarContagem")->click();
        EXPECT_EQ(messages.shownTexts().value(0),
                  QStringLiteral("Não foi executada nenhuma leitura de etiqueta. Deseja prosseguir?"));
    });
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(server.received().empty());
}

} // namespace

namespace {

TEST_F(FinalizeRevert, WhileTheDocumentIsPostedTheWindowShowsTheStepAndTakesNoCommand)
{
    server.answer({Answer{201, R"({"status":"OK","message":"recebido"})", 400}});
    QString stepShown;
    bool windowBlocked = false;
    inDetail([&] {
        QTimer::singleShot(150, detail, [&] {
            auto *progress = detail->findChild<QProgressDialog *>(QStringLiteral("WorkInProgress"));
            if (!progress)
                return;
            stepShown = progress->labelText();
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

} // namespace
