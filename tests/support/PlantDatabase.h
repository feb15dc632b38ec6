#pragma once

#include "ServerDatabase.h"
#include "TempDir.h"
#include "db/sqlite/SqliteConnection.h"

#include <memory>

namespace testing_support {

// A fresh copy, per test, of a small generated plant (companies, warehouses, products, labels,
// inventories in every state). The plant is generated once per test program and copied: file by file on
// the embedded store, or in the server run as a database the server makes from a template database.
class PlantDatabase {
public:
    PlantDatabase();
    // The database's name as the host's session rows give it: a file path or a server address.
    const QString &path() const { return path_; }
    // A connection with the host objects installed, as the given database user.
    std::unique_ptr<db::Connection> open(const QString &user = QStringLiteral("KORVA")) const;
    // The same for the suites that test the embedded store itself (never in the server run).
    std::unique_ptr<db::SqliteConnection> openEmbedded(const QString &user = QStringLiteral("KORVA")) const;

private:
    TempDir dir_;
    std::unique_ptr<ServerDatabase> server_;
    QString path_;
};

} // namespace testing_support
