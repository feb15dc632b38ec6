/*
 * Makes Enter move the focus like Tab within one window. EnterKeyPreview watches the application's
 * key presses, picks those meant for its window's focused control and passes them to
 * applyEnterConvention. That moves to the next column in a data grid, leaves an exempt memo alone
 * and otherwise focuses the next control.
 */
#include "KeyConventions.h"

#include <QCoreApplication>

#include "framework/grids/DataGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace framework {

namespace {

bool isMemo(QWidget *widget)
{
    return qobject_cast<QPlainTextEdit *>(widget) || qobject_cast<QTextEdit *>(widget);
}

// The data grid that holds the focused control: its view or a cell editor.
DataGrid *owningGrid(QWidget *widget, const QWidget &window)
{
    for (QWidget *candidate = widget; candidate && candidate != &window; candidate = candidate->parentWidget()) {
        if (auto *grid = qobject_cast<DataGrid *>(candidate))
            return grid;
    }
    return nullptr;
}

bool takesTabFocus(QWidget *widget, const QWidget &window)
{
    // All bits of Qt::TabFocus must be set, since click focus shares one of them; a control with a
    // focus proxy is skipped.
    return widget->window() == &window && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           widget->isVisibleTo(&window) && widget->isEnabled() && !widget->focusProxy();
}

} // namespace

bool isEnterKey(const QKeyEvent &event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out; Shift or Ctrl still
    // disqualifies the key.
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void focusNextControl(QWidget &window)
{
    QWidget *current = window.focusWidget() ? window.focusWidget() : &window;
    // The focus chain is circular, so coming back to the start means no other control takes the
    // focus.
    for (QWidget *candidate = current->nextInFocusChain(); candidate && candidate != current;
         candidate = candidate->nextInFocusChain()) {
        if (takesTabFocus(candidate, window)) {
            candidate->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// True means the key is used up; false lets it travel on to the focused control, even after a grid
// has changed column.
bool applyEnterConvention(QWidget &window, MemoEnter memoRule)
{
    QWidget *focused = window.focusWidget();
    if (DataGrid *grid = owningGrid(focused, window)) {
        grid->selectNextColumn();
        return false;
    }
    if (memoRule == MemoEnter::Exempt && isMemo(focused))
        return false;
    focusNextControl(window);
    return true;
}

EnterKeyPreview::EnterKeyPreview(QWidget &window)
    : QObject(&window)
    , window_(window)
{
    // Installed on the application, the filter sees the key before the focused control does.
    qApp->installEventFilter(this);
}

EnterKeyPreview::~EnterKeyPreview()
{
    // A window kept until the process ends outlives the application object.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

bool EnterKeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // An ignored key is offered to the parent widgets as well; accepting only the focused one
    // avoids handling it twice.
    if (event->type() != QEvent::KeyPress || watched != window_.focusWidget())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != &window_ || !isEnterKey(*static_cast<QKeyEvent *>(event)))
        return false;
    return applyEnterConvention(window_, MemoEnter::Exempt);
}

} // namespace framework
