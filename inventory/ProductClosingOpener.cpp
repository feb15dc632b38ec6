#include "ProductClosingOpener.h"

#include "InventoryDetailWindow.h"
#include "ItemList.h"
#include "ProductClosingWindow.h"
#include "db/Query.h"
#include "framework/MessageService.h"

#include <QScopeGuard>

namespace inventory {

void openProductClosing(TF_InventarioDetalhe &detail)
{
    db::Query &header = *detail.MainTable;
    const double inventoryId = header.fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat();
    const auto refresh = qScopeGuard([&] {
        // The closing wrote the stored row; the list's copy of it is read again.
        detail.reloadHeaderQuietly(inventoryId);
        detail.AtualizaControles(int(header.fieldByName(QStringLiteral("SITUACAO")).asInteger()));
        if (detail.items().query().isActive())
            detail.items().query().first();
    });
    TF_FechamentoInventarioProduto window(header.connection(), &detail);
    window.setWindowTitle(closing::captionOf(
        closing::modeOf(int(header.fieldByName(QStringLiteral("REALIZAR_CONTAGEM_PALLET")).asInteger()),
                        int(header.fieldByName(QStringLiteral("REALIZAR_CONTAGEM_ENDERECO")).asInteger()))));
    window.AbreInventario(inventoryId);
    window.setWindowState(Qt::WindowMaximized);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory
