#include "HostOptions.h"

#include "PluginLoader.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace korvahost {

namespace {

QString defaultDatabasePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("korva-demo.db"));
}

} // namespace

HostOptions parseHostOptions(const QCoreApplication &app)
{
    // Options not given on the command line fall back to the host's settings file, then to the demo defaults.
    QSettings settings;
    auto setting = [&](const char *key, const QString &fallback) {
        return settings.value(QLatin1String(key), fallback).toString();
    };

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Stand-in Korva ERP host: opens the stand-in database (creating a demo plant on first use), loads the "
        "physical-inventory plug-in and opens its window."));
    parser.addHelpOption();
    parser.addOptions({
        {QStringLiteral("db"), QStringLiteral("Stand-in database file."), QStringLiteral("file"),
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
    options.modal = !parser.isSet(QStringLiteral("non-modal")) && options.pngFolder.isEmpty();
    return options;
}

} // namespace korvahost
