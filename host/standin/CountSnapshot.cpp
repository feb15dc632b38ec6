// KORVA_PCP.PKG_INVENTARIO.GERA_TEMP_CONTAGEM_ENDERECO: one snapshot row per label, comparing where and how
// much of it the stock holds with where and how much of it was counted in one count.
#include "HostPackages.h"
#include "InventoryRecord.h"
#include "NativeSql.h"

namespace standin {

namespace {

// The snapshot rows written before this run keep their marks: they are read from the rows being replaced.
// One grouping over the labels in stock and the labels counted gives each label's stock flag and its first count.
const QString kSnapshotInsert = QStringLiteral(
    "WITH etiqueta AS (SELECT ID_LOTE_ENTRADA, max(em_estoque) em_estoque, min(id_contagem) id_contagem FROM ("
    "   SELECT ID_LOTE_ENTRADA, 1 em_estoque, NULL id_contagem FROM (%1)"
    "   UNION ALL SELECT ic.ID_LOTE_ENTRADA, 0, ic.ID_INVENTARIO_CONTAGEM FROM \"korva_pcp.inventario_contagem\" ic"
    "   JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO_PRODUTO = ic.ID_INVENTARIO_PRODUTO"
    "   WHERE ip.ID_INVENTARIO = :id AND coalesce(ic.NUMERO_CONTAGEM, 1) = :contagem AND ic.ID_LOTE_ENTRADA IS NOT NULL)"
    " GROUP BY ID_LOTE_ENTRADA),"
    // A label keeps the marks of its first row being replaced. Only a marked row can give a mark, so the
    // label's marked rows are looked up in the small index of marked rows, and the one with no earlier row of
    // the label is its first row. Looked up here, per label, so that the join below is on plain columns.
    " marcada AS (SELECT e.*, (SELECT min(m.ID_TEMP_CONTAGEM_ENDERECO) FROM \"korva_pcp.temp_contagem_endereco_pallet\" m"
    "    WHERE m.ID_INVENTARIO = :id AND m.ID_LOTE_ENTRADA = e.ID_LOTE_ENTRADA"
    "      AND (m.ATUALIZAR_CONFORME_CONTAGEM <> 0 OR m.REENDERECAR <> 0)"
    "      AND coalesce(m.NUMERO_CONTAGEM, 1) = :contagem AND m.ID_TEMP_CONTAGEM_ENDERECO <= :ultima_linha"
    "      AND NOT EXISTS (SELECT 1 FROM \"korva_pcp.temp_contagem_endereco_pallet\" o"
    "       WHERE o.ID_INVENTARIO = :id AND o.ID_LOTE_ENTRADA = m.ID_LOTE_ENTRADA"
    "         AND coalesce(o.NUMERO_CONTAGEM, 1) = :contagem"
    "         AND o.ID_TEMP_CONTAGEM_ENDERECO < m.ID_TEMP_CONTAGEM_ENDERECO)) linha_marcada"
    "  FROM etiqueta e)"
    " INSERT INTO \"korva_pcp.temp_contagem_endereco_pallet\" (ID_INVENTARIO, ID_LOTE_ENTRADA, ID_INVENTARIO_PRODUTO,"
    "  SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, NUMERO_CONTAGEM, ID_END_ALMOXARIFADO_ESTOQUE, ID_CAMARA_ESTOQUE,"
    "  ID_PALLET_ESTOQUE, VOLUME_ESTOQUE, PESO_ESTOQUE, DATA_PRODUCAO, DATA_VALIDADE, ID_END_ALMOXARIFADO_CONTAGEM,"
    "  ID_CAMARA_CONTAGEM, ID_PALLET_CONTAGEM, VOLUME_CONTAGEM, PESO_CONTAGEM, ID_INVENTARIO_CONTAGEM_PALLET,"
    "  VOLUME_CONTAGEM_PALLET, PESO_CONTAGEM_PALLET, DATA_PRODUCAO_CONTAGEM_PALLET, DATA_VALIDADE_CONTAGEM_PALLET,"
    "  DATA_CRIACAO, USUARIO_CRIACAO, REALIZAR_CONTAGEM_PALLET, REALIZAR_CONTAGEM_ENDERECO,"
    "  ATUALIZAR_CONFORME_CONTAGEM, REENDERECAR)"
    " SELECT :id, le.ID_LOTE_ENTRADA, coalesce(c.ID_INVENTARIO_PRODUTO, ip.ID_INVENTARIO_PRODUTO),"
    "  le.SEQUENCIAL_PRODUTO, :almoxarifado, :contagem,"
    "  CASE WHEN e.em_estoque = 1 THEN le.ID_ENDERECO_ALMOXARIFADO END,"
    "  CASE WHEN e.em_estoque = 1 THEN es.ID_CAMARA END,"
    "  CASE WHEN e.em_estoque = 1 THEN le.ID_PALLET END,"
    "  CASE WHEN e.em_estoque = 1 THEN %2 END,"
    "  CASE WHEN e.em_estoque = 1 THEN coalesce(le.PESO, 0) END,"
    "  le.DATA_PRODUCAO, le.DATA_VALIDADE,"
    "  c.ID_ENDERECO_ALMOXARIFADO, ec.ID_CAMARA, c.ID_PALLET,"
    "  CASE WHEN c.ID_LOTE_ENTRADA IS NOT NULL THEN %2 END,"
    "  CASE WHEN c.ID_LOTE_ENTRADA IS NOT NULL THEN coalesce(le.PESO, 0) END,"
    "  c.ID_INVENTARIO_CONTAGEM_PALLET, cp.VOLUME, cp.PESO, cp.DATA_PRODUCAO, cp.DATA_VALIDADE,"
    "  cp.DATA_CRIACAO, cp.USUARIO_CRIACAO, :por_pallet, :por_endereco,"
    "  coalesce(old.ATUALIZAR_CONFORME_CONTAGEM, 0), coalesce(old.REENDERECAR, 0)"
    " FROM marcada e"
    " CROSS JOIN \"korva_pcp.lote_entrada\" le ON le.ID_LOTE_ENTRADA = e.ID_LOTE_ENTRADA"
    " JOIN \"korva_ven.produto\" p ON p.SEQUENCIAL_PRODUTO = le.SEQUENCIAL_PRODUTO"
    " LEFT JOIN \"korva_pcp.inventario_contagem\" c ON c.ID_INVENTARIO_CONTAGEM = e.id_contagem"
    " LEFT JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO = :id"
    "   AND ip.SEQUENCIAL_PRODUTO = le.SEQUENCIAL_PRODUTO"
    " LEFT JOIN \"korva_mat.endereco_almoxarifado\" es ON es.ID_ENDERECO_ALMOXARIFADO = le.ID_ENDERECO_ALMOXARIFADO"
    " LEFT JOIN \"korva_mat.endereco_almoxarifado\" ec ON ec.ID_ENDERECO_ALMOXARIFADO = c.ID_ENDERECO_ALMOXARIFADO"
    " LEFT JOIN \"korva_pcp.temp_contagem_endereco_pallet\" old ON old.ID_TEMP_CONTAGEM_ENDERECO = e.linha_marcada"
    " LEFT JOIN \"korva_pcp.inventario_contagem_pallet\" cp"
    "   ON cp.ID_INVENTARIO_CONTAGEM_PALLET = c.ID_INVENTARIO_CONTAGEM_PALLET AND :contagem = 1 AND :por_pallet = 1");

// Units held by one label, put in place of %2 in the snapshot insert, whose aliases p and le it
// relies on. With the product's flag at 0 or null a label counts as 1 unit; otherwise its own
// quantity counts, a null one as 0. A label with quantity 12 thus gives 1 under flag 0 and 12
// under flag 1.
const QString kLabelUnits = QStringLiteral(
    "(CASE WHEN coalesce(p.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1 ELSE coalesce(le.QUANTIDADE, 0) END)");

void generateSnapshot(db::Connection &connection, const QVariantList &arguments)
{
    const InventoryRecord inventory = readInventory(connection, requiredId(arguments, 0, QStringLiteral("p_id_inventario")));
    const qint64 count = qMax<qint64>(1, qint64(numberArgument(arguments, 1, 1)));
    db::TransactionGuard transaction(connection);
    const QVariant lastRow =
        scalar(connection, QStringLiteral("SELECT coalesce(max(ID_TEMP_CONTAGEM_ENDERECO), 0)"
                                          " FROM \"korva_pcp.temp_contagem_endereco_pallet\""));
    const QVariantMap parameters = {{QStringLiteral("id"), inventory.id},
                                    {QStringLiteral("almoxarifado"), inventory.warehouse},
                                    {QStringLiteral("contagem"), count},
                                    {QStringLiteral("por_pallet"), inventory.countsByPallet ? 1 : 0},
                                    {QStringLiteral("por_endereco"), inventory.countsByAddress ? 1 : 0},
                                    {QStringLiteral("ultima_linha"), lastRow}};
    execute(connection, kSnapshotInsert.arg(inventoryStockLabels(inventory), kLabelUnits), parameters);
    execute(connection,
            QStringLiteral("DELETE FROM \"korva_pcp.temp_contagem_endereco_pallet\" WHERE ID_INVENTARIO = :id"
                           " AND coalesce(NUMERO_CONTAGEM, 1) = :contagem AND ID_TEMP_CONTAGEM_ENDERECO <= :ultima_linha"),
            parameters);
    transaction.commit();
}

} // namespace

void registerCountSnapshot(db::Connection &connection)
{
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_inventario.gera_temp_contagem_endereco"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     generateSnapshot(connection, arguments);
                                 });
}

} // namespace standin
