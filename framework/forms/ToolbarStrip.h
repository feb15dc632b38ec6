#pragma once

#include <QString>

class QFrame;
class QHBoxLayout;
class QToolButton;
class QWidget;

namespace framework {

// The white toolbar strip at the top of every framework window: Panel_ToolBar holding the spacer
// Panel_TopToolBar, the button row ToolBar1 and the bottom line Bevel_Panel. Buttons are flat speed
// buttons with the caption under the glyph; windows set their captions when they translate.
class ToolbarStrip {
public:
    // Builds the strip as a child of the window, its row tall enough for buttons of the given height; the
    // window places panel() at its top.
    explicit ToolbarStrip(QWidget *window, int buttonHeight = 26);

    QFrame *panel() const { return panel_; }
    QWidget *toolBar() const { return toolBar_; }

    QToolButton *addButton(const QString &name, int width = 65);
    // A divider between button groups.
    QWidget *addDivider(const QString &name);
    // A blank gap of the given width.
    QWidget *addSeparator(const QString &name, int width);

private:
    QFrame *panel_;
    QWidget *toolBar_;
    QHBoxLayout *row_;
};

// Lays the window out as every framework window is: the strip (or the panel holding it) on top, the
// client area named ClientArea taking the rest.
void stackOverClientArea(QWidget *window, QWidget *top, QWidget *clientArea);

} // namespace framework
