/*
 * Moves an inventory between pending and started and keeps the release record of its first count
 * in step. start and deactivate each work out a refusal text and the header fields to write, then
 * hand both to change. change stops at a refusal; otherwise it checks the stored state inside a
 * transaction, writes the header and passes the release update along as a callback. Dates and the
 * user name come from the database server, so workstation clocks play no part.
 */
#include "CountingService.h"

#include "InventoryHeader.h"
#include "StoredState.h"
#include "db/Connection.h"

#include <QCoreApplication>
#include <QDateTime>

namespace inventory {

// State 1 records the release: it updates the inventory's row and inserts one for count 1 only
// when the update matched nothing. SQL%ROWCOUNT refers to the latest statement, so the test must
// directly follow the UPDATE. Any other state, null included, removes the row of count 1.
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

CountingService::CountingService(db::Connection &connection) : connection_(connection) {}

// Returns an empty text when starting is allowed. Only the dates are compared, so a base date of
// 10 March refuses the start on 9 March at 23:00 and allows it from midnight on. An inventory
// without a base date may start at once.
QString CountingService::startRefusal(InventoryHeader &header)
{
    const QVariant baseDate = header.read({QStringLiteral("DATA_BASE_ESTOQUE")}).value(QStringLiteral("DATA_BASE_ESTOQUE"));
    const QDate server = connection_.scalar(QStringLiteral("SELECT SYSDATE FROM DUAL")).toDateTime().date();
    if (baseDate.isNull() || baseDate.toDateTime().date() <= server)
        return {};
    return tr("Atenção! Não é possível iniciar o inventário antes da Data Base do Estoque ")
           + baseDate.toDateTime().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(".");
}

// Adds up label reads and barcode reads, and a single one of either kind is enough to refuse.
// Barcodes count only for products that belong to the inventory.
QString CountingService::deactivateRefusal(InventoryId inventoryId)
{
    const QVariant reads = connection_.scalar(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM korva_pcp.inventario_contagem ic, korva_pcp.inventario_produto ip"
                       "         WHERE ic.id_inventario_produto = ip.id_inventario_produto"
                       "           AND ip.id_inventario = :id_inventario)"
                       "     + (SELECT COUNT(*) FROM korva_pcp.inventario_codbar cb"
                       "         WHERE cb.id_inventario = :id_inventario"
                       "           AND cb.sequencial_produto IN (SELECT ip.sequencial_produto"
                       "                                           FROM korva_pcp.inventario_produto ip"
                       "                                          WHERE ip.id_inventario = :id_inventario)) leituras"
                       "  FROM dual"),
        {{QStringLiteral("id_inventario"), inventoryId}});
    // An empty text means no refusal, which is what change tests for.
    if (reads.toInt() == 0)
        return {};
    return tr("Não é possível desativar inventário. Existem leituras realizadas.");
}

// The refusal is worked out while the arguments are built, before change opens its transaction.
Outcome CountingService::start(InventoryId inventoryId, InventoryHeader &header)
{
    const QVariant now = connection_.scalar(QStringLiteral("SELECT SYSDATE FROM DUAL"));
    return change(inventoryId, header, InventoryState::Pendente,
                  {{QStringLiteral("SITUACAO"), storedValue(InventoryState::Iniciado)},
                   {QStringLiteral("DESCRICAO_SITUACAO"), stateDescription(InventoryState::Iniciado)},
                   {QStringLiteral("DATA_INICIO_CONTAGEM"), now}},
                  startRefusal(header));
}

// The reverse of start: it expects the started state, and the null value clears the start date
// that start had set.
Outcome CountingService::deactivate(InventoryId inventoryId, InventoryHeader &header)
{
    return change(inventoryId, header, InventoryState::Iniciado,
                  {{QStringLiteral("SITUACAO"), storedValue(InventoryState::Pendente)},
                   {QStringLiteral("DESCRICAO_SITUACAO"), stateDescription(InventoryState::Pendente)},
                   {QStringLiteral("DATA_INICIO_CONTAGEM"), QVariant()}},
                  deactivateRefusal(inventoryId));
}

// The fields must hold a SITUACAO that stateFromStored recognizes, because the result is
// dereferenced unchecked; both callers take it from storedValue. The target state is derived from
// that field, so the header and the release record cannot be given different states.
Outcome CountingService::change(InventoryId inventoryId, InventoryHeader &header, InventoryState from, const QVariantMap &fields,
                                const QString &refusal)
{
    if (!refusal.isEmpty())
        return Outcome::refused(refusal);
    const InventoryState to = *stateFromStored(fields.value(QStringLiteral("SITUACAO")));
    // An exception from here on becomes Outcome::failed. The queries start and deactivate make for
    // their arguments run earlier, so their exceptions reach the caller instead.
    try {
        db::TransactionGuard unitOfWork(connection_);
        // Read after the transaction took the write lock, so no other workstation changes the state before
        // the header row is written.
        requireStoredState(connection_, inventoryId, from);
        header.write(fields, [&] { AtualizaControleContagem(inventoryId, to); });
        unitOfWork.commit();
    } catch (...) {
        return Outcome::failed();
    }
    return Outcome::done();
}

// The state is bound as a number because the block compares it with 1 to choose between recording
// and removing the release. The user is the one of the database session, in upper case.
void CountingService::AtualizaControleContagem(InventoryId inventoryId, InventoryState situacao)
{
    connection_.execute(kReleaseCountBlock.join(QLatin1Char('\n')),
                        {{QStringLiteral("ID_INVENTARIO"), inventoryId},
                         {QStringLiteral("SITUACAO"), storedValue(situacao).toDouble()},
                         {QStringLiteral("DATA_LIBERACAO"), connection_.scalar(QStringLiteral("SELECT SYSDATE FROM DUAL"))},
                         {QStringLiteral("USUARIO_LIBERACAO"), connection_.scalar(QStringLiteral("SELECT USER FROM DUAL")).toString().toUpper()}});
}

} // namespace inventory
