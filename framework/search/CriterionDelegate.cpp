/*
 * Edits one criteria row in the grid: createEditor picks a combo box or the default editor by
 * column, setEditorData selects the stored text, and setModelData writes the choice back. They
 * depend on takesValue, which tells from the operator whether a value cell may be edited and
 * whether it has to be blanked.
 */
#include "CriterionDelegate.h"

#include "FilterExpression.h"

#include <QComboBox>

namespace framework {

namespace {
QString operatorOf(const QModelIndex &index)
{
    return index.siblingAtColumn(CriterionDelegate::Operator).data(Qt::EditRole).toString().trimmed();
}
} // namespace

bool CriterionDelegate::takesValue(const QString &op, Column column)
{
    if (column == Value1)
        return op != QLatin1String("NULO");
    if (column == Value2)
        return op == QLatin1String("ENTRE");
    return true;
}

QStringList CriterionDelegate::choices(Column column) const
{
    switch (column) {
    case Connector:
        return {QStringLiteral("E"), QStringLiteral("OU")};
    case Field:
        return fieldNames_;
    case Operator:
        return filterOperators();
    default:
        return {};
    }
}

QWidget *CriterionDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    // The cast relies on the enum having the same order as the model's columns, so a column added
    // to one needs the same place in the other.
    const auto column = Column(index.column());
    if (!takesValue(operatorOf(index), column))
        return nullptr;
    if (column == Value1 || column == Value2)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto *list = new QComboBox(parent);
    list->addItems(choices(column));
    return list;
}

void CriterionDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // A stored text that is not in the list gives index -1, which leaves the box with nothing
    // selected.
    if (auto *list = qobject_cast<QComboBox *>(editor))
        list->setCurrentIndex(list->findText(index.data(Qt::EditRole).toString().trimmed()));
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void CriterionDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *list = qobject_cast<QComboBox *>(editor);
    if (!list) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, list->currentText());
    if (index.column() != Operator)
        return;
    // Changing ENTRE to IGUAL blanks the second value only; changing to NULO blanks both.
    for (const Column value : {Value1, Value2}) {
        if (!takesValue(list->currentText(), value))
            model->setData(index.siblingAtColumn(value), QString());
    }
}

} // namespace framework
