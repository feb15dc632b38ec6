#pragma once

// What the inventory benchmarks share: timing, memory readings, the command line, the large plant, the
// library set up as the host sets it up, and a message service that runs the inventory detail window.

#include "db/Connection.h"
#include "framework/ui/MessageService.h"

#include <QProcess>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

class QTemporaryDir;

namespace db {
class Connection;
class Query;
}

namespace inventory {
class TF_Inventario;
}

namespace bench {

using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point start, Clock::time_point end);
// The middle value (the upper one of an even count); 0 when nothing was measured, as with --only.
double median(std::vector<double> values);
// Peak or current resident size in MB from /proc/self/status ("VmHWM:" or "VmRSS:"); -1 when unreadable.
double statusMegabytes(const char *key);

struct RawResult {
    double ms = 0;
    int rows = 0;
};

// The statement of a query with its current parameter values, run on the connection: prepared, bound,
// stepped to the end reading every column in its stored form.
RawResult runRaw(db::Connection &connection, db::Query &query);

//     [plant.db | postgresql://…] [--runs N] [--only OPERATION] [--backend sqlite|postgresql] [--scale N]
//     [--growth] [--receiver-port PORT]
struct Options {
    QString plantPath; // KORVA_BENCH_PLANT unless named; at a scale above 1, the scaled plant's name
    int runs = 1;
    QString only; // empty: every operation
    // The plant's size in large plants: products, labels in stock and barcode reads (scaledFigures).
    int scale = 1;
    // The finalize benchmark's webhook receiver listens there; 0: a free port of the loopback.
    quint16 receiverPort = 0;
};
// The options of the command line; --help prints the usage and exits. --growth runs the benchmark again at
// the scales 1, 2 and 4 (each on its own plant, "large-2x.db" or "korva_bench_2x" beside the one named),
// prints each run's output, then the figures it recorded (recordFigure) side by side, and exits.
Options parseOptions(int argc, char **argv, int defaultRuns);

// Notes one of the run's figures for the growth table (a time in ms, a size in MB ...); nothing otherwise.
void recordFigure(const QString &name, double value);

// Makes `path` name an existing plant of the scale: an empty path becomes large.db in `folder`, and a
// missing file (or a server database without the stand-in's schemas, created when missing) is generated
// there. False when the generation failed.
bool ensurePlant(QString &path, const QTemporaryDir &folder, int scale);

// A copy of the plant for a run that changes it, so the named plant stays as it was: the pair of files in
// `folder`, or a database of the same server made from the plant's (named "<plant>_copy"). Empty on failure.
QString workingCopy(const QString &plant, const QTemporaryDir &folder);
// The plant of the options, generated when missing, as a working copy; empty, with the reason on standard
// error, when either step fails.
QString workingCopyOfPlant(Options &options, const QTemporaryDir &folder);

// The plant opened as the host opens it: user KORVA, with the session rows the host writes.
std::unique_ptr<db::Connection> openAsHost(const QString &plantPath);

// The library loaded and synchronised with the connection, as the host does; unloaded when it goes.
class HostLibrary {
public:
    explicit HostLibrary(db::Connection &connection);
    ~HostLibrary();
    HostLibrary(const HostLibrary &) = delete;
    HostLibrary &operator=(const HostLibrary &) = delete;
};

// The demo receiver (korva-webhook-receiver) on the loopback; stopped when it goes.
class WebhookReceiver {
public:
    WebhookReceiver() = default;
    WebhookReceiver(const WebhookReceiver &) = delete;
    WebhookReceiver &operator=(const WebhookReceiver &) = delete;
    ~WebhookReceiver();

    // On the port given, or a free one when it is 0, its output into the file (discarded when none). False
    // when it did not start listening within a few seconds.
    bool start(const QString &program, quint16 port = 0, const QString &outputFile = {});
    QString url() const;

private:
    QProcess process_;
    quint16 port_ = 0;
};

// The inventory list on screen, refreshed with every state and every company.
std::unique_ptr<inventory::TF_Inventario> openFullInventoryList();

// Installed for its lifetime. Runs the inventory detail window without a user: shows it, lets it paint
// once, calls whileShown() and hides it again. Any other window is reported as unexpected and rejected.
class DetailWindowMessages : public ui::MessageService {
public:
    DetailWindowMessages();
    ~DetailWindowMessages() override;

    int unexpected = 0;

    QString chooseSaveFile(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    int runModal(QDialog &dialog) override;

protected:
    virtual void whileShown() = 0;
    // Counts the box as unexpected and prints its text.
    void reportUnexpected(const ui::MessageRequest &request);
};

} // namespace bench
