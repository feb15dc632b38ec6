#pragma once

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
};

HostOptions parseHostOptions(const QCoreApplication &app);

} // namespace korvahost
