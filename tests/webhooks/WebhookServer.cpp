#include "WebhookServer.h"

#include "support/TempDir.h"

#include <QProcess>
#include <QTcpServer>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>

namespace webhook_tests {

WebhookServer::WebhookServer() : server_(std::make_unique<httplib::Server>()), scheme_(QStringLiteral("http"))
{
    start();
}

WebhookServer::WebhookServer(const QString &certificateFile, const QString &keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certificateFile.toLocal8Bit().constData(),
                                                   keyFile.toLocal8Bit().constData())),
      scheme_(QStringLiteral("https"))
{
    start();
}

WebhookServer::~WebhookServer()
{
    server_->stop();
    thread_.join();
}

void WebhookServer::start()
{
    const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
        {
            std::lock_guard lock(mutex_);
            received_.push_back({request.method, request.path, request.body, request.get_header_value("Authorization"),
                                 request.get_header_value("Content-Type"), request.get_header_value("Content-Encoding"),
                                 request.get_header_value("Accept"), request.get_header_value("User-Agent")});
        }
        const Answer answer = nextAnswer();
        std::this_thread::sleep_for(std::chrono::milliseconds(answer.delayMs));
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    };
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

QString WebhookServer::url() const { return QStringLiteral("%1://127.0.0.1:%2").arg(scheme_).arg(port_); }

void WebhookServer::answer(std::vector<Answer> answers)
{
    std::lock_guard lock(mutex_);
    answers_.assign(answers.begin(), answers.end());
}

std::vector<ReceivedRequest> WebhookServer::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

Answer WebhookServer::nextAnswer()
{
    std::lock_guard lock(mutex_);
    const Answer next = answers_.front();
    if (answers_.size() > 1)
        answers_.pop_front();
    return next;
}

int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

struct SelfSignedCertificate::Folder {
    testing_support::TempDir dir;
};

SelfSignedCertificate::SelfSignedCertificate() : folder_(std::make_unique<Folder>())
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1",
                   "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", keyFile(), "-out",
                   certificateFile()});
    EXPECT_TRUE(openssl.waitForFinished(30000));
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
}

SelfSignedCertificate::~SelfSignedCertificate() = default;

QString SelfSignedCertificate::certificateFile() const { return folder_->dir.file(QStringLiteral("service.crt")); }
QString SelfSignedCertificate::keyFile() const { return folder_->dir.file(QStringLiteral("service.key")); }

} // namespace webhook_tests
