#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

namespace db {
class DatasetModel;
class Query;
} // namespace db

namespace framework {

// The records a two-level grid shows beneath its master records, grouped by the texts of their link fields:
// all of them read at once (LoadedDetailRecords) or each group when a view first shows it
// (DetailRecordsOnDemand). A group is a number handed out for a link; it holds until changed() is emitted.
class DetailRecords : public QObject {
    Q_OBJECT

public:
    // `model` shows the detail query in the detail level's columns, with their captions.
    explicit DetailRecords(db::DatasetModel *model, QObject *parent = nullptr);

    db::DatasetModel *model() const { return model_; }

    // The group of the records whose link fields show the link's texts (as linkText joins them); -1: none.
    virtual int groupOf(const QString &link) const = 0;
    virtual int count(int group) const = 0;
    // A cell of a record of the group, in a column of the model, for the display and alignment roles. Records
    // read on demand are read here.
    virtual QVariant data(int group, int record, int column, int role) = 0;

    // The texts of the fields (absent ones empty) of a row of an open query, joined with a separator that no
    // field text holds, so that ("1", "23") and ("12", "3") stay apart; empty for a closed query.
    static QString linkText(db::Query &query, const QStringList &fields, int row);

signals:
    // The groups are about to change and have changed: every group handed out before is void.
    void aboutToChange();
    void changed();
    // A group's records could not be read; they show empty.
    void readFailed(const QString &message);

private:
    db::DatasetModel *model_;
};

} // namespace framework
