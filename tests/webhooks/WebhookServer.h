#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Response;
}

namespace webhook_tests {

// How the answer's body goes out.
enum class Delivery {
    Whole,            // with its length, at once
    Chunked,          // without a length, in chunks
    Truncated,        // announces the whole length, sends half and closes the connection
    HeadersThenStall, // status line and headers, then nothing until the server stops
    Drip,             // without a length, one blank at a time every 100 ms until the server stops
};

// What the server answers to one request. Waits end early when the server stops.
struct Answer {
    int status = 201;
    std::string body = R"({"status":"OK","message":"Documento recebido"})";
    int delayMs = 0;
    Delivery delivery = Delivery::Whole;
    std::vector<std::pair<std::string, std::string>> headers; // sent besides the content type
    // Held until release(): a test acts while the client waits for the answer, whatever the clock says.
    bool held = false;
};

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string authorization;
    std::string contentType;
    std::string contentEncoding;
    std::string accept;
    std::string userAgent;
};

// A real HTTP (or HTTPS) server on 127.0.0.1, on a free port, serving on its own thread. It answers the
// queued answers in turn, the last one for every later request, and records what it received.
class WebhookServer {
public:
    WebhookServer();
    // HTTPS with the PEM certificate and key.
    WebhookServer(const QString &certificateFile, const QString &keyFile);
    ~WebhookServer();

    QString url() const;
    void answer(std::vector<Answer> answers);
    std::vector<ReceivedRequest> received() const;
    // Whether a held answer waits for release(); release() lets it go.
    bool holding() const;
    void release();

private:
    void start();
    Answer nextAnswer();
    void respond(const Answer &answer, httplib::Response &response);
    // Sleeps for the time, or less when the server stops; false when it stopped.
    bool pause(int milliseconds) const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    QString scheme_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::deque<Answer> answers_{Answer{}};
    std::vector<ReceivedRequest> received_;
    std::condition_variable released_;
    bool holding_ = false;
};

// Runs the action in the event loop of the context's thread once the server holds an answer (a client
// waiting for it, as a window does while it posts a document), then releases the answer.
void actWhileHeld(QObject &context, WebhookServer &server, std::function<void()> action);

// A port on 127.0.0.1 where nothing listens.
int closedPort();

// A self-signed certificate for 127.0.0.1 with its key, made by the openssl program in a folder that
// lives as long as the object.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();
    ~SelfSignedCertificate();
    QString certificateFile() const;
    QString keyFile() const;

private:
    struct Folder;
    std::unique_ptr<Folder> folder_;
};

} // namespace webhook_tests
