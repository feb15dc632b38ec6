/*
 * Turns the command line into a LoadOptions and, through forwarded, turns part of one back into
 * arguments for a session process. Each option name is tied to a setter that converts, stores and
 * range-checks its value; the first one that refuses ends the program through usage. A session is
 * described by one colon-separated argument, whose road is matched against the words roadName
 * gives.
 */
#include "LoadOptions.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>

namespace plant_load {

namespace {

// Used as a printf format whose one %s is the program name, so a literal percent sign in the text
// would have to be doubled. The defaults are typed into the text and do not follow a change to the
// options' initial values.
const char *const kUsage =
    "Usage: %s [options]\n"
    "Runs a plant's day on a PostgreSQL server: supervisors start, review, release, mark, close, finalize and\n"
    "revert inventories of their own warehouses (counted by label, by barcode, by address and by pallet in\n"
    "turn) while collectors record reads into the released counts, each session a process of its own with\n"
    "its own connection. First one supervisor of each kind and one collector run alone; then all of them at\n"
    "once. Prints per command the latencies alone and under load, the refusals and the read rate, then\n"
    "checks that nothing was lost or posted twice; exits 1 when a check fails.\n"
    "\n"
    "  --plant URI            server database (default postgresql:///korva_load), generated when empty\n"
    "  --scale NAME           plant generated into an empty database: small, demo or large (default large)\n"
    "  --supervisors W        supervisor sessions (default 20), each on its own warehouse\n"
    "  --collectors C         collector sessions (default 50), spread over the supervisors' inventories\n"
    "  --seconds S            length of the load (default 60)\n"
    "  --rounds R             supervisor rounds under load instead of a length (default 0: by time)\n"
    "  --rate R               reads per second of each collector (default 5)\n"
    "  --products N           products of each supervisor's inventory (default 100); an address or pallet\n"
    "                         inventory takes the addresses whose labels hold that many products\n"
    "  --recount-share P      chance that a review releases a further count while one is planned (0.3)\n"
    "  --undo-share P         chance that a finalize or close is undone in the same round (default 0.8)\n"
    "  --mark-all-share P     chance that a product closing marks all lines, not some (default 0.5)\n"
    "  --think-ms MS          a supervisor's pause between two rounds under load (default 5000; 500 makes\n"
    "                         a stress run)\n"
    "  --solo-rounds N        supervisor rounds alone before the load (default 7)\n"
    "  --solo-reads N         reads of the collector alone (default 100)\n"
    "  --seed N               fixes what every session does (default 1)\n"
    "  --terminate-every S    terminates a random session's server backend every S seconds (default 0: never)\n"
    "  --restart-command CMD  shell command that restarts the server; run once under load\n"
    "  --restart-after S      seconds into the load for the restart (default: half the run)\n"
    "  --session KIND:INDEX:INVENTORY:ROAD\n"
    "                         internal: runs one supervisor or collector session and prints its measurements\n"
    "  --help                 this text\n";

// Does not return, and parseLoadOptions relies on that: it uses the option it looked up and the
// next argument without a further test. Requested help goes to stdout with status 0; a bad command
// line goes to stderr with status 2, which keeps it apart from the 1 of a failed check.
[[noreturn]] void usage(const char *program, int status, const QString &problem = {})
{
    std::FILE *stream = status == 0 ? stdout : stderr;
    if (!problem.isEmpty())
        std::fprintf(stream, "%s: %s\n", program, qPrintable(problem));
    std::fprintf(stream, kUsage, program);
    std::exit(status);
}

// The roads parseSession can recognise. A new road has to be added here as well as in roadName, or
// a session started with it is refused.
const Road kRoads[] = {Road::Labels, Road::Barcodes, Road::Addresses, Road::Pallets};

// A session's description: "supervisor:3:1234:labels", "collector:7:1234:barcodes".
bool parseSession(const QString &text, LoadOptions &options)
{
    // Empty parts are kept by the split, so "collector::12:labels" still has four and is refused
    // later, when its index does not read as a number. Fields may already be set when false is
    // returned; the caller exits in that case, so they are never used.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 4)
        return false;
    if (parts[0] == QLatin1String("supervisor"))
        options.session = SessionKind::Supervisor;
    else if (parts[0] == QLatin1String("collector"))
        options.session = SessionKind::Collector;
    else
        return false;
    // Searches by the names roadName returns, so writing and reading a session's description share
    // one set of words.
    const auto road = std::find_if(std::begin(kRoads), std::end(kRoads), [&](Road known) { return roadName(known) == parts[3]; });
    if (road == std::end(kRoads))
        return false;
    options.road = *road;
    bool indexRead = false, inventoryRead = false;
    options.index = parts[1].toInt(&indexRead);
    options.inventory = parts[2].toLongLong(&inventoryRead);
    // Indexes start at 0, while an inventory id must be positive.
    return indexRead && inventoryRead && options.index >= 0 && options.inventory > 0;
}

} // namespace

// The returned words are part of the session argument, so changing one changes what --session
// accepts.
QString roadName(Road road)
{
    switch (road) {
    case Road::Labels: return QStringLiteral("labels");
    case Road::Barcodes: return QStringLiteral("barcodes");
    case Road::Addresses: return QStringLiteral("addresses");
    case Road::Pallets: return QStringLiteral("pallets");
    }
    // Reached only by a value outside the listed roads. The switch has no default, which lets a
    // compiler warn when a road is added without a name.
    return {};
}

// Gives names and values in turn, in the form parseLoadOptions reads. The session argument is not
// among them and has to be added by whoever starts the process, and a new option that sessions
// depend on must be listed here to reach them. The plant must not be empty, since the parser
// refuses an empty value.
QStringList LoadOptions::forwarded() const
{
    return {QStringLiteral("--plant"), plant,
            QStringLiteral("--seconds"), QString::number(seconds),
            QStringLiteral("--rate"), QString::number(rate),
            QStringLiteral("--recount-share"), QString::number(recountShare),
            QStringLiteral("--think-ms"), QString::number(thinkMs),
            QStringLiteral("--undo-share"), QString::number(undoShare),
            QStringLiteral("--mark-all-share"), QString::number(markAllShare),
            QStringLiteral("--seed"), QString::number(seed)};
}

// Options can come in any order, and a repeated one keeps its last value. Options that are not
// given keep the initial values of LoadOptions.
LoadOptions parseLoadOptions(int argc, char **argv)
{
    LoadOptions options;
    using Setter = std::function<bool(const QString &)>;
    // The setter keeps a reference to the field and writes it before the check, so a refused value
    // is already stored; that does no harm because the program then exits. With a minimum of 1,
    // "0" converts but is refused, and "abc" fails to convert.
    const auto whole = [](int &target, int minimum) {
        return Setter([&target, minimum](const QString &text) {
            bool read = false;
            target = text.toInt(&read);
            return read && target >= minimum;
        });
    };
    // Both bounds are allowed: a share of 1 passes and 1.5 is refused. A value that is not a
    // number fails the comparisons as well.
    const auto number = [](double &target, double minimum, double maximum) {
        return Setter([&target, minimum, maximum](const QString &text) {
            bool read = false;
            target = text.toDouble(&read);
            return read && target >= minimum && target <= maximum;
        });
    };
    const auto word = [](QString &target) {
        return Setter([&target](const QString &text) {
            target = text;
            return !text.isEmpty();
        });
    };
    // The whole setter needs an int to refer to, while the seed is stored unsigned, so a local int
    // stands in during parsing. It starts from the default so that an absent --seed changes
    // nothing.
    int seed = int(options.seed);
    // The setters refer to the locals options and seed, so the map must not outlive this call.
    const std::map<QString, Setter> valued{
        {QStringLiteral("--plant"), word(options.plant)},
        {QStringLiteral("--scale"), Setter([&](const QString &text) {
             options.scale = text;
             return text == QLatin1String("small") || text == QLatin1String("demo") || text == QLatin1String("large");
         })},
        {QStringLiteral("--supervisors"), whole(options.supervisors, 1)},
        {QStringLiteral("--collectors"), whole(options.collectors, 0)},
        {QStringLiteral("--seconds"), whole(options.seconds, 1)},
        {QStringLiteral("--rounds"), whole(options.rounds, 0)},
        {QStringLiteral("--rate"), number(options.rate, 0.01, 10000)},
        {QStringLiteral("--products"), whole(options.products, 1)},
        {QStringLiteral("--recount-share"), number(options.recountShare, 0, 1)},
        {QStringLiteral("--think-ms"), whole(options.thinkMs, 0)},
        {QStringLiteral("--undo-share"), number(options.undoShare, 0, 1)},
        {QStringLiteral("--mark-all-share"), number(options.markAllShare, 0, 1)},
        {QStringLiteral("--solo-rounds"), whole(options.soloRounds, 1)},
        {QStringLiteral("--solo-reads"), whole(options.soloReads, 0)},
        {QStringLiteral("--seed"), whole(seed, 0)},
        {QStringLiteral("--terminate-every"), number(options.terminateEvery, 0, 86400)},
        {QStringLiteral("--restart-command"), word(options.restartCommand)},
        {QStringLiteral("--restart-after"), number(options.restartAfter, 0, 86400)},
        {QStringLiteral("--session"), Setter([&](const QString &text) { return parseSession(text, options); })},
    };
    for (int index = 1; index < argc; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        // Help is looked for only where an option name is expected. In "--scale --help" it is
        // taken as the scale's value and refused, and an error further left is reported before
        // help is reached.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            usage(argv[0], 0);
        const auto option = valued.find(argument);
        if (option == valued.end())
            usage(argv[0], 2, QStringLiteral("unknown option %1").arg(argument));
        if (index + 1 >= argc)
            usage(argv[0], 2, QStringLiteral("%1 needs a value").arg(argument));
        // Steps over the value, so the loop goes on with the next option name. Values are separate
        // arguments; "--seed=5" would be looked up whole and reported as unknown.
        const QString value = QString::fromLocal8Bit(argv[++index]);
        if (!option->second(value))
            usage(argv[0], 2, QStringLiteral("bad value for %1: %2").arg(argument, value));
    }
    // Copied back once all options are read; the minimum of 0 keeps the conversion to unsigned
    // from changing the value.
    options.seed = quint32(seed);
    return options;
}

} // namespace plant_load
