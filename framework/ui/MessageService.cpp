/*
 * Gives the library one access point for message boxes and modal windows. The shortcut functions
 * build a request through show and send it to the service that instance returns.
 */
#include "MessageService.h"

#include "QtMessageService.h"

namespace ui {

namespace {

MessageService *installed = nullptr;

QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString &text, const QString &caption,
                                 QMessageBox::StandardButtons buttons)
{
    return MessageService::instance().ask(MessageRequest{caption, text, icon, buttons, QMessageBox::NoButton});
}

} // namespace

MessageService &MessageService::instance()
{
    static QtMessageService qtService;
    // The pointer is read on each call, so an installed service takes effect at once; it must stay
    // alive until another one or nullptr replaces it.
    return installed ? *installed : qtService;
}

void MessageService::install(MessageService *service) { installed = service; }


void showInformation(const QString &text, const QString &caption)
{
    show(QMessageBox::Information, text, caption, QMessageBox::Ok);
}

void showWarning(const QString &text, const QString &caption)
{
    show(QMessageBox::Warning, text, caption, QMessageBox::Ok);
}

void showError(const QString &text, const QString &caption)
{
    show(QMessageBox::Critical, text, caption, QMessageBox::Ok);
}

bool confirm(const QString &text, const QString &caption, QMessageBox::Icon icon)
{
    // Any answer other than Yes counts as a refusal.
    return show(icon, text, caption, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace ui
