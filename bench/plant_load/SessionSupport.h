#pragma once

// What the supervisor and collector sessions share: timing a command into its sample, and the CPU time
// their server backend has spent.

#include "SessionLines.h"

#include <functional>

namespace db {
class Connection;
}

namespace plant_load {

struct Result {
    Ending ending = Ending::Done;
    QString message;
    int lines = 0; // lines marked, for a marking command
};

// Turns the text of an error the command raised into what the user reads.
using MessageReader = std::function<QString(const QString &error)>;

// Runs the work, timing it; an error it raises is a failure with the reader's message. The sample is printed.
CommandSample measure(const QString &command, const std::function<Result()> &work, const MessageReader &reader);

// utime + stime of the connection's server backend from /proc, when the server runs on this machine; 0 when
// it cannot be read.
double backendCpuSeconds(db::Connection &connection);

} // namespace plant_load
