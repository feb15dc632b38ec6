/*
 * Lists the inventories in state 1 with what a user needs to tell them apart. A single query does
 * the naming, the choice of counting mode and the counts in SQL, and the loop after it only copies
 * each result row into a struct. With no such inventory the list comes back empty.
 */
#include "StartedInventories.h"

#include "host/standin/database/NativeSql.h"

namespace standin {

std::vector<StartedInventory> startedInventories(db::Connection &connection)
{
    // The left joins keep an inventory whose warehouse or operation row is missing. Without an
    // operation row the coalesce defaults give an empty kind, "products", the product count and 1
    // planned count; without a warehouse name, code 5 shows as "5 - ".
    const auto found = rows(
        connection,
        QStringLiteral(
            "SELECT i.ID_INVENTARIO, i.CODIGO_ALMOXARIFADO || ' - ' || coalesce(a.NOME, ''),"
            " CASE o.TIPO_OPERACAO WHEN 'C' THEN 'CONTAGEM' WHEN 'R' THEN 'RETORNO ETIQUETA'"
            "   WHEN 'B' THEN 'BAIXA ETIQUETA' WHEN 'P' THEN 'CORREÇÃO DE PALLET' ELSE coalesce(o.TIPO_OPERACAO, '') END,"
            " CASE WHEN coalesce(o.REALIZAR_CONTAGEM_ENDERECO, 0) = 0 AND coalesce(o.REALIZAR_CONTAGEM_PALLET, 0) = 0"
            "   THEN 'products' WHEN coalesce(o.REALIZAR_CONTAGEM_ENDERECO, 0) = 0 THEN 'products by pallet'"
            "   WHEN coalesce(o.REALIZAR_CONTAGEM_PALLET, 0) = 0 THEN 'addresses' ELSE 'addresses by pallet' END,"
            " CASE WHEN coalesce(o.REALIZAR_CONTAGEM_ENDERECO, 0) = 1"
            "   THEN (SELECT count(*) FROM \"korva_pcp.inventario_endereco\" ie WHERE ie.ID_INVENTARIO = i.ID_INVENTARIO)"
            "   ELSE (SELECT count(*) FROM \"korva_pcp.inventario_produto\" ip WHERE ip.ID_INVENTARIO = i.ID_INVENTARIO)"
            " END,"
            " (SELECT coalesce(max(c.NUMERO_CONTAGEM_LIBERADA), 0) FROM \"korva_pcp.controle_contagem_inventario\" c"
            "   WHERE c.ID_INVENTARIO = i.ID_INVENTARIO),"
            " coalesce(o.NUMERO_CONTAGEM, 1),"
            " (SELECT count(*) FROM \"korva_pcp.inventario_codbar\" b WHERE b.ID_INVENTARIO = i.ID_INVENTARIO)"
            " FROM \"korva_pcp.inventario\" i"
            " LEFT JOIN \"korva_mat.almoxarifado\" a ON a.CODIGO_ALMOXARIFADO = i.CODIGO_ALMOXARIFADO"
            " LEFT JOIN \"korva_pcp.operacao_inventario\" o ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO"
            " WHERE i.SITUACAO = 1 ORDER BY i.ID_INVENTARIO"));
    std::vector<StartedInventory> inventories;
    // Columns are read by position, so the select list, these indexes and the field order of
    // StartedInventory have to change together.
    for (const QVariantList &row : found)
        inventories.push_back({row.at(0).toLongLong(), row.at(1).toString(), row.at(2).toString(),
                               row.at(3).toString(), row.at(4).toInt(), row.at(5).toInt(), row.at(6).toInt(),
                               row.at(7).toInt()});
    return inventories;
}

} // namespace standin
