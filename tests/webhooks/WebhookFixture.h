#pragma once

#include "WebhookServer.h"
#include "support/LibraryFixture.h"

#include <QDateTime>
#include <vector>

namespace webhook_tests {

struct LogRow {
    double id = 0;
    QString identificador;
    QString chave;
    QString situacao;
    QString jsonEnvio;
    QString jsonRetorno;
    QString mensagem;
    int resolve = 0;
    QVariant idResolve;
};

// The library synchronised with the host's session parameters on a fresh small plant, the console's
// webhook API pointing at a real server of the test, and a small inventory of known contents:
//
// inventory 900001, warehouse 9001 of company 2, dated 5 March 2024 at midnight, with
//   product 990001: three counted labels of 10 kg and one bar-code read of 5 kg;
//   product 990002: no counts at all;
//   product 990003: two bar-code reads of 0.1 and 0.2 kg;
// inventory 900002 in the same warehouse without any product.
class WebhookFixture : public LibraryFixture {
protected:
    static constexpr const char *kUser = "integrador";
    static constexpr const char *kPassword = "S3nh@-do-Servico";

    void SetUp() override;
    void TearDown() override;

    // Points the API at the address (a trailing "/" is kept as given), with the test's credentials.
    void setApiUrl(const QString &url);
    void setApiName(const QString &name);
    QString post(const QString &idInventario = QStringLiteral("900001"), const QString &operacao = QStringLiteral("I"));

    std::vector<LogRow> logRows();
    void clearLog();
    QString resourceLastMessage();
    QString resourcePointer();
    // Fails the test when a log row or the text holds the service's credentials in any form.
    void expectNoCredentials(const QString &text);

    // Writes one of the library's settings ("webhooks/...") as a user would; TearDown removes them again.
    static void writeSetting(const QString &key, const QVariant &value);
    static void removeWebhookSettings();

    void createDocumentInventory();
    void execute(const QString &sql, const QVariantMap &parameters = {});

    WebhookServer server;
};

} // namespace webhook_tests
