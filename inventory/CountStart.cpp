// Starting and deactivating the counting of an inventory from its detail window.
#include "AddressItems.h"
#include "InventoryDetailWindow.h"
#include "InventoryListWindow.h"
#include "ProductItems.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/MessageService.h"

namespace inventory {

namespace {

const QStringList kReleaseCountBlock = {
    QStringLiteral("BEGIN"),
    QStringLiteral("  IF NVL(:SITUACAO,0) = 1 THEN"),
    QStringLiteral("    UPDATE KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO"),
    QStringLiteral("       SET DATA_LIBERACAO = :DATA_LIBERACAO,"),
    QStringLiteral("           USUARIO_LIBERACAO = :USUARIO_LIBERACAO"),
    QStringLiteral("     WHERE ID_INVENTARIO = :ID_INVENTARIO;"),
    QStringLiteral("    IF SQL%ROWCOUNT = 0 THEN"),
    QStringLiteral("      INSERT INTO KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO"),
    QStringLiteral("        (ID_CONTROLE_CONTAGEM_INVENTARI, ID_INVENTARIO, NUMERO_CONTAGEM_LIBERADA, DATA_LIBERACAO, USUARIO_LIBERACAO)"),
    QStringLiteral("      VALUES"),
    QStringLiteral("        (KORVA_PCP.SQ_CONTROLE_CONTAGEM_INVENTARI.NEXTVAL, :ID_INVENTARIO, 1, :DATA_LIBERACAO, :USUARIO_LIBERACAO);"),
    QStringLiteral("    END IF;"),
    QStringLiteral("  ELSE"),
    QStringLiteral("    DELETE KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO"),
    QStringLiteral("     WHERE ID_INVENTARIO = :ID_INVENTARIO"),
    QStringLiteral("       AND NUMERO_CONTAGEM_LIBERADA = 1;"),
    QStringLiteral("  END IF;"),
    QStringLiteral("  COMMIT;"),
    QStringLiteral("END;")};

} // namespace

bool TF_InventarioDetalhe::itemsPresent()
{
    const bool byAddress = addressMode();
    if (items().hasRows())
        return true;
    ui::MessageService::instance().ask(
        {ui::captionWarning(),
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
    const QVariant stored = korva::RetornaValorCampo(QStringLiteral("KORVA_PCP.INVENTARIO"), QStringLiteral("SITUACAO"),
                                                     QStringLiteral("ID_INVENTARIO"), inventoryId, QString());
    if (!MainTable->isEditing())
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(stored);
    try {
        if (MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger() != 0)
            deactivateCounting();
        else
            startCounting();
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

void TF_InventarioDetalhe::deactivateCounting()
{
    const QString what = addressMode() ? tr("Endereços") : tr("Produtos");
    if (!ui::confirm(tr("Deseja desativar a contagem de ") + what + QStringLiteral("?"), ui::captionConfirmation(),
                     QMessageBox::Information))
        return;
    db::Query reads(korva::kDataBase,
                    {QStringLiteral("SELECT (SELECT COUNT(*) FROM korva_pcp.inventario_contagem ic, korva_pcp.inventario_produto ip"),
                     QStringLiteral("         WHERE ic.id_inventario_produto = ip.id_inventario_produto"),
                     QStringLiteral("           AND ip.id_inventario = :id_inventario)"),
                     QStringLiteral("     + (SELECT COUNT(*) FROM korva_pcp.inventario_codbar cb"),
                     QStringLiteral("         WHERE cb.id_inventario = :id_inventario"),
                     QStringLiteral("           AND cb.sequencial_produto IN (SELECT ip.sequencial_produto"),
                     QStringLiteral("                                           FROM korva_pcp.inventario_produto ip"),
                     QStringLiteral("                                          WHERE ip.id_inventario = :id_inventario)) leituras"),
                     QStringLiteral("  FROM dual")});
    const double inventoryId = MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat();
    reads.param(QStringLiteral("id_inventario")).setAsFloat(inventoryId);
    reads.open();
    if (reads.field(0).asInteger() > 0) {
        ui::showError(tr("Não é possível desativar inventário. Existem leituras realizadas."));
        return;
    }
    if (!MainTable->isEditing())
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(0);
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setValue(QStringLiteral("Pendente"));
    MainTable->fieldByName(QStringLiteral("DATA_INICIO_CONTAGEM")).clear();
    saveWithReleaseAndEditAgain(inventoryId, 0);
    AtualizaControles(0);
}

void TF_InventarioDetalhe::startCounting()
{
    const db::Field &baseDate = MainTable->fieldByName(QStringLiteral("DATA_BASE_ESTOQUE"));
    if (!baseDate.isNull() && baseDate.asDateTime().date() > korva::RetornaDataServidor().date()) {
        ui::showError(tr("Atenção! Não é possível iniciar o inventário antes da Data Base do Estoque ")
                      + baseDate.asDateTime().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("."));
        return;
    }
    const bool byAddress = addressMode();
    const QString question = tr("Deseja iniciar a contagem de ") + (byAddress ? tr("Endereços") : tr("Produtos"))
                             + QStringLiteral("?\r\r") + tr("Obs: ") + QLatin1Char('"')
                             + tr("Não será possível incluir/alterar/excluir ")
                             + (byAddress ? tr("endereços") : tr("produtos"))
                             + tr(" listados na grade após iniciar o processo") + QLatin1Char('"') + QLatin1Char('.');
    if (!ui::confirm(question, ui::captionConfirmation(), QMessageBox::Information))
        return;
    products().postPending();
    if (!MainTable->isEditing())
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(1);
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setValue(QStringLiteral("Iniciado"));
    MainTable->fieldByName(QStringLiteral("DATA_INICIO_CONTAGEM")).setValue(korva::RetornaDataServidor());
    saveWithReleaseAndEditAgain(MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat(), 1);
    AtualizaControles(1);
    ui::showInformation(tr("Processo de inventário ativado!"), ui::captionWarning());
}

// The header and the count-1 release change together: the release block runs in the save's transaction and
// its COMMIT is the save's, so a failure on the way leaves neither a started inventory without its release
// nor a pending one with it.
void TF_InventarioDetalhe::saveWithReleaseAndEditAgain(double inventoryId, int situacao)
{
    saveWithHook([this, inventoryId, situacao](bool) { AtualizaControleContagem(inventoryId, situacao); });
    MainTable->edit();
}

void TF_InventarioDetalhe::AtualizaControleContagem(double inventoryId, int situacao)
{
    db::Query block(korva::kDataBase, kReleaseCountBlock);
    block.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(inventoryId);
    block.param(QStringLiteral("SITUACAO")).setAsFloat(situacao);
    block.param(QStringLiteral("DATA_LIBERACAO")).setAsDateTime(korva::RetornaDataServidor());
    block.param(QStringLiteral("USUARIO_LIBERACAO")).setAsString(korva::RetornaUsuario().toUpper());
    block.execSQL();
}

} // namespace inventory
