#pragma once

#include "Session.h"

#include <QString>
#include <functional>
#include <memory>

namespace db {

class Connection;

// What is needed to open a connection of one's own: the server (for the embedded store, the database
// file), the user and the password.
struct ConnectionParameters {
    QString serverName;
    QString userName;
    QString password;
};

using ConnectionOpener = std::function<std::unique_ptr<Connection>(const ConnectionParameters &, Session &)>;

// The host installs how connections are opened (the stand-in installs its database with the host objects);
// the plug-in opens its second connections through it.
void setConnectionOpener(ConnectionOpener opener);
std::unique_ptr<Connection> openConnection(const ConnectionParameters &parameters,
                                           Session &session = Session::defaultSession());

} // namespace db
