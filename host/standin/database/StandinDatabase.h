#pragma once

#include "db/Session.h"
#include "db/sqlite/SqliteConnection.h"

#include <memory>

namespace standin {

// Creates (or completes) the stand-in database at path: the main file with the host schemas and the
// autonomous companion file with the integration console and the sequences. Existing rows are kept.
void createDatabase(const QString &path);
// Creates (or completes) the same schemas, sequences and host functions in a server database.
void createServerSchema(db::Connection &connection);
// Whether the server database already holds the stand-in's schemas.
bool hasServerSchema(db::Connection &connection);

// Opens a connection to an existing stand-in database with the host's stored objects installed.
std::unique_ptr<db::SqliteConnection> open(const QString &path, db::Session &session = db::Session::defaultSession());
// The same for a database file or a server address (postgresql://…); a server database without the
// stand-in's schemas gets them.
std::unique_ptr<db::Connection> openDatabase(const QString &name, db::Session &session = db::Session::defaultSession());
// A server database opened so; created tells whether its schemas were created now.
std::unique_ptr<db::Connection> openServerDatabase(const QString &address, db::Session &session, bool &created);

// Registers the host's procedures and functions on the connection and creates its session-private tables.
void installHostObjects(db::Connection &connection);
// Whether the connection is to a server database rather than an embedded file.
bool isServer(const db::Connection &connection);
// The schemas of the host's database and its role function, which every connection's dialect needs.
db::dialect::HostNames hostNames();

} // namespace standin
