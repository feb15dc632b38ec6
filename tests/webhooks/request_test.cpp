#include "WebhookFixture.h"
#include "support/IsolatedSettings.h"
#include "db/DbError.h"
#include "webhooks/IntegrationError.h"
#include "webhooks/WebhookConnection.h"

namespace webhook_tests {
namespace {

using webhooks::OrderedJson;
using webhooks::TConexao;

class Request : public WebhookFixture {
protected:
    void TearDown() override
    {
        qunsetenv("KORVA_WEBHOOK_CA_FILE");
        qunsetenv("KORVA_WEBHOOK_TIMEOUT_SECONDS");
        WebhookFixture::TearDown();
    }

    QString request(const QString &operacao, const QString &jsonRetorno = "N")
    {
        TConexao conexao;
        int status = 0;
        const QString result = conexao.RequestJson("VeltranaWebhooks", operacao, "inventario", "77", document(), status,
                                                   operacao, jsonRetorno);
        lastStatus = status;
        return result;
    }
    static OrderedJson document() { return TConexao::RetornaHeadJson("Inventario", "update", "77"); }

    int lastStatus = 0;
};

TEST_F(Request, TheOperationLetterChoosesTheMethodAndTheLogWord)
{
    const QList<std::tuple<QString, std::string, QString>> cases = {
        {"I", "POST", "INCLUSÃO"}, {"U", "PUT", "ALTERAÇÃO"}, {"Del", "DELETE", "EXCLUSÃO"}};
    for (const auto &[letter, method, word] : cases) {
        clearLog();
        EXPECT_EQ(request(letter), "OK") << method;
        EXPECT_EQ(lastStatus, 201);
        const auto received = server.received();
        EXPECT_EQ(received.back().method, method);
        EXPECT_EQ(received.back().body, R"({"documento":"Inventario","operacao":"update","id_integracao":77})");
        ASSERT_EQ(logRows().size(), 1u);
        EXPECT_EQ(logRows()[0].identificador, word);
    }
}

TEST_F(Request, ConsultAndUnknownLettersSendNothingAndFailTheEnvelopeCheck)
{
    const QList<std::pair<QString, QString>> cases = {{"G", "CONSULTA"}, {"X", "PATCH"}, {"", "PATCH"}};
    for (const auto &[letter, word] : cases) {
        clearLog();
        try {
            request(letter);
            ADD_FAILURE() << "no failure for " << letter.toStdString();
        } catch (const webhooks::IntegrationError &error) {
            EXPECT_TRUE(error.message().startsWith("Atenção Json fora do padrão")) << error.message().toStdString();
        }
        const auto rows = logRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].identificador, word);
        EXPECT_EQ(rows[0].situacao, "Integração Pendente (Cliente)");
        EXPECT_TRUE(rows[0].jsonRetorno.contains("\"errorCode\":\"404\""));
    }
    EXPECT_TRUE(server.received().empty());
}

TEST_F(Request, AnswerIsReturnedWholeUnlessItIsToBeRead)
{
    server.answer({{200, R"({"status":"Erro","message":"Recusado"})"}});
    EXPECT_EQ(request("I", "S"), R"({"status":"Erro","message":"Recusado"})");
    server.answer({{200, R"({"retorno":{"status":"OK","message":"aninhado"}})"}});
    EXPECT_EQ(request("I"), R"({"retorno":{"status":"OK","message":"aninhado"}})");
    server.answer({{200, R"("status" e "message" sem objeto)"}});
    EXPECT_THROW(request("I"), webhooks::IntegrationError);
}

TEST_F(Request, ConsoleLookUps)
{
    TConexao conexao;
    EXPECT_TRUE(conexao.RecursoHabilitado("veltrana", "INVENTARIO"));
    EXPECT_FALSE(conexao.RecursoHabilitado("VeltranaWebhooks", "Romaneio"));
    EXPECT_EQ(conexao.RetornaNomeServico("VeltranaWebhooks", "inventario"), "inventario");
    EXPECT_EQ(conexao.RetornaNomeServico("VeltranaWebhooks", "Romaneio"), "Romaneio");
    EXPECT_EQ(conexao.RetornaNomeRecurso("VeltranaWebhooks", "INVENTARIO"), "Inventario");
    EXPECT_EQ(conexao.RetornaNomeRecurso("VeltranaWebhooks", "romaneio"), "romaneio");
    EXPECT_EQ(TConexao::RetornaOperacao("D"), "delete");
    EXPECT_EQ(TConexao::RetornaOperacao("I"), "insert");
    EXPECT_EQ(TConexao::RetornaOperacao("U"), "update");
    const double next = conexao.RetornaProximoSequencial("korva_mat.sq_integracao_log");
    EXPECT_EQ(conexao.RetornaProximoSequencial(" korva_mat.sq_integracao_log "), next + 1);
    EXPECT_THROW(conexao.RetornaProximoSequencial("korva_mat.nao_existe"), db::DbError);
}

TEST_F(Request, OwnConnectionNeedsTheConfiguredRolePassword)
{
    const testing_support::PluginSetting wrong("session/rolePassword", "errada");
    try {
        TConexao conexao;
        FAIL() << "connected with a wrong role password";
    } catch (const db::DbError &error) {
        EXPECT_FALSE(error.message().contains("errada"));
        EXPECT_TRUE(error.message().contains("\"session/rolePassword\"")) << error.message().toStdString();
    }
}

TEST_F(Request, SelfSignedServiceIsRefusedUnlessItsCertificateIsTrusted)
{
    SelfSignedCertificate certificate;
    WebhookServer tls(certificate.certificateFile(), certificate.keyFile());
    setApiUrl(tls.url());

    const QString refused = post();
    EXPECT_TRUE(refused.contains("SSL", Qt::CaseInsensitive)) << refused.toStdString();
    EXPECT_TRUE(tls.received().empty());
    ASSERT_EQ(logRows().size(), 1u);
    EXPECT_EQ(logRows()[0].situacao, "Integração Pendente (Cliente)");

    qputenv("KORVA_WEBHOOK_CA_FILE", certificate.certificateFile().toLocal8Bit());
    EXPECT_EQ(post(), "OK");
    EXPECT_EQ(tls.received().size(), 1u);
}

TEST_F(Request, SilentServiceTimesOut)
{
    qputenv("KORVA_WEBHOOK_TIMEOUT_SECONDS", "1");
    server.answer({{201, R"({"status":"OK","message":"tarde"})", 2500}});
    EXPECT_EQ(post(), "Read timed out.");
    ASSERT_EQ(logRows().size(), 1u);
    EXPECT_EQ(logRows()[0].jsonRetorno, R"({"errorCode":"404","status":"Erro","message":"Read timed out."})");
}

} // namespace
} // namespace webhook_tests
