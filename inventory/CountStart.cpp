// Starting and deactivating the counting of an inventory from its detail window: the window asks, the
// counting service writes, the window shows and refreshes.
#include "AddressItems.h"
#include "Captions.h"
#include "CountingService.h"
#include "DetailWindowHeader.h"
#include "InventoryDetailWindow.h"
#include "InventoryListWindow.h"
#include "ProductItems.h"
#include "StoredState.h"
#include "db/Query.h"
#include "framework/MessageService.h"

namespace inventory {

bool TF_InventarioDetalhe::itemsPresent()
{
    const bool byAddress = addressMode();
    if (items().hasRows())
        return true;
    ui::MessageService::instance().ask(
        {captionWarning(),
         (byAddress ? tr("Não existem endereço lançados para inciar a Contagem!")
                    : tr("Não existem produtos lançados para inciar a Contagem!"))
             + QLatin1Char('\r') + tr("Cadastre os itens do inventário primeiro!"),
         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton});
    return false;
}

void TF_InventarioDetalhe::B_IniciarContagemClick()
{
    if (!itemsPresent())
        return;
    const double inventoryId = MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat();
    const int stored = storedState(MainTable->connection(), inventoryId);
    if (!MainTable->isEditing())
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(stored < 0 ? QVariant() : QVariant(stored));
    try {
        // Only a pending or started inventory shows this command: anything else was done elsewhere meanwhile.
        if (stored < 0 || stored == 2)
            throw InventoryStateChanged();
        if (stored != 0)
            deactivateCounting(inventoryId);
        else
            startCounting(inventoryId);
    } catch (const InventoryStateChanged &refusal) {
        ui::showWarning(refusal.message(), captionWarning());
        reloadHeaderQuietly(inventoryId);
        AtualizaControles(int(MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger()));
    } catch (...) {
        // The reload shows what was really stored. A refusal has already told the user and ends silently; a
        // database error goes on to the error window, so that a start that did not happen never looks done.
        reloadHeaderQuietly(inventoryId);
        throw;
    }
}

void TF_InventarioDetalhe::reloadHeaderQuietly(double inventoryId)
{
    try {
        MainTable->cancelUpdates();
        MainTable->close();
        MainTable->open();
        MainTable->locate(QStringLiteral("ID_INVENTARIO"), {inventoryId});
        MainTable->edit();
    } catch (const std::exception &) {
        // Nothing more can be done quietly; the list shows the stored state when next refreshed.
    }
}

void TF_InventarioDetalhe::deactivateCounting(double inventoryId)
{
    const QString what = addressMode() ? tr("Endereços") : tr("Produtos");
    if (!ui::confirm(tr("Deseja desativar a contagem de ") + what + QStringLiteral("?"), captionConfirmation(),
                     QMessageBox::Information))
        return;
    DetailWindowHeader header(*this);
    if (countingChanged(CountingService(MainTable->connection()).deactivate(inventoryId, header)))
        AtualizaControles(0);
}

void TF_InventarioDetalhe::startCounting(double inventoryId)
{
    CountingService counting(MainTable->connection());
    DetailWindowHeader header(*this);
    if (const QString refusal = counting.startRefusal(header); !refusal.isEmpty()) {
        ui::showError(refusal);
        return;
    }
    const bool byAddress = addressMode();
    const QString question = tr("Deseja iniciar a contagem de ") + (byAddress ? tr("Endereços") : tr("Produtos"))
                             + QStringLiteral("?\r\r") + tr("Obs: ") + QLatin1Char('"')
                             + tr("Não será possível incluir/alterar/excluir ")
                             + (byAddress ? tr("endereços") : tr("produtos"))
                             + tr(" listados na grade após iniciar o processo") + QLatin1Char('"') + QLatin1Char('.');
    if (!ui::confirm(question, captionConfirmation(), QMessageBox::Information))
        return;
    products().postPending();
    if (!countingChanged(counting.start(inventoryId, header)))
        return;
    AtualizaControles(1);
    ui::showInformation(tr("Processo de inventário ativado!"), captionWarning());
}

bool TF_InventarioDetalhe::countingChanged(const Outcome &outcome)
{
    switch (outcome.kind()) {
    case Outcome::Kind::Done:
        MainTable->edit();
        return true;
    case Outcome::Kind::Refused:
        ui::showError(outcome.message());
        return false;
    case Outcome::Kind::StateChanged:
        throw InventoryStateChanged();
    default:
        outcome.rethrow();
    }
}

} // namespace inventory
