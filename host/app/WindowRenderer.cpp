#include "WindowRenderer.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace korvahost {

QStringList renderVisibleWindows(const QString &folder)
{
    QDir().mkpath(folder);
    QApplication::processEvents();
    QStringList written;
    int unnamed = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QString name = window->objectName().isEmpty() ? QStringLiteral("window%1").arg(++unnamed)
                                                            : window->objectName();
        const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
        if (window->grab().save(path))
            written << path;
    }
    return written;
}

} // namespace korvahost
