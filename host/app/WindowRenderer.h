#pragma once

#include <QStringList>

namespace korvahost {

// Saves every visible top-level window as "<objectName>.png" in the folder; returns the files written.
QStringList renderVisibleWindows(const QString &folder);

// Clicks the first enabled button of that name in a visible window and, once the modal window it opens
// shows, saves every visible window as above and closes the modal one. Nothing when there is no such button.
QStringList renderModalOpenedBy(const QString &buttonName, const QString &folder);

// Shows every company's inventories in the list window and makes the inventory its current row; false when
// the list does not show it.
bool selectInventoryInList(double inventoryId);

// Clicks the first button in turn, then each next one in the modal window the previous click opened; once the
// last modal window shows, saves it alone as above and closes every modal window the chain opened.
QStringList renderModalChain(const QStringList &buttonNames, const QString &folder);

// The same, except that the last modal window's grids first show every column their title row's menu
// offers, and the window is saved as "<objectName>-colunas.png".
QStringList renderModalChainWithEveryColumn(const QStringList &buttonNames, const QString &folder);

} // namespace korvahost
