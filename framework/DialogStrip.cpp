/*
 * Builds the toolbar strip of a dialog in two steps: the first function adds a white panel with a
 * toolbar to the window's layout, and the second puts fixed-size buttons on the toolbar it
 * returned.
 */
#include "DialogStrip.h"

#include <QBoxLayout>
#include <QToolBar>
#include <QToolButton>

namespace framework {

QToolBar *addToolbarStrip(QWidget *window, QBoxLayout *layout)
{
    auto *panel = new QWidget(window);
    panel->setObjectName(QStringLiteral("Panel_ToolBar"));
    // The heights must add up: 5 above, 30 for the toolbar and 2 below make 37.
    panel->setFixedHeight(37);
    // Without this a child widget does not paint its palette's Window colour.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 5, 0, 2);
    auto *toolbar = new QToolBar(panel);
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    toolbar->setFixedHeight(30);
    panelLayout->addWidget(toolbar);
    layout->addWidget(panel);
    return toolbar;
}

QToolButton *addStripButton(QToolBar *toolbar, const QString &objectName, int width)
{
    auto *button = new QToolButton(toolbar);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setFixedSize(width, 26);
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    QPalette navy = button->palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(navy);
    toolbar->addWidget(button);
    return button;
}

} // namespace framework
