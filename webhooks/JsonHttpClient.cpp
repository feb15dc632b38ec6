#include "JsonHttpClient.h"

#include "IntegrationError.h"
#include "WebhookSettings.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <memory>

namespace webhooks {

namespace {

const QString kClosedBeforeTheEnd = QStringLiteral("O WebHooks encerrou a conexão antes do fim da resposta.");

// Qt's timers take an int of milliseconds.
int timerMilliseconds(std::chrono::milliseconds duration)
{
    return int(std::min<qint64>(duration.count(), INT_MAX));
}

QSslConfiguration verifyingTlsConfiguration()
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QList<QSslCertificate> extra = extraTrustedCertificates();
    if (!extra.isEmpty())
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
    return tls;
}

QNetworkRequest networkRequest(const JsonRequest &request)
{
    QUrl url(request.url);
    // Credentials travel only in the Authorization header, never in an address that may be reported.
    url.setUserInfo({});
    QNetworkRequest networkRequest(url);
    networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    networkRequest.setRawHeader("Content-Encoding", "UTF-8");
    networkRequest.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    networkRequest.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    const QByteArray credentials = (request.user + QLatin1Char(':') + request.password).toUtf8().toBase64();
    networkRequest.setRawHeader("Authorization", "Basic " + credentials);
    networkRequest.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    networkRequest.setTransferTimeout(timerMilliseconds(requestTimeout()));
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        networkRequest.setSslConfiguration(verifyingTlsConfiguration());
    return networkRequest;
}

// Messages in the socket layer's form "Socket Error # <code>" + line break + reason, which callers read.
QString transportFailureMessage(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Socket Error # %1\r\nConnection refused.").arg(10061);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Socket Error # %1\r\nHost not found.").arg(11001);
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // only the transfer time-out cancels a request by itself
        return QStringLiteral("Read timed out.");
    case QNetworkReply::RemoteHostClosedError:
        return kClosedBeforeTheEnd;
    default:
        return reply.errorString();
    }
}

// Errors of the connection itself, as opposed to the HTTP error statuses Qt also reports as errors: after
// the status line they mean the body did not arrive whole.
bool transportFailed(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError
        && (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure);
}

// Qt does not always report a connection closed before the announced length as an error. (A body that
// Qt decompressed carries no length any more.)
bool shorterThanAnnounced(const QNetworkReply &reply, const QByteArray &body)
{
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() && body.size() < length.toLongLong();
}

// Waits for the reply within the total deadline and the body cap; returns why the wait was cut short, or
// an empty text when the reply finished by itself.
QString awaitReply(QNetworkReply &reply)
{
    QEventLoop loop; // also the context of the connections below, which end with it
    QString cutShort;
    const auto stop = [&](const QString &reason) {
        if (cutShort.isEmpty())
            cutShort = reason;
        reply.abort();
    };
    const std::chrono::milliseconds deadline = requestDeadline();
    QTimer deadlineTimer;
    deadlineTimer.setSingleShot(true);
    QObject::connect(&deadlineTimer, &QTimer::timeout, &loop, [&] {
        stop(QStringLiteral("Tempo limite de %1 segundos excedido aguardando a resposta do WebHooks.")
                 .arg(std::chrono::duration_cast<std::chrono::seconds>(deadline).count()));
    });
    const qint64 cap = maxResponseBytes();
    QObject::connect(&reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received > cap || total > cap)
            stop(QStringLiteral("Resposta do WebHooks maior que o limite de %1 bytes.").arg(cap));
    });
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply.isFinished()) {
        deadlineTimer.start(timerMilliseconds(deadline));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return cutShort;
}

} // namespace

JsonResponse sendJson(const JsonRequest &request)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(networkRequest(request), request.method, request.body));
    const QString cutShort = awaitReply(*reply);
    if (!cutShort.isEmpty())
        throw IntegrationError(cutShort);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || transportFailed(reply->error()))
        throw IntegrationError(transportFailureMessage(*reply));
    JsonResponse response{status.toInt(), reply->readAll()};
    if (shorterThanAnnounced(*reply, response.body))
        throw IntegrationError(kClosedBeforeTheEnd);
    if (response.status < 200 || response.status > 299)
        throw HttpStatusError(response.status, response.body,
                              reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    return response;
}

} // namespace webhooks
