#pragma once

#include "MessageService.h"

namespace ui {

// The real boxes and dialogs of Qt Widgets.
class QtMessageService : public MessageService {
public:
    QMessageBox::StandardButton ask(const MessageRequest &request) override;
    QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                           const QString &filter) override;
    int runModal(QDialog &dialog) override;
};

} // namespace ui
