/*
 * Serves detail records that the model already holds, by indexing its rows under the text of their
 * link. A caller gets a group number from groupOf() and passes it to count() and data(), which
 * read rowsOfGroup_ and then the model. Resets, insertions and removals of rows rebuild the index
 * and renumber the groups, so a number must not be kept across changed().
 */
#include "LoadedDetailRecords.h"

#include "db/DatasetModel.h"
#include "db/Field.h"
#include "db/Query.h"

#include <utility>

namespace framework {

LoadedDetailRecords::LoadedDetailRecords(db::DatasetModel *model, const QStringList &links, QObject *parent)
    : DetailRecords(model, parent), links_(links)
{
    const auto begin = [this] { emit aboutToChange(); };
    const auto end = [this] {
        // The index is rebuilt before changed() goes out, so listeners already find the new
        // groups.
        reindex();
        emit changed();
    };
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, begin);
    connect(model, &QAbstractItemModel::modelReset, this, end);
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
    connect(model, &QAbstractItemModel::rowsInserted, this, end);
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
    connect(model, &QAbstractItemModel::rowsRemoved, this, end);
    reindex();
}

void LoadedDetailRecords::reindex()
{
    groupOfLink_.clear();
    rowsOfGroup_.clear();
    db::Query *query = model()->query();
    if (!query || !query->isActive())
        return;
    QList<const db::Field *> fields;
    for (const QString &name : std::as_const(links_))
        fields << query->findField(name);
    const auto linkValues = [&](int row) {
        QVariantList values;
        for (const db::Field *field : std::as_const(fields))
            values << (field ? query->valueAt(row, field->index()) : QVariant());
        return values;
    };
    const auto same = [](const QVariantList &a, const QVariantList &b) {
        // Nullness is compared as well, since a null number can compare equal to 0 and would be
        // put under the wrong link.
        for (qsizetype index = 0; index < a.size(); ++index)
            if (a[index] != b[index] || a[index].isNull() != b[index].isNull())
                return false;
        return true;
    };
    // Detail records come ordered by their link, so the text of a link is made once per run of equal values.
    QVariantList previous;
    QVector<int> *rows = nullptr;
    for (int row = 0; row < query->recordCount(); ++row) {
        const QVariantList values = linkValues(row);
        if (row == 0 || !same(values, previous)) {
            const QString text = linkText(*query, links_, row);
            // A link that comes back after another one joins its earlier group: links 7, 7, 9, 7
            // give the rows {0, 1, 3} and {2}, with the text made three times.
            const auto found = groupOfLink_.constFind(text);
            const int group = found != groupOfLink_.constEnd() ? *found : int(rowsOfGroup_.size());
            if (group == rowsOfGroup_.size()) {
                groupOfLink_.insert(text, group);
                rowsOfGroup_.append(QVector<int>());
            }
            // Taken after the append, which may move the vectors; it stays valid because groups
            // are added only in this branch.
            rows = &rowsOfGroup_[group];
            previous = values;
        }
        rows->append(row);
    }
}

int LoadedDetailRecords::groupOf(const QString &link) const { return groupOfLink_.value(link, -1); }

int LoadedDetailRecords::count(int group) const
{
    // An unknown link's group of -1 counts 0 records, so the result of groupOf() can be passed on
    // unchecked.
    return group >= 0 && group < rowsOfGroup_.size() ? int(rowsOfGroup_[group].size()) : 0;
}

QVariant LoadedDetailRecords::data(int group, int record, int column, int role)
{
    // A group or record out of range becomes row -1 and so an empty value.
    const int row = group >= 0 && group < rowsOfGroup_.size() ? rowsOfGroup_[group].value(record, -1) : -1;
    return row < 0 ? QVariant() : model()->data(model()->index(row, column), role);
}

} // namespace framework
