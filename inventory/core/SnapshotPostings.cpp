/*
 * Builds one aggregate query over the count snapshot, runs it and turns its rows into the figures
 * posted per product. The inner query groups by product, mark and pallet count; the outer one adds
 * those groups up per product, takes the amounts from marked groups and drops products without a
 * mark. markedProductOf reads the result by position, so its indexes and the SELECT list of
 * markedProducts must change together. Both public functions share this path and differ in the
 * product filter.
 */
#include "SnapshotPostings.h"

#include "SnapshotLabelKinds.h"
#include "db/Connection.h"

namespace inventory {

namespace {

// The counted side of a group: a pallet counted as a whole counts its totals once; rows outside any pallet
// count (the group of key 0) each count their own.
QStringList counted(const char *label, const char *pallet, const char *alias)
{
    const QString l = QLatin1String(label);
    const QString p = QLatin1String(pallet);
    // Three rows of pallet 7 that each carry a pallet volume of 10 give MAX = 10, not 30. Without
    // a pallet total the labels are summed, so 4, 3 and 3 also give 10. In the group of key 0 the
    // choice between the two columns is made row by row.
    return {QStringLiteral("       CASE WHEN NVL(T.ID_INVENTARIO_CONTAGEM_PALLET,0) = 0"),
            QStringLiteral("            THEN SUM(CASE WHEN NVL(T.%2,0) > 0 THEN T.%2 ELSE NVL(T.%1,0) END)").arg(l, p),
            QStringLiteral("            WHEN MAX(NVL(T.%2,0)) > 0 THEN MAX(T.%2)").arg(p),
            QStringLiteral("            ELSE SUM(NVL(T.%1,0)) END %2,").arg(l, QLatin1String(alias))};
}

// One row per product, mark and pallet count of the count's snapshot, with its counted and stock sides and
// the labels of each kind of divergence.
QStringList groupedLines(bool oneProduct)
{
    // The mark is part of the group key, so a product with marked and unmarked lines gives
    // separate rows and the outer query can leave the unmarked amounts out.
    QStringList lines = {QStringLiteral("SELECT T.SEQUENCIAL_PRODUTO, NVL(T.ATUALIZAR_CONFORME_CONTAGEM,0) MARCADO,")};
    lines << counted("VOLUME_CONTAGEM", "VOLUME_CONTAGEM_PALLET", "VOLUME_CONTADO")
          << counted("PESO_CONTAGEM", "PESO_CONTAGEM_PALLET", "PESO_CONTADO");
    // Rows that do not meet the condition add 0, so the sum of a group is not null and can be
    // added up again outside.
    const auto part = [&lines](const QString &condition, const char *value, const char *alias) {
        lines << QStringLiteral("       SUM(CASE WHEN %1 THEN NVL(T.%2,0) ELSE 0 END) %3,")
                     .arg(condition, QLatin1String(value), QLatin1String(alias));
    };
    // LIDO is 1 when some row of the group has a label volume, even a zero one, or a positive
    // pallet volume; a null label volume means the label was not read.
    lines << QStringLiteral("       SUM(NVL(T.VOLUME_ESTOQUE,0)) VOLUME_ESTOQUE, SUM(NVL(T.PESO_ESTOQUE,0)) PESO_ESTOQUE,")
          << QStringLiteral("       MAX(CASE WHEN T.VOLUME_CONTAGEM IS NOT NULL OR NVL(T.VOLUME_CONTAGEM_PALLET,0) > 0"
                            " THEN 1 ELSE 0 END) LIDO,");
    part(snapshot_labels::missing(), "VOLUME_ESTOQUE", "FALTA_VOLUME");
    part(snapshot_labels::missing(), "PESO_ESTOQUE", "FALTA_PESO");
    part(snapshot_labels::misplaced(), "VOLUME_CONTAGEM", "FORA_VOLUME");
    part(snapshot_labels::misplaced(), "PESO_CONTAGEM", "FORA_PESO");
    part(snapshot_labels::notInStock(), "VOLUME_CONTAGEM", "SEM_ESTOQUE_VOLUME");
    part(snapshot_labels::notInStock(), "PESO_CONTAGEM", "SEM_ESTOQUE_PESO");
    // Each part ends in a comma, and the last one has to go because FROM follows.
    lines.last().chop(1);
    lines << QStringLiteral("  FROM KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET T")
          << QStringLiteral("  JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = T.ID_INVENTARIO")
          << QStringLiteral(" WHERE T.ID_INVENTARIO = :ID_INVENTARIO")
          << QStringLiteral("   AND NVL(T.NUMERO_CONTAGEM,1) = :NUMERO_CONTAGEM");
    lines << (oneProduct ? QStringLiteral("   AND T.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO")
                         : QStringLiteral("   AND T.SEQUENCIAL_PRODUTO IS NOT NULL"));
    lines << QStringLiteral(" GROUP BY T.SEQUENCIAL_PRODUTO, NVL(T.ATUALIZAR_CONFORME_CONTAGEM,0),")
          << QStringLiteral("          NVL(T.ID_INVENTARIO_CONTAGEM_PALLET,0)");
    return lines;
}

QStringList markedProducts(bool oneProduct)
{
    // Result columns by position: 0 product, 1 and 2 correction, 3 read flag, 4 to 9 three pairs
    // of volume and weight. A marked group counted at 10 with 12 in stock adds -2. The read flag
    // is taken over unmarked groups as well.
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
    lines << groupedLines(oneProduct);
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

MarkedProduct markedProductOf(const QVariantList &row)
{
    MarkedProduct product;
    product.product = row.at(0).toLongLong();
    product.correction = figuresAt(row, 1);
    // Zero means that no line of the product was read in this count, marked or not.
    product.withoutReads = row.at(3).toInt() == 0;
    product.hasSplit = true;
    product.split = {figuresAt(row, 4), figuresAt(row, 6), figuresAt(row, 8)};
    return product;
}

QVariantMap countParameters(InventoryId inventoryId, int count)
{
    // The query takes a row without a count number as count 1, so binding 1 selects those rows
    // too.
    return {{QStringLiteral("ID_INVENTARIO"), inventoryId}, {QStringLiteral("NUMERO_CONTAGEM"), double(count)}};
}

} // namespace

QList<MarkedProduct> snapshotPostings(db::Connection &connection, InventoryId inventoryId, int count)
{
    // The text does not depend on the arguments, so it is built at the first call and reused; the
    // values travel as binds.
    static const QString sql = markedProducts(false).join(QLatin1Char('\n'));
    QList<MarkedProduct> products;
    for (const QVariantList &row : connection.rows(sql, countParameters(inventoryId, count)))
        products << markedProductOf(row);
    return products;
}

std::optional<MarkedProduct> snapshotPostingOf(db::Connection &connection, InventoryId inventoryId, int count,
                                               qint64 product)
{
    static const QString sql = markedProducts(true).join(QLatin1Char('\n'));
    QVariantMap parameters = countParameters(inventoryId, count);
    parameters.insert(QStringLiteral("SEQUENCIAL_PRODUTO"), product);
    const QList<QVariantList> rows = connection.rows(sql, parameters);
    // HAVING removes a product without a marked line; otherwise grouping by product leaves a
    // single row.
    if (rows.isEmpty())
        return std::nullopt;
    return markedProductOf(rows.first());
}

} // namespace inventory
