/*
 * Translates an inventory's state between the number in SITUACAO, the enum and the text for users;
 * a number outside 0 to 2 gives no state, which stateOf then reads as Pendente.
 */
#include "InventoryState.h"

#include "db/Query.h"

namespace inventory {

std::optional<InventoryState> stateFromStored(const QVariant &situacao)
{
    // A null QVariant converts to 0, so without this test it would pass for Pendente.
    if (situacao.isNull())
        return std::nullopt;
    switch (situacao.toInt()) {
    case 0:
        return InventoryState::Pendente;
    case 1:
        return InventoryState::Iniciado;
    case 2:
        return InventoryState::Finalizado;
    default:
        return std::nullopt;
    }
}

QVariant storedValue(InventoryState state) { return int(state); }

QString stateDescription(InventoryState state)
{
    switch (state) {
    case InventoryState::Pendente:
        return QStringLiteral("Pendente");
    case InventoryState::Iniciado:
        return QStringLiteral("Iniciado");
    case InventoryState::Finalizado:
        break;
    }
    return QStringLiteral("Finalizado");
}

InventoryState stateOf(db::Query &header)
{
    return stateFromStored(header.fieldByName(QStringLiteral("SITUACAO")).value()).value_or(InventoryState::Pendente);
}

} // namespace inventory
