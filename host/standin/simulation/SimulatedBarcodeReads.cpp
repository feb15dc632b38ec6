/*
 * Plans the barcode reads of a round without writing them. The reader first sorts the company's
 * codes into those of listed products and the others, and sums label weights per product. The plan
 * then decides which positions hold unknown codes and asks the reader for one read per position.
 * All draws come from the caller's random source, so their order is part of what a seed
 * reproduces.
 */
#include "SimulatedReads.h"
#include "host/standin/demo/DemoEan.h"

#include <QSet>

namespace standin {

namespace {

constexpr double kUnlabelledBoxWeight = 20; // kilograms, for a weighed product without labels in stock
// Weighed packages are read by their variable-measure label; now and then a collector reads the package EAN
// instead, which does not count for them.
constexpr double kPackageEanShare = 0.1;

// Built once per plan; it copies the codes it needs, but keeps a reference to the random source,
// which must outlive it.
class BarcodeReader {
public:
    BarcodeReader(const CountingGround &ground, const QHash<qint64, qint64> &listedProducts, double outsideShare,
                  demo::DemoRandom &random)
        : outsideShare_(outsideShare), random_(random)
    {
        for (const ProductCode &code : ground.companyCodes) {
            (listedProducts.contains(code.product) ? listed_ : others_).push_back(code);
            knownCodes_.insert(code.code);
        }
        for (const auto *labels : {&ground.toCount, &ground.outside})
            for (const GroundLabel &label : *labels) {
                // A product met for the first time starts from a zero total and count.
                auto &[total, count] = labelWeights_[label.product];
                total += label.weight;
                ++count;
            }
    }

    BarcodeRead unknown()
    {
        // Draws again until the code differs from every EAN of the company.
        QString code;
        do
            code = demo::unknownEan(random_);
        while (knownCodes_.contains(code));
        return {QVariant(), code, QVariant()};
    }

    BarcodeRead known()
    {
        // With codes on both sides, outsideShare_ is the chance of an unlisted product. With one
        // side empty the other is used and no chance is drawn.
        const std::vector<ProductCode> &pool =
            others_.empty() || (!listed_.empty() && !random_.chance(outsideShare_)) ? listed_ : others_;
        // Reached when the company has no codes, so unknown reads can exceed their share.
        if (pool.empty())
            return unknown();
        const ProductCode &read = random_.pick(pool);
        if (!read.weighed)
            return {read.product, read.code, QVariant()};
        // Rounded to three decimals, that is to grams: 18.25 kg times 1.0333 is 18.857725 and
        // becomes 18.858.
        const double weight = std::round(boxWeight(read.product) * random_.between(0.85, 1.15) * 1000) / 1000;
        const QString code = random_.chance(kPackageEanShare) ? read.code : demo::weightEan(read.productCode, weight);
        return {read.product, code, weight};
    }

private:
    // A box of the product weighs about what its labels in stock weigh on average.
    double boxWeight(qint64 product) const
    {
        const auto found = labelWeights_.constFind(product);
        // Labels whose weights add up to nothing are treated like no labels, so a box never weighs
        // zero.
        if (found == labelWeights_.constEnd() || found->first <= 0)
            return kUnlabelledBoxWeight;
        return found->first / found->second;
    }

    const double outsideShare_;
    demo::DemoRandom &random_;
    std::vector<ProductCode> listed_;
    std::vector<ProductCode> others_;
    QSet<QString> knownCodes_;
    QHash<qint64, std::pair<double, int>> labelWeights_;
};

} // namespace

std::vector<BarcodeRead> planBarcodeReads(const CountingGround &ground, const QHash<qint64, qint64> &listedProducts,
                                          const CountSimulationSettings &settings, demo::DemoRandom &random)
{
    // The cast relies on checkSettings having refused a negative number.
    const std::size_t total = std::size_t(settings.barcodeReads);
    const std::vector<bool> unknown = random.marks(total, shareOf(total, settings.unknownShare));
    BarcodeReader reader(ground, listedProducts, settings.surplusShare, random);
    std::vector<BarcodeRead> reads;
    for (std::size_t index = 0; index < total; ++index)
        reads.push_back(unknown[index] ? reader.unknown() : reader.known());
    return reads;
}

} // namespace standin
