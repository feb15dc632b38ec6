/*
 * Picks each grid cell's colours from one column of its row, looked up in the query whenever the
 * style is built.
 */
#include "ActiveRowDelegate.h"

#include "db/Query.h"

namespace framework {

bool ActiveRowDelegate::isInactive(int row) const
{
    if (activeField_.isEmpty())
        return false;
    const db::Field *field = query_.findField(activeField_);
    // Compared as text: 1 passes, 0 marks the row, and a column the query lacks marks none.
    return field && query_.valueAt(row, field->index()).toString() != QLatin1String("1");
}

void ActiveRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor text = isInactive(index.row()) ? QColor(Qt::red) : QColor(Qt::black);
    option->palette.setColor(QPalette::Text, text);
    option->palette.setColor(QPalette::HighlightedText, Qt::white);
    option->palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
}

} // namespace framework
