/*
 * Builds a white strip from nested fixed-height panels and fills its button row from left to
 * right. The row ends in a stretch, and whatever is added goes in just before it, so the items
 * stay packed on the left in the order of the calls. The widgets belong to their Qt parents; the
 * strip object only keeps pointers to them and must not be used after the window is gone.
 */
#include "ToolbarStrip.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace framework {

namespace {

QFrame *whitePanel(QWidget *parent, const QString &name, int height)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFixedHeight(height);
    // Without this a plain child frame does not paint its Window colour, and the white set below
    // would not show.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

QFont buttonFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    font.setBold(true);
    return font;
}

} // namespace

ToolbarStrip::ToolbarStrip(QWidget *window, int buttonHeight)
    : panel_(whitePanel(window, QStringLiteral("Panel_ToolBar"), buttonHeight + 11))
{
    auto *top = whitePanel(panel_, QStringLiteral("Panel_TopToolBar"), 5);
    // The 4 extra pixels match the row's margins of 2 above and 2 below.
    toolBar_ = whitePanel(panel_, QStringLiteral("ToolBar1"), buttonHeight + 4);
    auto *bevel = new QFrame(panel_);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setFixedHeight(3);

    auto *column = new QVBoxLayout(panel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(top);
    column->addWidget(toolBar_);
    // Pushes the line to the bottom edge of the panel.
    column->addStretch();
    column->addWidget(bevel);

    row_ = new QHBoxLayout(toolBar_);
    row_->setContentsMargins(0, 2, 0, 2);
    row_->setSpacing(0);
    row_->addStretch();
}

QToolButton *ToolbarStrip::addButton(const QString &name, int width)
{
    auto *button = new QToolButton(toolBar_);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The designed width, wider when a language's caption needs it.
    button->setFixedHeight(26);
    button->setMinimumWidth(width);
    // Fixed makes the width follow the size hint, so a long caption widens the button while the
    // minimum width holds for short ones.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFont(buttonFont());
    // Navy while the command may run; a disabled one keeps the platform's greyed caption and glyph.
    QPalette palette = button->palette();
    // The Disabled group is left out on purpose, which is what keeps the greyed look.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(palette);
    // A click leaves the focus in the control being edited, so that control gets no focus-out
    // event from it.
    button->setFocusPolicy(Qt::NoFocus);
    // The last item is the stretch: with one gap and the stretch in the row, count() is 2 and the
    // button goes in at index 1.
    row_->insertWidget(row_->count() - 1, button);
    return button;
}

QWidget *ToolbarStrip::addDivider(const QString &name)
{
    auto *divider = new QFrame(toolBar_);
    divider->setObjectName(name);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedWidth(8);
    row_->insertWidget(row_->count() - 1, divider);
    return divider;
}

QWidget *ToolbarStrip::addSeparator(const QString &name, int width)
{
    auto *gap = new QWidget(toolBar_);
    gap->setObjectName(name);
    gap->setFixedWidth(width);
    row_->insertWidget(row_->count() - 1, gap);
    return gap;
}

void stackOverClientArea(QWidget *window, QWidget *top, QWidget *clientArea)
{
    clientArea->setObjectName(QStringLiteral("ClientArea"));
    // The window must not have a layout yet, because Qt refuses a second one.
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(clientArea, 1);
}

} // namespace framework
