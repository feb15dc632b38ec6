/*
 * Plans all inventories in memory, divides the barcode reads among them and then writes each one
 * with its header, count releases and contents. Planning comes first because the share of reads
 * depends on how many barcode inventories there are. Companies, warehouses, operations and motives
 * must already be in the plant. Dates are worked out from plant.clock, so they don't depend on the
 * day of the run. The times of release, reading and finish all derive from a plan's countStart,
 * which keeps them in step.
 */
#include "DemoInventoryPlan.h"
#include "DemoSteps.h"

namespace standin::demo {

namespace {

// Finalized inventories lie at most kLongestGapDays apart, and closer together when there are too
// many of them to fit into kHistoryDays at that distance.
constexpr int kHistoryDays = 730;
constexpr int kLongestGapDays = 14;
// Shares of the items already counted in a started inventory; the address share applies to
// operations that count by address.
constexpr double kStartedProductShare = 0.5;
constexpr double kStartedAddressShare = 0.4;
// Spaces the releases and also limits readingTime, so the readings of one count end before the
// next count is released.
constexpr int kHoursBetweenCounts = 3;

struct Scenario {
    OperationRole role;
    InventoryState state;
    // Becomes byBarcode in the plan, which is what makes an inventory eligible for a share of the
    // reads.
    bool barcode;
};

// The inventories still open, one per active warehouse in this order: the first two are the big ones.
const std::vector<Scenario> kOpenScenarios = {
    {OperationRole::ProductCount, InventoryState::Started, false},
    {OperationRole::AddressCount, InventoryState::Started, false},
    {OperationRole::LabelReturn, InventoryState::Pending, false},
    {OperationRole::ProductCount, InventoryState::Started, true},
    {OperationRole::PalletCount, InventoryState::Started, false},
};

// The finalized inventories cycle through these, so that history holds every kind and counting mode.
const std::vector<Scenario> kFinalizedScenarios = {
    {OperationRole::ProductCount, InventoryState::Finalized, false},
    {OperationRole::ProductCount, InventoryState::Finalized, true},
    {OperationRole::AddressCount, InventoryState::Finalized, false},
    {OperationRole::PalletCount, InventoryState::Finalized, false},
    {OperationRole::LabelReturn, InventoryState::Finalized, false},
    {OperationRole::LabelWriteOff, InventoryState::Finalized, false},
    {OperationRole::PalletCorrection, InventoryState::Finalized, false},
};

// Counts are numbered from 1: count 1 falls on countStart itself and count 3 six hours later.
QDateTime releaseTime(const InventoryPlan &inventory, int count)
{
    return inventory.countStart.addSecs(qint64(count - 1) * kHoursBetweenCounts * 3600);
}

// Operations of kind C are stored under header kind I; any other kind passes through unchanged.
// Motives are matched against this result and not against the operation's own kind.
QString headerKind(const Operation &operation)
{
    return operation.kind == QLatin1Char('C') ? QStringLiteral("I") : QString(operation.kind);
}

// A motive of the header's kind: required for returns and write-offs, optional for counts.
QVariant motiveFor(Plant &plant, const QString &kind)
{
    if (kind == QLatin1String("P") || (kind == QLatin1String("I") && plant.random.chance(0.5)))
        return {};
    // The plant needs at least one active motive for each kind that gets this far, as the pick
    // below has to have something to choose from.
    std::vector<qint64> candidates;
    for (const Motive &motive : plant.motives)
        if (motive.active && QString(motive.kind) == kind)
            candidates.push_back(motive.id);
    return plant.random.pick(candidates);
}

// Keeps references to the plant and two of its table writers, so it must not outlive the plant.
// Values are inserted by position and have to follow the column order given in the constructor.
class InventoryWriter {
public:
    explicit InventoryWriter(Plant &plant)
        : plant_(plant),
          headers_(plant.table(QStringLiteral("korva_pcp.inventario"),
                               {QStringLiteral("ID_INVENTARIO"), QStringLiteral("DATA"), QStringLiteral("CODIGO_ALMOXARIFADO"),
                                QStringLiteral("SITUACAO"), QStringLiteral("DATA_INICIO_CONTAGEM"),
                                QStringLiteral("DATA_FIM_CONTAGEM"), QStringLiteral("DATA_BASE_ESTOQUE"),
                                QStringLiteral("CUSTO_MEDIO"), QStringLiteral("TIPO_OPERACAO"),
                                QStringLiteral("ID_MOTIVO_INVENTARIO"), QStringLiteral("CODIGO_OPERACAO")})),
          releases_(plant.table(QStringLiteral("korva_pcp.controle_contagem_inventario"),
                                {QStringLiteral("ID_CONTROLE_CONTAGEM_INVENTARI"), QStringLiteral("ID_INVENTARIO"),
                                 QStringLiteral("NUMERO_CONTAGEM_LIBERADA"), QStringLiteral("DATA_LIBERACAO"),
                                 QStringLiteral("USUARIO_LIBERACAO"), QStringLiteral("REENDERECAR")}))
    {
    }

