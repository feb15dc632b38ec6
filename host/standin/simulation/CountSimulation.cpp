/*
 * Plays one round of collectors over a started inventory. The settings are checked and the ground
 * is read first, then the label reads are planned from it. The writes follow in one transaction,
 * together with the barcode plan, which needs the product keys as they stand after the additions.
 * One seeded random source runs through planning and writing, so the order of these calls decides
 * which rows a seed gives.
 */
#include "CountSimulation.h"

#include "SimulatedCountWriter.h"
#include "db/DbError.h"
#include "host/standin/database/InventoryItems.h"

#include <algorithm>

namespace standin {

namespace {

void checkShare(double share, const QString &name)
{
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected
    // too.
    if (!(share >= 0 && share <= 1))
        throw db::DbError(QStringLiteral("The %1 share must lie between 0 and 1, not %2").arg(name).arg(share));
}

void checkSettings(const CountSimulationSettings &settings)
{
    checkShare(settings.missingShare, QStringLiteral("missing"));
    checkShare(settings.misplacedShare, QStringLiteral("misplaced"));
    checkShare(settings.surplusShare, QStringLiteral("surplus"));
    checkShare(settings.unknownShare, QStringLiteral("unknown"));
    if (settings.barcodeReads < 0)
        throw db::DbError(QStringLiteral("The number of barcode reads cannot be negative"));
}

// Products of the labels read that the inventory does not list yet: the collector adds them as it meets them.
QList<qint64> unlistedProducts(const std::vector<LabelRead> &reads, const QHash<qint64, qint64> &listed)
{
    QList<qint64> products;
    for (const LabelRead &read : reads)
        if (!listed.contains(read.label.product) && !products.contains(read.label.product))
            products << read.label.product;
    // Sorting makes the order of the additions independent of the order of the reads.
    std::sort(products.begin(), products.end());
    return products;
}

int readsFound(const std::vector<LabelRead> &reads, Finding finding)
{
    return int(std::count_if(reads.begin(), reads.end(), [finding](const LabelRead &read) { return read.finding == finding; }));
}

int unknownCodes(const std::vector<BarcodeRead> &reads)
{
    // A planned read without a valid product is how the barcode plan marks a code no product has.
    return int(std::count_if(reads.begin(), reads.end(), [](const BarcodeRead &read) { return !read.product.isValid(); }));
}

} // namespace

CountSimulationSummary simulateCounts(db::Connection &connection, const CountSimulationSettings &settings)
{
    checkSettings(settings);
    const CountingGround ground = readCountingGround(connection, settings.inventoryId);
    demo::DemoRandom random(settings.seed);
    CountSimulationSummary summary;
    summary.countNumber = ground.count;
    // Also fills summary.missing, the one figure that cannot be derived from the reads afterwards.
    const std::vector<LabelRead> labelReads = planLabelReads(ground, settings, random, summary.missing);
    const QList<qint64> added = unlistedProducts(labelReads, ground.inventoryProducts);

    db::TransactionGuard transaction(connection);
    addInventoryProducts(connection, ground.inventory.id, added);
    // Read again because the products just added have item keys that the ground does not hold; the
    // label rows refer to them.
    const QHash<qint64, qint64> products = readInventoryProducts(connection, ground.inventory.id);
    const std::vector<BarcodeRead> barcodeReads = planBarcodeReads(ground, products, settings, random);
    SimulatedCountWriter writer(connection, ground, settings.reader, random);
    summary.pallets = writer.writeLabelReads(labelReads, products);
    writer.writeBarcodeReads(barcodeReads);
    // An exception before this point leaves the transaction uncommitted, label counts and added
    // products included.
    transaction.commit();

    summary.labelsCounted = int(labelReads.size());
    summary.misplaced = readsFound(labelReads, Finding::Misplaced);
    summary.surplus = readsFound(labelReads, Finding::Surplus);
    summary.productsAdded = int(added.size());
    summary.barcodeReads = int(barcodeReads.size());
    summary.unknownCodes = unknownCodes(barcodeReads);
    return summary;
}

} // namespace standin
