/*
 * Turns Qt's show, close, activate and language events into the window's overridable handlers, run
 * through ui::guarded except for retranslate. Closing has one path: reject calls close, closeEvent
 * asks FormClose, and done ends the dialog.
 */
#include "Form.h"

#include "framework/ui/ErrorGuard.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>

namespace framework {

Form::Form(QWidget *parent)
    : QDialog(parent)
{
    // The virtual call happens at show time, so a derived FormShow is the one that runs.
    OnShow = [this](QObject *) { FormShow(); };
}

void Form::reject() { close(); }

void Form::setPopupMenu(QMenu *menu)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &position) { menu->popup(mapToGlobal(position)); });
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and do
    // not run the handler again.
    if (!event->spontaneous() && OnShow)
        ui::guarded([this] { OnShow(this); });
}

void Form::closeEvent(QCloseEvent *event)
{
    // Starts as false so that an exception in FormClose keeps the window open.
    bool mayClose = false;
    ui::guarded([&] { mayClose = FormClose(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
    // Ends a modal run; QDialog's own close handling would call reject() and so come back here.
    done(QDialog::Rejected);
}

void Form::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    if (event->type() == QEvent::WindowTitleChange)
        keepTitleWhole();
    QDialog::changeEvent(event);
}

void Form::keepTitleWhole()
{
    // Room for the title in the title bar's font (bold on most desktops) beside the bar's own buttons.
    constexpr int kTitleBarButtons = 120;
    QFont titleFont = font();
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarButtons;
    // A title 300 pixels wide needs 420. The minimum only grows, and a window whose maximum is
    // smaller is left alone.
    if (minimumWidth() < needed && maximumWidth() >= needed)
        setMinimumWidth(needed);
}

bool Form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        ui::guarded([this] { FormActivate(); });
    return QDialog::event(event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier) {
        // Skipping QDialog's handling keeps this key from clicking the default button.
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Form::disconnectChildren()
{
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

} // namespace framework
