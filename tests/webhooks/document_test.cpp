/*
 * Posts inventory 900001 to a local server and compares both ends: the request that arrives there
 * and the rows left in the integration log. The tests rely on shared defaults: post() without
 * arguments sends that inventory as an insert, and a server given no answers replies 201 with an
 * accepting envelope. The other cases cover deletes, failures found before sending, a resource
 * without an address, and a document built from uncommitted data.
 */
#include "WebhookFixture.h"

namespace webhook_tests {
namespace {

using InventoryDocument = WebhookFixture;

// Compared byte for byte with both the request body and the logged jsonEnvio, so member order, the
// absence of blanks and number formats all count: the weights must come out as 35, 0 and 0.3.
const std::string kDocument =
    R"({"documento":"Inventario","operacao":"insert","id_integracao":900001,)"
    R"("dados":{"codigo_empresa":2,"documento":900001,"data":"2024-03-05 00:00:00","itens":[)"
    R"({"codigo_produto":990001,"quantidade":4,"peso":35},)"
    R"({"codigo_produto":990002,"quantidade":0,"peso":0},)"
    R"({"codigo_produto":990003,"quantidade":2,"peso":0.3}]}})";

TEST_F(InventoryDocument, IsPostedMemberForMemberWithTheServiceHeaders)
{
    // The extra slash at the end of the address must not double up: the path expected below is
    // still /inventario.
    setApiUrl(server.url() + "/");
    EXPECT_EQ(post(), "OK");

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    const ReceivedRequest &request = received[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/inventario");
    EXPECT_EQ(request.body, kDocument);
    EXPECT_EQ(request.authorization, "Basic " + QByteArray("integrador:S3nh@-do-Servico").toBase64().toStdString());
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.contentEncoding, "UTF-8");
    EXPECT_EQ(request.accept, "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(request.userAgent, "Mozilla/3.0 (compatible; Indy Library)");

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].identificador, "INCLUSÃO");
    EXPECT_EQ(rows[0].chave, "900001");
    EXPECT_EQ(rows[0].jsonEnvio.toStdString(), kDocument);
}

TEST_F(InventoryDocument, RevertIsPostedAsDeleteAndLoggedAsExclusao)
{
    EXPECT_EQ(post("900001", "D"), "OK");
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // that yields 0 or npos.
    EXPECT_EQ(received[0].body.rfind(R"({"documento":"Inventario","operacao":"delete","id_integracao":900001,)", 0), 0u);
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].identificador, "EXCLUSÃO");
}

TEST_F(InventoryDocument, FailuresFoundBeforeSendingAreReturnedAndNothingIsSentOrLogged)
{
    struct Case {
        const char *name;
        QString idInventario;
        QString apiName;
        QString expected;
    };
    // The last API name begins with the name used in the other cases, so a lookup that accepted
    // partial matches would find it and fail this case.
    const QList<Case> cases = {
        {"key that is not a number", "abc", "VeltranaWebhooks", "Inventário não localizado, Verifique!"},
        {"unknown inventory", "123456789", "VeltranaWebhooks", "Inventário não localizado, Verifique!"},
        {"inventory without products", "900002", "VeltranaWebhooks", "Inventário não possui item(s), Verifique!"},
        {"API name only containing the name", "900001", "VeltranaWebhooks Homologacao",
         R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})"},
    };
    for (const Case &c : cases) {
        setApiName(c.apiName);
        EXPECT_EQ(post(c.idInventario), c.expected) << c.name;
    }
    EXPECT_TRUE(server.received().empty());
    EXPECT_TRUE(logRows().empty());
}

TEST_F(InventoryDocument, DisabledResourceSendsNothingAndLogsNothing)
{
    // Without an address post() still returns OK, so the result alone doesn't tell whether a
    // document went out; the two emptiness checks do.
    connection->executeAutonomous("UPDATE \"korva_mat.integracao_api\" SET URL = NULL");
    EXPECT_EQ(post(), "OK");
    EXPECT_TRUE(server.received().empty());
    EXPECT_TRUE(logRows().empty());
}

TEST_F(InventoryDocument, UncommittedChangesAreSentAndTheLogOutlivesTheirRollback)
{
    // The update must happen inside this transaction, so that the posted body can show 17:45:30
    // before the rollback takes it away.
    connection->startTransaction();
    execute("update korva_pcp.inventario set data = :d where id_inventario = 900001",
            {{"d", QDateTime(QDate(2024, 3, 6), QTime(17, 45, 30))}});
    server.answer({{503, R"({"status":"Erro","message":"Fila cheia"})"}});

    EXPECT_EQ(post(), R"({"status":"Erro","message":"Fila cheia"})");
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_NE(server.received()[0].body.find(R"("data":"2024-03-06 17:45:30")"), std::string::npos);
    connection->rollback();

    // The original date proves that the rollback took effect, so the log row found next was kept
    // independently of this transaction.
    EXPECT_EQ(scalar("select to_char(data, 'yyyy-mm-dd hh24:mi:ss') from korva_pcp.inventario where id_inventario = 900001")
                  .toString(),
              "2024-03-05 00:00:00");
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].situacao, "Integração Pendente (Servidor)");
    EXPECT_EQ(resourceLastMessage(), "Integração com pendências");
}

} // namespace
} // namespace webhook_tests
