#include "WebhookFixture.h"
#include "support/IsolatedSettings.h"
#include "db/DbError.h"
#include "support/TempDir.h"
#include "webhooks/IntegrationError.h"
#include "webhooks/WebhookConnection.h"
#include "webhooks/WebhookSettings.h"

#include <QFile>
#include <functional>
#include <optional>

namespace webhook_tests {
namespace {

using webhooks::OrderedJson;
using webhooks::TConexao;

class Request : public WebhookFixture {
protected:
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

    writeSetting("webhooks/trustedCertificates", certificate.certificateFile());
    EXPECT_EQ(post(), "OK");
    EXPECT_EQ(tls.received().size(), 1u);
}

TEST_F(Request, AnUnusableTrustedCertificateFileStopsTheRequestWithItsName)
{
    testing_support::TempDir folder;
    const QString notPem = folder.file("nao-e-certificado.pem");
    QFile file(notPem);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("isto não é um certificado\n");
    file.close();
    const QString missing = folder.file("ausente.pem");
    const QList<std::pair<QString, QString>> cases = {{missing, "Certificado confiável não encontrado: " + missing},
                                                      {notPem, "Certificado confiável inválido: " + notPem}};

    SelfSignedCertificate certificate;
    WebhookServer tls(certificate.certificateFile(), certificate.keyFile());
    setApiUrl(tls.url());
    for (const auto &[path, message] : cases) {
        SCOPED_TRACE(path.toStdString());
        clearLog();
        writeSetting("webhooks/trustedCertificates", path);
        EXPECT_EQ(post(), message);
        ASSERT_EQ(logRows().size(), 1u);
        EXPECT_EQ(logRows()[0].situacao, "Integração Pendente (Cliente)");
    }
    EXPECT_TRUE(tls.received().empty());
}

TEST_F(Request, SilentServiceTimesOutAfterTheConfiguredInactivity)
{
    writeSetting("webhooks/timeoutSeconds", 1);
    // The answer never comes: the server holds it until it stops.
    Answer never{201, R"({"status":"OK","message":"tarde"})"};
    never.held = true;
    server.answer({never});
    EXPECT_EQ(post(), "Read timed out.");
    ASSERT_EQ(logRows().size(), 1u);
    EXPECT_EQ(logRows()[0].jsonRetorno, R"({"errorCode":"404","status":"Erro","message":"Read timed out."})");
}

TEST_F(Request, NumericSettingsTakeTheirDefaultWhenMissingOrInvalid)
{
    using std::chrono::milliseconds;
    using std::chrono::seconds;
    struct Setting {
        const char *key;
        std::function<qint64()> read;
        qint64 fallback;
    };
    const std::vector<Setting> settings = {
        {"webhooks/timeoutSeconds", [] { return milliseconds(webhooks::requestTimeout()).count(); }, 30000},
        {"webhooks/deadlineSeconds", [] { return milliseconds(webhooks::requestDeadline()).count(); }, 60000},
        {"webhooks/maxResponseBytes", [] { return webhooks::maxResponseBytes(); }, 1048576},
    };
    const QList<std::pair<QVariant, std::optional<qint64>>> values = {
        {QVariant(), std::nullopt}, {"0", std::nullopt},   {"-5", std::nullopt},
        {"dez", std::nullopt},      {"2.5", std::nullopt}, {"", std::nullopt},
        {"7", 7},                   {" 12 ", 12},
    };
    for (const Setting &setting : settings) {
        for (const auto &[value, number] : values) {
            SCOPED_TRACE(std::string(setting.key) + " = " + value.toString().toStdString());
            removeWebhookSettings();
            if (value.isValid())
                writeSetting(setting.key, value);
            const qint64 scale = setting.fallback == 1048576 ? 1 : 1000;
            EXPECT_EQ(setting.read(), number ? *number * scale : setting.fallback);
        }
    }
}

TEST_F(Request, UnknownHostIsReportedAndLogged)
{
    setApiUrl("http://servico-inexistente.invalid:8089");
    EXPECT_EQ(post(), "Socket Error # 11001\r\nHost not found.");
    ASSERT_EQ(logRows().size(), 1u);
    EXPECT_EQ(logRows()[0].situacao, "Integração Pendente (Cliente)");
}

TEST_F(Request, ARedirectIsNotFollowedAndNamedInTheResult)
{
    WebhookServer elsewhere;
    const QString envelope = R"({"errorCode":"404","status":"Erro","message":"302 : Redirecionamento não seguido"})";
    const std::string target = QString(elsewhere.url()).replace("127.0.0.1", "localhost").toStdString() + "/inventario";
    server.answer({{302, "", 0, Delivery::Whole, {{"Location", target}}}});
    EXPECT_EQ(post(), envelope);
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_TRUE(elsewhere.received().empty());
    ASSERT_EQ(logRows().size(), 1u);
    EXPECT_EQ(logRows()[0].situacao, "Integração Pendente (Cliente)");
    EXPECT_EQ(logRows()[0].jsonRetorno, envelope);
}

// Credentials written into the console's URL never travel nor show: the request authenticates with the
// console's user and password alone, a challenge is not answered with the URL's, and no result or log
// row repeats them.
TEST_F(Request, UserInformationInTheUrlIsDropped)
{
    const QString expectedAuthorization =
        "Basic " + QString::fromLatin1(QByteArray(kUser).append(':').append(kPassword).toBase64());
    server.answer({{401, "", 0, Delivery::Whole, {{"WWW-Authenticate", R"(Basic realm="webhooks")"}}}, Answer{}});
    const QString withUserInformation = server.url().replace("://", "://usuario-url:segredo-url@");
    const QList<std::pair<QString, QString>> cases = {
        {withUserInformation, R"({"errorCode":"404","status":"Erro","message":"401 : Unauthorized"})"},
        {withUserInformation, "OK"},
        {QStringLiteral("http://usuario-url:segredo-url@127.0.0.1:%1").arg(closedPort()),
         "Socket Error # 10061\r\nConnection refused."},
        {"http://usuario-url:segredo-url@servico-inexistente.invalid", "Socket Error # 11001\r\nHost not found."},
    };
    for (const auto &[url, result] : cases) {
        SCOPED_TRACE(url.toStdString());
        setApiUrl(url);
        EXPECT_EQ(post(), result);
    }
    ASSERT_EQ(server.received().size(), 2u);
    for (const ReceivedRequest &received : server.received())
        EXPECT_EQ(received.authorization, expectedAuthorization.toStdString());
    ASSERT_EQ(logRows().size(), 4u);
    for (const LogRow &row : logRows())
        for (const QString &value : {row.jsonEnvio, row.jsonRetorno, row.mensagem})
            EXPECT_FALSE(value.contains("segredo-url") || value.contains("usuario-url")) << value.toStdString();
}

} // namespace
} // namespace webhook_tests
