#pragma once

#include "db/sqlite/SqliteConnection.h"

#include <QString>

namespace reliability {

// A copy of a connection's main file taken at one moment, which can be written back into the live
// connection, so that a test can start each run of a command from the same data.
class DatabaseCopy {
public:
    DatabaseCopy(db::SqliteConnection &connection, QString copyPath);
    void restoreInto(db::SqliteConnection &connection) const;

private:
    QString path_;
};

} // namespace reliability
