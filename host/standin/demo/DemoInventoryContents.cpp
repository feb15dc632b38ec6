/*
 * Generates the items of one inventory and the counts made of them so far. The operation of the
 * inventory's role decides whether the items are products or addresses; count 1 covers a leading
 * share of them, and later counts repeat just the items where count 1 missed a label. Label counts
 * pass through countLabel, which keeps a running total under a cap, and through itemOf, which
 * gives each product one item row. The plant's operations, warehouses, products, labels and stock
 * index must be filled beforehand.
 */
#include "DemoInventoryPlan.h"

#include <limits>

namespace standin::demo {

namespace {

// Share of labels a first count misses; the recount of the next count finds them all.
constexpr double kMissedShare = 0.04;

// Serves one inventory, since the label total and the item cache start empty. It keeps references
// into the plant's operations and stock vectors, so neither may grow or be reassigned while it
// exists.
class ContentsWriter {
public:
    ContentsWriter(Plant &plant, const InventoryPlan &inventory)
        : plant_(plant), inventory_(inventory), operation_(plant.operation(inventory.role)),
          stock_(plant.stock[std::size_t(inventory.warehouse)]),
          warehouseCode_(plant.warehouses[std::size_t(inventory.warehouse)].code),
          counter_(counterOf(plant, inventory)),
          cap_(inventory.labelCountCap > 0 ? inventory.labelCountCap : std::numeric_limits<int>::max()),
          products_(plant.table(QStringLiteral("korva_pcp.inventario_produto"),
                                {QStringLiteral("ID_INVENTARIO_PRODUTO"), QStringLiteral("ID_INVENTARIO"),
                                 QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("ATUALIZAR")})),
          addresses_(plant.table(QStringLiteral("korva_pcp.inventario_endereco"),
                                 {QStringLiteral("ID_INVENTARIO_ENDERECO"), QStringLiteral("ID_INVENTARIO"),
                                  QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
                                  QStringLiteral("PRIVADO")})),
          counts_(plant.table(QStringLiteral("korva_pcp.inventario_contagem"),
                              {QStringLiteral("ID_INVENTARIO_CONTAGEM"), QStringLiteral("ID_INVENTARIO_PRODUTO"),
                               QStringLiteral("NUMERO_CONTAGEM"), QStringLiteral("ID_LOTE_ENTRADA"),
                               QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QStringLiteral("ID_INVENTARIO_CONTAGEM_PALLET"),
                               QStringLiteral("ID_PALLET"), QStringLiteral("DATA_LEITURA"), QStringLiteral("USUARIO_LEITURA")})),
          palletCounts_(plant.table(
              QStringLiteral("korva_pcp.inventario_contagem_pallet"),
              {QStringLiteral("ID_INVENTARIO_CONTAGEM_PALLET"), QStringLiteral("NUMERO_CONTAGEM"), QStringLiteral("ID_PALLET"),
               QStringLiteral("ID_INVENTARIO_ENDERECO"), QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("VOLUME"),
               QStringLiteral("PESO"), QStringLiteral("DATA_PRODUCAO"), QStringLiteral("DATA_VALIDADE"),
               QStringLiteral("DATA_CRIACAO"), QStringLiteral("USUARIO_CRIACAO")})),
          occurrences_(plant.table(QStringLiteral("korva_pcp.inventario_ocorrencias"),
                                   {QStringLiteral("ID_INVENTARIO_OCORRENCIAS"), QStringLiteral("ID_INVENTARIO_PRODUTO"),
                                    QStringLiteral("ID_INVENTARIO_CONTAGEM_PALLET"), QStringLiteral("NUMERO_CONTAGEM"),
                                    QStringLiteral("DESCRICAO"), QStringLiteral("DATA_OCORRENCIA")}))
    {
    }

    void write()
    {
        if (operation_.byAddress)
            writeAddressInventory();
        else
            writeProductInventory();
    }

private:
    void writeProductInventory()
    {
        // Each chosen product gets its item row before counting starts, so products that no count
        // reaches are listed too.
        const std::vector<int> products = chooseProducts();
        for (int product : products)
            itemOf(product);
        if (inventory_.byBarcode) {
            writeBarcodeReads(plant_, inventory_, products);
            return;
        }
        std::vector<int> recount;
        // Rounds down: 10 products at a share of 0.45 give 4, and the other six stay uncounted. A
        // share above 1 would run the index past the products.
        const int counted = int(double(products.size()) * inventory_.countedShare);
        for (int index = 0; index < counted; ++index) {
            const int product = products[std::size_t(index)];
            if (countLoose(stock_.labelsByProduct.value(product), 1))
                recount.push_back(product);
        }
        // A recount takes all labels of a product that missed one in count 1, not just the missed
        // ones. With lastCount 3 it is counted twice more; with 1 the loop does not run.
        for (int count = 2; count <= inventory_.lastCount; ++count)
            for (int product : recount)
                countLoose(stock_.labelsByProduct.value(product), count);
    }

