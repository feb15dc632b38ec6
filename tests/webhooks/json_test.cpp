/*
 * Checks the parts of the webhook client that need neither server nor database: building the error
 * envelope, writing numbers into documents, and turning a status code into its log outcome. Each
 * test walks a table of inputs and expected results, chosen at the points where escaping, rounding
 * or a range changes.
 */
#include "webhooks/OrderedJson.h"
#include "webhooks/Outcomes.h"
#include "webhooks/WebhookConnection.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using webhooks::OrderedJson;

TEST(ErrorEnvelope, StaysValidJsonWhateverTheMessage)
{
    const QStringList messages = {"simples", "aspas \"duplas\" e barra \\", "linha\r\nquebrada\tcom tab",
                                  QString("controle ") + QChar(0x01), "acentuação: Permissão negada"};
    for (const QString &message : messages) {
        const std::string text = webhooks::TConexao::RetornaErroJson(message).toStdString();
        // Parsing throws on malformed JSON, so a quote, backslash or control character left
        // unescaped fails the test here.
        const nlohmann::json parsed = nlohmann::json::parse(text);
        EXPECT_EQ(parsed.at("message").get<std::string>(), message.toStdString());
        // Member order is checked on the text because a parsed nlohmann::json object sorts its
        // keys and loses it.
        EXPECT_EQ(text.rfind(R"({"errorCode":"404","status":"Erro","message":)", 0), 0u);
    }
}

TEST(DocumentNumbers, FifteenSignificantDigitsWithAPoint)
{
    // 0.1 + 0.2 would show as 0.30000000000000004 with 17 digits and rounds to 0.3 with 15.
    // 123456789012.345 uses exactly 15, and 1e20 needs more, so it takes an exponent.
    const QList<std::pair<double, QByteArray>> cases = {{35, "35"},
                                                       {0.1 + 0.2, "0.3"},
                                                       {-12.5, "-12.5"},
                                                       {123456789012.345, "123456789012.345"},
                                                       {1e20, "1e+20"}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(OrderedJson::number(value).toCompactJson(), expected) << value;
}

TEST(Outcomes, StatusCodeRangesAndTheRefusedConnection)
{
    // The codes sit on both sides of each boundary: 199/200, 299/300, 414/415, 499/500 and
    // 511/512. 10061 is no HTTP status but the socket error number of a refused connection, mapped
    // by the same function.
    const QList<std::tuple<int, QString, QString, bool>> cases = {
        {199, "ERRO DESCONHECIDO", "Integração com pendências", true},
        {200, "Integração Concluida", "Integração OK", false},
        {299, "Integração Concluida", "Integração OK", false},
        {300, "Integração Pendente (Cliente)", "Integração com pendências", true},
        {414, "Integração Pendente (Cliente)", "Integração com pendências", true},
        {415, "ERRO DESCONHECIDO", "Integração com pendências", true},
        {499, "ERRO DESCONHECIDO", "Integração com pendências", true},
        {500, "Integração Pendente (Servidor)", "Integração com pendências", true},
        {511, "Integração Pendente (Servidor)", "Integração com pendências", true},
        {512, "ERRO DESCONHECIDO", "Integração com pendências", true},
        {10061, "Conexão Recusada (Servidor não está online)", "Não Houve Integração", true},
    };
    for (const auto &[status, situacao, ultima, pending] : cases) {
        const webhooks::Outcome outcome = webhooks::outcomeForStatus(status);
        EXPECT_EQ(outcome.situacao, situacao) << status;
        EXPECT_EQ(outcome.ultimaMensagem, ultima) << status;
        EXPECT_EQ(outcome.pending, pending) << status;
    }
}

} // namespace
