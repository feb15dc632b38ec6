#pragma once

#include "db/Connection.h"

#include <QString>
#include <memory>

class QTextStream;

namespace korvahost {

// The host's session as it hands it to the plug-in.
struct HostSession {
    QString database;
    QString user;
    QString password;
    QString company;
    QString language;
};

// The host's connection to its stand-in database as the session's user, the plant created on first use (in
// the given size: small, demo, large), and stand-in databases opened for the plug-in's own connections too.
std::unique_ptr<db::Connection> openPlant(const QString &path, const QString &size, const QString &user,
                                                QTextStream &out);

// What the host does before DBSync: the plug-in's role password configured, the session rows written.
void prepareSession(db::Connection &connection, const HostSession &session);

} // namespace korvahost
