#include "JsonHttpClient.h"

#include "IntegrationError.h"
#include "WebhookSettings.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <memory>

namespace webhooks {

namespace {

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
    networkRequest.setTransferTimeout(int(requestTimeout().count()));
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
    case QNetworkReply::OperationCanceledError: // only the transfer time-out cancels a request here
        return QStringLiteral("Read timed out.");
    default:
        return reply.errorString();
    }
}

} // namespace

JsonResponse sendJson(const JsonRequest &request)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(networkRequest(request), request.method, request.body));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw IntegrationError(transportFailureMessage(*reply));
    JsonResponse response{status.toInt(), reply->readAll()};
    if (response.status < 200 || response.status > 299)
        throw HttpStatusError(response.status, response.body);
    return response;
}

} // namespace webhooks
