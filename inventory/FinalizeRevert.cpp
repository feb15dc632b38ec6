// Finalizing and reverting an inventory from its detail window: the header, the package's stock postings
// and the webhook document go in one transaction; the external ERP is told after the commit.
#include <QCoreApplication>
#include <QScopeGuard>
#include <utility>

#include "AddressItems.h"
#include "InventoryDetailWindow.h"
#include "InventoryListWindow.h"
#include "ProductItems.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "dbservices/ProtheusIntegration.h"
#include "framework/MessageService.h"
#include "framework/WorkInProgress.h"
#include "webhooks/InventoryDocument.h"

namespace inventory {

namespace {

// Operation codes that changeCountingState passes on to the external ERP: finalizing sends 0,
// reverting sends 2.
constexpr int kErpInsert = 0;
constexpr int kErpDelete = 2;

QString tr(const char *text) { return QCoreApplication::translate("inventory::TF_InventarioDetalhe", text); }

QString mayTakeMinutes() { return tr("Este processo poderá demorar alguns minutos ..."); }

} // namespace

// ---- helpers ----

void TF_InventarioDetalhe::editHeader()
{
    if (!MainTable->isEditing())
        MainTable->edit();
}

void TF_InventarioDetalhe::step(const QString &text)
{
    // work_ is set only while changeCountingState runs; at other times the progress text is
    // dropped.
    if (work_)
        work_->step(text);
}

// Holds exactly the fields that changeCountingState overwrites. A further field changed there must
// be added here and in restoreHeaderState, or a failed run would leave its new value behind.
TF_InventarioDetalhe::HeaderState TF_InventarioDetalhe::rememberHeaderState()
{
    const auto value = [this](const char *name) { return MainTable->fieldByName(QLatin1String(name)).value(); };
    return {value("SITUACAO"), value("DESCRICAO_SITUACAO"), value("DATA_FIM_CONTAGEM")};
}

void TF_InventarioDetalhe::restoreHeaderState(const HeaderState &state)
{
    editHeader();
    MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(state.situacao);
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setValue(state.descricao);
    MainTable->fieldByName(QStringLiteral("DATA_FIM_CONTAGEM")).setValue(state.dataFim);
    // With the default hook this second save puts the old values back without running the package
    // or posting the document again.
    OnCommit = DefaultOnCommit;
    Grava();
}

void TF_InventarioDetalhe::saveWithHook(const CommitHook &hook)
{
    // Without a pending edit there is nothing to save, so the hook does not run either and the
    // caller gets no error.
    if (!MainTable->isEditing())
        return;
    OnCommit = hook;
    // Drops a text left over from an earlier save whose hook finished but whose commit failed; it
    // would otherwise show up after this one.
    successAfterCommit_.clear();
    try {
        Grava();
    } catch (...) {
        // The hook must come off on the failure path too, or the window's next ordinary save would
        // post the stock again.
        OnCommit = DefaultOnCommit;
        throw;
    }
    OnCommit = DefaultOnCommit;
    // Only now is the hook's work stored: a failing commit must never follow a success box.
    if (!successAfterCommit_.isEmpty())
        ui::showInformation(std::exchange(successAfterCommit_, QString()), ui::captionInformation());
}

// The routine text is an unfinished call ending in a comma, and the second parameter's name closes
// it. "pkg.x(:id_inventario," with "numero_contagem" becomes "pkg.x(:id_inventario,
// :numero_contagem);" between BEGIN and END.
void TF_InventarioDetalhe::runPackage(const QString &routine, const QString &secondParameter, double secondValue)
{
    db::Query block(korva::kDataBase, {QStringLiteral("BEGIN"),
                                       QStringLiteral("  ") + routine + QStringLiteral(" :") + secondParameter
                                           + QStringLiteral(");"),
                                       QStringLiteral("END;")});
    // Bound by position because callers spell this parameter in different case. The inventory id
    // must therefore stay the first parameter in every routine text passed in.
    block.params().at(0).setAsFloat(MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    block.param(secondParameter).setAsFloat(secondValue);
    block.execSQL();
}

void TF_InventarioDetalhe::postDocument()
{
    // With the integration switched off the method returns quietly and the save goes on without a
    // document.
    if (!korva::RecursoIntegracaoHabilitado(QStringLiteral("VeltranaWebhooks"), QStringLiteral("Inventario")))
        return;
    step(tr("Enviando o inventário ao WebHooks ..."));
    try {
        webhooks::TInventario document;
        // Tipo_Operacao tells the receiver which operation took place: B_FinalizarContagemClick
        // sets "I" and B_DesfazFinalizacaoClick sets "D".
        const QString result = document.Post_Inventario(
            MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asString(), Tipo_Operacao, QStringLiteral("N"));
        if (result != QLatin1String("OK"))
            throw db::DbError(result);
    } catch (const std::exception &error) {
        // This runs inside the commit hook, so the exception makes the save fail before the
        // success text is set. The prefix tells the user that the webhook, not the database, was
        // the cause.
        throw db::DbError(tr("Erro ao comunicar com o WebHooks ") + QLatin1Char('\r') + QString::fromUtf8(error.what()));
    }
}

// Must be called after the commit, since the ERP is to hear only of stored changes. An inactive
// integration counts as not refused, so the new state then stands.
bool TF_InventarioDetalhe::externalErpRefused(int operation)
{
    if (!korva::IntegracaoProtheusAtiva())
        return false;
    step(tr("Integrando com o ERP ..."));
    return !korva::ExecutaIntegracaoProtheus(korva::TRecursoIntegracaoProtheus::riINVENTARIO,
                                             MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asString(),
                                             operation);
}

int TF_InventarioDetalhe::barcodeReadCount()
{
    db::Query reads(korva::kDataBase, {QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO_CODBAR"),
                                       QStringLiteral(" WHERE ID_INVENTARIO = :ID_INVENTARIO")});
    reads.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    reads.open();
    return int(reads.field(0).asInteger());
}

void TF_InventarioDetalhe::closingWindowUnavailable(const QString &text)
{
    ui::showInformation(text, ui::captionInformation());
    AtualizaControles(int(MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger()));
}

// ---- finalize ----

void TF_InventarioDetalhe::B_FinalizarContagemClick()
{
    // Set ahead of the checks because postDocument reads it much later, from within the commit
    // hook.
    Tipo_Operacao = QStringLiteral("I");
    if (barcodeReadCount() > 0) {
        closingWindowUnavailable(tr("O fechamento de inventários com leituras de código de barras não está disponível nesta versão."));
        return;
    }
    db::Query counts(korva::kDataBase,
                     {QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO_CONTAGEM IC, KORVA_PCP.INVENTARIO_PRODUTO IP"),
                      QStringLiteral(" WHERE IC.ID_INVENTARIO_PRODUTO = IP.ID_INVENTARIO_PRODUTO"),
                      QStringLiteral("   AND IP.ID_INVENTARIO = :ID_INVENTARIO")});
    counts.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    counts.open();
    // Finalizing without a single label count is allowed, but only after the user confirms; with
    // one or more counts the short circuit skips the question.
    if (counts.field(0).asInteger() == 0
        && !ui::confirm(tr("Não foi executada nenhuma leitura de etiqueta. Deseja prosseguir?")))
        return;
    const QDate server = korva::RetornaDataServidor().date();
    const db::Field &baseDate = MainTable->fieldByName(QStringLiteral("DATA_BASE_ESTOQUE"));
    // Compares days and lets an empty base date through. With the server on 11/03, a base date of
    // 12/03 is refused and 11/03 at any hour passes.
    if (!baseDate.isNull() && baseDate.asDateTime().date() > server) {
        ui::showError(tr("Atenção! Não é possível finalizar o Inventário pois a Data Base do Estoque é maior que ")
                      + server.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("."));
        return;
    }
    FechaContagemProduto();
}

void TF_InventarioDetalhe::FechaContagemProduto()
{
    const auto flag = [this](const char *name) { return MainTable->fieldByName(QLatin1String(name)).asInteger() != 0; };
    // Only plain product counting is closed from here: either flag, or an inventory already
    // finalized (2), ends in the message before any question is asked.
    if (flag("REALIZAR_CONTAGEM_PALLET") || flag("REALIZAR_CONTAGEM_ENDERECO")
        || MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger() == 2) {
        closingWindowUnavailable(tr("O fechamento da contagem por endereço, por pallet ou de um inventário finalizado "
                                    "não está disponível nesta versão."));
        items().query().first();
        return;
    }
    const QString question = tr("Deseja finalizar a contagem de Produtos?") + QStringLiteral("\r\r") + tr("Obs: ")
                             + QLatin1Char('"') + tr("O estoque será ajustado de acordo com as etiquetas lidas")
                             + QLatin1Char('"') + QLatin1Char('.') + QLatin1Char('\r') + mayTakeMinutes();
    if (ui::confirm(question, ui::captionConfirmation(), QMessageBox::Information))
        P_FinalizaInventario();
    // Runs after yes and after no, and reads SITUACAO anew because changeCountingState may have
    // put the old state back.
    AtualizaControles(int(MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger()));
}

// The common path of finalizing and reverting: remember the old state, set the new one, save it
// with the hook's work in the same transaction, then tell the ERP. For finalizing, SITUACAO goes
// from 1 to 2; a failed save or a refusal by the ERP writes the 1 back.
void TF_InventarioDetalhe::changeCountingState(const HeaderState &target, const CommitHook &hook, int erpOperation)
{
    framework::WorkInProgress work(*this, MainTable->connection());
    work_ = &work;
    // Declared after work, so it is destroyed first: work_ is null again before the object it
    // points to is gone, on exceptions as well.
    const auto done = qScopeGuard([this] { work_ = nullptr; });
    editHeader();
    // Must come before the three assignments below, or the new values would be remembered as the
    // old ones.
    const HeaderState remembered = rememberHeaderState();
    MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(target.situacao);
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setValue(target.descricao);
    MainTable->fieldByName(QStringLiteral("DATA_FIM_CONTAGEM")).setValue(target.dataFim);
    try {
        step(tr("Gravando o inventário ..."));
        saveWithHook(hook);
        // Reached only when saveWithHook returned normally. A refusal is not an exception, so the
        // header is put back here and the caller carries on.
        if (externalErpRefused(erpOperation))
            restoreHeaderState(remembered);
        // The save ends the edit, and this leaves the row editable again for the window.
        editHeader();
    } catch (...) {
        // Restores the header before passing the exception on, so whoever reports the failure
        // already finds the old state in the row.
        restoreHeaderState(remembered);
        editHeader();
        throw;
    }
}

void TF_InventarioDetalhe::P_FinalizaInventario()
{
    // The end of counting is the server's time.
    changeCountingState({2, QStringLiteral("Finalizado"), korva::RetornaDataServidor()},
                        [this](bool) { CommitFinalizacao(); }, kErpInsert);
}

void TF_InventarioDetalhe::CommitFinalizacao()
{
    step(tr("Ajustando o estoque ..."));
    // The package runs before the document is posted, so a failure in the stock postings means
    // nothing is sent to the webhook.
    runPackage(QStringLiteral("korva_pcp.pkg_inventario.finalizar_inventario(:id_inventario,"),
               QStringLiteral("numero_contagem"), MainTable->fieldByName(QStringLiteral("NUMERO_CONTAGEM")).asFloat());
    postDocument();
    // Only stored here, as the last step; saveWithHook shows it once the commit has succeeded, and
    // an exception above leaves it empty.
    successAfterCommit_ = tr("Finalizado com sucesso o processo de Contagem de estoque para este Inventário!");
}

// ---- revert ----

bool TF_InventarioDetalhe::laterInventoryExists()
{
    // Later means the same warehouse with a later date, or the same date and a higher id. For
    // inventory 50 of 10/03, number 51 of 10/03 and number 40 of 11/03 count as later, while
    // number 49 of 10/03 does not.
    db::Query later(korva::kDataBase,
                    {QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO"),
                     QStringLiteral(" WHERE ID_INVENTARIO <> :ID_INVENTARIO"),
                     QStringLiteral("   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"),
                     QStringLiteral("   AND (DATA > :DATA OR (DATA = :DATA AND ID_INVENTARIO > :ID_INVENTARIO))")});
    later.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat());
    later.param(QStringLiteral("CODIGO_ALMOXARIFADO"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).asFloat());
    later.param(QStringLiteral("DATA")).setAsDateTime(MainTable->fieldByName(QStringLiteral("DATA")).asDateTime());
    later.open();
    return later.field(0).asInteger() > 0;
}

void TF_InventarioDetalhe::B_DesfazFinalizacaoClick()
{
    Tipo_Operacao = QStringLiteral("D");
    // Checked first, so a revert that later inventories rule out ends before any question or
    // change.
    if (laterInventoryExists()) {
        ui::showError(tr("Não é possível desfazer operação. Existem inventários posteriores neste almoxarifado"));
        return;
    }
    if (barcodeReadCount() > 0) {
        closingWindowUnavailable(tr("O fechamento de inventários com leituras de código de barras não está disponível nesta versão."));
        return;
    }
    const QString question = tr("Deseja desfazer a finalização da contagem de Produtos?") + QStringLiteral("\r\r")
                             + tr("Obs: ") + QLatin1Char('"')
                             + tr("Os lançamentos de estoque serão excluídos e o saldo voltará ao que era antes")
                             + QLatin1Char('"') + QLatin1Char('.') + QLatin1Char('\r') + mayTakeMinutes();
    if (ui::confirm(question, ui::captionConfirmation(), QMessageBox::Information))
        revertWithoutBarcodeReads();
    AtualizaControles(int(MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger()));
}

void TF_InventarioDetalhe::revertWithoutBarcodeReads()
{
    try {
        // Reverting leads back to started (1), not to pending, and the end of counting is emptied.
        changeCountingState({1, QStringLiteral("Iniciado"), QVariant()}, [this](bool) { CommitDesfazFinalizacao(); },
                            kErpDelete);
    } catch (const std::exception &error) {
        // Reverting reports its own failure; the inventory stays finalized.
        ui::MessageService::instance().ask({ui::captionError(), QString::fromUtf8(error.what()), QMessageBox::Critical,
                                            QMessageBox::Ok, QMessageBox::NoButton});
    }
}

void TF_InventarioDetalhe::CommitDesfazFinalizacao()
{
    step(tr("Excluindo os lançamentos de estoque ..."));
    runPackage(QStringLiteral("korva_pcp.pkg_inventario.desfaz_finalizar_inventario(:id_inventario,"),
               QStringLiteral("numero_contagem"), MainTable->fieldByName(QStringLiteral("NUMERO_CONTAGEM")).asFloat());
    postDocument();
    step(tr("Bloqueando as etiquetas dos endereços ..."));
    // The row already holds the target state when the hook runs, so OPERACAO receives 1 here, not
    // the 2 the inventory had before the revert.
    runPackage(QStringLiteral("KORVA_PCP.PKG_INVENTARIO.BLOQUEIO_DESBLOQUEIO_ENDERECO(:ID_INVENTARIO,"),
               QStringLiteral("OPERACAO"), MainTable->fieldByName(QStringLiteral("SITUACAO")).asFloat());
    successAfterCommit_ = tr("Desfeito com sucesso o processo de Finalização de Contagem de estoque para este Inventário!");
}

// ---- viewing the closing ----

void TF_InventarioDetalhe::B_VisualizarFechamentoClick()
{
    if (barcodeReadCount() > 0)
        B_DesfazFinalizacaoClick();
    else
        FechaContagemProduto();
}

} // namespace inventory
