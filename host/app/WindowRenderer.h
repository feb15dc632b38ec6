#pragma once

#include <QStringList>

namespace korvahost {

// Saves every visible top-level window as "<objectName>.png" in the folder; returns the files written.
QStringList renderVisibleWindows(const QString &folder);

// Clicks the first enabled button of that name in a visible window and, once the modal window it opens
// shows, saves every visible window as above and closes the modal one. Nothing when there is no such button.
QStringList renderModalOpenedBy(const QString &buttonName, const QString &folder);

// The same through a chain of modal windows: each button is clicked in the modal window the previous one
// opened, and the windows are saved once the last one shows.
QStringList renderModalsOpenedBy(const QStringList &buttonNames, const QString &folder);

// Makes the row whose first column shows the text the current row of the named grid; false when not found.
bool selectListRow(const QString &gridName, const QString &firstColumnText);

} // namespace korvahost
