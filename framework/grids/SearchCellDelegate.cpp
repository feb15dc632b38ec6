/*
 * Gives a grid cell a digits-only line editor with a search button, and sends what the user does
 * there to two callbacks, leaving the model untouched. The editor carries a "searched" property
 * that links the two paths: once the search has been started, setModelData() no longer hands the
 * text over.
 */
#include "SearchCellDelegate.h"

#include "framework/ui/ErrorGuard.h"

#include <QAction>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace framework {

SearchCellDelegate::SearchCellDelegate(TypedHandler typed, SearchHandler search, QObject *parent)
    : QStyledItemDelegate(parent)
    , typed_(std::move(typed))
    , search_(std::move(search))
{
}

// Nine digits at most keep the largest code, 999999999, within a 32-bit int; an empty text is
// accepted as well.
QWidget *SearchCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("CellEditor"));
    // Codes are whole numbers: any other text could only fail later, as a conversion error.
    editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), editor));
    auto *searchAction = editor->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), QLineEdit::TrailingPosition);
    searchAction->setObjectName(QStringLiteral("CellSearch"));
    searchAction->setText(QStringLiteral("..."));
    searchAction->setShortcut(QKeySequence(Qt::Key_F3));
    // F3 answers only while this editor has the focus.
    searchAction->setShortcutContext(Qt::WidgetShortcut);
    // The search writes the chosen code itself, so the typed text must not be validated afterwards.
    connect(searchAction, &QAction::triggered, this, [this, editor] {
        // Marked before the search runs, since the editor may be committed while the search is
        // still under way.
        editor->setProperty("searched", true);
        ui::guarded(search_);
    });
    return editor;
}

void SearchCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    static_cast<QLineEdit *>(editor)->setText(index.data(Qt::EditRole).toString());
}

void SearchCellDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    auto *line = static_cast<QLineEdit *>(editor);
    // Leaving the cell without changing its text does not call the handler.
    if (line->property("searched").toBool() || line->text() == index.data(Qt::EditRole).toString())
        return;
    ui::guarded([&] { typed_(line->text()); });
}

} // namespace framework
