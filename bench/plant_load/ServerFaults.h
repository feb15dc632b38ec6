#pragma once

#include "LoadOptions.h"

#include <QString>
#include <random>

namespace db {
class Connection;
}

namespace plant_load {

// Terminates a random client backend of the plant's database now and then, and restarts the server once,
// on the driver's own connection.
class ServerFaults {
public:
    // The restart comes at options.restartAfter, or halfway through the load's seconds.
    ServerFaults(db::Connection &connection, const LoadOptions &options, double loadSeconds);

    // Does what is due at the seconds elapsed since the load began.
    void act(double elapsed);

    int terminated = 0;
    int restarts = 0; // confirmed by the server's start time

private:
    // When the server started; empty while it cannot be asked (the next statement opens a new session).
    QString serverStart();
    void terminateOne();

    db::Connection &connection_;
    const LoadOptions &options_;
    std::mt19937 random_;
    double nextTermination_;
    bool restarted_ = false;
    double restartAt_;
};

} // namespace plant_load
