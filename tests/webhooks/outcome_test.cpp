/*
 * Follows what the service answers to three places: the text post() returns, the log rows, and the
 * last message kept on the resource. One table covers single answers, each starting from an empty
 * log. The remaining tests keep the log between posts, to show when a new attempt closes an older
 * pending row, and then remove the resource to show that sending doesn't depend on it.
 */
#include "WebhookFixture.h"

namespace webhook_tests {
namespace {

using Outcome = WebhookFixture;

// The message is inserted as it stands, without escaping, so callers must pass text that is
// already escaped for JSON. The refused connection therefore passes \\r\\n, which puts backslash
// sequences into the envelope and not real line breaks.
QString errorEnvelope(const QString &message)
{
    return R"({"errorCode":"404","status":"Erro","message":")" + message + R"("})";
}

// What one log row must hold. A resolve of 1 marks a row still pending, 0 one with nothing left to
// resolve.
struct ExpectedRow {
    QString situacao;
    int resolve;
    QString jsonRetorno;
    QString mensagem;
};

TEST_F(Outcome, EveryAnswerIsReturnedAndLoggedWithItsOutcome)
{
    // Expected when the answer is JSON but lacks status or message. It goes to the caller and into
    // mensagem, while jsonRetorno keeps the body as received.
    const QString outOfPattern = "Atenção Json fora do padrão esperado pelo Veltrana ERP! Campos esperados: status e "
                                 "message, por favor verifique!";
    // The caller gets real line breaks here; the log holds the same text escaped inside an
    // envelope.
    const QString refused = "Socket Error # 10061\r\nConnection refused.";
    struct Case {
        const char *name;
        Answer answer;
        bool refuse;
        QString result;
        std::vector<ExpectedRow> rows;
        QString lastMessage;
    };
    // A 200 whose status is "Erro" leaves two rows: the first records the HTTP success with
    // resolve 0, the second the refusal as pending, and post() returns just the message. Its
    // "mensagem" member is logged as "message". A body of blanks counts as empty, so both 403
    // cases without text get the same envelope built from the code.
    const std::vector<Case> cases = {
        {"201 accepted", {201, R"({"status":"OK","message":"Recebido"})"}, false, "OK",
         {{"Integração Concluida", 0, R"({"status":"OK","message":"Recebido"})", R"({"status":"OK","message":"Recebido"})"}},
         "Integração OK"},
        {"refused with mensagem", {200, R"({"status":"Erro","mensagem":"Produto bloqueado"})"}, false, "Produto bloqueado",
         {{"Integração Concluida", 0, R"({"status":"Erro","message":"Produto bloqueado"})",
           R"({"status":"Erro","message":"Produto bloqueado"})"},
          {"Integração Pendente (Cliente)", 1, errorEnvelope("Produto bloqueado"), errorEnvelope("Produto bloqueado")}},
         "Integração com pendências"},
        {"no envelope", {200, R"({"resultado":"recebido"})"}, false, outOfPattern,
         {{"Integração Pendente (Cliente)", 1, R"({"resultado":"recebido"})", outOfPattern}}, "Integração com pendências"},
        {"status without message", {200, R"({"status":"OK"})"}, false, outOfPattern,
         {{"Integração Pendente (Cliente)", 1, R"({"status":"OK"})", outOfPattern}}, "Integração com pendências"},
        {"message without status", {200, R"({"message":"Recebido"})"}, false, outOfPattern,
         {{"Integração Pendente (Cliente)", 1, R"({"message":"Recebido"})", outOfPattern}}, "Integração com pendências"},
        {"404 with body", {404, "Rota inexistente"}, false, "Rota inexistente",
         {{"Integração Pendente (Cliente)", 1, "Rota inexistente", "Rota inexistente"}}, "Integração com pendências"},
        {"403 empty", {403, ""}, false, errorEnvelope("403 : Permissão negada"),
         {{"Integração Pendente (Cliente)", 1, errorEnvelope("403 : Permissão negada"),
           errorEnvelope("403 : Permissão negada")}},
         "Integração com pendências"},
        {"403 with only blanks", {403, " \r\n "}, false, errorEnvelope("403 : Permissão negada"),
         {{"Integração Pendente (Cliente)", 1, errorEnvelope("403 : Permissão negada"),
           errorEnvelope("403 : Permissão negada")}},
         "Integração com pendências"},
        {"415", {415, "Tipo não suportado"}, false, "Tipo não suportado",
         {{"ERRO DESCONHECIDO", 1, "Tipo não suportado", "Tipo não suportado"}}, "Integração com pendências"},
        {"503", {503, "Serviço indisponível"}, false, "Serviço indisponível",
         {{"Integração Pendente (Servidor)", 1, "Serviço indisponível", "Serviço indisponível"}},
         "Integração com pendências"},
        {"503 without body", {503, ""}, false, errorEnvelope("503 : Service Unavailable"),
         {{"Integração Pendente (Servidor)", 1, errorEnvelope("503 : Service Unavailable"),
           errorEnvelope("503 : Service Unavailable")}},
         "Integração com pendências"},
        {"connection refused", {}, true, refused,
         {{"Conexão Recusada (Servidor não está online)", 1, errorEnvelope("Socket Error # 10061\\r\\nConnection refused."),
           errorEnvelope("Socket Error # 10061\\r\\nConnection refused.")}},
         "Não Houve Integração"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A pending row left by the case before would be superseded by this post, adding to the
        // row count and keeping the resource's last message from being set.
        clearLog();
        server.answer({c.answer});
        // The refused case goes to a port where nothing listens, so the answer queued above is not
        // used.
        setApiUrl(c.refuse ? QStringLiteral("http://127.0.0.1:%1").arg(closedPort()) : server.url());

        const QString result = post();
        EXPECT_EQ(result, c.result);
        const auto rows = logRows();
        // Stops the test on a different count, since the loop below indexes both lists with the
        // same number.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (size_t index = 0; index < rows.size(); ++index) {
            EXPECT_EQ(rows[index].situacao, c.rows[index].situacao);
            EXPECT_EQ(rows[index].resolve, c.rows[index].resolve);
            EXPECT_EQ(rows[index].jsonRetorno, c.rows[index].jsonRetorno);
            EXPECT_EQ(rows[index].mensagem, c.rows[index].mensagem);
            EXPECT_EQ(rows[index].identificador, "INCLUSÃO");
            EXPECT_EQ(rows[index].chave, "900001");
        }
        EXPECT_EQ(resourceLastMessage(), c.lastMessage);
        EXPECT_FALSE(resourcePointer().isEmpty());
        expectNoCredentials(result);
    }
}

TEST_F(Outcome, EachAttemptSupersedesThePendingOneBefore)
{
    // Each post takes the next answer: 503, then 404, then 201.
    server.answer({{503, "Fora do ar"}, {404, "Rota inexistente"}, {201, R"({"status":"OK","message":"Recebido"})"}});
    EXPECT_EQ(post(), "Fora do ar");
    // Taken after the first post, to show at the end that the two later attempts leave it
    // unchanged.
    const QString pointer = resourcePointer();
    EXPECT_EQ(post(), "Rota inexistente");
    EXPECT_EQ(post(), "OK");

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 3u);
    // The rows form a chain: each superseded row stores the id of the one that followed it, and
    // its resolve drops to 0. The last has no successor, so its idResolve stays null.
    EXPECT_EQ(rows[0].idResolve.toDouble(), rows[1].id);
    EXPECT_EQ(rows[1].idResolve.toDouble(), rows[2].id);
    EXPECT_TRUE(db::isNull(rows[2].idResolve));
    EXPECT_EQ(rows[0].resolve, 0);
    EXPECT_EQ(rows[1].resolve, 0);
    EXPECT_EQ(rows[2].resolve, 0);
    EXPECT_EQ(rows[2].situacao, "Integração Concluida");
    // Only the first post found nothing pending, so only it set the resource's last message.
    EXPECT_EQ(resourceLastMessage(), "Integração com pendências");
    EXPECT_EQ(resourcePointer(), pointer);
}

TEST_F(Outcome, AnotherOperationOrKeyIsNotSuperseded)
{
    // The server repeats its last answer, so this one 503 serves both posts. They share key 900001
    // and differ in operation, insert against delete, and so both rows stay pending with no link
    // between them.
    server.answer({{503, "Fora do ar"}});
    post("900001", "I");
    post("900001", "D");
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].resolve, 1);
    EXPECT_TRUE(db::isNull(rows[0].idResolve));
    EXPECT_EQ(rows[1].resolve, 1);
}

TEST_F(Outcome, NoResourceForTheServiceSendsButLogsNothing)
{
    connection->executeAutonomous("UPDATE \"korva_mat.integracao_recurso\" SET STORED_PROCEDURE = NULL");
    EXPECT_EQ(post(), "OK");
    ASSERT_EQ(server.received().size(), 1u);
    // With no resource found the path is /Inventario with a capital, where the configured resource
    // gives /inventario.
    EXPECT_EQ(server.received()[0].path, "/Inventario");
    EXPECT_TRUE(logRows().empty());
}

} // namespace
} // namespace webhook_tests
