#include "WindowRenderer.h"

#include <QAbstractButton>
#include <QTreeView>
#include <QApplication>
#include <QTimer>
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

QStringList renderModalOpenedBy(const QString &buttonName, const QString &folder)
{
    return renderModalsOpenedBy({buttonName}, folder);
}

QStringList renderModalsOpenedBy(const QStringList &buttonNames, const QString &folder)
{
    if (buttonNames.isEmpty())
        return renderVisibleWindows(folder);
    QAbstractButton *button = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !button)
            if (auto *found = window->findChild<QAbstractButton *>(buttonNames.first()); found && found->isEnabled())
                button = found;
    if (!button)
        return {};
    QStringList written;
    QTimer::singleShot(0, button, [&] {
        written = renderModalsOpenedBy(buttonNames.mid(1), folder);
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    button->click();
    return written;
}

bool selectListRow(const QString &gridName, const QString &firstColumnText)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QWidget *grid = window->isVisible() ? window->findChild<QWidget *>(gridName) : nullptr;
        auto *view = grid ? grid->findChild<QTreeView *>() : nullptr;
        if (!view || !view->model())
            continue;
        const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, firstColumnText,
                                                           1, Qt::MatchExactly);
        if (!found.isEmpty()) {
            view->setCurrentIndex(found.first());
            return true;
        }
    }
    return false;
}

} // namespace korvahost
