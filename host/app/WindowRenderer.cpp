/*
 * Renders the application's visible windows to image files, either as they stand or while a modal
 * window opened by a button click is showing. Only files that were saved successfully are
 * returned.
 */
#include "WindowRenderer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace korvahost {

QStringList renderVisibleWindows(const QString &folder)
{
    QDir().mkpath(folder);
    // Lets pending show and layout events run before the windows are grabbed.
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

QStringList renderModalOpenedBy(const QString &buttonName, const QString &folder)
{
    QAbstractButton *button = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !button)
            if (auto *found = window->findChild<QAbstractButton *>(buttonName); found && found->isEnabled())
                button = found;
    if (!button)
        return {};
    QStringList written;
    // A modal window's own event loop keeps click() from returning, so the rendering is queued
    // beforehand and runs inside that loop. Closing the modal window then lets click() return with
    // the list filled.
    QTimer::singleShot(0, button, [&] {
        written = renderVisibleWindows(folder);
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    button->click();
    return written;
}

} // namespace korvahost
