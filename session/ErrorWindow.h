#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace session {

// The window where an error that no window handled reaches the user: the database turns the raw text into
// a readable message, and the raw text stays available for copying. Errors of the online accounting check
// ("CTB_ONLINE") show the list of accounting inconsistencies instead.
class TF_Erro : public QDialog {
    Q_OBJECT

public:
    // Shows the accounting-inconsistency list when it has rows; provided by the library.
    using InconsistencyList = std::function<void()>;
    // Shows the window modally and returns its result; the library passes its message service, which the
    // tests answer. Without one the window runs its own event loop.
    using ModalRunner = std::function<int(QDialog &)>;

    explicit TF_Erro(QWidget *parent = nullptr);

    void setInconsistencyList(InconsistencyList list) { inconsistencyList_ = std::move(list); }
    void setModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }

    // The library-wide handler of unhandled errors.
    void Translate(const QString &message);
    void Copiarinformaestcnicas1Click();
    void SpeedButton1Click();

    const QString &sMensagemTecnica() const { return technicalMessage_; }
    QPlainTextEdit *Memo1() const { return memo_; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void retranslate();
    // Lists the accounting inconsistencies and empties their table; false when they could not be listed.
    bool translateAccountingError();

    QString technicalMessage_;
    InconsistencyList inconsistencyList_;
    ModalRunner modalRunner_ = [](QDialog &dialog) { return dialog.exec(); };
    QLabel *background_ = nullptr;
    QLabel *icon_ = nullptr;
    QPlainTextEdit *memo_ = nullptr;
    QToolButton *okButton_ = nullptr;
    QMenu *popup_ = nullptr;
    QAction *copyAction_ = nullptr;
    QAction *closeAction_ = nullptr;
};

} // namespace session
