/*
 * Turns the command line, the settings file and built-in defaults into one HostOptions value.
 * Stored settings are handed to the parser as option defaults, so a single lookup per option
 * yields the right source. The simulation options are declared separately, take their defaults
 * from a default-constructed settings struct, and are converted to numbers only when a simulation
 * or its list is requested. A malformed number ends parsing with db::DbError.
 */
#include "HostOptions.h"

#include "PluginLoader.h"
#include "db/DbError.h"
#include "db/PrivateFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <type_traits>

namespace korvahost {

namespace {

// Evaluated as an argument each time options are parsed, so the folder step below runs even when
// another database is named.
QString defaultDatabasePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    db::keepFolderPrivate(folder);
    return QDir(folder).filePath(QStringLiteral("korva-demo.db"));
}

// Reads an option as a number, throwing db::DbError on text that is not one. Empty text fails as
// well, so an option read this way needs a default or a value known to be present.
template <typename Number>
Number numberOption(const QCommandLineParser &parser, const QString &name)
{
    const QString text = parser.value(name);
    bool ok = false;
    // Everything is parsed as double, with a decimal point whatever the locale, and integer types
    // then reject a fraction: "12.5" becomes 12 as qint64, differs from 12.5 and throws, while a
    // double option accepts it. "1e3" is a valid integer, 1000.
    const double value = text.toDouble(&ok);
    if (!ok || (std::is_integral_v<Number> && value != double(qint64(value))))
        throw db::DbError(QStringLiteral("--%1 expects a number, not \"%2\"").arg(name, text));
    return Number(value);
}

// Settings of --simulate-counts; the inventory id is read only when a simulation, not the list, is asked for.
standin::CountSimulationSettings simulationSettings(const QCommandLineParser &parser, const QString &user)
{
    standin::CountSimulationSettings settings;
    // The word "list" is no number, so converting it would throw; the id then keeps the struct's
    // default.
    if (parser.value(QStringLiteral("simulate-counts")) != QLatin1String("list"))
        settings.inventoryId = numberOption<qint64>(parser, QStringLiteral("simulate-counts"));
    // These are converted for the list too, so a malformed share stops that command as well.
    settings.missingShare = numberOption<double>(parser, QStringLiteral("missing-share"));
    settings.misplacedShare = numberOption<double>(parser, QStringLiteral("misplaced-share"));
    settings.surplusShare = numberOption<double>(parser, QStringLiteral("surplus-share"));
    settings.unknownShare = numberOption<double>(parser, QStringLiteral("unknown-share"));
    settings.barcodeReads = numberOption<int>(parser, QStringLiteral("barcode-reads"));
    settings.seed = numberOption<quint32>(parser, QStringLiteral("seed"));
    // Upper case matches the user name openPlant sets on the connection.
    settings.reader = user.toUpper();
    return settings;
}

QList<QCommandLineOption> simulationOptions()
{
    // Taking defaults from the struct keeps the command line and the simulation in step, and gives
    // numberOption text to parse when an option is left out.
    const standin::CountSimulationSettings defaults;
    // QString::number keeps six significant digits, so a default with more would come back from
    // the parser rounded.
    auto share = [](const char *name, const char *what, double value) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(what), QStringLiteral("share"),
                                  QString::number(value));
    };
    // The first option has no default: its value is empty when not given, which is how
    // parseHostOptions knows that no simulation is wanted.
    return {
        {QStringLiteral("simulate-counts"),
         QStringLiteral("Record simulated collector counts for this started inventory and exit; \"list\" lists the "
                        "started inventories."),
         QStringLiteral("inventory|list")},
        share("missing-share", "Share of the inventory's labels left uncounted.", defaults.missingShare),
        share("misplaced-share", "Share of the counted labels found at another address.", defaults.misplacedShare),
        share("surplus-share", "Labels met outside the inventory's items, per label to count.", defaults.surplusShare),
        share("unknown-share", "Share of the barcode reads no product matches.", defaults.unknownShare),
        {QStringLiteral("barcode-reads"), QStringLiteral("Barcode reads to record (they make it a barcode inventory)."),
         QStringLiteral("count"), QString::number(defaults.barcodeReads)},
        {QStringLiteral("seed"), QStringLiteral("Seed of the simulation: the same seed records the same counts."),
         QStringLiteral("number"), QString::number(defaults.seed)},
    };
}

} // namespace

