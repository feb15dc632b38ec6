#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Query;
}

namespace inventory {

// The state of an inventory, as KORVA_PCP.INVENTARIO.SITUACAO stores it (0, 1, 2).
enum class InventoryState { Pendente = 0, Iniciado = 1, Finalizado = 2 };

// The state a stored SITUACAO value holds; nothing for a null or unknown value.
std::optional<InventoryState> stateFromStored(const QVariant &situacao);
// The value SITUACAO stores for the state.
QVariant storedValue(InventoryState state);
// "Pendente", "Iniciado" or "Finalizado": the DESCRICAO_SITUACAO the windows show.
QString stateDescription(InventoryState state);
// The state of a header row's SITUACAO field; a new row, whose field is still empty, is Pendente.
InventoryState stateOf(db::Query &header);

} // namespace inventory
