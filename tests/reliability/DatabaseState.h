#pragma once

#include "db/sqlite/SqliteConnection.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace reliability {

// The rows of every table of a connection's main file, kept as one digest per table, so that a test can
// tell whether an operation left anything behind (stock, headers, items, counts, releases, blocks alike).
class DatabaseState {
public:
    static DatabaseState read(db::SqliteConnection &connection);
    // Tables whose rows differ between the two states (rows compared as a set, whatever their order).
    QStringList tablesChangedSince(const DatabaseState &earlier) const;
    // Tables whose number of rows differs: for two states that the same command reached from the same
    // start, whose new rows took different keys from the sequences.
    QStringList tablesCountedDifferentlyFrom(const DatabaseState &other) const;

private:
    struct Table {
        QByteArray digest;
        qsizetype rows = 0;
    };
    QMap<QString, Table> tables_;
};

} // namespace reliability
