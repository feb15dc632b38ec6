// Starting and deactivating the counting of an inventory from its detail window.
#include "CountStart.h"
#include "AddressItems.h"
#include "Captions.h"
#include "InventoryDetailWindow.h"
#include "InventoryListWindow.h"
#include "ProductItems.h"
#include "StoredState.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/MessageService.h"

namespace inventory {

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
    const QVariant stored = korva::RetornaValorCampo(QStringLiteral("KORVA_PCP.INVENTARIO"), QStringLiteral("SITUACAO"),
                                                     QStringLiteral("ID_INVENTARIO"), inventoryId, QString());
    if (!MainTable->isEditing())
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(stored);
    try {
        const int state = int(MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger());
        // Only a pending or started inventory shows this command: anything else was done elsewhere meanwhile.
        if (stored.isNull() || state == 2)
            throw InventoryStateChanged();
        if (state != 0)
            deactivateCounting(state);
        else
            startCounting();
    } catch (const InventoryStateChanged &refusal) {
        ui::showWarning(refusal.message(), captionWarning());
        reloadHeaderQuietly(inventoryId);
        AtualizaControles(int(MainTable->fieldByName(QStringLiteral("SITUACAO")).asInteger()));
    } catch (const std::exception &) {
        // The messages already shown are the user's feedback; the reload shows what was really stored.
        reloadHeaderQuietly(inventoryId);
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

void TF_InventarioDetalhe::deactivateCounting(int storedState)
{
    const QString what = addressMode() ? tr("Endereços") : tr("Produtos");
    if (!ui::confirm(tr("Deseja desativar a contagem de ") + what + QStringLiteral("?"), captionConfirmation(),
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
    saveInStoredStateAndEditAgain(storedState);
    AtualizaControles(0);
    AtualizaControleContagem(inventoryId, 0);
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
    if (!ui::confirm(question, captionConfirmation(), QMessageBox::Information))
        return;
    products().postPending();
    if (!MainTable->isEditing())
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(1);
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).setValue(QStringLiteral("Iniciado"));
    MainTable->fieldByName(QStringLiteral("DATA_INICIO_CONTAGEM")).setValue(korva::RetornaDataServidor());
    saveInStoredStateAndEditAgain(0);
    AtualizaControles(1);
    AtualizaControleContagem(MainTable->fieldByName(QStringLiteral("ID_INVENTARIO")).asFloat(), 1);
    ui::showInformation(tr("Processo de inventário ativado!"), captionWarning());
}

void TF_InventarioDetalhe::saveInStoredStateAndEditAgain(int storedState)
{
    saveInStoredState(storedState, DefaultOnCommit);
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
