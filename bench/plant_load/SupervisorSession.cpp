#include "SupervisorSession.h"

#include "BenchSupport.h"
#include "SessionSupport.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "host/standin/database/StandinOpener.h"
#include "inventory/core/CountingService.h"
#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"
#include "inventory/countclosing/CountClosingQueries.h"
#include "inventory/countclosing/CountClosingService.h"
#include "session/DatabaseMessage.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace plant_load {

namespace {

using inventory::Outcome;
namespace sql = inventory::count_closing_sql;

Result fromOutcome(const Outcome &outcome)
{
    switch (outcome.kind()) {
    case Outcome::Kind::Done: return {};
    case Outcome::Kind::Refused:
    case Outcome::Kind::ExternalErpRefused: return {Ending::Refused, outcome.message()};
    case Outcome::Kind::StateChanged: return {Ending::StateChanged, outcome.message()};
    case Outcome::Kind::Failed: outcome.rethrow();
    }
    return {Ending::Failed, QStringLiteral("unknown outcome")};
}

Result refusedUnless(const QString &refusal) { return refusal.isEmpty() ? Result{} : Result{Ending::Refused, refusal}; }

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
        : connection_(connection), options_(options), id_(double(options.inventory)),
          random_(options.seed * 7919u + quint32(options.index))
    {
    }

    // One step of the inventory, chosen by its stored state.
    void round()
    {
        int state = -1;
        const CommandSample read = measure(QStringLiteral("read state"), [&] {
            state = connection_.scalar(QStringLiteral("SELECT SITUACAO FROM KORVA_PCP.INVENTARIO WHERE ID_INVENTARIO = :ID"),
                                       {{QStringLiteral("ID"), id_}})
                        .toInt();
            return Result{};
        }, reader());
        // A user whose server is gone tries again after a moment, not in a tight loop.
        if (read.ending == Ending::Failed)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (state == 0)
            run("start", [&] {
                inventory::StoredHeader header(connection_, id_);
                return fromOutcome(inventory::CountingService(connection_).start(id_, header));
            });
        else if (state == 1)
            options_.barcodes ? closeCount() : finalize();
        else if (state == 2)
            options_.barcodes ? reopen() : revert();
    }

private:
    static MessageReader reader()
    {
        return [](const QString &error) { return session::readableDatabaseMessage(error); };
    }

    bool run(const char *command, const std::function<Result()> &work)
    {
        return measure(QLatin1String(command), work, reader()).ending == Ending::Done;
    }

    // Whether a finalized inventory goes back to counting in the same round, so that its collectors wait
    // less; otherwise it stays finalized until the next one.
    bool undoAtOnce() { return std::bernoulli_distribution(options_.undoShare)(random_); }

    // ---- inventories counted by label: the detail window's road ----

    // A failure may come after the webhook document went out (a dropped session, a deadlock in the package).
    void notePosting(const CommandSample &sample, const QString &operation)
    {
        if (sample.ending == Ending::Done || sample.ending == Ending::Failed)
            printPosting({options_.inventory, operation, sample.ending == Ending::Done});
    }

    void finalize()
    {
        inventory::PostingService posting(connection_);
        inventory::StoredHeader header(connection_, id_);
        if (!run("finalize checks", [&] {
                posting.labelCountCount(id_);
                posting.barcodeReadCount(id_);
                return refusedUnless(posting.finalizeRefusal(header));
            }))
            return;
        const CommandSample sample =
            measure(QStringLiteral("finalize"), [&] { return fromOutcome(posting.finalize(id_, 1, header)); }, reader());
        notePosting(sample, QStringLiteral("finalize"));
        if (sample.ending == Ending::Done && undoAtOnce())
            revert();
    }

    void revert()
    {
        inventory::PostingService posting(connection_);
        inventory::StoredHeader header(connection_, id_);
        if (!run("revert checks", [&] { return refusedUnless(posting.revertRefusal(id_)); }))
            return;
        const CommandSample sample =
            measure(QStringLiteral("revert"), [&] { return fromOutcome(posting.revert(id_, 1, header)); }, reader());
        notePosting(sample, QStringLiteral("revert"));
    }

    // ---- inventories counted by barcode: the count-closing window's road ----

    ClosingView openClosing()
    {
        ClosingView view;
        inventory::CountClosingService(connection_).loadStockBalance(id_);
        db::Query header(connection_, sql::inventory());
        header.param(QStringLiteral("id_inventario")).setAsFloat(id_);
        header.open();
        view.planned = int(header.fieldByName(QStringLiteral("NUMERO_CONTAGEM")).asInteger());
        view.released = int(header.fieldByName(QStringLiteral("NUMERO_CONTAGEM_LIBERADA")).asInteger());
        const QVariant company = header.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
        for (const QStringList &statement : {sql::upperProducts(), sql::upperReadings(), sql::lowerProblems(), sql::lowerReadings()}) {
            db::Query query(connection_, statement);
            query.param(QStringLiteral("ID_INVENTARIO")).setAsFloat(id_);
            query.param(QStringLiteral("NUMERO_CONTAGEM")).setAsInteger(view.released);
            query.param(QStringLiteral("CODIGO_EMPRESA")).setValue(company);
            query.open();
            if (statement != sql::upperProducts())
                continue;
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
        if (!run("open closing", [&] {
                view = openClosing();
                return Result{};
            }))
            return;
        inventory::CountClosingService service(connection_);
        if (view.released < view.planned && std::bernoulli_distribution(options_.recountShare)(random_)) {
            run("release", [&] {
                service.releaseNextCount(id_, view.released);
                return Result{};
            });
            return;
        }
        if (!run("mark all", [&] {
                service.markAll(id_, view.rows, inventory::CountClosingService::MarkMode::Set);
                return Result{};
            }))
            return;
        if (run("close", [&] { return fromOutcome(service.close(id_, view.released)); }) && undoAtOnce())
            reopen();
    }

    void reopen()
    {
        run("reopen", [&] {
            const int released = connection_
                                     .scalar(QStringLiteral("SELECT NVL(MAX(NUMERO_CONTAGEM_LIBERADA), 1)"
                                                            " FROM KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO WHERE ID_INVENTARIO = :ID"),
                                             {{QStringLiteral("ID"), id_}})
                                     .toInt();
            return fromOutcome(inventory::CountClosingService(connection_).reopen(id_, released));
        });
    }

    db::Connection &connection_;
    const LoadOptions &options_;
    const double id_;
    std::mt19937 random_;
};

} // namespace

int runSupervisor(const LoadOptions &options)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, options.thinkMs)(start)));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    for (int round = 0; options.rounds > 0 ? round < options.rounds : std::chrono::steady_clock::now() < end; ++round) {
        supervisor.round();
        std::this_thread::sleep_for(std::chrono::milliseconds(options.thinkMs));
    }
    printServerCpu(backendCpuSeconds(*connection));
    std::fflush(stdout);
    return 0;
}

} // namespace plant_load
