/*
 * Notes the texts meant for the user and passes calls on to the script, which must outlive this
 * object because the destructor installs it again. A modal dialog is matched against the standing
 * actions first, then against F_Erro, and otherwise goes to the script.
 */
#include "UserFeedback.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <algorithm>

namespace reliability {

UserFeedback::UserFeedback(testing_support::ScriptedMessageService &script) : script_(script)
{
    ui::MessageService::install(this);
}

UserFeedback::~UserFeedback() { ui::MessageService::install(&script_); }

bool UserFeedback::told(const QString &part) const
{
    return std::any_of(texts_.begin(), texts_.end(), [&](const QString &text) { return text.contains(part); });
}

QMessageBox::StandardButton UserFeedback::ask(const ui::MessageRequest &request)
{
    texts_ << request.text;
    return script_.ask(request);
}

QString UserFeedback::chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                     const QString &filter)
{
    return script_.chooseSaveFile(parent, caption, suggestedPath, filter);
}

void UserFeedback::whenShown(const QString &objectName, std::function<void(QDialog &)> action)
{
    standingActions_.insert(objectName, std::move(action));
}

int UserFeedback::runModal(QDialog &dialog)
{
    if (const auto standing = standingActions_.constFind(dialog.objectName()); standing != standingActions_.cend()) {
        // show() does not block, so the action runs at once on a visible dialog; an accept or
        // reject inside it sets the result returned below.
        dialog.show();
        (*standing)(dialog);
        dialog.hide();
        return dialog.result();
    }
    if (dialog.objectName() != QLatin1String("F_Erro"))
        return script_.runModal(dialog);
    // The error window is not shown here: its text is read from Memo1 and the caller gets
    // Accepted.
    texts_ << dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
    return QDialog::Accepted;
}

} // namespace reliability
