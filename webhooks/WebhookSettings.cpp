#include "WebhookSettings.h"

#include "IntegrationError.h"

#include <QFile>
#include <QSettings>

namespace webhooks {

namespace {

constexpr int kDefaultTimeoutSeconds = 30;

// The environment wins over the settings file, as for the session's role password.
QString setting(const char *environmentName, const QString &key)
{
    const QByteArray fromEnvironment = qgetenv(environmentName);
    if (!fromEnvironment.isEmpty())
        return QString::fromUtf8(fromEnvironment);
    QSettings settings(QStringLiteral("Korva"), QStringLiteral("korva-inventario"));
    return settings.value(key).toString();
}

} // namespace

std::chrono::milliseconds requestTimeout()
{
    bool ok = false;
    const int seconds = setting("KORVA_WEBHOOK_TIMEOUT_SECONDS", QStringLiteral("webhooks/timeoutSeconds")).toInt(&ok);
    return std::chrono::seconds(ok && seconds > 0 ? seconds : kDefaultTimeoutSeconds);
}

QList<QSslCertificate> extraTrustedCertificates()
{
    const QString path = setting("KORVA_WEBHOOK_CA_FILE", QStringLiteral("webhooks/trustedCertificates"));
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IntegrationError(QStringLiteral("Certificado confiável não encontrado: ") + path);
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (certificates.isEmpty())
        throw IntegrationError(QStringLiteral("Certificado confiável inválido: ") + path);
    return certificates;
}

} // namespace webhooks
