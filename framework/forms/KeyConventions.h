#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace framework {

// Whether a multi-line memo keeps its Enter (detail and single windows) or moves on like any other
// control (the list window, whose handler only sees keys that reach the window itself).
enum class MemoEnter { Exempt, MovesOn };

bool isEnterKey(const QKeyEvent &event);

// Moves the focus to the next control of the window in tab order.
void focusNextControl(QWidget &window);

// The Enter convention for the window's focused control: in a data grid the selected column moves one to
// the right (wrapping) and the key goes on to the grid; in a memo that is exempt nothing happens; anywhere
// else the focus moves to the next control. Returns true when the key is swallowed.
bool applyEnterConvention(QWidget &window, MemoEnter memoRule);

// Key preview: the window sees every Enter of its controls before they do and applies the convention
// with memos exempt.
class EnterKeyPreview : public QObject {
public:
    explicit EnterKeyPreview(QWidget &window);
    ~EnterKeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
};

} // namespace framework
