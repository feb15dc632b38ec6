#pragma once

// The command line of bench_plant_load: the plant, how many sessions of each kind, how long, how fast,
// the faults, and the seed that fixes what every session does.

#include <QString>
#include <QStringList>

namespace plant_load {

enum class SessionKind { None, Supervisor, Collector };

// How an inventory is counted and closed: label counts finalized from the detail window, barcode reads
// closed in the count closing, label counts at addresses or on pallets closed in the product closing.
enum class Road { Labels, Barcodes, Addresses, Pallets };

// "labels", "barcodes", "addresses", "pallets".
QString roadName(Road road);
// The road counted in the product closing.
inline bool closesProducts(Road road) { return road == Road::Addresses || road == Road::Pallets; }

struct LoadOptions {
    QString plant = QStringLiteral("postgresql:///korva_load");
    QString scale = QStringLiteral("large");
    int supervisors = 20;
    int collectors = 50;
    int seconds = 60;       // the load's length, when rounds is 0
    int rounds = 0;         // supervisor rounds under load (0: run for the seconds)
    double rate = 5;        // reads per second of each collector
    int products = 100;     // items of each supervisor's inventory
    double recountShare = 0.3; // chance that a review releases a further count while one is planned
    double undoShare = 0.8;    // chance that a finalize or close is reverted or reopened in the same round
    double markAllShare = 0.5; // chance that a product closing marks all lines rather than some
    int thinkMs = 5000;     // a supervisor's pause between two rounds: a screen reviewed, not a stress run
    int soloRounds = 7;     // supervisor rounds alone before the load
    int soloReads = 100;    // reads of one collector alone
    quint32 seed = 1;
    double terminateEvery = 0; // seconds between terminated backends (0: never)
    QString restartCommand;    // shell command that restarts the server, run once under load
    double restartAfter = -1;  // seconds into the load (negative: half the run, or after the first round)

    // A session the driver started (internal).
    SessionKind session = SessionKind::None;
    int index = 0;
    qint64 inventory = 0;
    Road road = Road::Labels; // how the session's inventory is counted and closed

    // The options a session process is started with, besides its own.
    QStringList forwarded() const;
};

// Parses the command line; prints the usage and exits on --help, on an unknown option or a bad value.
LoadOptions parseLoadOptions(int argc, char **argv);

} // namespace plant_load
