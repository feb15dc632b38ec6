#pragma once

#include <QStringList>

namespace korvahost {

// Saves every visible top-level window as "<objectName>.png" in the folder; returns the files written.
QStringList renderVisibleWindows(const QString &folder);

} // namespace korvahost
