#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

namespace framework {

// Editors of one criteria row: drop-down lists for connector, column and operator; value edits open only
// where the operator takes a value ("NULO" none, the second only for "ENTRE"). Choosing an operator clears
// the values it does not take.
class CriterionDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Column { Connector, Field, Operator, Value1, Value2 };

    explicit CriterionDelegate(QObject *parent = nullptr) : QStyledItemDelegate(parent) {}

    void setFieldNames(const QStringList &names) { fieldNames_ = names; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    static bool takesValue(const QString &op, Column column);

private:
    QStringList choices(Column column) const;

    QStringList fieldNames_;
};

} // namespace framework
