/*
 * Loads an inventory, together with the company of its warehouse and the settings of its
 * operation, into one record, and builds the SQL that selects the stock labels the inventory
 * covers. The record comes first: its address flag decides whether the labels are chosen by
 * address or by product. The second function runs nothing; it returns query text whose
 * placeholders the caller has to bind.
 */
#include "InventoryRecord.h"

#include "NativeSql.h"
#include "db/DbError.h"

namespace standin {

InventoryRecord readInventory(db::Connection &connection, qint64 inventoryId)
{
    // The LEFT JOINs keep an inventory whose warehouse or operation row is missing: its company
    // then reads as 0 and its operation flags as false. Only a missing inventory row ends in the
    // error below. The stock date falls back to the inventory's own date when no base date is set.
    const auto found = rows(
        connection,
        QStringLiteral("SELECT i.CODIGO_ALMOXARIFADO, a.CODIGO_EMPRESA, coalesce(i.DATA_BASE_ESTOQUE, i.DATA),"
                       " coalesce(o.REALIZAR_CONTAGEM_PALLET, 0), coalesce(o.REALIZAR_CONTAGEM_ENDERECO, 0),"
                       " o.ID_SETOR_INDUSTRIA IS NOT NULL AND o.ID_MOTIVO_BLOQUEIO IS NOT NULL"
                       "   AND o.ID_MOTIVO_DESBLOQUEIO IS NOT NULL, i.SITUACAO, coalesce(o.TIPO_OPERACAO = 'P', false)"
                       " FROM \"korva_pcp.inventario\" i"
                       " LEFT JOIN \"korva_mat.almoxarifado\" a ON a.CODIGO_ALMOXARIFADO = i.CODIGO_ALMOXARIFADO"
                       " LEFT JOIN \"korva_pcp.operacao_inventario\" o ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO"
                       " WHERE i.ID_INVENTARIO = :id"),
        {{QStringLiteral("id"), inventoryId}});
    if (found.isEmpty())
        throw db::DbError(QStringLiteral("ORA-20001: Inventário %1 não encontrado.").arg(inventoryId));
    const QVariantList &row = found.first();
    InventoryRecord record;
    record.id = inventoryId;
    record.warehouse = row.at(0).toLongLong();
    record.company = row.at(1).toLongLong();
    record.stockDate = row.at(2).toString();
    record.countsByPallet = row.at(3).toInt() != 0;
    record.countsByAddress = row.at(4).toInt() != 0;
    // True only when the operation has the sector and both motives, for blocking and unblocking;
    // one missing value makes it false.
    record.hasBlockMotives = row.at(5).toInt() != 0;
    record.state = InventoryState(row.at(6).toInt());
    record.correctsPallets = row.at(7).toBool();
    return record;
}

// Counting by pallet plays no part in the choice: without the address flag, the scope is the
// inventory's product list.
QString inventoryStockLabels(const InventoryRecord &inventory)
{
    const QString scope =
        inventory.countsByAddress
            ? QStringLiteral("le.ID_ENDERECO_ALMOXARIFADO IN (SELECT ie.ID_ENDERECO_ALMOXARIFADO"
                             " FROM \"korva_pcp.inventario_endereco\" ie WHERE ie.ID_INVENTARIO = :id"
                             " AND ie.CODIGO_ALMOXARIFADO = :almoxarifado)")
            : QStringLiteral("le.SEQUENCIAL_PRODUTO IN (SELECT ip.SEQUENCIAL_PRODUTO"
                             " FROM \"korva_pcp.inventario_produto\" ip WHERE ip.ID_INVENTARIO = :id)");
    // Both variants use :id and :almoxarifado, so the caller binds the same two values either way.
    // The fixed part ends in AND, so the scope has to follow it.
    return QStringLiteral("SELECT le.ID_LOTE_ENTRADA FROM \"korva_pcp.lote_entrada\" le"
                          " WHERE le.CODIGO_ALMOXARIFADO = :almoxarifado AND le.CANCELADO = 0 AND le.EXPEDIDO = 0 AND ")
        + scope;
}

} // namespace standin
