#include "WindowRenderer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace korvahost {

namespace {

// A window that opens maximized or holds a grid is grabbed at a full-HD screen's size, as <name>.png, and at a
// laptop's, as <name>-1280x800.png, as a supervisor works in it; a dialog without one at the size it opens
// with.
QStringList grabAtScreenSizes(QWidget &window, const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    QStringList written;
    QList<std::pair<QSize, QString>> sizes = {{QSize(1920, 1080), QString()}, {QSize(1280, 800), QStringLiteral("-1280x800")}};
    if (!window.windowState().testFlag(Qt::WindowMaximized) && !window.findChild<QAbstractItemView *>())
        sizes = {{window.size(), QString()}};
    for (const auto &[size, suffix] : sizes) {
        window.setWindowState(Qt::WindowNoState);
        window.resize(size);
        // Texts set while the window opened resize their labels only once the layout requests run, and
        // grids size their columns to the rows in sight once they are laid out.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        QApplication::processEvents();
        const QString path = QDir(folder).filePath(name + suffix + QStringLiteral(".png"));
        if (window.grab().save(path))
            written << path;
    }
    return written;
}

} // namespace

QStringList renderVisibleWindows(const QString &folder)
{
    QApplication::processEvents();
    QStringList written;
    int unnamed = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        const QString name = window->objectName().isEmpty() ? QStringLiteral("window%1").arg(++unnamed)
                                                            : window->objectName();
        written << grabAtScreenSizes(*window, folder, name);
    }
    return written;
}

namespace {

// The first enabled button of that name in the modal window showing, or else in any visible window.
QAbstractButton *enabledButton(const QString &buttonName)
{
    if (QWidget *modal = QApplication::activeModalWidget())
        if (auto *found = modal->findChild<QAbstractButton *>(buttonName); found && found->isEnabled())
            return found;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            if (auto *found = window->findChild<QAbstractButton *>(buttonName); found && found->isEnabled())
                return found;
    return nullptr;
}

QWidget *visibleWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == name)
            return window;
    return nullptr;
}

// Saves the last window of a chain.
using ChainEnd = std::function<QStringList(QWidget &window, const QString &folder)>;

QStringList grabAsOpened(QWidget &window, const QString &folder)
{
    return grabAtScreenSizes(window, folder, window.objectName());
}

// Checks every column the title row's menu of each grid in the window leaves unchecked, as a user would.
void showEveryChoosableColumn(QWidget &window)
{
    for (QHeaderView *header : window.findChildren<QHeaderView *>()) {
        if (header->contextMenuPolicy() != Qt::CustomContextMenu || !header->isVisible())
            continue;
        emit header->customContextMenuRequested(QPoint(1, 1));
        for (QMenu *menu : window.findChildren<QMenu *>(QStringLiteral("ColumnChooser"))) {
            for (QAction *action : menu->actions())
                if (action->isCheckable() && !action->isChecked())
                    action->trigger();
            delete menu;
        }
    }
}

QStringList grabWithEveryColumn(QWidget &window, const QString &folder)
{
    showEveryChoosableColumn(window);
    return grabAtScreenSizes(window, folder, window.objectName() + QStringLiteral("-colunas"));
}

void clickInTurn(const QStringList &buttonNames, int position, const QString &folder, const ChainEnd &end,
                 QStringList &written)
{
    QAbstractButton *button = enabledButton(buttonNames[position]);
    if (!button)
        return;
    QTimer::singleShot(0, button, [&, position] {
        QWidget *modal = QApplication::activeModalWidget();
        if (position + 1 < buttonNames.size()) {
            clickInTurn(buttonNames, position + 1, folder, end, written);
        } else if (modal) {
            written << end(*modal, folder);
        }
        if (modal)
            modal->close();
    });
    button->click();
}

} // namespace

bool selectInventoryInList(double inventoryId)
{
    QWidget *list = visibleWindow(QStringLiteral("F_Inventario"));
    auto *companies = list ? list->findChild<QComboBox *>(QStringLiteral("CB_Empresa")) : nullptr;
    auto *grid = list ? list->findChild<QAbstractItemView *>(QStringLiteral("GridView")) : nullptr;
    if (!companies || !grid)
        return false;
    const int all = companies->findData(0.0);
    companies->setCurrentIndex(all);
    emit companies->activated(all);
    const QAbstractItemModel *rows = grid->model();
    for (int row = 0; rows && row < rows->rowCount(); ++row)
        if (rows->index(row, 0).data().toString() == QString::number(qint64(inventoryId))) {
            grid->setCurrentIndex(rows->index(row, 0));
            return true;
        }
    return false;
}

QStringList renderModalChain(const QStringList &buttonNames, const QString &folder)
{
    QStringList written;
    if (!buttonNames.isEmpty())
        clickInTurn(buttonNames, 0, folder, grabAsOpened, written);
    return written;
}

QStringList renderModalChainWithEveryColumn(const QStringList &buttonNames, const QString &folder)
{
    QStringList written;
    if (!buttonNames.isEmpty())
        clickInTurn(buttonNames, 0, folder, grabWithEveryColumn, written);
    return written;
}

QStringList renderModalOpenedBy(const QString &buttonName, const QString &folder)
{
    QAbstractButton *button = enabledButton(buttonName);
    if (!button)
        return {};
    QStringList written;
    QTimer::singleShot(0, button, [&] {
        written = renderVisibleWindows(folder);
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    button->click();
    return written;
}

} // namespace korvahost
