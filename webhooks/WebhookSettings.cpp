/*
 * Resolves each webhook setting on demand: the environment variable if one is named and filled,
 * then the stored value, then a default for the numeric ones. The getters keep nothing between
 * calls, so every call looks its setting up again.
 */
#include "WebhookSettings.h"

#include "IntegrationError.h"

#include <QFile>
#include <QSettings>

namespace webhooks {

namespace {

constexpr qint64 kDefaultTimeoutSeconds = 30;
constexpr qint64 kDefaultDeadlineSeconds = 60;
constexpr qint64 kDefaultMaxResponseBytes = 1024 * 1024;

QString storedSetting(const QString &key)
{
    QSettings settings(QStringLiteral("Korva"), QStringLiteral("korva-inventario"));
    return settings.value(key).toString();
}

// The environment wins over the settings file, as for the session's role password.
QString setting(const char *environmentName, const QString &key)
{
    // A null name marks a setting without an environment variable. A variable that is set but
    // empty counts as unset.
    const QByteArray fromEnvironment = environmentName ? qgetenv(environmentName) : QByteArray();
    return fromEnvironment.isEmpty() ? storedSetting(key) : QString::fromUtf8(fromEnvironment);
}

qint64 positiveSetting(const char *environmentName, const QString &key, qint64 fallback)
{
    bool ok = false;
    // " 45 " gives 45, while "30s", "1.5", "0", "-5", an overflowing number or a missing value
    // takes the fallback.
    const qint64 value = setting(environmentName, key).trimmed().toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

std::chrono::milliseconds requestTimeout()
{
    // Seconds convert to milliseconds implicitly and without loss: 30 becomes 30000.
    return std::chrono::seconds(
        positiveSetting("KORVA_WEBHOOK_TIMEOUT_SECONDS", QStringLiteral("webhooks/timeoutSeconds"), kDefaultTimeoutSeconds));
}

std::chrono::milliseconds requestDeadline()
{
    return std::chrono::seconds(
        positiveSetting(nullptr, QStringLiteral("webhooks/deadlineSeconds"), kDefaultDeadlineSeconds));
}

qint64 maxResponseBytes()
{
    return positiveSetting(nullptr, QStringLiteral("webhooks/maxResponseBytes"), kDefaultMaxResponseBytes);
}

QList<QSslCertificate> extraTrustedCertificates()
{
    const QString path = setting("KORVA_WEBHOOK_CA_FILE", QStringLiteral("webhooks/trustedCertificates"));
    // No path means no extra certificates; once a path is given, failures throw instead of quietly
    // leaving just the system's roots.
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw IntegrationError(QStringLiteral("Certificado confiável não encontrado: ") + path);
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    // fromData reports unusable content as an empty list, so this is the check on the file's
    // content.
    if (certificates.isEmpty())
        throw IntegrationError(QStringLiteral("Certificado confiável inválido: ") + path);
    return certificates;
}

} // namespace webhooks
