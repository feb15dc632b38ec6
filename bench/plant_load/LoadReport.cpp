/*
 * Turns the command samples of a session alone and of all sessions under load into a table, and
 * decides whether the run met its two goals. Both sample lists are grouped by command name and
 * sorted, percentiles are read from the sorted times, and each command under load is set against
 * the median of the same command alone. Counts of waits, refusals and failures are printed but
 * have no part in the verdict, which rests on latency and on the rate of stored reads.
 */
#include "LoadReport.h"

#include <QMap>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plant_load {

namespace {

constexpr double kGoalP95Factor = 2.0;
constexpr double kGoalReadsPerSecond = 200.0;
// Appended to a command's name to key its row of times per line; the report looks the row up by
// the same suffix to decide which of the two is judged.
const QString kPerLine = QStringLiteral(", per line");

struct CommandFigures {
    std::vector<double> ms;
    int lockWaits = 0, changed = 0, refused = 0, failed = 0;
    QMap<QString, int> messages;
};

// A marking command's time per line it marked is a row of its own: the number of lines differs from one
// inventory and count to the next, so only the time per line compares the same work alone and under load.
QMap<QString, CommandFigures> byCommand(const std::vector<CommandSample> &samples)
{
    // Times are collected whatever the ending, so a quick refusal also enters its command's
    // percentiles. The row per line takes completed samples with at least one line, which also
    // keeps the division from meeting a zero: 500 ms for 100 lines adds 5 ms there.
    QMap<QString, CommandFigures> commands;
    for (const CommandSample &sample : samples) {
        CommandFigures &figures = commands[sample.command];
        figures.ms.push_back(sample.ms);
        if (sample.ending == Ending::Done && sample.lines > 0)
            commands[sample.command + kPerLine].ms.push_back(sample.ms / sample.lines);
        if (sample.ending == Ending::Done)
            continue;
        // Messages are counted by their first 140 characters, so texts that differ only after that
        // share one entry.
        figures.messages[sample.message.left(140)] += 1;
        // The text is tested before the ending, so a lock conflict counts as a lock wait whether
        // the session reported it as refused, changed or failed. Each unfinished sample enters
        // exactly one of the four counters.
        if (sample.message.contains(QLatin1String("Registro em uso")) || sample.message.contains(QLatin1String("ORA-00054")))
            ++figures.lockWaits;
        else if (sample.ending == Ending::StateChanged)
            ++figures.changed;
        else if (sample.ending == Ending::Refused)
            ++figures.refused;
        else
            ++figures.failed;
    }
    // percentile expects ascending times, so the sort has to come after the last sample.
    for (CommandFigures &figures : commands)
        std::sort(figures.ms.begin(), figures.ms.end());
    return commands;
}

// The nearest-rank percentile: a measured time, not an interpolation. Seven samples at 0.5 give
// rank ceil(3.5) = 4, the middle one; ten at 0.95 give rank ceil(9.5) = 10, the slowest. The rank
// is held between 1 and the size, and an empty list gives 0.
double percentile(const std::vector<double> &sorted, double share)
{
    if (sorted.empty())
        return 0;
    const std::size_t rank = std::size_t(std::ceil(share * double(sorted.size())));
    return sorted[std::min(sorted.size(), std::max<std::size_t>(rank, 1)) - 1];
}

} // namespace

bool printLoadReport(const LoadFigures &figures)
{
    const QMap<QString, CommandFigures> alone = byCommand(figures.alone);
    const QMap<QString, CommandFigures> load = byCommand(figures.load);
    std::printf("\n%d supervisors, %d collectors, %.1f s under load\n", figures.supervisors, figures.collectors,
                figures.loadSeconds);
    std::printf("%-30s %6s %9s | %6s %9s %9s %9s %8s | %6s %7s %7s %6s\n", "command", "alone", "p50 ms", "load",
                "p50 ms", "p95 ms", "p99 ms", "p95/p50", "in use", "changed", "refused", "failed");
    bool latencyMet = true;
    // The rows follow the commands seen under load; one that ran only alone has no row.
    for (auto command = load.cbegin(); command != load.cend(); ++command) {
        const CommandFigures &under = command.value();
        // A command missing from the solo samples yields an empty list here, hence a median of 0,
        // a factor of 0 and no judgement.
        const std::vector<double> alongside = alone.value(command.key()).ms;
        const double aloneMedian = percentile(alongside, 0.5);
        const double p95 = percentile(under.ms, 0.95);
        const double factor = aloneMedian > 0 ? p95 / aloneMedian : 0;
        // A command only refused under load (a state another session changed) has nothing alone to compare;
        // a marking command is judged by its time per line, its own ratio shown in parentheses.
        const bool judged = aloneMedian > 0 && !load.contains(command.key() + kPerLine);
        // Exactly twice the median still meets the goal. With 12 ms alone, a p95 of 24 ms passes
        // and one of 30 ms, a factor of 2.5, misses it.
        if (judged && factor > kGoalP95Factor)
            latencyMet = false;
        std::printf("%-30s %6zu %9.2f | %6zu %9.2f %9.2f %9.2f %8s | %6d %7d %7d %6d\n", qPrintable(command.key()),
                    alongside.size(), aloneMedian, under.ms.size(), percentile(under.ms, 0.5), p95,
                    percentile(under.ms, 0.99), qPrintable(QString::asprintf(judged ? "%.2f" : "(%.2f)", factor)),
                    under.lockWaits, under.changed, under.refused, under.failed);
    }
    for (auto command = load.cbegin(); command != load.cend(); ++command)
        for (auto message = command->messages.cbegin(); message != command->messages.cend(); ++message)
            std::printf("  %s x%d: %s\n", qPrintable(command.key()), message.value(), qPrintable(message.key()));
    const double readsPerSecond = figures.loadSeconds > 0 ? figures.storedReads / figures.loadSeconds : 0;
    std::printf("reads stored under load: %d, %.1f per second\n", figures.storedReads, readsPerSecond);
    // CPU seconds over elapsed seconds give the cores in use: 90 s of CPU in a 60 s load is 1.50
    // cores.
    const double cpu = figures.supervisorCpuSeconds + figures.collectorCpuSeconds;
    std::printf("server CPU of the sessions' backends: %.1f s (%.2f cores over the load): supervisors %.1f s,"
                " collectors %.1f s (%.2f ms per read stored)\n",
                cpu, figures.loadSeconds > 0 ? cpu / figures.loadSeconds : 0.0, figures.supervisorCpuSeconds,
                figures.collectorCpuSeconds, figures.storedReads > 0 ? 1000 * figures.collectorCpuSeconds / figures.storedReads : 0.0);
    // For example, 12000 stored reads in 60 s are 200 per second and just meet the goal.
    const bool readsMet = readsPerSecond >= kGoalReadsPerSecond;
    std::printf("goals: every p95 under load within %.0fx its median alone: %s; collectors at %.0f reads/s or more: %s\n",
                kGoalP95Factor, latencyMet ? "met" : "MISSED", kGoalReadsPerSecond, readsMet ? "met" : "MISSED");
    return latencyMet && readsMet;
}

} // namespace plant_load
