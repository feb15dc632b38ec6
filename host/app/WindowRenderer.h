#pragma once

#include <QStringList>

namespace korvahost {

// Saves every visible top-level window as "<objectName>.png" in the folder; returns the files written.
QStringList renderVisibleWindows(const QString &folder);

// Clicks the first enabled button of that name in a visible window and, once the modal window it opens
// shows, saves every visible window as above and closes the modal one. Nothing when there is no such button.
QStringList renderModalOpenedBy(const QString &buttonName, const QString &folder);

} // namespace korvahost
