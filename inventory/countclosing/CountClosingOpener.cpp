#include "CountClosingOpener.h"

#include "CountClosingService.h"
#include "CountClosingWindow.h"
#include "db/Database.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/ui/MessageService.h"

#include <QScopeGuard>

namespace inventory {

void openCountClosing(InventoryId inventoryId, CountClosingMode mode, const std::function<void()> &afterClose)
{
    const auto reread = qScopeGuard([&] {
        if (afterClose)
            afterClose();
    });
    // The balance is loaded before the window reads its grids, so that they show it from the start.
    CountClosingService(db::Database::find(korva::kDataBase)->connection()).loadStockBalance(inventoryId);
    TF_FechamentoContagemInventario window(nullptr, inventoryId);
    if (mode == CountClosingMode::Close)
        window.setCloseMode();
    else
        window.setReopenMode();
    window.setWindowState(Qt::WindowMaximized);
    ui::MessageService::instance().runModal(window);
}

} // namespace inventory
