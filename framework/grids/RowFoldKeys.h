#pragma once

#include <QObject>
#include <QPersistentModelIndex>

class QTreeView;

namespace framework {

// Left collapses and Right expands, with all its levels, the row of a tree view that last took the focus,
// also while one of its cells is being edited (the editor would otherwise take the arrows as cursor moves).
// A row without levels of its own folds the row it lies beneath.
class RowFoldKeys : public QObject {
    Q_OBJECT

public:
    // Attaches itself to the view, which owns it.
    explicit RowFoldKeys(QTreeView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followModel();
    void remember(const QModelIndex &current);
    bool fold(int key);

    QTreeView *view_;
    // Kept from the start: the filter also sees the events of the view's last moments, when it is no
    // longer a scroll area to ask.
    QWidget *viewport_;
    QPersistentModelIndex lastFocused_;
};

} // namespace framework
