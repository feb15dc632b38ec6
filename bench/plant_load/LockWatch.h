#pragma once

#include <QHash>
#include <QString>
#include <chrono>

namespace db {
class Connection;
}

namespace plant_load {

// Looks every tenth of a second at the statements waiting for a lock another session holds, and counts the
// deadlocks the server broke over the load, on the driver's own connection.
class LockWatch {
public:
    explicit LockWatch(db::Connection &connection);

    // Looks, unless the last look is less than a tenth of a second old.
    void sample();
    // The average of sessions waiting, the five statements waited in most, and the deadlocks.
    void print();

private:
    qint64 deadlocks();

    db::Connection &connection_;
    const qint64 deadlocksBefore_;
    std::chrono::steady_clock::time_point nextSample_ = std::chrono::steady_clock::now();
    QHash<QString, int> waiting_;
    int samples_ = 0;
};

} // namespace plant_load
