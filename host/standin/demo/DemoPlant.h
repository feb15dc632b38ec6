#pragma once

#include "DemoData.h"
#include "DemoRandom.h"
#include "host/standin/database/RowBatchWriter.h"

#include <QDateTime>
#include <QHash>
#include <memory>
#include <vector>

namespace standin::demo {

struct Company {
    qint64 code = 0;
    bool usesBaseDate = false;
};

struct Address {
    qint64 id = 0;
    bool active = true;
};

struct Warehouse {
    qint64 code = 0;
    qint64 company = 0;
    bool active = true;
    std::vector<Address> addresses;
};

enum class Unit { Kilogram, Litre, Unit, Box };

struct Product {
    qint64 sequencial = 0;
    qint64 code = 0;
    Unit unit = Unit::Kilogram;
    bool countsQuantity = false; // APURACAO_QUANTIDADE_EXPEDIDA: the label's QUANTIDADE counts, not the box
    double nominalWeight = 0;    // of one label
    int unitsPerBox = 1;
    int shelfDays = 0;
};

struct Label {
    qint64 id = 0;
    int product = 0;   // index into Plant::products
    int warehouse = 0; // index into Plant::warehouses
    qint64 addressId = 0;
    qint64 palletId = 0; // 0: loose label
    double weight = 0;
    double quantity = 0;
    QDateTime produced;
    QDateTime expires;
    bool inStock = true;
};

// The operations every plant has, in the order of Plant::operations.
enum class OperationRole {
    ProductCount,
    AddressCount,
    PalletCount,
    LabelReturn,
    LabelWriteOff,
    PalletCorrection,
    AddressWithoutBlocking, // counts by address but lacks the sector and block motives it needs
    Retired,                // inactive
};

struct Operation {
    qint64 code = 0;
    QChar kind;        // C, R, B or P
    int counts = 1;
    bool byPallet = false;
    bool byAddress = false;
    bool active = true;
    qint64 ownAddressId = 0;
};

struct Motive {
    qint64 id = 0;
    QChar kind; // I, R or B
    bool active = true;
};

// Where the labels in stock of a warehouse are, so that counts can find them.
struct StockIndex {
    QHash<int, std::vector<int>> labelsByProduct; // product index -> label indexes
    QHash<qint64, std::vector<int>> labelsByAddress;
    std::vector<int> productsInStock;             // product indexes, in order of first label
    std::vector<qint64> occupiedAddresses;        // address ids, in order of first label
};

// Everything generated so far that later steps refer to; keys drawn for the host's sequences are counted
// here so that the sequences can be advanced past them at the end.
struct Plant {
    Plant(db::Connection &connection, const DemoFigures &figures, quint32 seed);

    qint64 nextKey(const QString &sequenceName);
    RowBatchWriter &table(const QString &name, const QStringList &columns);
    // Writes every kept row, table by table in the order the tables were first written, so that a row's
    // parent is always written before it.
    void flush();

    db::Connection &connection;
    DemoFigures figures;
    DemoRandom random;
    // The plant's clock: every date is relative to this fixed moment, so a seed always gives the same rows.
    // Dates are kept in UTC, which stores them as written and spares a time-zone look-up per date.
    QDateTime clock;

    std::vector<Company> companies;
    std::vector<Warehouse> warehouses;
    std::vector<Product> products;
    std::vector<Label> labels;
    std::vector<Operation> operations;
    const Operation &operation(OperationRole role) const { return operations[std::size_t(role)]; }
    std::vector<Motive> motives;
    qint64 sector = 0; // of the operations that block the labels of counted addresses
    qint64 blockMotive = 0;
    qint64 unblockMotive = 0;
    std::vector<StockIndex> stock; // per warehouse index
    QHash<QString, qint64> lastKeys;

private:
    QHash<QString, std::shared_ptr<RowBatchWriter>> tables_;
    std::vector<RowBatchWriter *> writeOrder_;
};

} // namespace standin::demo
