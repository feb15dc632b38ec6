#pragma once

// What a session process tells the driver, one line per fact on its standard output: each command with
// its time and outcome, each read it stored, each posting it committed or failed, its server backend's CPU time.

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace plant_load {

// How a command ended.
enum class Ending {
    Done,
    Refused,      // a rule said no, or the inventory was not counting: nothing written, as intended
    StateChanged, // another session changed the inventory first ("alterado em outra estação")
    Failed,       // an error rolled it back; the message says which
};

struct CommandSample {
    QString command;
    double ms = 0;
    Ending ending = Ending::Done;
    QString message; // what the user would read, for every ending but Done
    int lines = 0;   // lines of a product closing the command marked, one statement each (0: not a marking)
};

struct StoredRead {
    QString table; // "inventario_contagem" or "inventario_codbar"
    qint64 key = 0;
};

// A finalize or revert that ended: committed, or failed after it may have sent its webhook document.
struct PostingAttempt {
    qint64 inventory = 0;
    QString operation; // "finalize" or "revert": each sends one webhook document
    bool committed = true;
};

void printCommand(const CommandSample &sample);
void printRead(const StoredRead &read);
void printPosting(const PostingAttempt &posting);
void printServerCpu(double seconds);
// The session has opened its connection (and loaded the library): faults may begin.
void printReady();
bool saysReady(const QByteArray &output);

struct SessionOutput {
    std::vector<CommandSample> commands;
    std::vector<StoredRead> reads;
    std::vector<PostingAttempt> postings;
    double serverCpuSeconds = 0;
};

// Reads the lines of a session's output; other lines are ignored.
SessionOutput parseSessionOutput(const QByteArray &output);

const char *endingName(Ending ending);

} // namespace plant_load
