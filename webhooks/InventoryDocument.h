#pragma once

#include <QString>

namespace webhooks {

// Sends one inventory to the webhook service as the JSON document "Inventario".
class TInventario {
public:
    // The inventory key as text, the caller's operation letter ("I" finalize, "D" revert) and "N" to have
    // the service's envelope read. "OK" when the document was accepted or the webhook resource is not
    // enabled; otherwise the text of the failure. Failing to open the integration connection, or to test
    // whether the resource is enabled, is thrown.
    QString Post_Inventario(const QString &idInventario, const QString &operacao, const QString &jsonRetorno);
};

} // namespace webhooks
