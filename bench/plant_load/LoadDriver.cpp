#include "LoadDriver.h"

#include "BenchSupport.h"
#include "LoadInvariants.h"
#include "LoadPlant.h"
#include "LoadReport.h"
#include "LockWatch.h"
#include "ServerFaults.h"
#include "SessionProcesses.h"
#include "db/Connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

namespace plant_load {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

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
    if (!receiver.start(receiverProgram, 0, receiverOutput)) {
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

    // Alone: a supervisor of each road, then a collector on its inventory, each by itself; once before the
    // load and once after it, when its inventories hold what the load wrote.
    LoadFigures figures;
    figures.supervisors = options.supervisors;
    figures.collectors = options.collectors;
    bool clean = true;
    Sessions sessions(options);
    // Alone, a supervisor's pause only waits (no other session runs meanwhile): a short one keeps the run short.
    const QStringList alonePace{QStringLiteral("--think-ms"), QString::number(std::min(options.thinkMs, 500))};
    const auto alone = [&](std::vector<CommandSample> &samples) {
        for (std::size_t kind = 0; kind < std::min<std::size_t>(4, record.inventories.size()); ++kind) {
            std::vector<Session> finished;
            sessions.start(false, int(kind), record.inventories[kind], options.soloRounds, alonePace);
            sessions.waitFor(false);
            // The collector alone needs its inventory counting: a round more reverts a finalize left standing.
            if (inventoryState(*connection, record.inventories[kind].id) == 2) {
                sessions.start(false, int(kind), record.inventories[kind], 1, alonePace);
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
    ServerFaults faults(*connection, options, options.rounds > 0 ? 10.0 : options.seconds);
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

    // The day's last round: every inventory still counting is finalized or closed where its rules allow,
    // without a recount or an undo and with some lines of a product closing left unmarked, so that the
    // checks see finalized inventories of every road and postings that must leave unmarked lines out.
    std::vector<CommandSample> lastRound;
    for (int index = 0; index < options.supervisors; ++index)
        if (inventoryState(*connection, record.inventories[std::size_t(index)].id) == 1)
            sessions.start(false, index, record.inventories[std::size_t(index)], 1,
                           {QStringLiteral("--undo-share"), QStringLiteral("0"), QStringLiteral("--recount-share"), QStringLiteral("0"),
                            QStringLiteral("--mark-all-share"), QStringLiteral("0"), QStringLiteral("--think-ms"), QStringLiteral("0")});
    sessions.waitFor(false);
    finished.clear();
    clean = sessions.take(finished) && clean;
    gatherInto(finished, lastRound, record, nullptr);
    record.documents = receivedDocuments(receiverOutput);
    const bool held = checkInvariants(*connection, record);
    if (!clean)
        std::printf("a session did not end cleanly (see above)\n");
    return held && clean ? 0 : 1;
}

} // namespace plant_load
