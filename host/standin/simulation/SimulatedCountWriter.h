#pragma once

#include "SimulatedReads.h"
#include "host/standin/database/RowBatchWriter.h"

namespace standin {

// Writes planned reads as the collectors record them, keys drawn from the tables' sequences. Each read is
// made some time in the hours after the count was released, by the reader on one of the collectors.
class SimulatedCountWriter {
public:
    SimulatedCountWriter(db::Connection &connection, const CountingGround &ground, const QString &reader,
                         demo::DemoRandom &random);

    // Label counts, under pallet counts per pallet and address when the operation counts by pallet or address.
    // Every label's product must be listed in inventoryProducts. Returns the pallet counts written.
    int writeLabelReads(const std::vector<LabelRead> &reads, const QHash<qint64, qint64> &inventoryProducts);
    void writeBarcodeReads(const std::vector<BarcodeRead> &reads);

private:
    using PalletPlace = QPair<qint64, qint64>; // address, pallet
    QHash<PalletPlace, qint64> writePalletCounts(const std::vector<LabelRead> &reads);
    QDateTime readingTime();
    static QVariant orNull(qint64 id) { return id ? QVariant(id) : QVariant(); }

    db::Connection &connection_;
    const CountingGround &ground_;
    const QString reader_;
    demo::DemoRandom &random_;
};

} // namespace standin
