/*
 * Answers the service's requests with real Qt dialogs, each of which blocks its caller until the
 * user closes it.
 */
#include "QtMessageService.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>

namespace ui {

QMessageBox::StandardButton QtMessageService::ask(const MessageRequest &request)
{
    QMessageBox box(request.icon, request.caption.isEmpty() ? QApplication::applicationDisplayName() : request.caption,
                    request.text, request.buttons, QApplication::activeWindow());
    // With NoButton the choice of the default button is left to Qt.
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString QtMessageService::chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                         const QString &filter)
{
    // Returns an empty string when the user cancels, so callers have to check for it.
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
}

int QtMessageService::runModal(QDialog &dialog) { return dialog.exec(); }

} // namespace ui
