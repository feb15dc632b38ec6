/*
 * Carries the user through starting or deactivating an inventory's counting. run() chooses the
 * branch from the state stored in the database, not from the one the window shows. Each branch
 * asks first, then hands the write to CountingService along with the window's own save, and
 * countingChanged() turns the Outcome into a return value, a message or an exception. The shared
 * header row is in edit state before a branch starts and is put back into it after a completed
 * write.
 */
#include "CountingDialogue.h"

#include "db/Query.h"
#include "framework/ui/MessageService.h"
#include "inventory/core/Captions.h"
#include "inventory/core/CountingService.h"
#include "inventory/core/StoredState.h"

#include <QCoreApplication>

namespace inventory {

// Answers from the hasItems flag copied in when the CountingWindow was built, so a dialogue kept
// while items are added would still give the old answer.
bool CountingDialogue::itemsPresent()
{
    const bool byAddress = window_.byAddress;
    if (window_.hasItems)
        return true;
    ui::MessageService::instance().ask(
        {captionWarning(),
         (byAddress ? tr("Não existem endereço lançados para inciar a Contagem!")
                    : tr("Não existem produtos lançados para inciar a Contagem!"))
             + QLatin1Char('\r') + tr("Cadastre os itens do inventário primeiro!"),
         QMessageBox::Warning, QMessageBox::Ok, QMessageBox::NoButton});
    return false;
}

void CountingDialogue::run()
{
    if (!itemsPresent())
        return;
    const InventoryId inventoryId = window_.header.fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger();
    const std::optional<InventoryState> stored = storedState(window_.header.connection(), inventoryId);
    if (!window_.header.isEditing())
        window_.header.edit();
    // Aligns the row with the database before branching, so a declined question still leaves the
    // stored state in it. A missing inventory gives a null here and is then refused by the throw
    // below.
    window_.header.fieldByName(QStringLiteral("SITUACAO")).setValue(stored ? storedValue(*stored) : QVariant());
    try {
        // Only a pending or started inventory shows this command: anything else was done elsewhere meanwhile.
        if (!stored || *stored == InventoryState::Finalizado)
            throw InventoryStateChanged();
        if (*stored == InventoryState::Iniciado)
            deactivateCounting(inventoryId);
        else
            startCounting(inventoryId);
    } catch (const InventoryStateChanged &refusal) {
        ui::showWarning(refusal.message(), captionWarning());
        // The order matters: showState takes its state from the row that reread has just
        // refreshed.
        window_.reread(inventoryId);
        window_.showState(stateOf(window_.header));
    } catch (...) {
        // The reload shows what was really stored. A refusal has already told the user and ends silently; a
        // database error goes on to the error window, so that a start that did not happen never looks done.
        window_.reread(inventoryId);
        throw;
    }
}

void CountingDialogue::deactivateCounting(InventoryId inventoryId)
{
    const QString what = window_.byAddress ? tr("Endereços") : tr("Produtos");
    if (!ui::confirm(tr("Deseja desativar a contagem de ") + what + QStringLiteral("?"), captionConfirmation(),
                     QMessageBox::Information))
        return;
    if (countingChanged(CountingService(window_.header.connection()).deactivate(inventoryId, window_.save)))
        window_.showState(InventoryState::Pendente);
}

void CountingDialogue::startCounting(InventoryId inventoryId)
{
    CountingService counting(window_.header.connection());
    // Asked before the question, so the user never confirms a start that is already known to be
    // refused. An empty text means no refusal.
    if (const QString refusal = counting.startRefusal(window_.save); !refusal.isEmpty()) {
        ui::showError(refusal);
        return;
    }
    const bool byAddress = window_.byAddress;
    const QString question = tr("Deseja iniciar a contagem de ") + (byAddress ? tr("Endereços") : tr("Produtos"))
                             + QStringLiteral("?\r\r") + tr("Obs: ") + QLatin1Char('"')
                             + tr("Não será possível incluir/alterar/excluir ")
                             + (byAddress ? tr("endereços") : tr("produtos"))
                             + tr(" listados na grade após iniciar o processo") + QLatin1Char('"') + QLatin1Char('.');
    if (!ui::confirm(question, captionConfirmation(), QMessageBox::Information))
        return;
    // Has to precede start(): a product row still being edited must be stored before the items are
    // closed to changes.
    window_.postPendingProducts();
    if (!countingChanged(counting.start(inventoryId, window_.save)))
        return;
    window_.showState(InventoryState::Iniciado);
    ui::showInformation(tr("Processo de inventário ativado!"), captionWarning());
}

bool CountingDialogue::countingChanged(const Outcome &outcome)
{
    switch (outcome.kind()) {
    case Outcome::Kind::Done:
        window_.header.edit();
        return true;
    case Outcome::Kind::Refused:
        ui::showError(outcome.message());
        return false;
    case Outcome::Kind::StateChanged:
        // Caught in run(), which warns and rereads the inventory. Errors rethrown by the default
        // branch reach its catch-all instead.
        throw InventoryStateChanged();
    default:
        outcome.rethrow();
    }
}

} // namespace inventory
