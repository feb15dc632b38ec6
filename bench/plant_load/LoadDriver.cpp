#include "LoadDriver.h"

#include "BenchSupport.h"
#include "LoadInvariants.h"
#include "LoadPlant.h"
#include "LoadReport.h"
#include "db/Connection.h"
#include "host/standin/database/NativeSql.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>

namespace plant_load {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// One session process, its output gathered as it comes so that its pipe never fills.
struct Session {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString name;
    bool collector = false;
    int index = 0;
    QByteArray output;
};

class Sessions {
public:
    explicit Sessions(const LoadOptions &options) : options_(options) {}

    void start(bool collector, int index, const LoadInventory &inventory, int rounds)
    {
        Session session;
        session.collector = collector;
        session.index = index;
        session.name = QStringLiteral("%1 %2").arg(collector ? QStringLiteral("collector") : QStringLiteral("supervisor")).arg(index);
        QStringList arguments = options_.forwarded();
        arguments << QStringLiteral("--rounds") << QString::number(rounds) << QStringLiteral("--session")
                  << QStringLiteral("%1:%2:%3%4")
                         .arg(collector ? QStringLiteral("collector") : QStringLiteral("supervisor"))
                         .arg(index)
                         .arg(inventory.id)
                         .arg(inventory.barcodes ? QStringLiteral(":barcodes") : QString());
        session.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        session.process->start(QCoreApplication::applicationFilePath(), arguments);
        sessions_.push_back(std::move(session));
    }

    // Gathers output until no session of the kind runs, calling `meanwhile` between looks.
    void waitFor(bool collectors, const std::function<void()> &meanwhile = {})
    {
        for (;;) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            gather();
            bool running = false;
            for (Session &session : sessions_)
                running = running || (session.collector == collectors && session.process->state() != QProcess::NotRunning);
            if (!running)
                return;
            if (meanwhile)
                meanwhile();
            session().process->waitForReadyRead(50);
        }
    }

    // Whether every session has opened its connection.
    bool allReady()
    {
        gather();
        return std::all_of(sessions_.begin(), sessions_.end(), [](const Session &session) { return saysReady(session.output); });
    }

    // Tells the collectors to stop after their read under way, then waits for them.
    void stopCollectors()
    {
        for (Session &session : sessions_)
            if (session.collector && session.process->state() == QProcess::Running) {
                session.process->write("stop\n");
                session.process->closeWriteChannel();
            }
        waitFor(true);
    }

    // The sessions' outputs, taken away; false when one of them did not end well.
    bool take(std::vector<Session> &finished)
    {
        gather();
        bool clean = true;
        for (Session &session : sessions_) {
            session.process->waitForFinished(-1);
            session.output += session.process->readAllStandardOutput();
            if (session.process->exitStatus() != QProcess::NormalExit || session.process->exitCode() != 0) {
                std::fprintf(stderr, "%s ended with status %d\n", qPrintable(session.name), session.process->exitCode());
                clean = false;
            }
            finished.push_back(std::move(session));
        }
        sessions_.clear();
        return clean;
    }

private:
    Session &session() { return sessions_.front(); }
    void gather()
    {
        for (Session &session : sessions_)
            session.output += session.process->readAllStandardOutput();
    }

    const LoadOptions &options_;
    std::vector<Session> sessions_;
};

// Terminates a random client backend of the plant's database now and then, and restarts the server once.
class Faults {
public:
    Faults(db::Connection &connection, const LoadOptions &options, double loadSeconds)
        : connection_(connection), options_(options), random_(options.seed),
          restartAt(options.restartAfter >= 0 ? options.restartAfter : loadSeconds / 2)
    {
    }

    void act(double elapsed)
    {
        if (options_.terminateEvery > 0 && elapsed >= nextTermination_) {
            nextTermination_ += options_.terminateEvery;
            terminateOne();
        }
        if (!options_.restartCommand.isEmpty() && !restarted_ && elapsed >= restartAt) {
            restarted_ = true;
            const QString before = serverStart();
            std::fprintf(stderr, "restarting the server: %s\n", qPrintable(options_.restartCommand));
            const int status = QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), options_.restartCommand});
            restarts = serverStart() != before ? 1 : 0;
            std::fprintf(stderr, "the restart command ended with %d; the server %s\n", status,
                         restarts ? "restarted" : "did NOT restart");
        }
    }

    int terminated = 0;
    int restarts = 0;

