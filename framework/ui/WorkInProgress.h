#pragma once

#include "WaitCursor.h"

#include <QElapsedTimer>
#include <QProgressDialog>

namespace db {
class Connection;
}

namespace framework {

// Feedback for a command that may take minutes: the hourglass, a progress box over the window naming the
// current step (the window takes no second command while it shows), and repainting while long statements
// run on the connection. Everything is undone however the scope is left.
class WorkInProgress {
public:
    WorkInProgress(QWidget &window, db::Connection &connection);
    ~WorkInProgress();
    WorkInProgress(const WorkInProgress &) = delete;
    WorkInProgress &operator=(const WorkInProgress &) = delete;

    void step(const QString &text);
    QString currentStep() const { return dialog_.labelText(); }

private:
    void repaint();

    WaitCursor cursor_;
    QProgressDialog dialog_;
    db::Connection &connection_;
    QElapsedTimer sinceRepaint_;
};

} // namespace framework
