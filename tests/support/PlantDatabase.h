#pragma once

#include "TempDir.h"
#include "db/sqlite/SqliteConnection.h"

#include <memory>

namespace testing_support {

// A fresh copy, per test, of a small generated plant (companies, warehouses, products, labels,
// inventories in every state). The plant is generated once per test program and copied file by file.
class PlantDatabase {
public:
    PlantDatabase();
    const QString &path() const { return path_; }
    // A connection with the host objects installed, as the given database user.
    std::unique_ptr<db::SqliteConnection> open(const QString &user = QStringLiteral("KORVA")) const;

private:
    TempDir dir_;
    QString path_;
};

} // namespace testing_support