private:
    // When the server started; empty while it cannot be asked (the next statement opens a new session).
    QString serverStart()
    {
        for (int attempt = 0; attempt < 2; ++attempt)
            try {
                return standin::scalar(connection_, QStringLiteral("SELECT CAST(pg_postmaster_start_time() AS text)")).toString();
            } catch (const std::exception &) {
            }
        return {};
    }

    void terminateOne()
    {
        try {
            const QList<QVariantList> backends = standin::rows(
                connection_, QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database()"
                                            " AND pid <> pg_backend_pid() AND backend_type = 'client backend' ORDER BY pid"));
            if (backends.isEmpty())
                return;
            const qint64 pid = backends.at(int(random_() % quint32(backends.size()))).value(0).toLongLong();
            if (standin::scalar(connection_, QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)).toBool())
                ++terminated;
        } catch (const std::exception &error) {
            std::fprintf(stderr, "terminating a backend failed: %s\n", error.what());
        }
    }

    db::Connection &connection_;
    const LoadOptions &options_;
    std::mt19937 random_;
    double nextTermination_ = options_.terminateEvery;
    bool restarted_ = false;
    double restartAt;
};

// Looks every tenth of a second at the statements waiting for a lock another session holds, and counts the
// deadlocks the server broke over the load.
class LockWatch {
public:
    explicit LockWatch(db::Connection &connection) : connection_(connection), deadlocksBefore_(deadlocks()) {}

    void sample()
    {
        if (Clock::now() < nextSample_)
            return;
        nextSample_ = Clock::now() + std::chrono::milliseconds(100);
        try {
            for (const QVariantList &row : standin::rows(
                     connection_, QStringLiteral("SELECT left(regexp_replace(query, '\\s+', ' ', 'g'), 90), count(*)"
                                                 " FROM pg_stat_activity WHERE datname = current_database()"
                                                 " AND wait_event_type = 'Lock' GROUP BY 1")))
                waiting_[row.value(0).toString()] += row.value(1).toInt();
            ++samples_;
        } catch (const std::exception &) {
            // The server is restarting: the next look tells.
        }
    }

    void print()
    {
        int total = 0;
        for (const int count : std::as_const(waiting_))
            total += count;
        std::printf("sessions waiting for a lock, sampled %d times: %.2f on average\n", samples_,
                    samples_ ? double(total) / samples_ : 0.0);
        QList<QPair<int, QString>> statements;
        for (auto entry = waiting_.cbegin(); entry != waiting_.cend(); ++entry)
            statements.append({entry.value(), entry.key()});
        std::sort(statements.begin(), statements.end(), std::greater<>());
        for (const auto &[count, statement] : statements.mid(0, 5))
            std::printf("  %5.2f waiting in: %s\n", double(count) / samples_, qPrintable(statement));
        std::printf("deadlocks the server broke: %lld\n", deadlocks() - deadlocksBefore_);
    }

private:
    qint64 deadlocks()
    {
        try {
            return standin::scalar(connection_, QStringLiteral("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()"))
                .toLongLong();
        } catch (const std::exception &) {
            return 0;
        }
    }

    db::Connection &connection_;
    const qint64 deadlocksBefore_;
    Clock::time_point nextSample_ = Clock::now();
    QHash<QString, int> waiting_;
    int samples_ = 0;
};

// The documents the receiver printed: each block from "POST" on names its operation and its key.
std::vector<ReceivedDocument> receivedDocuments(const QString &receiverOutput)
{
    QFile file(receiverOutput);
    std::vector<ReceivedDocument> documents;
    if (!file.open(QIODevice::ReadOnly))
        return documents;
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression operation(QStringLiteral("\"operacao\"\\s*:\\s*\"(\\w+)\""));
    static const QRegularExpression key(QStringLiteral("\"id_integracao\"\\s*:\\s*(\\d+)"));
    for (const QString &block : text.split(QStringLiteral("\nPOST "))) {
        const QRegularExpressionMatch named = operation.match(block), keyed = key.match(block);
        if (named.hasMatch() && keyed.hasMatch())
            documents.push_back({keyed.captured(1).toLongLong(), named.captured(1)});
    }
    return documents;
}

void gatherInto(const std::vector<Session> &finished, std::vector<CommandSample> &commands, RunRecord &record,
                LoadFigures *cpu)
{
    for (const Session &session : finished) {
        SessionOutput output = parseSessionOutput(session.output);
        commands.insert(commands.end(), output.commands.begin(), output.commands.end());
        record.commands.insert(record.commands.end(), output.commands.begin(), output.commands.end());
        record.postings.insert(record.postings.end(), output.postings.begin(), output.postings.end());
        if (cpu)
            (session.collector ? cpu->collectorCpuSeconds : cpu->supervisorCpuSeconds) += output.serverCpuSeconds;
        if (!session.collector)
            continue;
        SessionOutput &collector = record.collectors[std::size_t(session.index)];
        collector.commands.insert(collector.commands.end(), output.commands.begin(), output.commands.end());
        collector.reads.insert(collector.reads.end(), output.reads.begin(), output.reads.end());
    }
}