HostOptions parseHostOptions(const QCoreApplication &app)
{
    // Options not given on the command line fall back to the host's settings file, then to the demo defaults.
    QSettings settings;
    // QSettings without arguments finds its file by the application's organization and name, so
    // these must be set before parseHostOptions is called.
    auto setting = [&](const char *key, const QString &fallback) {
        return settings.value(QLatin1String(key), fallback).toString();
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in Korva ERP host: opens the stand-in database (creating a demo plant on first use), loads the "
        "physical-inventory plug-in and opens its window."));
    parser.addHelpOption();
    parser.addVersionOption();
    // A value from the settings file enters as the option's default, so parser.value later returns
    // the command line's text if given, else the stored one, else the fallback. The library,
    // non-modal, png and simulation options do not consult the settings file.
    parser.addOptions({
        {QStringLiteral("db"),
         QStringLiteral("Stand-in database file, or a PostgreSQL server database (postgresql://user@host:port/dbname)."),
         QStringLiteral("file"),
         setting("database", defaultDatabasePath())},
        {QStringLiteral("size"), QStringLiteral("Size of the plant seeded on first use: small, demo, large."),
         QStringLiteral("size"), setting("size", QStringLiteral("demo"))},
        {QStringLiteral("user"), QStringLiteral("Database user of the session."), QStringLiteral("name"),
         setting("user", QStringLiteral("KORVA"))},
        {QStringLiteral("password"), QStringLiteral("Password of the database user."), QStringLiteral("password"),
         setting("password", QString())},
        {QStringLiteral("company"), QStringLiteral("Default company code."), QStringLiteral("code"),
         setting("company", QStringLiteral("1"))},
        {QStringLiteral("language"), QStringLiteral("1 Portuguese, 2 Spanish, 3 English."), QStringLiteral("number"),
         setting("language", QStringLiteral("1"))},
        // Not "--plugin": QApplication takes that option for its own plug-ins.
        {QStringLiteral("library"), QStringLiteral("Path of the inventory plug-in (shared object)."), QStringLiteral("file"),
         PluginLoader::defaultPath()},
        {QStringLiteral("non-modal"), QStringLiteral("Open the inventory window without waiting for it.")},
        {QStringLiteral("png"), QStringLiteral("Render the plug-in's windows to PNG files in this folder and exit."),
         QStringLiteral("folder")},
    });
    parser.addOptions(simulationOptions());
    // Ends the program itself for help, version or an unknown option, so the code below sees a
    // command line the parser accepted.
    parser.process(app);

    HostOptions options;
    options.database = parser.value(QStringLiteral("db"));
    options.size = parser.value(QStringLiteral("size"));
    options.user = parser.value(QStringLiteral("user"));
    options.password = parser.value(QStringLiteral("password"));
    options.company = parser.value(QStringLiteral("company"));
    options.language = parser.value(QStringLiteral("language"));
    options.plugin = parser.value(QStringLiteral("library"));
    options.pngFolder = parser.value(QStringLiteral("png"));
    // Rendering to PNG switches modal off even without the non-modal flag.
    options.modal = !parser.isSet(QStringLiteral("non-modal")) && options.pngFolder.isEmpty();
    options.simulateCounts = parser.value(QStringLiteral("simulate-counts"));
    // Without this option the simulation settings stay at their defaults, and the text of the
    // others, such as the seed, is never checked.
    if (!options.simulateCounts.isEmpty())
        options.simulation = simulationSettings(parser, options.user);
    return options;
}

} // namespace korvahost
