/*
 * Runs further copies of this program as child processes and collects what they write to standard
 * output. start() launches one; waitFor(), allReady() and take() each call gather(), which appends
 * new output to the session's buffer. allReady() searches those same buffers, so nothing may be
 * cut from them before take() hands them over and empties the list.
 */
#include "SessionProcesses.h"

#include "SessionLines.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace plant_load {

void Sessions::start(bool collector, int index, const LoadInventory &inventory, int rounds, const QStringList &overrides)
{
    Session session;
    session.collector = collector;
    session.index = index;
    session.name = QStringLiteral("%1 %2").arg(collector ? QStringLiteral("collector") : QStringLiteral("supervisor")).arg(index);
    QStringList arguments = options_.forwarded();
    // Collector 2 on inventory 41 gets "--session collector:2:41:" followed by the road's name.
    // The overrides go last, after the options they replace.
    arguments << QStringLiteral("--rounds") << QString::number(rounds) << QStringLiteral("--session")
              << QStringLiteral("%1:%2:%3:%4")
                     .arg(collector ? QStringLiteral("collector") : QStringLiteral("supervisor"))
                     .arg(index)
                     .arg(inventory.id)
                     .arg(roadName(inventory.road))
              << overrides;
    session.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    session.process->start(QCoreApplication::applicationFilePath(), arguments);
    sessions_.push_back(std::move(session));
}

void Sessions::waitFor(bool collectors, const std::function<void()> &meanwhile)
{
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        gather();
        bool running = false;
        for (Session &session : sessions_)
            running = running || (session.collector == collectors && session.process->state() != QProcess::NotRunning);
        if (!running)
            return;
        if (meanwhile)
            meanwhile();
        // A session is still running here, so front() exists. The wait, at most 50 ms, watches the
        // first process alone; output of the others is picked up by the next gather().
        sessions_.front().process->waitForReadyRead(50);
    }
}

bool Sessions::allReady()
{
    gather();
    return std::all_of(sessions_.begin(), sessions_.end(), [](const Session &session) { return saysReady(session.output); });
}

void Sessions::stopCollectors()
{
    for (Session &session : sessions_)
        if (session.collector && session.process->state() == QProcess::Running) {
            session.process->write("stop\n");
            session.process->closeWriteChannel();
        }
    waitFor(true);
}

bool Sessions::take(std::vector<Session> &finished)
{
    gather();
    bool clean = true;
    for (Session &session : sessions_) {
        session.process->waitForFinished(-1);
        // Reads what the process wrote between gather() and its exit; without it the session's
        // last lines would be missing.
        session.output += session.process->readAllStandardOutput();
        if (session.process->exitStatus() != QProcess::NormalExit || session.process->exitCode() != 0) {
            std::fprintf(stderr, "%s ended with status %d\n", qPrintable(session.name), session.process->exitCode());
            clean = false;
        }
        finished.push_back(std::move(session));
    }
    // The moved sessions no longer own a process, and a later gather() would dereference their
    // null pointers.
    sessions_.clear();
    return clean;
}

void Sessions::gather()
{
    for (Session &session : sessions_)
        session.output += session.process->readAllStandardOutput();
}

} // namespace plant_load
