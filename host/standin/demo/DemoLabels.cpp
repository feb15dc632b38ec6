/*
 * Fills the active warehouses with labels, as table rows and as entries of the plant's label list,
 * and then indexes those in stock. Labels are made in groups, a pallet or a few loose boxes, that
 * share product, address and production time, while weight, key and fate are settled label by
 * label. Cancelled and shipped labels stay in the table and the list but are left out of the
 * index, so counts that go through it do not meet them. Warehouses and products must exist first.
 */
#include "DemoSteps.h"

#include <cmath>

namespace standin::demo {

namespace {

constexpr double kLooseShare = 0.1;
constexpr double kCancelledShare = 0.015;
constexpr double kShippedShare = 0.025;
constexpr int kOldestProductionDays = 120;

// Keeps three decimals: 12.34567 becomes 12345.67, rounds to 12346 and returns as 12.346.
double rounded(double value) { return std::round(value * 1000) / 1000; }

// Weight and quantity of one label of the product, varying around its nominal content.
void fillContent(Label &label, const Product &product, DemoRandom &random)
{
    switch (product.unit) {
    case Unit::Kilogram:
        label.weight = rounded(product.nominalWeight * random.between(0.85, 1.15));
        label.quantity = 1;
        break;
    // The nominal figure is taken as the litres, and the weight follows at 0.9 to 0.94 of it: 20
    // gives quantity 20 and a weight from 18 to 18.8.
    case Unit::Litre:
        label.quantity = product.nominalWeight;
        label.weight = rounded(product.nominalWeight * random.between(0.9, 0.94));
        break;
    case Unit::Unit:
        label.quantity = product.unitsPerBox;
        label.weight = rounded(product.nominalWeight * random.between(0.97, 1.03));
        break;
    case Unit::Box:
        label.quantity = 1;
        label.weight = rounded(product.nominalWeight * random.between(0.95, 1.05));
        break;
    }
}

class LabelWriter {
public:
    explicit LabelWriter(Plant &plant)
        : plant_(plant),
          table_(plant.table(QStringLiteral("korva_pcp.lote_entrada"),
                             {QStringLiteral("ID_LOTE_ENTRADA"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                              QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
                              QStringLiteral("ID_PALLET"), QStringLiteral("NUMERO_CAIXA"), QStringLiteral("PESO"),
                              QStringLiteral("QUANTIDADE"), QStringLiteral("DATA_PRODUCAO"),
                              QStringLiteral("DATA_VALIDADE"), QStringLiteral("CANCELADO"), QStringLiteral("EXPEDIDO"),
                              QStringLiteral("BLOQUEADO")}))
    {
    }

    void fillWarehouse(int warehouse, int count)
    {
        // Only active addresses receive labels. At least one is needed when count is above 0,
        // since pick has to have something to choose from.
        std::vector<qint64> places;
        for (const Address &address : plant_.warehouses[std::size_t(warehouse)].addresses)
            if (address.active)
                places.push_back(address.id);
        DemoRandom &random = plant_.random;
        const int perPallet = plant_.figures.labelsPerPallet;
        int boxNumber = 0;
        while (count > 0) {
            const bool loose = random.chance(kLooseShare);
            // With 40 labels per pallet a pallet gets 20 to 60, cut to what is left of count. The
            // lower bound of 1 matters for perPallet 1, where half rounds down to 0 and a group of
            // no labels could result.
            const int size = std::min(count, loose ? random.between(1, 3) : random.between(std::max(1, perPallet / 2),
                                                                                            perPallet * 3 / 2));
            Label label;
            label.warehouse = warehouse;
            label.product = random.between(0, int(plant_.products.size()) - 1);
            label.addressId = random.pick(places);
            // The pallet counter runs on from one warehouse to the next, so a pallet number stands
            // for one group at one address. It starts at 1, which leaves 0 free for loose labels.
            label.palletId = loose ? 0 : ++pallets_;
            // One to 120 days back, moved by up to two hours either way, so the latest production
            // still lies 22 hours before the plant's clock.
            label.produced = plant_.clock.addDays(-random.between(1, kOldestProductionDays))
                                 .addSecs(random.between(-3600, 3600) * 2);
            for (int index = 0; index < size; ++index)
                write(label, ++boxNumber);
            count -= size;
        }
    }

private:
    void write(Label label, int boxNumber)
    {
        DemoRandom &random = plant_.random;
        const Product &product = plant_.products[std::size_t(label.product)];
        label.id = plant_.nextKey(QStringLiteral("korva_pcp.sq_lote_entrada"));
        fillContent(label, product, random);
        // Counts whole days from the production date and drops the hour, so a label expires at
        // midnight UTC however late in the day it was made.
        label.expires = label.produced.date().addDays(product.shelfDays).startOfDay(Qt::UTC);
        // The first two labels are always one cancelled and one shipped, so that every plant has both.
        const bool cancelled = label.id == 1 || random.chance(kCancelledShare);
        // Decided after cancelled and ruled out by it, so no label is both. Either one takes the
        // label out of stock.
        const bool shipped = !cancelled && (label.id == 2 || random.chance(kShippedShare));
        label.inStock = !cancelled && !shipped;
        const qint64 warehouseCode = plant_.warehouses[std::size_t(label.warehouse)].code;
        table_.insert({label.id, product.sequencial, warehouseCode, label.addressId,
                       label.palletId ? QVariant(label.palletId) : QVariant(), boxNumber, label.weight, label.quantity,
                       label.produced, label.expires, cancelled ? 1 : 0, shipped ? 1 : 0, 0});
        plant_.labels.push_back(label);
    }

    Plant &plant_;
    RowBatchWriter &table_;
    qint64 pallets_ = 0;
};

void indexStock(Plant &plant)
{
    plant.stock.assign(plant.warehouses.size(), {});
    for (int index = 0; index < int(plant.labels.size()); ++index) {
        const Label &label = plant.labels[std::size_t(index)];
        if (!label.inStock)
            continue;
        StockIndex &stock = plant.stock[std::size_t(label.warehouse)];
        auto &byProduct = stock.labelsByProduct[label.product];
        // An empty list here was just created by the lookup, so this is the product's first label
        // in stock and the product is listed once.
        if (byProduct.empty())
            stock.productsInStock.push_back(label.product);
        byProduct.push_back(index);
        auto &byAddress = stock.labelsByAddress[label.addressId];
        if (byAddress.empty())
            stock.occupiedAddresses.push_back(label.addressId);
        byAddress.push_back(index);
    }
}

} // namespace

void writeLabels(Plant &plant)
{
    std::vector<int> active;
    for (int index = 0; index < int(plant.warehouses.size()); ++index)
        if (plant.warehouses[std::size_t(index)].active)
            active.push_back(index);
    LabelWriter writer(plant);
    // The first warehouses take the remainder, one label each: 1003 labels over 4 active
    // warehouses make 251, 251, 251 and 250. At least one warehouse must be active for the
    // division.
    const int share = plant.figures.labels / int(active.size());
    const int remainder = plant.figures.labels % int(active.size());
    for (std::size_t position = 0; position < active.size(); ++position)
        writer.fillWarehouse(active[position], share + (int(position) < remainder ? 1 : 0));
    plant.labels.shrink_to_fit();
    // Runs after the last label, since the index covers just the labels present now. It holds
    // positions in plant.labels, so that list must not be reordered afterwards.
    indexStock(plant);
}

} // namespace standin::demo