    void writeAddressInventory()
    {
        const std::vector<qint64> addresses = chooseAddresses();
        // Parallel to addresses: itemIds[i] is the item row of addresses[i], which is why recount
        // keeps positions and not address ids. Product rows are not written up front here; itemOf
        // adds them as the counts come across each product.
        std::vector<qint64> itemIds;
        for (qint64 address : addresses) {
            itemIds.push_back(plant_.nextKey(QStringLiteral("korva_pcp.sq_inventario_endereco")));
            addresses_.insert({itemIds.back(), inventory_.id, warehouseCode_, address, 0});
        }
        std::vector<std::size_t> recount;
        const std::size_t counted = std::size_t(double(addresses.size()) * inventory_.countedShare);
        for (std::size_t index = 0; index < counted; ++index)
            if (countAddress(addresses[index], itemIds[index], 1))
                recount.push_back(index);
        for (int count = 2; count <= inventory_.lastCount; ++count)
            for (std::size_t index : recount)
                countAddress(addresses[index], itemIds[index], count);
    }

    // Products in stock in the warehouse from a random starting point, and one product it does not hold;
    // an inventory as big as the catalog takes every product.
    std::vector<int> chooseProducts()
    {
        const int catalog = int(plant_.products.size());
        std::vector<int> chosen;
        if (inventory_.items >= catalog) {
            for (int product = 0; product < catalog; ++product)
                chosen.push_back(product);
            return chosen;
        }
        const std::vector<int> &held = stock_.productsInStock;
        // One place is held back for a product without stock. With 5 items, 8 products held and
        // start 6, positions 6, 7, 0 and 1 are taken and the loop below adds one more. With 3 held
        // it looks for two, and with the whole catalog in stock it finds none.
        const int fromStock = std::min(int(held.size()), inventory_.items - 1);
        const int start = held.empty() ? 0 : plant_.random.between(0, int(held.size()) - 1);
        for (int offset = 0; offset < fromStock; ++offset)
            chosen.push_back(held[std::size_t((start + offset) % int(held.size()))]);
        for (int product = 0; product < catalog && int(chosen.size()) < inventory_.items; ++product)
            if (!stock_.labelsByProduct.contains(product))
                chosen.push_back(product);
        return chosen;
    }

    // Occupied addresses from a random starting point, then empty ones in the warehouse's order.
    // The operation's own address is never an item.
    std::vector<qint64> chooseAddresses()
    {
        std::vector<qint64> chosen;
        const std::vector<qint64> &occupied = stock_.occupiedAddresses;
        const int start = occupied.empty() ? 0 : plant_.random.between(0, int(occupied.size()) - 1);
        // The own address is skipped without using up a place, so the walk ends when enough are
        // chosen or each occupied address was seen once. Four addresses from start 3 are visited
        // as 3, 0, 1, 2.
        for (std::size_t offset = 0; offset < occupied.size() && int(chosen.size()) < inventory_.items; ++offset) {
            const qint64 address = occupied[(std::size_t(start) + offset) % occupied.size()];
            if (address != operation_.ownAddressId)
                chosen.push_back(address);
        }
        for (const Address &address : plant_.warehouses[std::size_t(inventory_.warehouse)].addresses) {
            if (int(chosen.size()) >= inventory_.items)
                break;
            if (address.active && address.id != operation_.ownAddressId && !stock_.labelsByAddress.contains(address.id))
                chosen.push_back(address.id);
        }
        return chosen;
    }

    qint64 itemOf(int product)
    {
        auto found = itemIds_.constFind(product);
        if (found != itemIds_.constEnd())
            return *found;
        const qint64 id = plant_.nextKey(QStringLiteral("korva_pcp.sq_inventario_produto"));
        // The state is tested first, so a number is drawn for finalized inventories only. Swapping
        // the operands would draw for the others too and change the rows a seed gives.
        const bool decided = inventory_.state == InventoryState::Finalized && plant_.random.chance(0.3);
        products_.insert({id, inventory_.id, plant_.products[std::size_t(product)].sequencial, decided ? 1 : 0});
        itemIds_.insert(product, id);
        return id;
    }

    // Counts labels that are not on a counted pallet; true when the count missed any.
    bool countLoose(const std::vector<int> &labels, int count)
    {
        bool missed = false;
        for (int label : labels) {
            // The draw belongs to count 1 alone, so later counts take each label and return false.
            // A missed label writes no row and uses none of the cap.
            if (count == 1 && plant_.random.chance(kMissedShare))
                missed = true;
            else
                countLabel(label, count, 0);
        }
        return missed;
    }

