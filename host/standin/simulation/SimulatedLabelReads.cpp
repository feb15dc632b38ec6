#include "SimulatedReads.h"

namespace standin {

namespace {

// Where a collector can come upon a label: the inventory's addresses when it counts by address, anywhere in
// the warehouse otherwise.
const std::vector<qint64> &placesOf(const CountingGround &ground)
{
    return ground.inventory.countsByAddress ? ground.inventoryAddressOrder : ground.warehouseAddresses;
}

// A place other than the label's stock address; 0 when there is none.
qint64 otherPlace(const CountingGround &ground, qint64 stockAddress, demo::DemoRandom &random)
{
    const std::vector<qint64> &places = placesOf(ground);
    if (places.empty())
        return 0;
    const std::size_t chosen = std::size_t(random.between(0, int(places.size()) - 1));
    if (places[chosen] != stockAddress)
        return places[chosen];
    return places.size() > 1 ? places[(chosen + 1) % places.size()] : 0;
}

// A label outside the items lies where the stock says in a product inventory; in an address inventory the
// collector met it at one of the addresses being counted.
qint64 surplusPlace(const CountingGround &ground, const GroundLabel &label, demo::DemoRandom &random)
{
    if (!ground.inventory.countsByAddress || ground.inventoryAddressOrder.empty())
        return label.address;
    return random.pick(ground.inventoryAddressOrder);
}

void misplace(const CountingGround &ground, std::vector<LabelRead> &reads, double share, demo::DemoRandom &random)
{
    const std::vector<bool> moved = random.marks(reads.size(), shareOf(reads.size(), share));
    for (std::size_t index = 0; index < reads.size(); ++index) {
        if (!moved[index])
            continue;
        const qint64 place = otherPlace(ground, reads[index].label.address, random);
        if (place == 0)
            continue;
        reads[index].address = place;
        reads[index].finding = Finding::Misplaced;
    }
}

} // namespace

std::vector<LabelRead> planLabelReads(const CountingGround &ground, const CountSimulationSettings &settings,
                                      demo::DemoRandom &random, int &missing)
{
    const std::size_t toCount = ground.toCount.size();
    const std::vector<bool> left = random.marks(toCount, shareOf(toCount, settings.missingShare));
    std::vector<LabelRead> reads;
    missing = 0;
    for (std::size_t index = 0; index < toCount; ++index) {
        if (left[index])
            ++missing;
        else
            reads.push_back({ground.toCount[index], ground.toCount[index].address, Finding::InPlace});
    }
    misplace(ground, reads, settings.misplacedShare, random);
    const std::vector<bool> met = random.marks(ground.outside.size(), shareOf(toCount, settings.surplusShare));
    for (std::size_t index = 0; index < ground.outside.size(); ++index)
        if (met[index])
            reads.push_back({ground.outside[index], surplusPlace(ground, ground.outside[index], random), Finding::Surplus});
    return reads;
}

} // namespace standin
