#pragma once

#include "DetailRecords.h"

#include <QCache>
#include <QHash>
#include <QVector>
#include <memory>

namespace framework {

// Detail records too many to hold at once (the readings of every product of a count): how many lie under
// each link comes from a statement that counts them, opened by the window, and the records of a link are
// read when a view first asks for one of them, through a query that reads one link. What a view shows of
// the groups read last is kept, within a bound; the group read last is always kept. Every opening of the
// counts forgets the groups read. A master record whose link is empty has no records here.
class DetailRecordsOnDemand : public DetailRecords {
    Q_OBJECT

public:
    // `model` shows `recordsOfLink`, whose statement takes the link fields as the parameters
    // detail_statements::linkParameter names (its other parameters are the window's to set); `counts`
    // returns each link with its number of records (detail_statements::countedPerLink).
    DetailRecordsOnDemand(db::DatasetModel *model, db::Query &counts, const QStringList &links,
                          QObject *parent = nullptr);

    db::Query &counts() const { return counts_; }

    int groupOf(const QString &link) const override;
    int count(int group) const override;
    QVariant data(int group, int record, int column, int role) override;

private:
    // What a view shows of a group: each record's display texts, column after column, in one text (a
    // group may hold a large share of all the records), and each column's alignment.
    struct Shown {
        int columns = 0;
        QString texts;
        QVector<qsizetype> ends; // of each cell's text
        QVariantList alignments;

        void append(const QString &text);
        QString cell(qsizetype index) const;
    };

    void reindex();
    const Shown &shown(int group);
    std::unique_ptr<Shown> read(int group);

    db::Query &counts_;
    QStringList links_;
    QHash<QString, int> groupOfLink_;
    QVector<int> countOfGroup_;
    int lastGroup_ = -1;
    std::unique_ptr<Shown> last_;
    // The groups read before the last one, costed by their cells.
    QCache<int, Shown> earlier_;
};

} // namespace framework
