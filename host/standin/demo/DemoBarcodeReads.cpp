/*
 * Generates demo barcode reads for an inventory and puts them in its read table. Each read is
 * first an unknown code or a product, usually one of the inventory's items, and then gets a count
 * number, a time and a collector. All draws come from the plant's one generator, so adding or
 * reordering a draw changes the data that follows.
 */
#include "DemoEan.h"
#include "DemoInventoryPlan.h"

#include <cmath>

namespace standin::demo {

namespace {

constexpr double kUnknownShare = 0.06;
constexpr double kOutsideShare = 0.03;    // products that are not items of the inventory
constexpr double kPackageEanShare = 0.12; // weighed products read by their package EAN, which does not count
constexpr double kUnnumberedShare = 0.3;
constexpr double kRecountShare = 0.2;

struct Read {
    // Stays null for an unknown code, which also keeps weight 0 and quantity 1.
    QVariant product;
    QString code;
    double weight = 0;
    double quantity = 1;
};

Read unknownRead(DemoRandom &random)
{
    Read read;
    read.code = unknownEan(random);
    return read;
}

// A weighed product normally carries its weight in a variable-measure code; other units carry the
// company's package EAN.
Read productRead(const Product &product, qint64 company, DemoRandom &random)
{
    Read read;
    read.product = product.sequencial;
    // A nominal weight of 20 gives 17 to 23, rounded to three decimals. The weight is kept even
    // when the code read is a package EAN.
    read.weight = std::round(product.nominalWeight * random.between(0.85, 1.15) * 1000) / 1000;
    const bool weighed = product.unit == Unit::Kilogram || product.unit == Unit::Litre;
    if (weighed && !random.chance(kPackageEanShare)) {
        read.code = weightEan(product.code, read.weight);
        return read;
    }
    read.code = productEan(company, product.code);
    if (product.unit == Unit::Unit)
        read.quantity = product.unitsPerBox;
    return read;
}

int productToRead(const Plant &plant, const std::vector<int> &items, DemoRandom &random)
{
    // Draws from all products, so it can still hit an item of the inventory.
    if (random.chance(kOutsideShare))
        return random.between(0, int(plant.products.size()) - 1);
    return random.pick(items);
}

} // namespace

void writeBarcodeReads(Plant &plant, const InventoryPlan &inventory, const std::vector<int> &products)
{
    auto &table = plant.table(QStringLiteral("korva_pcp.inventario_codbar"),
                              {QStringLiteral("ID_INVENTARIO_CODBAR"), QStringLiteral("ID_INVENTARIO"),
                               QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("CODBAR"), QStringLiteral("NUMERO_CONTAGEM"),
                               QStringLiteral("DATA_LEITURA"), QStringLiteral("USUARIO_LEITURA"),
                               QStringLiteral("MAQUINA_LEITURA"), QStringLiteral("PESO"), QStringLiteral("QUANTIDADE")});
    DemoRandom &random = plant.random;
    const QString reader = counterOf(plant, inventory);
    const qint64 company = plant.warehouses[std::size_t(inventory.warehouse)].company;
    for (int index = 0; index < inventory.reads; ++index) {
        // An empty item list makes each read unknown, which keeps productToRead from picking out
        // of nothing.
        const bool unknown = products.empty() || random.chance(kUnknownShare);
        const Read read = unknown ? unknownRead(random)
                                  : productRead(plant.products[std::size_t(productToRead(plant, products, random))],
                                                company, random);
        // With a second count, about 20% of reads belong to it, 24% (0.8 × 0.3) have no number and
        // 56% carry a 1.
        const int count = inventory.lastCount >= 2 && random.chance(kRecountShare) ? 2 : 1;
        // Collectors of the first count often leave the count number empty, which reads as count 1.
        const QVariant countColumn = count == 1 && random.chance(kUnnumberedShare) ? QVariant() : QVariant(count);
        table.insert({plant.nextKey(QStringLiteral("korva_pcp.sq_inventario_codbar")), inventory.id, read.product,
                      read.code, countColumn, readingTime(plant, inventory, count), reader,
                      QStringLiteral("COLETOR-%1").arg(random.between(1, 4), 2, 10, QLatin1Char('0')), read.weight,
                      read.quantity});
    }
}

} // namespace standin::demo
