/*
 * Turns planned reads into rows of the count tables, all under the released count and the
 * configured reader. When the operation counts by pallet or address, pallet counts are summed and
 * written first, because the label rows carry their keys. Barcode reads go to their own table and
 * depend on neither. Keys come from sequence blocks sized to the number of rows, and each row
 * draws its own reading time, so the order of the rows affects both.
 */
#include "SimulatedCountWriter.h"

#include "host/standin/database/SequenceBlock.h"

namespace standin {

namespace {

constexpr int kReadingHours = 3;
constexpr int kCollectors = 4;

// Running sum for one pallet at one address. The first label read there supplies the product and
// the dates of the whole pallet count.
struct PalletTotal {
    GroundLabel first;
    double units = 0;
    double weight = 0;
};

} // namespace

SimulatedCountWriter::SimulatedCountWriter(db::Connection &connection, const CountingGround &ground,
                                           const QString &reader, demo::DemoRandom &random)
    : connection_(connection), ground_(ground), reader_(reader), random_(random)
{
}

QDateTime SimulatedCountWriter::readingTime()
{
    // Keeps a minute clear at both ends: from 60 to 10740 seconds after the release, for three
    // hours of reading.
    return ground_.countReleased.addSecs(random_.between(60, kReadingHours * 3600 - 60));
}

// One pallet count per pallet and address it was found at, holding what was read of it there.
QHash<SimulatedCountWriter::PalletPlace, qint64> SimulatedCountWriter::writePalletCounts(const std::vector<LabelRead> &reads)
{
    // Remembers the order in which places are first met. Iterating the hash instead would hand out
    // keys and reading times in an arbitrary order.
    std::vector<PalletPlace> order;
    QHash<PalletPlace, PalletTotal> totals;
    for (const LabelRead &read : reads) {
        if (read.label.pallet == 0)
            continue;
        // The address is the one where the label was found. A pallet with two labels read at
        // address 11 and one at address 12 therefore gets two counts.
        const PalletPlace place{read.address, read.label.pallet};
        auto found = totals.find(place);
        if (found == totals.end()) {
            order.push_back(place);
            // Only the label is set, so units and weight start at zero and the additions below
            // count this first label once.
            found = totals.insert(place, {read.label});
        }
        found->units += read.label.units;
        found->weight += read.label.weight;
    }
    RowBatchWriter table(connection_, QStringLiteral("korva_pcp.inventario_contagem_pallet"),
                                {QStringLiteral("ID_INVENTARIO_CONTAGEM_PALLET"), QStringLiteral("NUMERO_CONTAGEM"),
                                 QStringLiteral("ID_PALLET"), QStringLiteral("ID_INVENTARIO_ENDERECO"),
                                 QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("VOLUME"), QStringLiteral("PESO"),
                                 QStringLiteral("DATA_PRODUCAO"), QStringLiteral("DATA_VALIDADE"),
                                 QStringLiteral("DATA_CRIACAO"), QStringLiteral("USUARIO_CRIACAO")});
    SequenceBlock keys(connection_, QStringLiteral("korva_pcp.sq_inventario_contagem_pallet"), qint64(order.size()));
    QHash<PalletPlace, qint64> palletCounts;
    for (const PalletPlace &place : order) {
        const PalletTotal &total = totals[place];
        const qint64 key = keys.next();
        // An address outside the inventory has no item key; the lookup then gives 0, which is
        // passed through orNull.
        table.insert({key, ground_.count, place.second, orNull(ground_.inventoryAddresses.value(place.first)),
                      total.first.product, total.units, total.weight, total.first.produced, total.first.expires,
                      readingTime(), reader_});
        palletCounts.insert(place, key);
    }
    // Flushed before returning, so that the pallet counts are written ahead of the label rows that
    // refer to them.
    table.flush();
    return palletCounts;
}

int SimulatedCountWriter::writeLabelReads(const std::vector<LabelRead> &reads,
                                          const QHash<qint64, qint64> &inventoryProducts)
{
    // Counting by address needs pallet counts as well; otherwise the map stays empty and the label
    // rows get no pallet count key.
    const bool byPallet = ground_.inventory.countsByPallet || ground_.inventory.countsByAddress;
    const QHash<PalletPlace, qint64> palletCounts = byPallet ? writePalletCounts(reads) : QHash<PalletPlace, qint64>();
    RowBatchWriter table(connection_, QStringLiteral("korva_pcp.inventario_contagem"),
                                {QStringLiteral("ID_INVENTARIO_CONTAGEM"), QStringLiteral("ID_INVENTARIO_PRODUTO"),
                                 QStringLiteral("NUMERO_CONTAGEM"), QStringLiteral("ID_LOTE_ENTRADA"),
                                 QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), QStringLiteral("ID_INVENTARIO_CONTAGEM_PALLET"),
                                 QStringLiteral("ID_PALLET"), QStringLiteral("DATA_LEITURA"), QStringLiteral("USUARIO_LEITURA")});
    SequenceBlock keys(connection_, QStringLiteral("korva_pcp.sq_inventario_contagem"), qint64(reads.size()));
    // Each product read must already be in inventoryProducts, or its key would be 0. A loose label
    // has pallet 0, for which no pallet count exists, so that lookup gives 0 as well.
    for (const LabelRead &read : reads)
        table.insert({keys.next(), inventoryProducts.value(read.label.product), ground_.count, read.label.id,
                      orNull(read.address), orNull(palletCounts.value({read.address, read.label.pallet})),
                      orNull(read.label.pallet), readingTime(), reader_});
    table.flush();
    // Counts pairs of pallet and address, so a pallet found at two addresses adds 2; the result is
    // 0 when the operation does not count by pallet or address.
    return int(palletCounts.size());
}

void SimulatedCountWriter::writeBarcodeReads(const std::vector<BarcodeRead> &reads)
{
    RowBatchWriter table(connection_, QStringLiteral("korva_pcp.inventario_codbar"),
                                {QStringLiteral("ID_INVENTARIO_CODBAR"), QStringLiteral("ID_INVENTARIO"),
                                 QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("CODBAR"),
                                 QStringLiteral("NUMERO_CONTAGEM"), QStringLiteral("DATA_LEITURA"),
                                 QStringLiteral("USUARIO_LEITURA"), QStringLiteral("MAQUINA_LEITURA"),
                                 QStringLiteral("PESO"), QStringLiteral("QUANTIDADE")});
    SequenceBlock keys(connection_, QStringLiteral("korva_pcp.sq_inventario_codbar"), qint64(reads.size()));
    // An unknown code leaves the product null, and an unweighed one leaves the weight null; the
    // quantity is 1 per read. The braces evaluate from left to right, so the reading time is drawn
    // before the collector, whose name looks like COLETOR-03.
    for (const BarcodeRead &read : reads)
        table.insert({keys.next(), ground_.inventory.id, read.product, read.code, ground_.count, readingTime(), reader_,
                      QStringLiteral("COLETOR-%1").arg(random_.between(1, kCollectors), 2, 10, QLatin1Char('0')),
                      read.weight, 1});
    table.flush();
}

} // namespace standin
