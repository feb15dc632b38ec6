// Finalizing and reverting an inventory in KORVA_PCP.PKG_INVENTARIO: the stock corrections are postings
// tagged with the inventory (docs/stock-model.md), so reverting deletes exactly them.
#include "HostPackages.h"
#include "InventoryRecord.h"
#include "NativeSql.h"
#include "StockBalance.h"

#include "db/OracleNumber.h"

namespace standin {

namespace {

QList<StockPosting> postingsFrom(const QList<QVariantList> &amounts)
{
    QList<StockPosting> postings;
    for (const QVariantList &row : amounts)
        postings << StockPosting{row.at(0).toLongLong(), {row.at(1).toDouble(), row.at(2).toDouble()}};
    return postings;
}

// Counted amount per product of the inventory: its distinct labels read in the count. A read without count
// number belongs to count 1; the condition is spelled out so that a server's planner can estimate it.
QList<StockPosting> labelCounts(db::Connection &connection, const InventoryRecord &inventory, qint64 count)
{
    return postingsFrom(rows(
        connection,
        QStringLiteral(
            "SELECT ip.SEQUENCIAL_PRODUTO,"
            " coalesce(sum(CASE WHEN le.ID_LOTE_ENTRADA IS NULL THEN 0"
            "   WHEN coalesce(p.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1 ELSE coalesce(le.QUANTIDADE, 0) END), 0),"
            " coalesce(sum(le.PESO), 0)"
            " FROM \"korva_pcp.inventario_produto\" ip"
            " JOIN \"korva_ven.produto\" p ON p.SEQUENCIAL_PRODUTO = ip.SEQUENCIAL_PRODUTO"
            " LEFT JOIN (SELECT DISTINCT ic.ID_INVENTARIO_PRODUTO, ic.ID_LOTE_ENTRADA"
            "   FROM \"korva_pcp.inventario_contagem\" ic"
            "   JOIN \"korva_pcp.inventario_produto\" owner ON owner.ID_INVENTARIO_PRODUTO = ic.ID_INVENTARIO_PRODUTO"
            "   WHERE owner.ID_INVENTARIO = :id"
            "     AND (ic.NUMERO_CONTAGEM = :contagem OR (ic.NUMERO_CONTAGEM IS NULL AND :contagem = 1))) counted"
            "   ON counted.ID_INVENTARIO_PRODUTO = ip.ID_INVENTARIO_PRODUTO"
            " LEFT JOIN \"korva_pcp.lote_entrada\" le ON le.ID_LOTE_ENTRADA = counted.ID_LOTE_ENTRADA"
            " WHERE ip.ID_INVENTARIO = :id"
            " GROUP BY ip.SEQUENCIAL_PRODUTO"),
        {{QStringLiteral("id"), inventory.id}, {QStringLiteral("contagem"), count}}));
}

// Postings that bring the balance of each product to its counted amount.
QList<StockPosting> correctionsTo(db::Connection &connection, const InventoryRecord &inventory,
                                  const QList<StockPosting> &counted)
{
    const QHash<qint64, StockAmount> balance = warehouseBalance(connection, inventory.warehouse, inventory.stockDate);
    QList<StockPosting> corrections;
    for (const StockPosting &product : counted) {
        const StockAmount before = balance.value(product.product);
        corrections << StockPosting{product.product,
                                    {db::decimalAdd(product.amount.quantity, -before.quantity),
                                     db::decimalAdd(product.amount.weight, -before.weight)}};
    }
    return corrections;
}

// Address and pallet inventories: per product, what the marked snapshot lines differ from their stock side.
// A pallet counted as a whole (a pallet total above 0) counts its total once instead of its labels.
QList<StockPosting> markedSnapshotDifferences(db::Connection &connection, const InventoryRecord &inventory,
                                              qint64 count)
{
    return postingsFrom(rows(
        connection,
        QStringLiteral(
            "SELECT SEQUENCIAL_PRODUTO, sum(volume_contado - volume_estoque), sum(peso_contado - peso_estoque) FROM ("
            " SELECT SEQUENCIAL_PRODUTO,"
            "  CASE WHEN max(coalesce(VOLUME_CONTAGEM_PALLET, 0)) > 0 THEN max(VOLUME_CONTAGEM_PALLET)"
            "   ELSE sum(coalesce(VOLUME_CONTAGEM, 0)) END volume_contado,"
            "  CASE WHEN max(coalesce(PESO_CONTAGEM_PALLET, 0)) > 0 THEN max(PESO_CONTAGEM_PALLET)"
            "   ELSE sum(coalesce(PESO_CONTAGEM, 0)) END peso_contado,"
            "  sum(coalesce(VOLUME_ESTOQUE, 0)) volume_estoque, sum(coalesce(PESO_ESTOQUE, 0)) peso_estoque"
            " FROM \"korva_pcp.temp_contagem_endereco_pallet\""
            " WHERE ID_INVENTARIO = :id AND coalesce(NUMERO_CONTAGEM, 1) = :contagem"
            "   AND ATUALIZAR_CONFORME_CONTAGEM = 1 AND SEQUENCIAL_PRODUTO IS NOT NULL"
            " GROUP BY SEQUENCIAL_PRODUTO, coalesce(ID_INVENTARIO_CONTAGEM_PALLET, -ID_TEMP_CONTAGEM_ENDERECO))"
            " GROUP BY SEQUENCIAL_PRODUTO"),
        {{QStringLiteral("id"), inventory.id}, {QStringLiteral("contagem"), count}}));
}

// Counted amount per marked product of a barcode inventory: its valid reads in the count (an EAN code read
// for a product measured by weight or volume is not a valid read). Only the products the closing window
// lets the supervisor mark take part: those not of direct application, with a valid read in the count or
// with no read at all; a mark on any other product was never shown and moves nothing.
QList<StockPosting> markedBarcodeCounts(db::Connection &connection, const InventoryRecord &inventory,
                                        qint64 count)
{
    return postingsFrom(rows(
        connection,
        QStringLiteral(
            "SELECT ip.SEQUENCIAL_PRODUTO, coalesce(sum(c.QUANTIDADE), 0), coalesce(sum(c.PESO), 0)"
            " FROM \"korva_pcp.inventario_produto\" ip"
            " JOIN \"korva_ven.produto\" p ON p.SEQUENCIAL_PRODUTO = ip.SEQUENCIAL_PRODUTO"
            " JOIN \"korva_mat.material\" m ON m.CODIGO_MATERIAL = p.CODIGO_MATERIAL AND m.APLICACAO_DIRETA = 0"
            " LEFT JOIN \"korva_pcp.inventario_codbar\" c ON c.ID_INVENTARIO = ip.ID_INVENTARIO"
            "   AND c.SEQUENCIAL_PRODUTO = ip.SEQUENCIAL_PRODUTO AND coalesce(c.NUMERO_CONTAGEM, 1) = :contagem"
            "   AND NOT (p.CODIGO_UNIDADE_MEDIDA IN ('KG', 'LT') AND EXISTS (SELECT 1 FROM \"korva_ven.produto_ean\" e"
            "     WHERE e.CODIGO_EMPRESA = :empresa AND e.SEQUENCIAL_PRODUTO = ip.SEQUENCIAL_PRODUTO"
            "       AND e.CODIGO_EAN = c.CODBAR))"
            " WHERE ip.ID_INVENTARIO = :id AND ip.ATUALIZAR = 1"
            " GROUP BY ip.SEQUENCIAL_PRODUTO"
            " HAVING count(c.ID_INVENTARIO_CODBAR) > 0 OR NOT EXISTS (SELECT 1 FROM \"korva_pcp.inventario_codbar\" r"
            "   WHERE r.ID_INVENTARIO = :id AND r.SEQUENCIAL_PRODUTO = ip.SEQUENCIAL_PRODUTO"
            "     AND coalesce(r.NUMERO_CONTAGEM, 1) = :contagem)"),
        {{QStringLiteral("id"), inventory.id}, {QStringLiteral("contagem"), count},
         {QStringLiteral("empresa"), inventory.company}}));
}

qint64 countArgument(const QVariantList &arguments)
{
    const qint64 count = qint64(numberArgument(arguments, 1, 1));
    return count > 0 ? count : 1;
}

enum class Source { Labels, Barcodes };

// Finalizing again replaces the inventory's earlier postings, so a repeated call never counts twice.
void finalize(db::Connection &connection, const QVariantList &arguments, Source source)
{
    const InventoryRecord inventory = readInventory(connection, requiredId(arguments, 0, QStringLiteral("id_inventario")));
    const qint64 count = countArgument(arguments);
    db::TransactionGuard transaction(connection);
    removeInventoryCorrections(connection, inventory.id);
    QList<StockPosting> postings;
    if (source == Source::Barcodes)
        postings = correctionsTo(connection, inventory, markedBarcodeCounts(connection, inventory, count));
    else if (inventory.countsByAddress || inventory.countsByPallet)
        postings = markedSnapshotDifferences(connection, inventory, count);
    else
        postings = correctionsTo(connection, inventory, labelCounts(connection, inventory, count));
    postInventoryCorrections(connection, inventory.id, inventory.warehouse, inventory.stockDate, count, postings);
    transaction.commit();
}

void revert(db::Connection &connection, const QVariantList &arguments)
{
    const InventoryRecord inventory = readInventory(connection, requiredId(arguments, 0, QStringLiteral("id_inventario")));
    removeInventoryCorrections(connection, inventory.id);
}

} // namespace

void registerInventoryFinalization(db::Connection &connection)
{
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_inventario.finalizar_inventario"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     finalize(connection, arguments, Source::Labels);
                                 });
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_inventario.finalizar_inventario_codbar"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     finalize(connection, arguments, Source::Barcodes);
                                 });
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_inventario.desfaz_finalizar_inventario"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     revert(connection, arguments);
                                 });
}

} // namespace standin
