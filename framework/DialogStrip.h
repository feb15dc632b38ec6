#pragma once

#include <QString>

class QBoxLayout;
class QToolBar;
class QToolButton;
class QWidget;

namespace framework {

// The white toolbar strip at the top of the framework's dialogs (Panel_ToolBar holding ToolBar1).
QToolBar *addToolbarStrip(QWidget *window, QBoxLayout *layout);

// A flat text button of the strip; its caption is set when the window translates itself.
QToolButton *addStripButton(QToolBar *toolbar, const QString &objectName, int width = 65);

} // namespace framework
