#pragma once

#include "DetailRecords.h"

#include <QHash>
#include <QVector>

namespace framework {

// The detail records of a query the window opens with all its records: each group lists its records by their
// row in the query, indexed in one pass whenever the query's rows change. The values are read from the query
// when a view asks for them, so an expanded grid holds no copy of them.
class LoadedDetailRecords : public DetailRecords {
    Q_OBJECT

public:
    LoadedDetailRecords(db::DatasetModel *model, const QStringList &links, QObject *parent = nullptr);

    int groupOf(const QString &link) const override;
    int count(int group) const override;
    QVariant data(int group, int record, int column, int role) override;

private:
    void reindex();

    QStringList links_;
    QHash<QString, int> groupOfLink_;
    QVector<QVector<int>> rowsOfGroup_; // in the query's order
};

} // namespace framework
