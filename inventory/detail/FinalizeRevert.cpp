// Finalizing and reverting an inventory from its detail window: the window asks, the posting service
// writes (header, package and webhook document in one transaction, the external ERP after the commit), the
// window shows and refreshes. A part of TF_InventarioDetalhe kept apart from InventoryDetailWindow.cpp, which
// builds the window, so that each of the window's jobs reads on its own.
#include <QCoreApplication>

#include "AddressItems.h"
#include "DetailWindowHeader.h"
#include "InventoryDetailWindow.h"
#include "InventoryListWindow.h"
#include "ProductItems.h"
#include "db/Query.h"
#include "framework/ui/MessageService.h"
#include "framework/ui/WorkInProgress.h"
#include "inventory/core/Captions.h"
#include "inventory/core/PostingService.h"
#include "inventory/core/StoredState.h"
#include "inventory/countclosing/CountClosingOpener.h"
#include "inventory/productclosing/ProductClosingOpener.h"

namespace inventory {

namespace {

QString mayTakeMinutes() { return TF_InventarioDetalhe::tr("Este processo poderá demorar alguns minutos ..."); }

} // namespace

// ---- helpers ----

void TF_InventarioDetalhe::editHeader()
{
    if (!MainTable->isEditing())
        MainTable->edit();
}

InventoryId TF_InventarioDetalhe::inventoryId() const
{
    return MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asInteger();
}

// Shared by finalize and revert, which differ only in the PostingService method passed as run. The
// count number comes from the row's NUMERO_CONTAGEM, so a caller that wants another count must set
// that field first.
Outcome TF_InventarioDetalhe::runPosting(PostingRun run, const QString &success)
{
    // Declared before the service because the progress callback refers to it, and it must outlive
    // every step reported.
    framework::WorkInProgress work(*this, MainTable->connection());
    PostingService posting(MainTable->connection(), [&work](const QString &text) { work.step(text); });
    DetailWindowHeader header(*this);
    return (posting.*run)(inventoryId(), MainTable->fieldByName(QStringLiteral("NUMERO_CONTAGEM")).asFloat(), header,
                          [&success] { ui::showInformation(success, captionInformation()); });
}

// Handed to the count closing window as its callback. The row is reloaded first because the
// controls are set from the state found in it.
void TF_InventarioDetalhe::rereadAfterCountClosing()
{
    reloadHeaderQuietly(inventoryId());
    AtualizaControles(stateOf(*MainTable));
}

// ---- finalize ----

void TF_InventarioDetalhe::B_FinalizarContagemClick()
{
    Tipo_Operacao = QStringLiteral("I");
    PostingService posting(MainTable->connection());
    // Barcode reads send the inventory to the count closing window and end the click here. The
    // label question and finalizeRefusal() below apply only to inventories without such reads.
    if (posting.barcodeReadCount(inventoryId()) > 0)
        return openCountClosing(inventoryId(), CountClosingMode::Close, [this] { rereadAfterCountClosing(); });
    // Only a count of exactly 0 asks; with one label or more the click goes straight on to the
    // refusal check.
    if (posting.labelCountCount(inventoryId()) == 0
        && !ui::confirm(tr("Não foi executada nenhuma leitura de etiqueta. Deseja prosseguir?")))
        return;
    DetailWindowHeader header(*this);
    if (const QString refusal = posting.finalizeRefusal(header); !refusal.isEmpty()) {
        ui::showError(refusal);
        return;
    }
    FechaContagemProduto();
}

void TF_InventarioDetalhe::FechaContagemProduto()
{
    const auto flag = [this](const char *name) { return MainTable->fieldByName(QLatin1String(name)).asInteger() != 0; };
    // Pallet and address counting are finalized from the product closing window. A finalized
    // inventory also takes this way, which lets B_VisualizarFechamentoClick show its closing
    // without asking to finalize again.
    if (flag("REALIZAR_CONTAGEM_PALLET") || flag("REALIZAR_CONTAGEM_ENDERECO")
        || stateOf(*MainTable) == InventoryState::Finalizado) {
        openProductClosing(
            *MainTable, this,
            [this](int count) {
                // The count is finalized through the row the detail window shares with the list: the chosen one.
                editHeader();
                // Must be set before P_FinalizaInventario(), since runPosting() reads the count
                // from this field: choosing count 2 stores 2.0 here and passes that 2.0 to the
                // service.
                MainTable->fieldByName(QStringLiteral("NUMERO_CONTAGEM")).setValue(double(count));
                // Failures are thrown out of this callback to the product closing window that
                // called it; the catch further down covers only the direct route.
                P_FinalizaInventario();
            },
            [this] {
                // A finalization went through this window's own row, which shows it already.
                AtualizaControles(stateOf(*MainTable));
                // The query is moved to its first row only while it is open.
                if (items().query().isActive())
                    items().query().first();
            });
        return;
    }
    const QString question = tr("Deseja finalizar a contagem de Produtos?") + QStringLiteral("\r\r") + tr("Obs: ")
                             + QLatin1Char('"') + tr("O estoque será ajustado de acordo com as etiquetas lidas")
                             + QLatin1Char('"') + QLatin1Char('.') + QLatin1Char('\r') + mayTakeMinutes();
    if (ui::confirm(question, captionConfirmation(), QMessageBox::Information)) {
        // Only a change made at another workstation is turned into a warning here. Other failures
        // rethrown by settlePosting() leave this method.
        try {
            P_FinalizaInventario();
        } catch (const InventoryStateChanged &refusal) {
            ui::showWarning(refusal.message(), captionWarning());
        }
    }
    // Reached after a refused question, a success or a state change alike, so the buttons follow
    // whatever state the row now holds.
    AtualizaControles(stateOf(*MainTable));
}

void TF_InventarioDetalhe::P_FinalizaInventario()
{
    settlePosting(&TF_InventarioDetalhe::CommitFinalizacao, FailureReport::Thrown);
}

// Runs one posting and brings the header row into line with its result. Success and an ERP refusal
// keep the new values, a state change reloads the row, and other failures write the old values
// back. The exception is a refusal under Shown, which only shows its message. With Thrown the
// failure goes on to the caller; with Shown the user is told here and the method returns normally.
void TF_InventarioDetalhe::settlePosting(Outcome (TF_InventarioDetalhe::*commit)(), FailureReport report)
{
    editHeader();
    DetailWindowHeader header(*this);
    // Taken before the commit, because the posting writes new values into this same row and they
    // could not be recovered from it afterwards.
    const QVariantMap remembered = header.read(PostingService::headerFields());
    const Outcome outcome = (this->*commit)();
    switch (outcome.kind()) {
    // The ERP is called after the database commit, so the posting stands despite the refusal. The
    // header must not be put back here, or it would contradict the stock entries already written.
    case Outcome::Kind::ExternalErpRefused:
        ui::showInformation(outcome.message());
        editHeader();
        return;
    case Outcome::Kind::Done:
        editHeader();
        return;
    default:
        break;
    }
    if (report == FailureReport::Shown) {
        if (outcome.kind() == Outcome::Kind::Refused) {
            ui::showError(outcome.message());
            return;
        }
        // Shown before the header is put back.
        ui::MessageService::instance().ask(
            {captionError(), outcome.message(), QMessageBox::Critical, QMessageBox::Ok, QMessageBox::NoButton});
    }
    // Has to come before the write below: putting the remembered values back would overwrite what
    // the other workstation stored.
    if (outcome.kind() == Outcome::Kind::StateChanged) {
        // Nothing of ours was written: show what the other workstation left.
        reloadHeaderQuietly(inventoryId());
        if (report == FailureReport::Thrown)
            throw InventoryStateChanged();
        return;
    }
    // The empty function leaves OnCommit as it is, so this save stores the old values without
    // running any posting work.
    header.write(remembered, {});
    editHeader();
    if (report == FailureReport::Thrown)
        outcome.rethrow();
}

Outcome TF_InventarioDetalhe::CommitFinalizacao()
{
    return runPosting(&PostingService::finalize,
                      tr("Finalizado com sucesso o processo de Contagem de estoque para este Inventário!"));
}

// ---- revert ----

void TF_InventarioDetalhe::B_DesfazFinalizacaoClick()
{
    Tipo_Operacao = QStringLiteral("D");
    PostingService posting(MainTable->connection());
    // Checked ahead of the barcode test, so it guards both ways of reverting: through the count
    // closing window and directly.
    if (const QString refusal = posting.revertRefusal(inventoryId()); !refusal.isEmpty()) {
        ui::showError(refusal);
        return;
    }
    // The count closing window takes over in Reopen mode and refreshes this window through the
    // callback, so the question and the direct revert below are skipped.
    if (posting.barcodeReadCount(inventoryId()) > 0)
        return openCountClosing(inventoryId(), CountClosingMode::Reopen, [this] { rereadAfterCountClosing(); });
    const QString question = tr("Deseja desfazer a finalização da contagem de Produtos?") + QStringLiteral("\r\r")
                             + tr("Obs: ") + QLatin1Char('"')
                             + tr("Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes")
                             + QLatin1Char('"') + QLatin1Char('.') + QLatin1Char('\r') + mayTakeMinutes();
    if (ui::confirm(question, captionConfirmation(), QMessageBox::Information))
        desfazFinalizacao();
    AtualizaControles(stateOf(*MainTable));
}

// Uses Shown, so a failed posting is reported inside settlePosting() and the click handler can go
// on to refresh the controls without a catch of its own.
void TF_InventarioDetalhe::desfazFinalizacao()
{
    settlePosting(&TF_InventarioDetalhe::CommitDesfazFinalizacao, FailureReport::Shown);
}

Outcome TF_InventarioDetalhe::CommitDesfazFinalizacao()
{
    return runPosting(&PostingService::revert,
                      tr("Desfeito com sucesso o processo de Finalização de Contagem de estoque para este Inventário!"));
}

// ---- viewing the closing ----

void TF_InventarioDetalhe::B_VisualizarFechamentoClick()
{
    // Barcode inventories are viewed through the revert click, so its refusal check applies to
    // viewing too, and the closing opens in Reopen mode.
    if (PostingService(MainTable->connection()).barcodeReadCount(inventoryId()) > 0)
        B_DesfazFinalizacaoClick();
    else
        FechaContagemProduto();
}

} // namespace inventory
