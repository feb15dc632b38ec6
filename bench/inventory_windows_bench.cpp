// The inventory windows on a large generated plant: refreshing the list of every inventory and opening the
// detail of the started product and address inventories, each against its statement run directly on the
// connection (all rows and columns stepped, no dataset, no widgets) in the same run, and the peak memory.
// Window times run until the window has painted once: the list's refresh plus one event-loop pass, the
// detail's AlteraRegistro up to its modal run showing the window and passing the event loop once.
//
//     inventory_windows_bench [plant.db] [--runs N] [--only list|products|addresses]
//
// --only measures one operation, for a profiler's reduced run.
// The plant comes from the argument or KORVA_BENCH_PLANT; a named file that does not exist yet is
// generated there (about 10 s) and reused by later runs; without a name it goes into a temporary folder.

#include "BenchSupport.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "inventory/detail/AddressItems.h"
#include "inventory/detail/InventoryDetailWindow.h"
#include "inventory/detail/InventoryListWindow.h"
#include "inventory/detail/ProductItems.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::Clock;
using bench::millisecondsBetween;

constexpr double kGoalMs = 500.0;
constexpr double kGoalRatio = 1.5;
constexpr double kGoalPeakMb = 300.0;

// Notes when the detail window was on screen. Boxes are unexpected in these runs and reported.
class ShowOnceMessages : public bench::DetailWindowMessages {
public:
    Clock::time_point shownAt;

    QMessageBox::StandardButton ask(const ui::MessageRequest &request) override
    {
        reportUnexpected(request);
        return request.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    }

protected:
    void whileShown() override { shownAt = Clock::now(); }
};

struct Row {
    QString operation;
    int rows = 0;
    double windowMs = 0;
    double rawMs = 0;
};

qint64 largestStartedInventory(db::Connection &connection, const QString &itemsTable, const QString &extraCondition)
{
    return connection
        .scalar(QStringLiteral("select i.id_inventario from korva_pcp.inventario i where i.situacao = 1 "
                               "order by (select count(*) from %1 x where x.id_inventario = i.id_inventario %2) desc, "
                               "i.id_inventario")
                    .arg(itemsTable, extraCondition))
        .toLongLong();
}

} // namespace

int main(int argc, char **argv)
{
    bench::Options options = bench::parseOptions(argc, argv, 5);
    QTemporaryDir folder;
    if (!bench::ensurePlant(options.plantPath, folder, options.scale))
        return 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ShowOnceMessages messages;

    // The library set up as the host sets it up: session rows written, then synchronised.
    auto connection = bench::openAsHost(options.plantPath);
    const bench::HostLibrary library(*connection);

    const qint64 productInventory =
        largestStartedInventory(*connection, QStringLiteral("korva_pcp.inventario_produto"), QString());
    const qint64 addressInventory = largestStartedInventory(
        *connection, QStringLiteral("korva_pcp.inventario_endereco"), QStringLiteral("and x.privado = 0"));

    std::vector<Row> table;
    {
        auto list = bench::openFullInventoryList();
        db::Query &header = list->MainTable();
        inventory::TF_InventarioDetalhe &detail = *list->F_InventarioDetalhe();

        const auto measure = [&](const QString &key, const QString &operation,
                                 const std::function<Clock::time_point()> &window, db::Query &statement,
                                 const std::function<int()> &windowRows) {
            if (!options.only.isEmpty() && options.only != key)
                return;
            std::vector<double> windowMs;
            std::vector<double> rawMs;
            window(); // warms the page cache and the translations
            // The raw list statement reads the state IN list that the window's before-open staged.
            bench::RawResult raw = bench::runRaw(*connection, statement);
            for (int run = 0; run < options.runs; ++run) {
                const auto start = Clock::now();
                windowMs.push_back(millisecondsBetween(start, window()));
                raw = bench::runRaw(*connection, statement);
                rawMs.push_back(raw.ms);
            }
            if (windowRows() != raw.rows)
                std::fprintf(stderr, "%s: the window shows %d rows, the statement returns %d\n",
                             qPrintable(operation), windowRows(), raw.rows);
            table.push_back({operation, raw.rows, bench::median(windowMs), bench::median(rawMs)});
        };

        measure(QStringLiteral("list"), QStringLiteral("list: refresh, every state and company"),
                [&] {
                    list->AtualizaLista();
                    QApplication::processEvents();
                    return Clock::now();
                },
                header, [&] { return header.recordCount(); });

        const auto openDetail = [&](qint64 inventory) {
            return [&, inventory] {
                if (!header.locate(QStringLiteral("ID_INVENTARIO"), {double(inventory)}))
                    std::fprintf(stderr, "inventory %lld not in the list\n", inventory);
                detail.AlteraRegistro(header);
                return messages.shownAt;
            };
        };
        db::Query &products = detail.products().query();
        measure(QStringLiteral("products"), QStringLiteral("detail: open, started product inventory"),
                openDetail(productInventory), products, [&] { return products.recordCount(); });
        const double afterProducts = bench::statusMegabytes("VmRSS:");
        db::Query &addresses = detail.addresses().query();
        measure(QStringLiteral("addresses"), QStringLiteral("detail: open, started address inventory"),
                openDetail(addressInventory), addresses, [&] { return addresses.recordCount(); });

        std::printf("plant: %s, runs: %d (medians), products inventory %lld, addresses inventory %lld\n",
                    qPrintable(options.plantPath), options.runs, productInventory, addressInventory);
        std::printf("%-42s %7s %11s %9s %7s\n", "operation", "rows", "window ms", "raw ms", "ratio");
        bool met = messages.unexpected == 0;
        for (const Row &row : table) {
            const double ratio = row.windowMs / row.rawMs;
            const bool ok = row.windowMs < kGoalMs && ratio <= kGoalRatio;
            met = met && ok;
            bench::recordFigure(row.operation + QStringLiteral(" ms"), row.windowMs);
            bench::recordFigure(row.operation + QStringLiteral(", raw statement ms"), row.rawMs);
            std::printf("%-42s %7d %11.1f %9.1f %7.2f%s\n", qPrintable(row.operation), row.rows, row.windowMs,
                        row.rawMs, ratio, ok ? "" : "  (goal missed)");
        }
        const double peak = bench::statusMegabytes("VmHWM:");
        bench::recordFigure(QStringLiteral("peak memory MB"), peak);
        std::printf("resident after the product inventory's detail: %.0f MB; peak (VmHWM) at the end: %.0f MB%s\n",
                    afterProducts, peak, peak < kGoalPeakMb ? "" : "  (goal missed)");
        std::printf("goals: each operation under %.0f ms and within %.1fx the raw statement; peak under %.0f MB: %s\n",
                    kGoalMs, kGoalRatio, kGoalPeakMb, met && peak < kGoalPeakMb ? "met" : "MISSED");
    }
    return 0;
}