    // Counts the labels at an address: by pallet when the operation says so, loose otherwise.
    bool countAddress(qint64 address, qint64 itemId, int count)
    {
        const std::vector<int> labels = stock_.labelsByAddress.value(address);
        if (!operation_.byPallet)
            return countLoose(labels, count);
        std::vector<int> loose;
        QHash<qint64, std::vector<int>> byPallet;
        // Pallets in order of their first label. QHash promises no iteration order, so walking
        // byPallet itself could hand out keys and random draws differently for the same seed.
        std::vector<qint64> pallets;
        for (int label : labels) {
            const qint64 pallet = plant_.labels[std::size_t(label)].palletId;
            if (pallet == 0) {
                loose.push_back(label);
                continue;
            }
            if (!byPallet.contains(pallet))
                pallets.push_back(pallet);
            byPallet[pallet].push_back(label);
        }
        bool missed = countLoose(loose, count);
        // The call stands before || so that it runs for each pallet. The other way round, the
        // first miss would leave the remaining pallets uncounted.
        for (qint64 pallet : pallets)
            missed = countPallet(pallet, byPallet.value(pallet), itemId, count) || missed;
        return missed;
    }

    // One pallet count with what was found on it; each label missing from it is recorded as an occurrence.
    bool countPallet(qint64 pallet, const std::vector<int> &labels, qint64 itemId, int count)
    {
        if (counted_ >= cap_)
            return false;
        std::vector<int> found;
        std::vector<int> missing;
        for (int label : labels)
            (count == 1 && plant_.random.chance(kMissedShare) ? missing : found).push_back(label);
        // Taken from labels, not from found, which is empty when all were missed; the row then has
        // a volume and weight of 0 but still a product and dates. One label can speak for the
        // pallet because LabelWriter gives all its labels the same product and production time.
        const Label &first = plant_.labels[std::size_t(labels.front())];
        double weight = 0;
        for (int label : found)
            weight += plant_.labels[std::size_t(label)].weight;
        const qint64 palletCount = plant_.nextKey(QStringLiteral("korva_pcp.sq_inventario_contagem_pallet"));
        palletCounts_.insert({palletCount, count, pallet, itemId, plant_.products[std::size_t(first.product)].sequencial,
                              int(found.size()), weight, first.produced, first.expires, readingTime(count), counter_});
        for (int label : found)
            countLabel(label, count, palletCount);
        for (int label : missing) {
            const Label &lost = plant_.labels[std::size_t(label)];
            occurrences_.insert({plant_.nextKey(QStringLiteral("korva_pcp.sq_inventario_ocorrencias")),
                                 itemOf(lost.product), palletCount, count,
                                 QStringLiteral("Etiqueta %1 não localizada no pallet %2").arg(lost.id).arg(pallet),
                                 readingTime(count)});
        }
        return !missing.empty();
    }

    // Writes one label count, or nothing once the cap is reached. A palletCount of 0 means the
    // label was not counted under a pallet count and is stored as null, while ID_PALLET still
    // comes from the label.
    void countLabel(int labelIndex, int count, qint64 palletCount)
    {
        if (counted_ >= cap_)
            return;
        ++counted_;
        const Label &label = plant_.labels[std::size_t(labelIndex)];
        // Braced values are evaluated left to right, so keys are drawn in a fixed order and itemOf
        // hands over a new product row before the count that refers to it.
        counts_.insert({plant_.nextKey(QStringLiteral("korva_pcp.sq_inventario_contagem")), itemOf(label.product), count,
                        label.id, label.addressId, palletCount ? QVariant(palletCount) : QVariant(),
                        label.palletId ? QVariant(label.palletId) : QVariant(), readingTime(count), counter_});
    }

    // The qualified name is needed because, inside the class, readingTime alone finds this member
    // and hides the free function.
    QDateTime readingTime(int count) { return demo::readingTime(plant_, inventory_, count); }

    Plant &plant_;
    const InventoryPlan &inventory_;
    const Operation &operation_;
    const StockIndex &stock_;
    const qint64 warehouseCode_;
    const QString counter_;
    // The largest int when the plan sets no limit, so the checks against counted_ need no case of
    // their own for it.
    const int cap_;
    int counted_ = 0;
    QHash<int, qint64> itemIds_;
    RowBatchWriter &products_;
    RowBatchWriter &addresses_;
    RowBatchWriter &counts_;
    RowBatchWriter &palletCounts_;
    RowBatchWriter &occurrences_;
};

} // namespace

void writeInventoryContents(Plant &plant, const InventoryPlan &inventory)
{
    ContentsWriter(plant, inventory).write();
}

} // namespace standin::demo