    // The key is taken first because the header, the releases and the contents all refer to it.
    // Keys follow the order of the calls, so the caller decides which inventory gets the lower
    // one.
    void write(InventoryPlan &inventory)
    {
        inventory.id = plant_.nextKey(QStringLiteral("korva_pcp.sq_inventario"));
        writeHeader(inventory);
        writeReleases(inventory);
        writeInventoryContents(plant_, inventory);
    }

private:
    void writeHeader(const InventoryPlan &inventory)
    {
        const Warehouse &warehouse = plant_.warehouses[std::size_t(inventory.warehouse)];
        const Operation &operation = plant_.operation(inventory.role);
        // Company codes start at 1 and positions at 0, so company 2 is read from element 1.
        const bool usesBaseDate = plant_.companies[std::size_t(warehouse.company - 1)].usesBaseDate;
        const QString kind = headerKind(operation);
        const bool started = inventory.state != InventoryState::Pending;
        const bool finalized = inventory.state == InventoryState::Finalized;
        // The state decides which dates are null: a pending inventory has neither start nor
        // finish, a started one only the start, a finalized one both. The base date is 06:00 on
        // the inventory's day, and null for a company that doesn't use it. A braced list is
        // evaluated from left to right, so the CUSTO_MEDIO draw comes before the draws in
        // motiveFor.
        headers_.insert({inventory.id, inventory.date, warehouse.code, int(inventory.state),
                         started ? QVariant(inventory.countStart) : QVariant(),
                         finalized ? QVariant(finishOf(inventory)) : QVariant(),
                         usesBaseDate ? QVariant(inventory.date.addSecs(6 * 3600)) : QVariant(),
                         plant_.random.chance(0.2) ? 1 : 0, kind, motiveFor(plant_, kind), operation.code});
    }

    // Count 1 is released when counting starts; every further count that was counted, some hours later.
    void writeReleases(const InventoryPlan &inventory)
    {
        // A pending inventory has no release. Otherwise there is at least one, even if lastCount
        // were 0, because counting can't have started without it.
        const int released = inventory.state == InventoryState::Pending ? 0 : std::max(1, inventory.lastCount);
        for (int count = 1; count <= released; ++count)
            releases_.insert({plant_.nextKey(QStringLiteral("korva_pcp.sq_controle_contagem_inventari")), inventory.id,
                              count, releaseTime(inventory, count), QStringLiteral("KORVA"), 0});
    }

    // Counting that starts at 08:00 finishes at 18:00. That leaves room for three counts, as the
    // readings of the third end before 17:00.
    static QDateTime finishOf(const InventoryPlan &inventory) { return inventory.countStart.addSecs(10 * 3600); }

