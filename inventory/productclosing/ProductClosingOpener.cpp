/*
 * Opens the product-closing window for one inventory in a fixed order: read the id from the header
 * row, load the window, hand it the finalizer, then run it modally.
 */
#include "ProductClosingOpener.h"

#include "ProductClosingWindow.h"
#include "db/Query.h"
#include "framework/ui/MessageService.h"

#include <QScopeGuard>

namespace inventory {

void openProductClosing(db::Query &header, QWidget *parent, const std::function<void(int count)> &finalize,
                        const std::function<void()> &afterClose)
{
    const InventoryId inventoryId = header.fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger();
    // Declared before the window and so destroyed after it, which is what makes afterClose run
    // when the window no longer exists.
    const auto refresh = qScopeGuard(afterClose);
    TF_FechamentoInventarioProduto window(header.connection(), parent);
    window.setWindowTitle(closing::captionOf(
        closing::modeOf(int(header.fieldByName(QStringLiteral("REALIZAR_CONTAGEM_PALLET")).asInteger()),
                        int(header.fieldByName(QStringLiteral("REALIZAR_CONTAGEM_ENDERECO")).asInteger()))));
    window.AbreInventario(inventoryId);
    window.setFinalizer(finalize);
    window.setWindowState(Qt::WindowMaximized);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory
