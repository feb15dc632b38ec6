#pragma once

#include "framework/ui/MessageService.h"

#include <QQueue>
#include <QVector>
#include <functional>

namespace testing_support {

// Answers message boxes, file choices and modal windows from a script and records every box shown.
// Boxes with a single button need no script; questions and modal windows without a scripted answer fail
// the test. Installs itself for its lifetime.
class ScriptedMessageService : public ui::MessageService {
public:
    ScriptedMessageService();
    ~ScriptedMessageService() override;

    void answer(QMessageBox::StandardButton button) { answers_.enqueue(button); }
    void onModal(std::function<int(QDialog &)> action) { modalActions_.enqueue(std::move(action)); }
    void answerSaveFile(const QString &path) { savePaths_.enqueue(path); }

    const QVector<ui::MessageRequest> &shown() const { return shown_; }
    QStringList shownTexts() const;
    void clear() { shown_.clear(); }

    QMessageBox::StandardButton ask(const ui::MessageRequest &request) override;
    QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                           const QString &filter) override;
    int runModal(QDialog &dialog) override;

private:
    QQueue<QMessageBox::StandardButton> answers_;
    QQueue<std::function<int(QDialog &)>> modalActions_;
    QQueue<QString> savePaths_;
    QVector<ui::MessageRequest> shown_;
};

} // namespace testing_support
