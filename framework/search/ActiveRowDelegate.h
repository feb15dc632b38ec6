#pragma once

#include <QStyledItemDelegate>

namespace db {
class Query;
}

namespace framework {

// Draws the rows of a search grid in black, or in red when the row's active column does not hold 1.
class ActiveRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ActiveRowDelegate(db::Query &query, QObject *parent) : QStyledItemDelegate(parent), query_(query) {}

    // The name of the active column; empty when none is in use.
    void setActiveField(const QString &name) { activeField_ = name; }
    bool isInactive(int row) const;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    db::Query &query_;
    QString activeField_;
};

} // namespace framework
