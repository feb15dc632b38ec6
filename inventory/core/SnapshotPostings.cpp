#include "SnapshotPostings.h"

#include "db/Connection.h"

namespace inventory {

namespace {

// One row per product, pallet counted as a whole (or label) and mark of the count's snapshot; a label read
// without a stock side in the scope is misplaced when it is in stock elsewhere in the warehouse, and not in
// stock otherwise.
const QStringList kGroupedLines = {
    QStringLiteral("SELECT T.SEQUENCIAL_PRODUTO, NVL(T.ATUALIZAR_CONFORME_CONTAGEM,0) MARCADO,"),
    QStringLiteral("       CASE WHEN MAX(NVL(T.VOLUME_CONTAGEM_PALLET,0)) > 0 THEN MAX(T.VOLUME_CONTAGEM_PALLET)"),
    QStringLiteral("            ELSE SUM(NVL(T.VOLUME_CONTAGEM,0)) END VOLUME_CONTADO,"),
    QStringLiteral("       CASE WHEN MAX(NVL(T.PESO_CONTAGEM_PALLET,0)) > 0 THEN MAX(T.PESO_CONTAGEM_PALLET)"),
    QStringLiteral("            ELSE SUM(NVL(T.PESO_CONTAGEM,0)) END PESO_CONTADO,"),
    QStringLiteral("       SUM(NVL(T.VOLUME_ESTOQUE,0)) VOLUME_ESTOQUE, SUM(NVL(T.PESO_ESTOQUE,0)) PESO_ESTOQUE,"),
    QStringLiteral("       MAX(CASE WHEN T.VOLUME_CONTAGEM IS NOT NULL OR NVL(T.VOLUME_CONTAGEM_PALLET,0) > 0"),
    QStringLiteral("                THEN 1 ELSE 0 END) LIDO,"),
    QStringLiteral("       SUM(CASE WHEN T.VOLUME_ESTOQUE IS NOT NULL AND T.VOLUME_CONTAGEM IS NULL"),
    QStringLiteral("                THEN T.VOLUME_ESTOQUE ELSE 0 END) FALTA_VOLUME,"),
    QStringLiteral("       SUM(CASE WHEN T.VOLUME_ESTOQUE IS NOT NULL AND T.VOLUME_CONTAGEM IS NULL"),
    QStringLiteral("                THEN NVL(T.PESO_ESTOQUE,0) ELSE 0 END) FALTA_PESO,"),
    QStringLiteral("       SUM(CASE WHEN T.VOLUME_ESTOQUE IS NULL AND T.VOLUME_CONTAGEM IS NOT NULL AND L.ID_LOTE_ENTRADA IS NOT NULL"),
    QStringLiteral("                THEN T.VOLUME_CONTAGEM ELSE 0 END) FORA_VOLUME,"),
    QStringLiteral("       SUM(CASE WHEN T.VOLUME_ESTOQUE IS NULL AND T.VOLUME_CONTAGEM IS NOT NULL AND L.ID_LOTE_ENTRADA IS NOT NULL"),
    QStringLiteral("                THEN NVL(T.PESO_CONTAGEM,0) ELSE 0 END) FORA_PESO,"),
    QStringLiteral("       SUM(CASE WHEN T.VOLUME_ESTOQUE IS NULL AND T.VOLUME_CONTAGEM IS NOT NULL AND L.ID_LOTE_ENTRADA IS NULL"),
    QStringLiteral("                THEN T.VOLUME_CONTAGEM ELSE 0 END) SEM_ESTOQUE_VOLUME,"),
    QStringLiteral("       SUM(CASE WHEN T.VOLUME_ESTOQUE IS NULL AND T.VOLUME_CONTAGEM IS NOT NULL AND L.ID_LOTE_ENTRADA IS NULL"),
    QStringLiteral("                THEN NVL(T.PESO_CONTAGEM,0) ELSE 0 END) SEM_ESTOQUE_PESO"),
    QStringLiteral("  FROM KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET T"),
    QStringLiteral("  JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = T.ID_INVENTARIO"),
    QStringLiteral("  LEFT JOIN KORVA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = T.ID_LOTE_ENTRADA"),
    QStringLiteral("       AND L.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO AND L.CANCELADO = 0 AND L.EXPEDIDO = 0"),
    QStringLiteral(" WHERE T.ID_INVENTARIO = :ID_INVENTARIO"),
    QStringLiteral("   AND NVL(T.NUMERO_CONTAGEM,1) = :NUMERO_CONTAGEM"),
    QStringLiteral("   AND T.SEQUENCIAL_PRODUTO IS NOT NULL"),
    QStringLiteral(" GROUP BY T.SEQUENCIAL_PRODUTO, NVL(T.ATUALIZAR_CONFORME_CONTAGEM,0),"),
    QStringLiteral("          NVL(T.ID_INVENTARIO_CONTAGEM_PALLET, -T.ID_TEMP_CONTAGEM_ENDERECO)"),
};

QStringList markedProducts()
{
    QStringList lines = {
        QStringLiteral("SELECT G.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       SUM(CASE WHEN G.MARCADO = 1 THEN G.VOLUME_CONTADO - G.VOLUME_ESTOQUE ELSE 0 END),"),
        QStringLiteral("       SUM(CASE WHEN G.MARCADO = 1 THEN G.PESO_CONTADO - G.PESO_ESTOQUE ELSE 0 END),"),
        QStringLiteral("       MAX(G.LIDO),"),
    };
    for (const char *part : {"FALTA_VOLUME", "FALTA_PESO", "FORA_VOLUME", "FORA_PESO", "SEM_ESTOQUE_VOLUME", "SEM_ESTOQUE_PESO"})
        lines << QStringLiteral("       SUM(CASE WHEN G.MARCADO = 1 THEN G.%1 ELSE 0 END),").arg(QLatin1String(part));
    lines.last().chop(1);
    lines << QStringLiteral("  FROM (");
    lines << kGroupedLines;
    lines << QStringLiteral("       ) G")
          << QStringLiteral(" GROUP BY G.SEQUENCIAL_PRODUTO")
          << QStringLiteral("HAVING MAX(G.MARCADO) = 1")
          << QStringLiteral(" ORDER BY G.SEQUENCIAL_PRODUTO");
    return lines;
}

StockFigures figuresAt(const QVariantList &row, int column)
{
    return {row.at(column).toDouble(), row.at(column + 1).toDouble()};
}

} // namespace

QList<MarkedProduct> snapshotPostings(db::Connection &connection, InventoryId inventoryId, int count)
{
    static const QString sql = markedProducts().join(QLatin1Char('\n'));
    QList<MarkedProduct> products;
    for (const QVariantList &row : connection.rows(sql, {{QStringLiteral("ID_INVENTARIO"), inventoryId},
                                                         {QStringLiteral("NUMERO_CONTAGEM"), double(count)}})) {
        MarkedProduct product;
        product.product = row.at(0).toLongLong();
        product.correction = figuresAt(row, 1);
        product.withoutReads = row.at(3).toInt() == 0;
        product.hasSplit = true;
        const StockFigures missing = figuresAt(row, 4);
        product.split = {missing, figuresAt(row, 6), figuresAt(row, 8)};
        products << product;
    }
    return products;
}

} // namespace inventory
