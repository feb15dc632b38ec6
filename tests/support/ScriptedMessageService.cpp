/*
 * Stands in for the user: each request takes the next entry from its own queue, first in, first
 * out. A missing entry records a test failure and returns the cancelling result, so the calling
 * code can still run to its end.
 */
#include "ScriptedMessageService.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace testing_support {

ScriptedMessageService::ScriptedMessageService() { ui::MessageService::install(this); }

ScriptedMessageService::~ScriptedMessageService() { ui::MessageService::install(nullptr); }

QStringList ScriptedMessageService::shownTexts() const
{
    QStringList texts;
    for (const auto &request : shown_)
        texts << request.text;
    return texts;
}

QMessageBox::StandardButton ScriptedMessageService::ask(const ui::MessageRequest &request)
{
    shown_.append(request);
    // A queued answer is used even by a box with only OK. With Yes queued, an OK box shown first
    // takes it and the question after it is unscripted.
    if (!answers_.isEmpty())
        return answers_.dequeue();
    if (request.buttons == QMessageBox::Ok || request.buttons == QMessageBox::NoButton)
        return QMessageBox::Ok;
    ADD_FAILURE() << "Unscripted question: " << request.text.toStdString();
    return QMessageBox::Cancel;
}

QString ScriptedMessageService::chooseSaveFile(QWidget *, const QString &, const QString &, const QString &)
{
    if (savePaths_.isEmpty()) {
        ADD_FAILURE() << "Unscripted file choice";
        return {};
    }
    return savePaths_.dequeue();
}

int ScriptedMessageService::runModal(QDialog &dialog)
{
    if (modalActions_.isEmpty()) {
        ADD_FAILURE() << "Unscripted modal window: " << dialog.objectName().toStdString();
        return QDialog::Rejected;
    }
    // The action leaves the queue before it runs, so a modal window opened inside it takes the
    // next one.
    return modalActions_.dequeue()(dialog);
}

} // namespace testing_support
