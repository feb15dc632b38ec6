#pragma once

#include <QList>
#include <QSslCertificate>
#include <chrono>

namespace webhooks {

// How long a request may go without any data moving (connecting, sending or waiting for the answer)
// before it fails: "webhooks/timeoutSeconds" in the "Korva/korva-inventario" settings, or the
// KORVA_WEBHOOK_TIMEOUT_SECONDS environment variable; 30 seconds by default.
std::chrono::milliseconds requestTimeout();

// Certificates trusted besides the system's roots, for a service with a private or self-signed
// certificate: the PEM file named by "webhooks/trustedCertificates" or KORVA_WEBHOOK_CA_FILE. Empty when
// not configured; a configured file that cannot be read throws IntegrationError.
QList<QSslCertificate> extraTrustedCertificates();

} // namespace webhooks
