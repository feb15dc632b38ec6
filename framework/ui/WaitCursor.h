#pragma once

#include <QApplication>
#include <QCursor>

namespace framework {

// Shows the hourglass while it lives; the cursor comes back however the scope is left.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace framework
