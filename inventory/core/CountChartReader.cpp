/*
 * Gathers the figures for the count charts along two paths. Label counts run the snapshot
 * statement and net its lines by chamber and by group; barcode reads take the differences from a
 * product query the caller already holds and look up only the groups. Both then compare the reads
 * of each released count with the inventory's totals to get shares. The snapshot must exist before
 * labelCountFigures is called, as it is only read here.
 */
#include "CountChartReader.h"

#include "CountChartQueries.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QHash>

namespace inventory {

namespace {

QString joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')); }

// An empty whole gives 0 instead of a division by zero; 45 of 180 gives 0.25.
double shareOf(qint64 part, qint64 whole) { return whole > 0 ? double(part) / double(whole) : 0; }

// The rows of a per-count statement by count number: a count nothing was read in has no row.
QHash<int, QVariantList> perCount(const QList<QVariantList> &rows)
{
    QHash<int, QVariantList> counts;
    for (const QVariantList &row : rows)
        counts.insert(row.value(0).toInt(), row);
    return counts;
}

} // namespace

CountChartReader::CountChartReader(db::Connection &connection) : connection_(connection) {}

CountChartFigures CountChartReader::labelCountFigures(InventoryId inventoryId, int count, int releasedCount, bool byAddress)
{
    QList<DivergenceLine> lines;
    const QList<QVariantList> rows = connection_.rows(joined(count_chart_sql::snapshotDivergence()),
                                                      {{QStringLiteral("ID_INVENTARIO"), inventoryId},
                                                       {QStringLiteral("NUMERO_CONTAGEM"), count}});
    // The columns come by position: product, group, chamber, counted minus stock.
    for (const QVariantList &row : rows)
        lines.append({row[0].toLongLong(), row[1].toString(), row[2].toString(), row[3].toDouble()});
    CountChartFigures figures;
    figures.inventoryId = inventoryId;
    figures.count = count;
    figures.byChamber = divergenceByChamber(lines);
    figures.byGroup = divergenceByGroup(lines);
    figures.progress = labelProgress(inventoryId, releasedCount, byAddress);
    return figures;
}

// Expects the product query to be open; with a closed one the group chart stays empty, but the
// progress is still read.
CountChartFigures CountChartReader::barcodeFigures(InventoryId inventoryId, int count, int releasedCount,
                                                   db::Query &products)
{
    QHash<qint64, QString> groups;
    for (const QVariantList &row : connection_.rows(joined(count_chart_sql::productGroups()),
                                                    {{QStringLiteral("ID_INVENTARIO"), inventoryId}}))
        groups.insert(row[0].toLongLong(), row[1].toString());
    QList<DivergenceLine> lines;
    if (products.isActive()) {
        // The column positions are looked up once, and the loop then addresses rows by index
        // without asking the query to move its current row.
        const int product = products.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).index();
        const int stockMinusCount = products.fieldByName(QStringLiteral("PESO_DIFERENCA")).index();
        for (int row = 0; row < products.recordCount(); ++row) {
            const qint64 sequence = products.valueAt(row, product).toLongLong();
            // PESO_DIFERENCA holds stock minus count, so the sign is turned: stock 100 and count
            // 90 arrive as 10 and become -10, which the chart shows as 10 kg missing. The chamber
            // stays empty.
            lines.append({sequence, groups.value(sequence), {}, -products.valueAt(row, stockMinusCount).toDouble()});
        }
    }
    CountChartFigures figures;
    figures.inventoryId = inventoryId;
    figures.count = count;
    figures.chambersRecorded = false;
    figures.byGroup = divergenceByGroup(lines);
    figures.progress = productProgress(inventoryId, releasedCount);
    return figures;
}

// Both statements share one parameter set, because the label condition inside each needs
// POR_ENDERECO.
QList<CountProgress> CountChartReader::labelProgress(InventoryId inventoryId, int releasedCount, bool byAddress)
{
    const QVariantMap parameters{{QStringLiteral("ID_INVENTARIO"), inventoryId},
                                 {QStringLiteral("POR_ENDERECO"), byAddress ? 1 : 0}};
    // Without a row this is an empty list, whose values read as 0, so the shares come out as 0.
    const QVariantList scope = connection_.rows(joined(count_chart_sql::labelScope()), parameters).value(0);
    const QHash<int, QVariantList> read = perCount(connection_.rows(joined(count_chart_sql::labelsRead()), parameters));
    QList<CountProgress> progress;
    // Walks the released counts, not the rows found, so a count with no reads still appears with
    // 0. A released count of 0 gives an empty list.
    for (int count = 1; count <= releasedCount; ++count) {
        const QVariantList counted = read.value(count);
        // The order is count, addresses, labels, products; an empty pair of braces marks a measure
        // as not applicable, which differs from a share of 0.
        CountProgress shares{count, {}, shareOf(counted.value(2).toLongLong(), scope.value(1).toLongLong()), {}};
        if (byAddress)
            shares.addresses = shareOf(counted.value(1).toLongLong(), scope.value(0).toLongLong());
        progress.append(shares);
    }
    return progress;
}

// Sets the products share alone, so the progress chart draws a single series for barcode reads.
QList<CountProgress> CountChartReader::productProgress(InventoryId inventoryId, int releasedCount)
{
    const QVariantMap parameters{{QStringLiteral("ID_INVENTARIO"), inventoryId}};
    const qint64 products = connection_.scalar(joined(count_chart_sql::inventoryProducts()), parameters).toLongLong();
    const QHash<int, QVariantList> read = perCount(connection_.rows(joined(count_chart_sql::productsRead()), parameters));
    QList<CountProgress> progress;
    for (int count = 1; count <= releasedCount; ++count)
        progress.append({count, {}, {}, shareOf(read.value(count).value(1).toLongLong(), products)});
    return progress;
}

} // namespace inventory