    Plant &plant_;
    RowBatchWriter &headers_;
    RowBatchWriter &releases_;
};

// Returns positions in plant.warehouses, in ascending order, and not warehouse codes.
// InventoryPlan::warehouse holds the same kind of position.
std::vector<int> activeWarehouses(const Plant &plant)
{
    std::vector<int> active;
    for (int index = 0; index < int(plant.warehouses.size()); ++index)
        if (plant.warehouses[std::size_t(index)].active)
            active.push_back(index);
    return active;
}

bool countsByAddress(const Plant &plant, OperationRole role) { return plant.operation(role).byAddress; }

// Fills in what follows from the scenario and the figures. The date, countStart, reads and id are
// left for planInventories, shareReads and InventoryWriter::write to set.
InventoryPlan planFor(const Plant &plant, const Scenario &scenario, int warehouse)
{
    const DemoFigures &figures = plant.figures;
    InventoryPlan inventory;
    inventory.warehouse = warehouse;
    inventory.role = scenario.role;
    inventory.state = scenario.state;
    inventory.byBarcode = scenario.barcode;
    inventory.items = countsByAddress(plant, scenario.role) ? figures.addressesPerInventory : figures.productsPerInventory;
    inventory.labelCountCap = figures.countedLabelsPerInventory;
    switch (scenario.state) {
    // Nothing has been counted yet, so countedShare and lastCount keep their initial values.
    case InventoryState::Pending: break;
    case InventoryState::Started:
        inventory.countedShare = countsByAddress(plant, scenario.role) ? kStartedAddressShare : kStartedProductShare;
        inventory.lastCount = 1;
        break;
    case InventoryState::Finalized:
        inventory.countedShare = 1;
        // History shows at most two counts, and just one where the operation allows no more.
        inventory.lastCount = std::min(2, plant.operation(scenario.role).counts);
        break;
    }
    return inventory;
}

// The two big started inventories of a benchmark plant: every product, and thousands of addresses.
void enlarge(const Plant &plant, InventoryPlan &inventory, std::size_t openPosition)
{
    // Positions 0 and 1 are the first two entries of kOpenScenarios, so reordering that table
    // would enlarge the wrong inventories. A figure of 0 leaves the plan as planFor made it.
    const DemoFigures &figures = plant.figures;
    if (openPosition == 0 && figures.startedProductItems > 0)
        inventory.items = figures.startedProductItems;
    else if (openPosition == 1 && figures.startedAddressItems > 0)
        inventory.items = figures.startedAddressItems;
    else
        return;
    inventory.labelCountCap = 0;
}

// Finalized inventories first, oldest first and spread over the active warehouses; then one open
// inventory per warehouse, dated after all of them, so that keys and dates grow together.
std::vector<InventoryPlan> planInventories(const Plant &plant)
{
    // When inventories are asked for, at least one warehouse must be active, because the modulo
    // below divides by the size of this list.
    const std::vector<int> active = activeWarehouses(plant);
    const int total = plant.figures.inventories;
    // The smallest of the three limits wins. Twelve inventories on five active warehouses give
    // five open and seven finalized ones; a total of three gives three open ones and no history.
    const std::size_t open = std::min({kOpenScenarios.size(), active.size(), std::size_t(total)});
    const int finalized = total - int(open);
    // With 7 finalized inventories the even spacing would be 104 days, so the limit of 14 days
    // applies. With 9995 it is 6310 seconds, and several inventories share a day. The max avoids a
    // division by zero when there is no history.
    const qint64 gapSeconds = std::min<qint64>(qint64(kLongestGapDays) * 86400,
                                               qint64(kHistoryDays) * 86400 / std::max(1, finalized));
    // A week before the clock, so the history ends ahead of the open inventories, which are dated
    // two days back at the earliest.
    const QDateTime lastFinalized = plant.clock.addDays(-7);
    std::vector<InventoryPlan> plans;
    for (int index = 0; index < finalized; ++index) {
        // Scenario and warehouse advance with the same index but wrap at their own lengths. With
        // seven scenarios and five warehouses, a pairing comes back only after 35 inventories.
        const Scenario &scenario = kFinalizedScenarios[std::size_t(index) % kFinalizedScenarios.size()];
        InventoryPlan inventory = planFor(plant, scenario, active[std::size_t(index) % active.size()]);
        // The last index has offset 0 and index 0 lies furthest back: with seven inventories 14
        // days apart, that is 84 days before lastFinalized.
        inventory.date = lastFinalized.addSecs(-gapSeconds * (finalized - 1 - index)).date().startOfDay(Qt::UTC);
        inventory.countStart = inventory.date.addSecs(8 * 3600);
        plans.push_back(inventory);
    }
    for (std::size_t position = 0; position < open; ++position) {
        InventoryPlan inventory = planFor(plant, kOpenScenarios[position], active[position]);
        enlarge(plant, inventory, position);
        const bool started = inventory.state == InventoryState::Started;
        // Started inventories are dated two days before the clock's day and the pending one on
        // that day.
        inventory.date = plant.clock.date().addDays(started ? -2 : 0).startOfDay(Qt::UTC);
        // 32 hours after midnight is 08:00 on the following day, so a started inventory has been
        // counting since the day before the clock's. For a pending one the header leaves this time
        // out.
        inventory.countStart = inventory.date.addSecs(32 * 3600);
        plans.push_back(inventory);
    }
    return plans;
}

// The open barcode inventory takes a fifth of the reads; the finalized barcode inventories share the rest.
void shareReads(const Plant &plant, std::vector<InventoryPlan> &plans)
{
    std::vector<std::size_t> history;
    // The size of the list, which is no valid position, stands for having no open barcode
    // inventory.
    std::size_t openOne = plans.size();
    for (std::size_t index = 0; index < plans.size(); ++index) {
        if (!plans[index].byBarcode)
            continue;
        if (plans[index].state == InventoryState::Finalized)
            history.push_back(index);
        else
            openOne = index;
    }
    int remaining = plant.figures.barcodeReads;
    if (openOne < plans.size()) {
        // Without history the open inventory takes all the reads, so that none are lost.
        plans[openOne].reads = history.empty() ? remaining : remaining / 5;
        remaining -= plans[openOne].reads;
    }
    // The remainder goes one by one to the oldest inventories, so the sum matches exactly: 400000
    // reads over 1428 inventories give 280 each, and 281 to the first 160. With no history the
    // loop body, and with it the division, is never reached.
    for (std::size_t position = 0; position < history.size(); ++position)
        plans[history[position]].reads = remaining / int(history.size())
                                          + (int(position) < remaining % int(history.size()) ? 1 : 0);
}

} // namespace

// Picks a second within the count's own window, staying a minute clear of both ends: 60 to 10740
// seconds after the release. Each call draws anew, so the order of calls affects the data.
QDateTime readingTime(Plant &plant, const InventoryPlan &inventory, int count)
{
    return releaseTime(inventory, count).addSecs(plant.random.between(60, kHoursBetweenCounts * 3600 - 60));
}

// The name has to be a user written by writeUsers with rights in the warehouse's company.
QString counterOf(const Plant &plant, const InventoryPlan &inventory)
{
    return plant.warehouses[std::size_t(inventory.warehouse)].company == 1 ? QStringLiteral("KORVA")
                                                                           : QStringLiteral("FILIAL");
}

void writeInventories(Plant &plant)
{
    std::vector<InventoryPlan> plans = planInventories(plant);
    // Has to come before the writing loop, since the writer passes each plan on with its reads
    // already set.
    shareReads(plant, plans);
    InventoryWriter writer(plant);
    // Iterates by reference because write stores the new key in the plan.
    for (InventoryPlan &inventory : plans)
        writer.write(inventory);
}

} // namespace standin::demo
