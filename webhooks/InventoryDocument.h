#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace webhooks {

// Sends one inventory to the webhook service as the JSON document "Inventario".
class TInventario {
public:
    // The document is read on the given connection, so that it shows the caller's uncommitted changes;
    // without one, on "Data_Base".
    TInventario();
    explicit TInventario(db::Connection &connection) : connection_(&connection) {}

    // The inventory key as text, the caller's operation letter ("I" finalize, "D" revert) and "N" to have
    // the service's envelope read. "OK" when the document was accepted or the webhook resource is not
    // enabled; otherwise the text of the failure. Failing to open the integration connection, or to test
    // whether the resource is enabled, is thrown.
    QString Post_Inventario(const QString &idInventario, const QString &operacao, const QString &jsonRetorno);

private:
    db::Connection *connection_;
};

} // namespace webhooks
