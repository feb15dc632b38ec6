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
        // A finalization went through the detail window's own row, which shows it already.
        detail.AtualizaControles(int(header.fieldByName(QStringLiteral("SITUACAO")).asInteger()));
        if (detail.items().query().isActive())
            detail.items().query().first();
    });
    TF_FechamentoInventarioProduto window(header.connection(), &detail);
    window.setWindowTitle(closing::captionOf(
        closing::modeOf(int(header.fieldByName(QStringLiteral("REALIZAR_CONTAGEM_PALLET")).asInteger()),
                        int(header.fieldByName(QStringLiteral("REALIZAR_CONTAGEM_ENDERECO")).asInteger()))));
    window.AbreInventario(inventoryId);
    window.setFinalizer([&detail, &header](int count) {
        // The detail window finalizes the count held by the row it shares with the list: the chosen one.
        if (!header.isEditing())
            header.edit();
        header.fieldByName(QStringLiteral("NUMERO_CONTAGEM")).setValue(double(count));
        detail.P_FinalizaInventario();
    });
    window.setWindowState(Qt::WindowMaximized);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory
