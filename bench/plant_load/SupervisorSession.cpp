/*
 * Plays one supervisor: each round reads the inventory's stored state, issues the commands that
 * fit it, and is followed by a pause. State 0 leads to a start, state 1 to a finalize or close,
 * state 2 to a revert or reopen, the road deciding which. Commands go through SupervisorSteps,
 * which times and prints them and reports how they ended. finalize() and closeCount() stop at the
 * first step that is not done, and the next round begins from the stored state again.
 */
#include "SupervisorSession.h"

#include "BenchSupport.h"
#include "ProductClosingRoad.h"
#include "SupervisorSteps.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "host/standin/database/StandinOpener.h"
#include "inventory/core/CountingService.h"
#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/countclosing/CountClosingQueries.h"
#include "inventory/countclosing/CountClosingService.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace plant_load {

namespace {

namespace sql = inventory::count_closing_sql;

// What the count-closing window shows of its inventory: the planned and released counts and the products'
// rows with their marks.
struct ClosingView {
    int planned = 1;
    int released = 1;
    QList<inventory::CountClosingService::ShownMark> rows;
};

class Supervisor {
public:
    Supervisor(db::Connection &connection, const LoadOptions &options)
        : steps_(connection, options), connection_(connection), id_(steps_.id), products_(steps_)
    {
    }

    // One step of the inventory, chosen by its stored state.
    void round()
    {
        // No branch below matches -1, so when the read fails the round issues no command.
        int state = -1;
        const CommandSample read = steps_.measure(QStringLiteral("read state"), [&] {
            state = connection_.scalar(QStringLiteral("SELECT SITUACAO FROM KORVA_PCP.INVENTARIO WHERE ID_INVENTARIO = :ID"),
                                       {{QStringLiteral("ID"), id_}})
                        .toInt();
            return Result{};
        });
        // A user whose server is gone tries again after a moment, not in a tight loop.
        if (read.ending == Ending::Failed)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (state == 0)
            steps_.run(QStringLiteral("start"), [&] {
                inventory::StoredHeader header(connection_, id_);
                return fromOutcome(inventory::CountingService(connection_).start(id_, header));
            });
        else if (state == 1)
            finalizeOrClose();
        else if (state == 2)
            revertOrReopen();
    }

private:
    void finalizeOrClose()
    {
        switch (steps_.options.road) {
        case Road::Labels: return finalize();
        case Road::Barcodes: return closeCount();
        case Road::Addresses:
        case Road::Pallets: return products_.close();
        }
    }

    void revertOrReopen()
    {
        switch (steps_.options.road) {
        case Road::Labels: return steps_.revert(QString(), 1);
        case Road::Barcodes: return reopen();
        case Road::Addresses:
        case Road::Pallets: return products_.revert();
        }
    }

    // ---- inventories counted by label: the detail window's road ----

    void finalize()
    {
        inventory::PostingService posting(connection_);
        inventory::StoredHeader header(connection_, id_);
        // The two counts are discarded, but their time and any error they raise belong to
        // "finalize checks".
        if (!steps_.run(QStringLiteral("finalize checks"), [&] {
                posting.labelCountCount(id_);
                posting.barcodeReadCount(id_);
                return refusedUnless(posting.finalizeRefusal(header));
            }))
            return;
        // Uses measure() rather than run() because notePosting() needs the ending: a failed
        // finalize is printed too, as not committed.
        const CommandSample sample =
            steps_.measure(QStringLiteral("finalize"), [&] { return fromOutcome(posting.finalize(id_, 1, header)); });
        steps_.notePosting(sample, QStringLiteral("finalize"));
        // The chance is drawn only after Done, so how far the random sequence advances depends on
        // how the commands end.
        if (sample.ending == Ending::Done && steps_.undoAtOnce())
            steps_.revert(QString(), 1);
    }

    // ---- inventories counted by barcode: the count-closing window's road ----

