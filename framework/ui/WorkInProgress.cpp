/*
 * Keeps a busy box painted while a database command holds up the event loop: step() names the
 * stage and paints at once, and the connection's progress callback repaints as a statement runs,
 * both through repaint(), which restarts the shared timer.
 */
#include "WorkInProgress.h"

#include "db/Connection.h"

#include <QCoreApplication>

namespace framework {

namespace {
constexpr qint64 kRepaintIntervalMs = 50;
}

WorkInProgress::WorkInProgress(QWidget &window, db::Connection &connection)
    : dialog_(&window)
    , connection_(connection)
{
    dialog_.setObjectName(QStringLiteral("WorkInProgress"));
    dialog_.setWindowTitle(window.windowTitle());
    dialog_.setCancelButton(nullptr);
    // An equal minimum and maximum make the bar a busy indicator without a percentage.
    dialog_.setRange(0, 0);
    dialog_.setMinimumDuration(0);
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    connection_.setProgressCallback([this] {
        if (sinceRepaint_.elapsed() >= kRepaintIntervalMs)
            repaint();
    });
    sinceRepaint_.start();
}

WorkInProgress::~WorkInProgress()
{
    // The callback captures this, so it must leave the connection, which is not owned here, before
    // the members go.
    connection_.setProgressCallback({});
    dialog_.hide();
}

void WorkInProgress::step(const QString &text)
{
    dialog_.setLabelText(text);
    dialog_.show();
    repaint();
}

void WorkInProgress::repaint()
{
    // Paint and timer events only: the user's clicks wait until the command is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceRepaint_.restart();
}

} // namespace framework