int inventoryState(db::Connection &connection, qint64 inventory)
{
    return connection.scalar(QStringLiteral("SELECT SITUACAO FROM KORVA_PCP.INVENTARIO WHERE ID_INVENTARIO = :ID"),
                             {{QStringLiteral("ID"), inventory}})
        .toInt();
}

int storedReads(const std::vector<Session> &finished)
{
    int reads = 0;
    for (const Session &session : finished)
        reads += int(parseSessionOutput(session.output).reads.size());
    return reads;
}

} // namespace

int runDriver(const LoadOptions &options)
{
    QTemporaryDir folder;
    const QString receiverOutput = folder.filePath(QStringLiteral("documents.txt"));
    bench::WebhookReceiver receiver;
    const QString receiverProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/korva-webhook-receiver");
    if (!receiver.start(receiverProgram, receiverOutput)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(receiverProgram));
        return 1;
    }
    auto connection = openLoadPlant(options);
    connection->executeNative(QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = '%1' WHERE NOME = 'VeltranaWebhooks'")
                                  .arg(receiver.url()));
    RunRecord record;
    record.inventories = createLoadInventories(*connection, options);
    record.collectors.resize(std::size_t(std::max(options.collectors, 2)));
    std::fprintf(stderr, "%zu inventories of %d products ready\n", record.inventories.size(), options.products);

    // Alone: a supervisor of each kind, then a collector on its inventory, each by itself; once before the
    // load and once after it, when its inventories hold what the load wrote.
    LoadFigures figures;
    figures.supervisors = options.supervisors;
    figures.collectors = options.collectors;
    bool clean = true;
    Sessions sessions(options);
    const auto alone = [&](std::vector<CommandSample> &samples) {
        for (std::size_t kind = 0; kind < std::min<std::size_t>(2, record.inventories.size()); ++kind) {
            std::vector<Session> finished;
            sessions.start(false, int(kind), record.inventories[kind], options.soloRounds);
            sessions.waitFor(false);
            // The collector alone needs its inventory counting: a round more reverts a finalize left standing.
            if (inventoryState(*connection, record.inventories[kind].id) == 2) {
                sessions.start(false, int(kind), record.inventories[kind], 1);
                sessions.waitFor(false);
            }
            if (options.soloReads > 0) {
                sessions.start(true, int(kind), record.inventories[kind], options.soloReads);
                sessions.waitFor(true);
            }
            clean = sessions.take(finished) && clean;
            gatherInto(finished, samples, record, nullptr);
        }
    };
    std::vector<CommandSample> before;
    alone(before);

    // Under load: every session at once, the faults meanwhile.
    std::fprintf(stderr, "Load: %d supervisors, %d collectors ...\n", options.supervisors, options.collectors);
    const auto start = Clock::now();
    for (int index = 0; index < options.supervisors; ++index)
        sessions.start(false, index, record.inventories[std::size_t(index)], options.rounds);
    for (int index = 0; index < options.collectors; ++index)
        sessions.start(true, index, record.inventories[std::size_t(index % options.supervisors)], 0);
    Faults faults(*connection, options, options.rounds > 0 ? 10.0 : options.seconds);
    LockWatch locks(*connection);
    // Faults begin once every session is up: a workstation that cannot open its session never starts.
    bool ready = false;
    sessions.waitFor(false, [&] {
        ready = ready || sessions.allReady();
        if (ready)
            faults.act(secondsSince(start));
        locks.sample();
    });
    sessions.stopCollectors();
    figures.loadSeconds = secondsSince(start);
    std::vector<Session> finished;
    clean = sessions.take(finished) && clean;
    figures.storedReads = storedReads(finished);
    gatherInto(finished, figures.load, record, &figures);
    if (options.terminateEvery > 0 || !options.restartCommand.isEmpty())
        std::printf("faults: %d backends terminated, %d server restarts\n", faults.terminated, faults.restarts);

    // The baseline is the run alone after the load; a command that ran only before it (start) keeps its figures.
    alone(figures.alone);
    for (const CommandSample &sample : before)
        if (std::none_of(figures.alone.begin(), figures.alone.end(),
                         [&](const CommandSample &after) { return after.command == sample.command; }))
            figures.alone.push_back(sample);
    printLoadReport(figures);
    locks.print();
    record.documents = receivedDocuments(receiverOutput);
    const bool held = checkInvariants(*connection, record);
    if (!clean)
        std::printf("a session did not end cleanly (see above)\n");
    return held && clean ? 0 : 1;
}

} // namespace plant_load