    ClosingView openClosing()
    {
        // The stock balance is loaded before anything is read. The header row then supplies the
        // released count and the company that the four statements below take as parameters.
        ClosingView view;
        inventory::CountClosingService(connection_).loadStockBalance(id_);
        db::Query header(connection_, sql::inventory());
        header.param(QStringLiteral("id_inventario")).setAsFloat(id_);
        header.open();
        view.planned = int(header.fieldByName(QStringLiteral("NUMERO_CONTAGEM")).asInteger());
        view.released = int(header.fieldByName(QStringLiteral("NUMERO_CONTAGEM_LIBERADA")).asInteger());
        const QVariant company = header.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
        // Each statement is opened, so its cost counts towards "open closing", but only the rows
        // of upperProducts() are kept.
        for (const QStringList &statement : {sql::upperProducts(), sql::upperReadings(), sql::lowerProblems(), sql::lowerReadings()}) {
            db::Query query(connection_, statement);
            query.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(id_);
            query.param(QStringLiteral("NUMERO_CONTAGEM")).setAsInteger(view.released);
            query.param(QStringLiteral("CODIGO_EMPRESA")).setValue(company);
            query.open();
            if (statement != sql::upperProducts())
                continue;
            // Product and mark are kept as display text, the form in which closeCount() passes the
            // rows to markAll().
            const db::Field &product = query.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"));
            const db::Field &mark = query.fieldByName(QStringLiteral("ATUALIZAR"));
            for (int row = 0; row < query.recordCount(); ++row)
                view.rows.append({product.displayTextOf(query.valueAt(row, product.index())),
                                  mark.displayTextOf(query.valueAt(row, mark.index()))});
        }
        return view;
    }

    void closeCount()
    {
        ClosingView view;
        if (!steps_.run(QStringLiteral("open closing"), [&] {
                view = openClosing();
                return Result{};
            }))
            return;
        inventory::CountClosingService service(connection_);
        // With 3 counts planned and 1 released, recountShare is the chance of releasing the next
        // one. Once released equals planned, nothing is drawn and the count goes on to be closed.
        if (view.released < view.planned && steps_.chance(steps_.options.recountShare)) {
            steps_.run(QStringLiteral("release"), [&] {
                service.releaseNextCount(id_, view.released);
                return Result{};
            });
            // The round ends here because view.released still names the count before the release,
            // and close() below would be given that old number.
            return;
        }
        if (!steps_.run(QStringLiteral("mark all"), [&] {
                service.markAll(id_, view.rows, inventory::CountClosingService::MarkMode::Set);
                return Result{};
            }))
            return;
        if (steps_.run(QStringLiteral("close"), [&] { return fromOutcome(service.close(id_, view.released)); }) && steps_.undoAtOnce())
            reopen();
    }

    void reopen()
    {
        // No ClosingView is at hand when a round starts with a reopen, so the released count is
        // queried here, inside the timed work: its time and errors belong to "reopen".
        steps_.run(QStringLiteral("reopen"), [&] {
            return fromOutcome(inventory::CountClosingService(connection_).reopen(id_, steps_.releasedCount()));
        });
    }

    // Must stay the first member: id_ and products_ are initialised from it, and members are
    // initialised in the order they are declared.
    SupervisorSteps steps_;
    db::Connection &connection_;
    const double id_;
    ProductClosingRoad products_;
};

} // namespace

int runSupervisor(const LoadOptions &options)
{
    // Must be set before the QApplication is built, which picks its platform then; "offscreen"
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv, so these locals have to live as long as it
    // does.
    int argc = 1;
    char name[] = "bench_plant_load";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    standin::installConnectionOpener();
    auto connection = bench::openAsHost(options.plant);
    const bench::HostLibrary library(*connection);
    Supervisor supervisor(*connection, options);
    printReady();
    // Workstations do not all click at the same moment: each begins within one pause, as its seed says.
    std::mt19937 start(options.seed * 31u + quint32(options.index));
    // With thinkMs 2000 the pause is anything from 0 to 2000 ms. Seed 5 gives session 2 the start
    // value 157 and session 3 the value 158, so a rerun with the same seed repeats the same
    // pauses.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, options.thinkMs)(start)));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    // The clock is checked only between rounds, so a round under way when the time runs out is
    // still finished. With rounds above 0 the time limit plays no part.
    for (int round = 0; options.rounds > 0 ? round < options.rounds : std::chrono::steady_clock::now() < end; ++round) {
        supervisor.round();
        std::this_thread::sleep_for(std::chrono::milliseconds(options.thinkMs));
    }
    // Needs the connection still open, since the backend's process id comes from a query on it.
    // The figure covers the backend's whole life, including the work before the first round.
    printServerCpu(backendCpuSeconds(*connection));
    std::fflush(stdout);
    return 0;
}

} // namespace plant_load
