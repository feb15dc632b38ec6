#include "StoredState.h"

#include "db/Connection.h"

#include <QCoreApplication>

namespace inventory {

InventoryStateChanged::InventoryStateChanged()
    : db::DbError(QCoreApplication::translate(
          "inventory::InventoryStateChanged",
          "Este inventário foi alterado em outra estação depois de aberto aqui. Nada foi gravado; confira a "
          "situação atual antes de repetir a operação."))
{
}

std::optional<InventoryState> storedState(db::Connection &connection, InventoryId inventoryId)
{
    const QVariant state = connection.scalar(
        QStringLiteral("SELECT SITUACAO FROM KORVA_PCP.INVENTARIO WHERE ID_INVENTARIO = :ID_INVENTARIO"),
        {{QStringLiteral("ID_INVENTARIO"), inventoryId}});
    return stateFromStored(state);
}

void requireStoredState(db::Connection &connection, InventoryId inventoryId, InventoryState expected)
{
    // The row stays locked until the transaction ends: a second workstation doing the same waits here and
    // then reads the state this one wrote.
    const QVariant state = connection.scalar(
        QStringLiteral("SELECT SITUACAO FROM KORVA_PCP.INVENTARIO WHERE ID_INVENTARIO = :ID_INVENTARIO FOR UPDATE"),
        {{QStringLiteral("ID_INVENTARIO"), inventoryId}});
    if (stateFromStored(state) != expected)
        throw InventoryStateChanged();
}

} // namespace inventory
