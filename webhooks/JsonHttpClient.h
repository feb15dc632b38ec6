#pragma once

#include <QByteArray>
#include <QString>

namespace webhooks {

// One JSON request to the webhook service.
struct JsonRequest {
    QByteArray method;  // POST, PUT or DELETE
    QString url;
    QByteArray body;    // UTF-8 JSON text
    QString user;
    QString password;
};

struct JsonResponse {
    int status = 0;
    QByteArray body;
};

// Sends the request and waits for the answer, keeping the user's input away meanwhile. Basic
// authentication goes with the first request; HTTPS certificates are verified against the system's roots
// (plus the configured extra ones); redirects are not followed. The whole request is bounded by the
// configured deadline and the body by the configured size.
// Throws HttpStatusError for an answer outside 200-299 and IntegrationError when no whole answer came (no
// answer, a body cut off, the deadline passed, the body too large): a refused connection reads
// "Socket Error # 10061" followed by a line break and the reason.
JsonResponse sendJson(const JsonRequest &request);

} // namespace webhooks
