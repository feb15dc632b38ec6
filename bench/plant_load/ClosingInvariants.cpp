/*
 * Reads back what a closing left in the database and turns each contradiction into a line of text
 * in one ClosingCheck. Two passes run one after the other with the same bound ID and C: the first
 * compares postings with marked lines per product, the second compares snapshot lines with the
 * stock and the reads, label by label. The stock is taken from the label table as it stands at the
 * time of the check, so a label moved or reweighed since the snapshot shows up as a problem.
 */
#include "ClosingInvariants.h"

#include "db/Connection.h"
#include "inventory/core/SnapshotPostings.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace plant_load {

namespace {

// The labels in stock at the inventory's addresses, and the labels read in the count (alias of each: S, R).
const QString kStockLabels = QStringLiteral(
    "SELECT LE.ID_LOTE_ENTRADA, LE.PESO FROM KORVA_PCP.LOTE_ENTRADA LE, KORVA_PCP.INVENTARIO_ENDERECO IE,"
    " KORVA_PCP.INVENTARIO I WHERE I.ID_INVENTARIO = :ID AND IE.ID_INVENTARIO = I.ID_INVENTARIO"
    " AND IE.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO AND LE.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"
    " AND LE.ID_ENDERECO_ALMOXARIFADO = IE.ID_ENDERECO_ALMOXARIFADO AND LE.CANCELADO = 0 AND LE.EXPEDIDO = 0");
// A read carries no inventory of its own in this query, so it is reached through its inventory
// product row.
const QString kCountReads = QStringLiteral(
    "SELECT IC.ID_LOTE_ENTRADA FROM KORVA_PCP.INVENTARIO_CONTAGEM IC, KORVA_PCP.INVENTARIO_PRODUTO IP"
    " WHERE IP.ID_INVENTARIO_PRODUTO = IC.ID_INVENTARIO_PRODUTO AND IP.ID_INVENTARIO = :ID"
    " AND NVL(IC.NUMERO_CONTAGEM, 1) = :C");
// The count's snapshot lines (alias T), and the condition that selects them.
const QString kLines = QStringLiteral("KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET T");
// A missing count number stands for count 1: with C = 1 both NULL and 1 match, with C = 2 only 2
// does.
const QString kOfCount = QStringLiteral("T.ID_INVENTARIO = :ID AND NVL(T.NUMERO_CONTAGEM, 1) = :C");

bool same(const inventory::StockFigures &one, const inventory::StockFigures &other)
{
    // Both sides are sums of doubles, so exact equality would report rounding noise: 12.0004 kg
    // equals 12.0000 kg, 12.0020 kg does not.
    return std::abs(one.units - other.units) < 1e-6 && std::abs(one.kg - other.kg) < 1e-3;
}

void comparePostingsWithMarks(db::Connection &connection, qint64 inventory, int count, const QVariantMap &parameters,
                              ClosingCheck &check)
{
    QHash<qint64, inventory::StockFigures> posted;
    int otherCounts = 0;
    // The sums take in the postings of every count, while the CASE tallies those outside count C:
    // with C = 1, postings numbered NULL, 1 and 2 tally 1.
    for (const QVariantList &row : connection.rows(
             QStringLiteral("SELECT SEQUENCIAL_PRODUTO, SUM(QUANTIDADE), SUM(PESO),"
                            " SUM(CASE WHEN NVL(NUMERO_CONTAGEM, 1) = :C THEN 0 ELSE 1 END)"
                            " FROM KORVA_PCP.MOVIMENTO_ESTOQUE WHERE ID_INVENTARIO = :ID GROUP BY SEQUENCIAL_PRODUTO"),
             parameters)) {
        posted.insert(row.value(0).toLongLong(), {row.value(1).toDouble(), row.value(2).toDouble()});
        otherCounts += row.value(3).toInt();
    }
    QHash<qint64, inventory::StockFigures> marked;
    for (const inventory::MarkedProduct &product : inventory::snapshotPostings(connection, double(inventory), count))
        marked.insert(product.product, product.correction);
    // The union matters because a product may be posted without marked lines or marked without a
    // posting; value() then supplies default figures for the side that lacks it.
    QSet<qint64> products(posted.keyBegin(), posted.keyEnd());
    products.unite(QSet<qint64>(marked.keyBegin(), marked.keyEnd()));
    const auto differing = std::count_if(products.begin(), products.end(),
                                         [&](qint64 product) { return !same(posted.value(product), marked.value(product)); });
    if (differing > 0)
        check.problems << QStringLiteral("%1 of %2 products posted otherwise than their marked lines of count %3")
                              .arg(differing)
                              .arg(products.size())
                              .arg(count);
    if (otherCounts > 0)
        check.problems << QStringLiteral("%1 postings of another count than %2").arg(otherCounts).arg(count);
}

void compareLinesWithLabels(db::Connection &connection, const QVariantMap &parameters, ClosingCheck &check)
{
    // Four subselects over DUAL give one row of four tallies. The first compares presence apart
    // from weight, because NVL alone would make a label weighing 0 look the same as no label.
    // Weights may differ by half a gram: 12.5004 against 12.5000 passes, 12.5010 is tallied.
    const QList<QVariantList> found = connection.rows(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM %1 LEFT JOIN (%3) S ON S.ID_LOTE_ENTRADA = T.ID_LOTE_ENTRADA"
                       "   WHERE %2 AND (CASE WHEN S.ID_LOTE_ENTRADA IS NULL THEN 0 ELSE 1 END"
                       "      <> CASE WHEN T.PESO_ESTOQUE IS NULL THEN 0 ELSE 1 END"
                       "      OR ABS(NVL(S.PESO, 0) - NVL(T.PESO_ESTOQUE, 0)) > 0.0005)),"
                       " (SELECT COUNT(*) FROM (%3) S"
                       "   WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE %2 AND T.ID_LOTE_ENTRADA = S.ID_LOTE_ENTRADA)),"
                       " (SELECT COUNT(*) FROM %1 WHERE %2 AND T.PESO_CONTAGEM IS NOT NULL"
                       "   AND NOT EXISTS (SELECT 1 FROM (%4) R WHERE R.ID_LOTE_ENTRADA = T.ID_LOTE_ENTRADA)),"
                       " (SELECT COUNT(DISTINCT R.ID_LOTE_ENTRADA) FROM (%4) R WHERE NOT EXISTS (SELECT 1 FROM %1"
                       "   WHERE %2 AND T.ID_LOTE_ENTRADA = R.ID_LOTE_ENTRADA AND T.PESO_CONTAGEM IS NOT NULL))"
                       " FROM DUAL")
            .arg(kLines, kOfCount, kStockLabels, kCountReads),
        parameters);
    const QVariantList counts = found.value(0);
    // These texts go by position with the first three columns of the query, so reorder both
    // together.
    const char *const faults[] = {"lines whose stock side is not their label's stock", "labels in stock without a line",
                                  "lines counted without a read"};
    // Stops before the fourth column, which is a tally and not a problem.
    for (int index = 0; index < 3; ++index)
        if (counts.value(index).toInt() > 0)
            check.problems << QStringLiteral("%1 %2").arg(counts.value(index).toInt()).arg(QLatin1String(faults[index]));
    // Counted by distinct label: one label read three times without a counted line adds 1.
    check.readsAfterSnapshot = counts.value(3).toInt();
}

} // namespace

ClosingCheck checkFinalizedClosing(db::Connection &connection, qint64 inventory, int count)
{
    const QVariantMap parameters{{QStringLiteral("ID"), inventory}, {QStringLiteral("C"), count}};
    ClosingCheck check;
    comparePostingsWithMarks(connection, inventory, count, parameters, check);
    compareLinesWithLabels(connection, parameters, check);
    return check;
}

} // namespace plant_load
