#pragma once

#include <QStyledItemDelegate>
#include <functional>

namespace framework {

// The editor of a code column: a text cell taking up to nine digits, with a search button (F3 clicks it).
// What is typed is handed to the window's validation instead of being written into the model, and the
// search runs the window's search dialog.
class SearchCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using TypedHandler = std::function<void(const QString &text)>;
    using SearchHandler = std::function<void()>;

    SearchCellDelegate(TypedHandler typed, SearchHandler search, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

private:
    TypedHandler typed_;
    SearchHandler search_;
};

} // namespace framework
