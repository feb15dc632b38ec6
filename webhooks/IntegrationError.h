#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

namespace webhooks {

// A failure of the webhook exchange; its message is what the caller reports.
class IntegrationError : public std::runtime_error {
public:
    explicit IntegrationError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString &message() const { return message_; }

private:
    QString message_;
};

// The service answered with a status outside 200-299; the body and the reason phrase are what it sent.
class HttpStatusError : public IntegrationError {
public:
    HttpStatusError(int status, QByteArray body, QString reason = {})
        : IntegrationError(QStringLiteral("HTTP %1").arg(status)), status_(status), body_(std::move(body)),
          reason_(std::move(reason))
    {
    }
    int status() const { return status_; }
    const QByteArray &body() const { return body_; }
    const QString &reason() const { return reason_; }

private:
    int status_;
    QByteArray body_;
    QString reason_;
};

// The message of any failure, as the user should read it.
QString failureMessage(const std::exception &failure);

} // namespace webhooks
