// KORVA_PCP.PKG_INVENTARIO.BLOQUEIO_DESBLOQUEIO_ENDERECO: blocks (1) or releases (0) the labels in stock at
// every address of an inventory, with one block-history row per label, as the per-address block does.
#include "HostPackages.h"
#include "InventoryRecord.h"
#include "NativeSql.h"
#include "SequenceBlock.h"
#include "db/DbError.h"

namespace standin {

namespace {

// The labels in stock at the inventory's addresses.
const QString kLabels = QStringLiteral(
    "SELECT le.ID_LOTE_ENTRADA FROM \"korva_pcp.lote_entrada\" le"
    " WHERE le.CODIGO_ALMOXARIFADO = :almoxarifado AND le.CANCELADO = 0 AND le.EXPEDIDO = 0"
    "   AND le.ID_ENDERECO_ALMOXARIFADO IN (SELECT ie.ID_ENDERECO_ALMOXARIFADO"
    "     FROM \"korva_pcp.inventario_endereco\" ie WHERE ie.ID_INVENTARIO = :id"
    "       AND ie.CODIGO_ALMOXARIFADO = :almoxarifado)");

// Records the operation in the history and then sets the flag on the same labels, all through
// kLabels. That query does not look at BLOQUEADO, so a label already in the requested state still
// gets a history row. The caller opens the transaction, which keeps history and flags together.
void writeHistory(db::Connection &connection, const InventoryRecord &inventory, int operation)
{
    // One map serves all three statements, although the count names only :almoxarifado and :id, so
    // bind has to accept names that a statement does not use.
    QVariantMap parameters = {{QStringLiteral("almoxarifado"), inventory.warehouse},
                              {QStringLiteral("id"), inventory.id},
                              {QStringLiteral("operacao"), operation},
                              {QStringLiteral("data"), now()},
                              {QStringLiteral("usuario"), connection.userName().toUpper()}};
    // The count must cover exactly the rows the INSERT will number, hence the same kLabels text
    // and parameters in both.
    const qint64 count = scalar(connection, QStringLiteral("SELECT count(*) FROM (") + kLabels + QLatin1Char(')'),
                                parameters)
                             .toLongLong();
    // With no labels the block draws nothing and keeps first 0 and step 1, which is harmless
    // because the INSERT then selects no rows.
    const SequenceBlock keys(connection, QStringLiteral("korva_pcp.sq_hist_bloqueio_lote_entrada"), count);
    parameters.insert(QStringLiteral("primeira_chave"), keys.first());
    parameters.insert(QStringLiteral("passo"), keys.increment());
    // Positions start at 0, so the keys are first + position * step: with first 500, step 10 and
    // three labels they are 500, 510 and 520. The join to the inventory's operation supplies the
    // sector and the motive, the blocking one for 1 and the releasing one for 0.
    execute(connection,
            QStringLiteral("INSERT INTO \"korva_pcp.hist_bloqueio_lote_entrada\" (ID_HIST_BLOQUEIO_LOTE_ENTRADA,"
                           " ID_LOTE_ENTRADA, ID_SETOR_INDUSTRIA, ID_MOTIVO_BLOQUEIO, BLOQUEADO, DATA_OPERACAO, USUARIO)"
                           " SELECT :primeira_chave + label.position * :passo, label.ID_LOTE_ENTRADA, o.ID_SETOR_INDUSTRIA,"
                           "  CASE :operacao WHEN 1 THEN o.ID_MOTIVO_BLOQUEIO ELSE o.ID_MOTIVO_DESBLOQUEIO END,"
                           "  :operacao, :data, :usuario"
                           " FROM (SELECT ID_LOTE_ENTRADA, row_number() OVER (ORDER BY ID_LOTE_ENTRADA) - 1 position"
                           "  FROM (") + kLabels + QStringLiteral(")) label"
                           " CROSS JOIN \"korva_pcp.inventario\" i"
                           " JOIN \"korva_pcp.operacao_inventario\" o ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO"
                           " WHERE i.ID_INVENTARIO = :id"),
            parameters);
    execute(connection,
            QStringLiteral("UPDATE \"korva_pcp.lote_entrada\" SET BLOQUEADO = :operacao WHERE ID_LOTE_ENTRADA IN"
                           " (") + kLabels + QLatin1Char(')'),
            parameters);
}

// Like the per-address block, nothing happens when the operation lacks its sector or block motives.
void blockOrRelease(db::Connection &connection, const QVariantList &arguments)
{
    // Read before the operation is checked, so an unknown inventory raises its own error first.
    const InventoryRecord inventory = readInventory(connection, requiredId(arguments, 0, QStringLiteral("id_inventario")));
    const qint64 operation = requiredId(arguments, 1, QStringLiteral("operacao"));
    // The value is written to BLOQUEADO as it is and also picks the motive, so nothing but 0 and 1
    // may pass.
    if (operation != 0 && operation != 1)
        throw db::DbError(QStringLiteral("ORA-20003: Operação de bloqueio inválida: %1 (use 1 para bloquear ou 0 para"
                                         " desbloquear).")
                              .arg(operation));
    if (!inventory.hasBlockMotives)
        return;
    // An exception from either statement skips the commit, so a history row is not committed
    // without its flag.
    db::TransactionGuard transaction(connection);
    writeHistory(connection, inventory, int(operation));
    transaction.commit();
}

} // namespace

void registerLabelBlocking(db::Connection &connection)
{
    // The handler captures the connection by reference and ignores the one passed to it, so the
    // captured connection must stay alive as long as the procedure can be called.
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_inventario.bloqueio_desbloqueio_endereco"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     blockOrRelease(connection, arguments);
                                 });
}

} // namespace standin
