/*
 * Runs the demo receiver as a separate process and posts inventory documents to it over HTTP.
 * start() launches it on a chosen port and points the API at it; the tests then check what post()
 * returns or what the program printed.
 */
#include "WebhookFixture.h"

#include <QDir>
#include <QProcess>

namespace webhook_tests {
namespace {

// The demo receiver program, started as a user would start it next to korva-host.
class Receiver : public WebhookFixture {
protected:
    void start(const QStringList &answer)
    {
        // The port is picked beforehand because both the command line and the API address need it.
        port = closedPort();
        process.start(QDir(QStringLiteral(KORVA_BIN_DIR)).filePath("korva-webhook-receiver"),
                      QStringList{"--port", QString::number(port)} + answer);
        // Posting before the program listens would be refused, so its first line is awaited, and
        // read here so that it doesn't show up in printed().
        ASSERT_TRUE(process.waitForReadyRead(10000));
        ASSERT_TRUE(process.readLine().startsWith("listening on"));
        setApiUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
    }
    void TearDown() override
    {
        process.kill();
        process.waitForFinished();
        WebhookFixture::TearDown();
    }
    QString printed()
    {
        // Output can arrive in pieces, so reading goes on until a line starting with "-> " appears
        // or five seconds pass without new output.
        QByteArray output = process.readAllStandardOutput();
        while (!output.contains("\n-> ") && process.waitForReadyRead(5000))
            output += process.readAllStandardOutput();
        return QString::fromUtf8(output);
    }

    QProcess process;
    int port = 0;
};

TEST_F(Receiver, AcceptsAndPrintsTheDocumentWithTheUserButNotThePassword)
{
    start({});
    EXPECT_EQ(post(), "OK");
    const QString output = printed();
    EXPECT_TRUE(output.contains("POST /inventario")) << output.toStdString();
    EXPECT_TRUE(output.contains("user: integrador")) << output.toStdString();
    EXPECT_TRUE(output.contains("\"codigo_produto\": 990001")) << output.toStdString();
    EXPECT_FALSE(output.contains(kPassword)) << output.toStdString();
}

TEST_F(Receiver, AnswersAsConfigured)
{
    const QList<std::pair<QStringList, QString>> cases = {
        {{"--answer", "refuse"}, "Documento recusado pelo receptor de demonstração"},
        {{"--answer", "http-error", "503"}, R"({"status":"Erro","message":"Erro HTTP 503 simulado"})"},
        {{"--answer", "no-envelope"}, "Atenção Json fora do padrão esperado pelo Veltrana ERP! Campos esperados: "
                                      "status e message, por favor verifique!"},
    };
    for (const auto &[answer, expected] : cases) {
        start(answer);
        EXPECT_EQ(post(), expected) << answer.join(' ').toStdString();
        // The one QProcess is reused, and it can't start again until the previous program has
        // ended.
        process.kill();
        process.waitForFinished();
    }
}

} // namespace
} // namespace webhook_tests
