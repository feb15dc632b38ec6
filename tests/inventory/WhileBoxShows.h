#pragma once

#include "support/ScriptedMessageService.h"

#include <functional>

// Runs an action when the first box whose text starts with the given text shows, then lets the fixture's
// scripted service answer it: for what happens while the user looks at a box (another workstation
// changing the inventory, or the window's state at that moment). Puts the fixture's service back when
// it goes.
class WhileBoxShows : public ui::MessageService {
public:
    WhileBoxShows(testing_support::ScriptedMessageService &scripted, QString textStart, std::function<void()> action)
        : scripted_(scripted), textStart_(std::move(textStart)), action_(std::move(action))
    {
        install(this);
    }
    ~WhileBoxShows() override { install(&scripted_); }

    bool ran() const { return ran_; }

    QMessageBox::StandardButton ask(const ui::MessageRequest &request) override
    {
        if (!ran_ && request.text.startsWith(textStart_)) {
            ran_ = true;
            action_();
        }
        return scripted_.ask(request);
    }
    QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &suggestedPath,
                           const QString &filter) override
    {
        return scripted_.chooseSaveFile(parent, caption, suggestedPath, filter);
    }
    int runModal(QDialog &dialog) override { return scripted_.runModal(dialog); }

private:
    testing_support::ScriptedMessageService &scripted_;
    QString textStart_;
    std::function<void()> action_;
    bool ran_ = false;
};
