#pragma once

#include "LoadOptions.h"
#include "LoadPlant.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace plant_load {

// One session process, its output gathered as it comes so that its pipe never fills.
struct Session {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QString name;
    bool collector = false;
    int index = 0;
    QByteArray output;
};

// The session processes the driver runs: this program started again with --session.
class Sessions {
public:
    explicit Sessions(const LoadOptions &options) : options_(options) {}

    // A supervisor or collector on the inventory, for the rounds (0: by time, or until told to stop), with
    // options that replace the run's own.
    void start(bool collector, int index, const LoadInventory &inventory, int rounds, const QStringList &overrides = {});
    // Gathers output until no session of the kind runs, calling `meanwhile` between looks.
    void waitFor(bool collectors, const std::function<void()> &meanwhile = {});
    // Whether every session has opened its connection.
    bool allReady();
    // Tells the collectors to stop after their read under way, then waits for them.
    void stopCollectors();
    // The sessions' outputs, taken away; false when one of them did not end well.
    bool take(std::vector<Session> &finished);

private:
    void gather();

    const LoadOptions &options_;
    std::vector<Session> sessions_;
};

} // namespace plant_load
