#pragma once

#include <QDialog>
#include <functional>

class QMenu;

namespace framework {

// The plain window every framework window starts from: a dialog, so that it can be shown modally through
// the message service, with the classic window events turned into overridable handlers. Esc and the
// dialog's reject go through close(), so FormClose always decides; Enter never triggers a default button.
class Form : public QDialog {
    Q_OBJECT

public:
    using ShowHandler = std::function<void(QObject *sender)>;

    explicit Form(QWidget *parent = nullptr);

    // The window's show handler: runs at every show (sender: the window) and may be run again by a command
    // with that command as sender. Initially it runs FormShow; empty means detached.
    ShowHandler OnShow;

    void reject() override;

protected:
    // The menu that a right click anywhere in the window opens.
    void setPopupMenu(QMenu *menu);

    // Handlers of the window's life; derived windows call the inherited one first.
    virtual void FormShow() {}
    virtual void FormActivate() {}
    // Decides whether the window may close; an exception keeps it open.
    virtual bool FormClose() { return true; }
    // Sets every text again; derived windows call the inherited one first.
    virtual void retranslate() {}
    // For the destructor of a window whose members its widgets' signals reach: the widgets go with the
    // QWidget base, after those members, and a signal they send meanwhile (a count typed and not yet
    // applied, a focus lost) must find nothing of the window to call.
    void disconnectChildren();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A window is never narrower than its title needs, so that the title bar shows it whole.
    void keepTitleWhole();
};

} // namespace framework
