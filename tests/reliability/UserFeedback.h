#pragma once

#include "support/ScriptedMessageService.h"

#include <QHash>
#include <QStringList>
#include <functional>

namespace reliability {

// Sits in front of the test's scripted message service and records what the user was told: every message
// box (answered by the script) and every unhandled-error window (closed at once, its text kept). A modal
// window with a standing action (for windows that a failing command may or may not reach) runs it; other
// modal windows go to the script. Installs itself for its lifetime and puts the script back afterwards.
class UserFeedback : public ui::MessageService {
public:
    explicit UserFeedback(testing_support::ScriptedMessageService &script);
    ~UserFeedback() override;

    // Texts of the boxes and error windows shown since the last clear, in order.
    const QStringList &texts() const { return texts_; }
    bool told(const QString &part) const;
    void clear() { texts_.clear(); }
    // Every modal window of that object name runs the action; its result is the window's result.
    void whenShown(const QString &objectName, std::function<void(QDialog &)> action);

    QMessageBox::StandardButton ask(const ui::MessageRequest &request) override;
    QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                           const QString &filter) override;
    int runModal(QDialog &dialog) override;

private:
    testing_support::ScriptedMessageService &script_;
    QStringList texts_;
    QHash<QString, std::function<void(QDialog &)>> standingActions_;
};

} // namespace reliability
