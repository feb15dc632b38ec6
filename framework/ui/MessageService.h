#pragma once

#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

namespace ui {

// One message box as the user sees it.
struct MessageRequest {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Every message box, file choice and modal window of the library goes through this service, so that tests
// can answer them in order and record what was shown.
class MessageService {
public:
    virtual ~MessageService() = default;

    virtual QMessageBox::StandardButton ask(const MessageRequest &request) = 0;
    virtual QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                   const QString &filter) = 0;
    // Shows a dialog modally and returns its result code.
    virtual int runModal(QDialog &dialog) = 0;

    // The service in use; the Qt one unless a test installed another.
    static MessageService &instance();
    // Installs a service (nullptr restores the Qt one). The caller keeps ownership.
    static void install(MessageService *service);
};

// Shortcuts for the usual boxes. The empty caption lets the box use the standard title of its kind.
void showInformation(const QString &text, const QString &caption = {});
void showWarning(const QString &text, const QString &caption = {});
void showError(const QString &text, const QString &caption = {});
// Yes/No question; true when the answer is Yes.
bool confirm(const QString &text, const QString &caption = {},
             QMessageBox::Icon icon = QMessageBox::Question);

} // namespace ui
