#include "WebhookFixture.h"

#include "db/Connection.h"

#include <QElapsedTimer>
#include <functional>
#include <optional>

namespace webhook_tests {
namespace {

// A webhook service that fails in every way a network can, met while "Finalizar" posts inventory 8 of the
// small plant (a started product inventory with label counts): the header, the stock package and the
// document share one transaction that is rolled back when the document is not accepted.
class WebhookFault : public WebhookFixture {
protected:
    static constexpr int kDeadlineSeconds = 2;

    void SetUp() override
    {
        WebhookFixture::SetUp();
        writeSetting("webhooks/deadlineSeconds", kDeadlineSeconds);
    }

    // The inventory's row and the stock postings, as one comparable text.
    QString inventoryAndStock()
    {
        return scalar("select i.situacao || '|' || nvl(to_char(i.data_fim_contagem, 'dd/mm/yyyy hh24:mi:ss'), '-')"
                      " || '|' || (select count(*) || '/' || nvl(sum(m.quantidade), 0) || '/' || nvl(sum(m.peso), 0)"
                      "              from korva_pcp.movimento_estoque m)"
                      " || '|' || (select count(*) from korva_pcp.inventario_produto p where p.id_inventario = 8)"
                      "  from korva_pcp.inventario i where i.id_inventario = 8")
            .toString();
    }

    int inventoryPostings()
    {
        return scalar("select count(*) from korva_pcp.movimento_estoque where id_inventario = 8").toInt();
    }

    // The finalize posting: what the service said when it did not accept the document.
    QString finalizeInOneTransaction()
    {
        db::TransactionGuard transaction(*connection);
        execute("update korva_pcp.inventario set situacao = 2, data_fim_contagem = sysdate where id_inventario = 8");
        execute("begin korva_pcp.pkg_inventario.finalizar_inventario(8, 1); end;");
        postingsInside = inventoryPostings();
        const QString result = post(QStringLiteral("8"));
        if (result == QLatin1String("OK"))
            transaction.commit();
        return result;
    }

    int postingsInside = 0;
};

TEST_F(WebhookFault, EveryNetworkFaultRollsTheFinalizationBackLogsItAndIsToldInTime)
{
    const QString stalled = QStringLiteral("Tempo limite de %1 segundos excedido aguardando a resposta do WebHooks.")
                                .arg(kDeadlineSeconds);
    const QString pending = QStringLiteral("Integração Pendente (Cliente)");
    const std::string huge = R"({"status":"OK","message":")" + std::string(2 * 1024 * 1024, 'x') + R"("})";
    std::optional<SelfSignedCertificate> certificate;
    std::optional<WebhookServer> tlsServer;
    WebhookServer elsewhere;
    const std::string elsewhereUrl = elsewhere.url().replace("127.0.0.1", "localhost").toStdString() + "/inventario";

    struct Case {
        const char *name;
        std::function<QString()> prepare; // answers the server will give; returns the API's address
        QString error;                    // the readable error, or a part of it
        QString situacao;
    };
    const auto answering = [&](Answer answer) {
        return [&, answer] {
            server.answer({answer});
            return server.url();
        };
    };
    const std::vector<Case> cases = {
        {"refused", [] { return QStringLiteral("http://127.0.0.1:%1").arg(closedPort()); },
         "Socket Error # 10061\r\nConnection refused.", "Conexão Recusada (Servidor não está online)"},
        {"accepted and silent", answering({201, "", 600000}), stalled, pending},
        {"headers then stall", answering({201, R"({"status":"OK","message":"ok"})", 0, Delivery::HeadersThenStall}),
         stalled, pending},
        {"dripping bytes", answering({201, "", 0, Delivery::Drip}), stalled, pending},
        {"huge body", answering({201, huge}), "Resposta do WebHooks maior que o limite de 1048576 bytes.", pending},
        {"huge body without length", answering({201, huge, 0, Delivery::Chunked}),
         "Resposta do WebHooks maior que o limite de 1048576 bytes.", pending},
        {"redirect to another host", answering({302, "", 0, Delivery::Whole, {{"Location", elsewhereUrl}}}),
         "302 : Redirecionamento não seguido", pending},
        {"invalid TLS",
         [&] {
             certificate.emplace();
             tlsServer.emplace(certificate->certificateFile(), certificate->keyFile());
             return tlsServer->url();
         },
         // Qt's own words, in the user's language: "A negociação de SSL falhou: ..." in Portuguese.
         "SSL falhou", pending},
        {"2xx with a truncated body",
         answering({201, R"({"status":"OK","message":"Documento recebido por inteiro"})", 0, Delivery::Truncated}),
         "O WebHooks encerrou a conexão antes do fim da resposta.", pending},
        {"non-UTF-8 body", answering({201, "{\"status\":\"OK\",\"message\":\"Recebido em S\xe3o Paulo\"}"}),
         "A resposta do WebHooks não é um texto UTF-8 válido.", pending},
    };

    const QString before = inventoryAndStock();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clearLog();
        setApiUrl(c.prepare());

        QElapsedTimer clock;
        clock.start();
        const QString error = finalizeInOneTransaction();
        // Every fault above would otherwise hold the transaction open for far longer than this.
        EXPECT_LT(clock.elapsed(), (kDeadlineSeconds + 8) * 1000);

        EXPECT_GT(postingsInside, 0);
        EXPECT_EQ(inventoryAndStock(), before);
        EXPECT_FALSE(connection->inTransaction());
        EXPECT_TRUE(error.contains(c.error)) << error.toStdString();
        EXPECT_LE(error.size(), 300) << error.left(300).toStdString();
        EXPECT_FALSE(error.contains(QChar::ReplacementCharacter));
        const auto rows = logRows();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].situacao, c.situacao);
        EXPECT_EQ(rows[0].resolve, 1);
        EXPECT_EQ(rows[0].chave, "8");
        expectNoCredentials(error);
    }
    EXPECT_TRUE(elsewhere.received().empty());
    EXPECT_TRUE(tlsServer && tlsServer->received().empty());
}

// What came back is logged whole even when it cannot be read as an answer; the user is shown a readable
// excerpt.
TEST_F(WebhookFault, UnreadableAnswersAreLoggedWholeAndShownCut)
{
    server.answer({{201, "{\"status\":\"OK\",\"message\":\"S\xe3o Paulo\"}"}});
    EXPECT_EQ(post(), "A resposta do WebHooks não é um texto UTF-8 válido.");
    const std::string unparsable = R"("status" e "message" sem objeto )" + std::string(5000, '.');
    server.answer({{201, unparsable}});
    const QString error = post();
    EXPECT_TRUE(error.startsWith("Json de retorno inválido: \"status\" e \"message\" sem objeto ..."))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith(" …")) << error.toStdString();
    EXPECT_LE(error.size(), 300);

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].jsonRetorno, QString::fromUtf8("{\"status\":\"OK\",\"message\":\"S\xef\xbf\xbdo Paulo\"}"));
    EXPECT_EQ(rows[0].mensagem, "A resposta do WebHooks não é um texto UTF-8 válido.");
    EXPECT_EQ(rows[1].jsonRetorno, QString::fromStdString(unparsable));
    EXPECT_TRUE(rows[2].jsonRetorno.endsWith(R"(....... …"})")) << rows[2].jsonRetorno.toStdString();
    EXPECT_LE(rows[2].jsonRetorno.size(), 400);
}

} // namespace
} // namespace webhook_tests
