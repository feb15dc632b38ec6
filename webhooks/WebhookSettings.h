#pragma once

#include <QList>
#include <QSslCertificate>
#include <chrono>

namespace webhooks {

// The webhook settings live in the "Korva/korva-inventario" settings under "webhooks/". A numeric setting
// that is missing, not a whole number or not above zero takes its default.

// How long a request may go without any data moving (connecting, sending or waiting for the answer)
// before it fails: "webhooks/timeoutSeconds", or the KORVA_WEBHOOK_TIMEOUT_SECONDS environment variable;
// 30 seconds by default.
std::chrono::milliseconds requestTimeout();

// How long a whole request may take, however steadily data moves: "webhooks/deadlineSeconds"; 60 seconds
// by default. It bounds how long a posting transaction can stay open on a slow or dripping service.
std::chrono::milliseconds requestDeadline();

// The largest answer body read from the service: "webhooks/maxResponseBytes"; 1 MB (1048576 bytes) by
// default.
qint64 maxResponseBytes();

// Certificates trusted besides the system's roots, for a service with a private or self-signed
// certificate: the PEM file named by "webhooks/trustedCertificates" or KORVA_WEBHOOK_CA_FILE. Empty when
// not configured; a configured file that cannot be read or holds no certificate throws IntegrationError.
QList<QSslCertificate> extraTrustedCertificates();

} // namespace webhooks
