#include "RowFoldKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTreeView>

namespace framework {

RowFoldKeys::RowFoldKeys(QTreeView *view) : QObject(view), view_(view), viewport_(view->viewport())
{
    view_->installEventFilter(this);
    viewport_->installEventFilter(this);
    followModel();
}

// The selection model changes with the model; the tracking follows it on the next event.
void RowFoldKeys::followModel()
{
    if (QItemSelectionModel *selection = view_->selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this, &RowFoldKeys::remember, Qt::UniqueConnection);
}

void RowFoldKeys::remember(const QModelIndex &current) { lastFocused_ = current.siblingAtColumn(0); }

bool RowFoldKeys::eventFilter(QObject *watched, QEvent *event)
{
    // Cell editors are children of the viewport: they are watched from the moment they appear.
    if (watched == viewport_ && event->type() == QEvent::ChildAdded)
        if (auto *editor = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child()))
            editor->installEventFilter(this);
    // The grid gives the view a new selection model with every new model.
    if (event->type() == QEvent::FocusIn)
        followModel();
    if (event->type() == QEvent::KeyPress && watched != viewport_) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Left || key == Qt::Key_Right) && fold(key))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool RowFoldKeys::fold(int key)
{
    followModel();
    if (!lastFocused_.isValid() || lastFocused_.model() != view_->model())
        lastFocused_ = view_->currentIndex().siblingAtColumn(0);
    const QModelIndex focused = lastFocused_;
    const QModelIndex row = view_->model() && view_->model()->hasChildren(focused) ? focused : focused.parent();
    if (!row.isValid() || !view_->model()->hasChildren(row))
        return false;
    if (key == Qt::Key_Left) {
        view_->collapse(row);
        view_->setCurrentIndex(row);
    } else {
        view_->expandRecursively(row);
    }
    return true;
}

} // namespace framework
