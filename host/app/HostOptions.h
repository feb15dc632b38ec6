#pragma once

#include "host/standin/simulation/CountSimulation.h"

#include <QString>

class QCoreApplication;

namespace korvahost {

struct HostOptions {
    QString database;
    QString size;
    QString user;
    QString password;
    QString company;
    QString language;
    QString plugin;
    QString pngFolder; // render the plug-in's windows to PNG files instead of showing them
    bool modal = true;
    // "list" or an inventory id: list the started inventories or simulate counts, instead of opening the plug-in
    QString simulateCounts;
    standin::CountSimulationSettings simulation;
};

HostOptions parseHostOptions(const QCoreApplication &app);

} // namespace korvahost
