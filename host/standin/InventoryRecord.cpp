/*
 * Looks up an inventory by its ID together with its warehouse and counting operation, and fills a
 * record from the row found or throws when there is none.
 */
#include "InventoryRecord.h"

#include "NativeSql.h"
#include "db/DbError.h"

namespace standin {

InventoryRecord readInventory(db::SqliteConnection &connection, qint64 inventoryId)
{
    // The left joins keep an inventory that has no warehouse or operation row: its company then
    // reads as 0 and its operation flags as false.
    const auto found = rows(
        connection,
        QStringLiteral("SELECT i.CODIGO_ALMOXARIFADO, a.CODIGO_EMPRESA, coalesce(i.DATA_BASE_ESTOQUE, i.DATA),"
                       " coalesce(o.REALIZAR_CONTAGEM_PALLET, 0), coalesce(o.REALIZAR_CONTAGEM_ENDERECO, 0),"
                       " o.ID_SETOR_INDUSTRIA IS NOT NULL AND o.ID_MOTIVO_BLOQUEIO IS NOT NULL"
                       "   AND o.ID_MOTIVO_DESBLOQUEIO IS NOT NULL"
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
    // True only when the sector and both motives are set; a null in one of the three makes it
    // false.
    record.hasBlockMotives = row.at(5).toInt() != 0;
    return record;
}

} // namespace standin
