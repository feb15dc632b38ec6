#pragma once

#include <QStringList>

namespace inventory {

// The block that releases count 1 when an inventory starts (:SITUACAO 1, refreshing the date and user of its
// releases) and withdraws it otherwise; it commits. Parameters :ID_INVENTARIO, :DATA_LIBERACAO,
// :USUARIO_LIBERACAO.
extern const QStringList kReleaseCountBlock;

} // namespace inventory
