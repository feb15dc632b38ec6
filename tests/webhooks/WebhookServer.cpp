/*
 * Runs a real HTTP or HTTPS server on the loopback address that records each request and plays
 * back scripted answers, including slow, held and broken ones. The handler runs on the server's
 * threads while the test sets answers and reads requests from its own, so the mutex guards the
 * queue, the record and the holding flag. Destruction raises the stop flag, which ends every wait
 * and pause. A helper acts while a request is held, and others supply a closed port and a
 * self-signed certificate.
 */
#include "WebhookServer.h"

#include <QTimer>

#include "support/TempDir.h"

#include <QProcess>
#include <QTcpServer>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>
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
    {
        // Set under the lock so that a handler between checking its condition and going to sleep
        // cannot miss the notification.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    // Comes after the wake-up, because the listening thread can only be joined once its handlers
    // have returned.
    server_->stop();
    thread_.join();
}

void WebhookServer::start()
{
    const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
        {
            // Recorded before any hold or delay, so a test sees the request even if it never gets
            // an answer.
            std::lock_guard lock(mutex_);
            received_.push_back({request.method, request.path, request.body, request.get_header_value("Authorization"),
                                 request.get_header_value("Content-Type"), request.get_header_value("Content-Encoding"),
                                 request.get_header_value("Accept"), request.get_header_value("User-Agent")});
        }
        const Answer answer = nextAnswer();
        if (answer.held) {
            std::unique_lock lock(mutex_);
            holding_ = true;
            // Waits until release() clears the flag or the server is being destroyed.
            released_.wait(lock, [this] { return !holding_ || stopping_; });
        }
        if (pause(answer.delayMs))
            respond(answer, response);
    };
    server_->Post(".*", handler);
    server_->Put(".*", handler);
    server_->Delete(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    // ASSERT_GT returns from the function it is in, which a constructor does not allow, hence the
    // separate start().
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Returns only once the accept loop runs, so a server destroyed at once has a loop to stop.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void WebhookServer::respond(const Answer &answer, httplib::Response &response)
{
    response.status = answer.status;
    for (const auto &[name, value] : answer.headers)
        response.set_header(name.c_str(), value);
    // The content providers run after this function has returned, so they capture the body by
    // value instead of referring to the answer.
    const std::string body = answer.body;
    switch (answer.delivery) {
    case Delivery::Whole:
        response.set_content(body, "application/json");
        break;
    case Delivery::Chunked:
        // The offset counts the bytes sent so far: 150,000 bytes leave as 65,536, 65,536 and
        // 18,928, and the next call ends the body.
        response.set_chunked_content_provider("application/json", [body](size_t offset, httplib::DataSink &sink) {
            constexpr size_t kChunk = 64 * 1024;
            if (offset >= body.size()) {
                sink.done();
                return true;
            }
            return sink.write(body.data() + offset, std::min(kChunk, body.size() - offset));
        });
        break;
    case Delivery::Truncated:
        // Announces the full length but sends half, so a body of 10 bytes breaks off after 5.
        response.set_content_provider(body.size(), "application/json",
                                      [body](size_t, size_t, httplib::DataSink &sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false; // closes the connection
                                      });
        break;
    case Delivery::HeadersThenStall:
        // The headers promise a body, but no byte of it follows; the pause lasts until the server
        // is destroyed.
        response.set_content_provider(body.size(), "application/json", [this](size_t, size_t, httplib::DataSink &) {
            pause(std::numeric_limits<int>::max());
            return false;
        });
        break;
    case Delivery::Drip:
        // Sends a space every 100 ms and never finishes, so data keeps arriving without a complete
        // answer.
        response.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink &sink) {
            return pause(100) && sink.write(" ", 1);
        });
        break;
    }
}

// Sleeps in steps of 10 ms to notice the destructor soon, and returns false when the server is
// stopping, which tells callers to give up.
bool WebhookServer::pause(int milliseconds) const
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < until) {
        if (stopping_)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !stopping_;
}

bool WebhookServer::holding() const
{
    std::lock_guard lock(mutex_);
    return holding_;
}

void WebhookServer::release()
{
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
    }
    released_.notify_all();
}

// Needs an event loop running in the context's thread while the request is out, since the poll is
// a timer with interval 0. The server has to outlive the poll.
void actWhileHeld(QObject &context, WebhookServer &server, std::function<void()> action)
{
    auto *poll = new QTimer(&context);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, &context, [poll, &server, action = std::move(action)] {
        if (!server.holding())
            return;
        // Stopped before the action, which may run an event loop of its own and would otherwise be
        // entered again.
        poll->stop();
        // Deleted later because the timer is still emitting the signal that runs this code.
        poll->deleteLater();
        action();
        server.release();
    });
    poll->start();
}

QString WebhookServer::url() const { return QStringLiteral("%1://127.0.0.1:%2").arg(scheme_).arg(port_); }

void WebhookServer::answer(std::vector<Answer> answers)
{
    std::lock_guard lock(mutex_);
    // Replaces answers not yet used instead of adding to them.
    answers_.assign(answers.begin(), answers.end());
}

std::vector<ReceivedRequest> WebhookServer::received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

// The last answer stays and repeats: A and B give A, B, B and so on. At least one must be queued.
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
    // Port 0 lets the system choose a free port; once closed, it has no listener and connections
    // are refused.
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
    // Both files must exist before a server is built from them, so this waits up to 30 seconds for
    // the command.
    EXPECT_TRUE(openssl.waitForFinished(30000));
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
}

// Defined here, where Folder is complete, as the unique_ptr needs for deleting it.
SelfSignedCertificate::~SelfSignedCertificate() = default;

QString SelfSignedCertificate::certificateFile() const { return folder_->dir.file(QStringLiteral("service.crt")); }
QString SelfSignedCertificate::keyFile() const { return folder_->dir.file(QStringLiteral("service.key")); }

} // namespace webhook_tests
