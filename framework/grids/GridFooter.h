#pragma once

#include "GridLayout.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

class QHeaderView;
class QAbstractItemView;

namespace db {
class DatasetModel;
}

namespace framework {

// The footer row under a grid: each summary's text in the cell under its column, aligned with the
// column's header section while columns are resized or scrolled. Texts are recomputed on first use after
// the data changed, so a burst of changes costs one pass over the rows.
class GridFooter : public QWidget {
    Q_OBJECT

public:
    GridFooter(QAbstractItemView *view, QHeaderView *header, QWidget *parent = nullptr);

    void setModel(db::DatasetModel *model);
    void setSummaries(const QList<GridSummary> &summaries);
    // The text under a column's field; empty when the column has no summary.
    QString text(const QString &columnField) const;
    // Marks the texts as out of date and repaints.
    void invalidate();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void recompute() const;

    QAbstractItemView *view_;
    QHeaderView *header_;
    QPointer<db::DatasetModel> model_;
    QList<GridSummary> summaries_;
    mutable QHash<QString, QString> texts_; // lower-case column field to text
    mutable bool stale_ = true;
};

} // namespace framework
