#include "CountingDialogue.h"

#include "inventory/core/Captions.h"
#include "inventory/core/CountingService.h"
#include "DetailWindowHeader.h"
#include "InventoryDetailWindow.h"
#include "ItemList.h"
#include "ProductItems.h"
#include "inventory/core/StoredState.h"
#include "db/Query.h"
#include "framework/ui/MessageService.h"

#include <QCoreApplication>

namespace inventory {

namespace {

// The conversation's texts belong to the detail window's translations.
QString tr(const char *text) { return QCoreApplication::translate("inventory::TF_InventarioDetalhe", text); }

} // namespace

bool CountingDialogue::itemsPresent()
{
    const bool byAddress = window_.addressMode();
    if (window_.items().hasRows())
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
    const InventoryId inventoryId = window_.MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger();
    const std::optional<InventoryState> stored = storedState(window_.MainTable->connection(), inventoryId);
    if (!window_.MainTable->isEditing())
        window_.MainTable->edit();
    window_.MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(stored ? storedValue(*stored) : QVariant());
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
        window_.reloadHeaderQuietly(inventoryId);
        window_.AtualizaControles(stateOf(*window_.MainTable));
    } catch (...) {
        // The reload shows what was really stored. A refusal has already told the user and ends silently; a
        // database error goes on to the error window, so that a start that did not happen never looks done.
        window_.reloadHeaderQuietly(inventoryId);
        throw;
    }
}

void CountingDialogue::deactivateCounting(InventoryId inventoryId)
{
    const QString what = window_.addressMode() ? tr("Endereços") : tr("Produtos");
    if (!ui::confirm(tr("Deseja desativar a contagem de ") + what + QStringLiteral("?"), captionConfirmation(),
                     QMessageBox::Information))
        return;
    DetailWindowHeader header(window_);
    if (countingChanged(CountingService(window_.MainTable->connection()).deactivate(inventoryId, header)))
        window_.AtualizaControles(InventoryState::Pendente);
}

void CountingDialogue::startCounting(InventoryId inventoryId)
{
    CountingService counting(window_.MainTable->connection());
    DetailWindowHeader header(window_);
    if (const QString refusal = counting.startRefusal(header); !refusal.isEmpty()) {
        ui::showError(refusal);
        return;
    }
    const bool byAddress = window_.addressMode();
    const QString question = tr("Deseja iniciar a contagem de ") + (byAddress ? tr("Endereços") : tr("Produtos"))
                             + QStringLiteral("?\r\r") + tr("Obs: ") + QLatin1Char('"')
                             + tr("Não será possível incluir/alterar/excluir ")
                             + (byAddress ? tr("endereços") : tr("produtos"))
                             + tr(" listados na grade após iniciar o processo") + QLatin1Char('"') + QLatin1Char('.');
    if (!ui::confirm(question, captionConfirmation(), QMessageBox::Information))
        return;
    window_.products().postPending();
    if (!countingChanged(counting.start(inventoryId, header)))
        return;
    window_.AtualizaControles(InventoryState::Iniciado);
    ui::showInformation(tr("Processo de inventário ativado!"), captionWarning());
}

bool CountingDialogue::countingChanged(const Outcome &outcome)
{
    switch (outcome.kind()) {
    case Outcome::Kind::Done:
        window_.MainTable->edit();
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
