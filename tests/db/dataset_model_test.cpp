/*
 * Tests the Qt table model laid over a query: what it shows of the records, and how edits made
 * through the model or the query reach the other side. The fixture adds a computed mark column and
 * an update statement that turns mark back into a qty, so ticking a box changes a stored value.
 * The model is built on the closed query and must follow it through open, edit, insert, delete and
 * close, with a tester attached throughout.
 */
#include "dataset_fixture.h"

#include "db/DatasetModel.h"
#include "db/DbError.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

class DatasetModelTest : public DatasetTest {
protected:
    DatasetModelTest()
    {
        query.sql().setLines({QStringLiteral("SELECT id, name, qty, made, CASE WHEN qty > 1.5 THEN 1 ELSE 0 END AS mark"),
                              QStringLiteral("FROM items ORDER BY id")});
        // The fixture has already filled this statement and << appends, so the old lines must go
        // first.
        updates.modifySql().clear();
        // The stored quantities agree with the tick when mark is computed again: 10 is above 1.5
        // and gives 1, while 0 gives 0.
        updates.modifySql() << QStringLiteral("UPDATE items SET qty = CASE WHEN :MARK = 1 THEN 10 ELSE 0 END")
                            << QStringLiteral(" WHERE id = :OLD_ID");
    }

    QString text(int row, int column) { return model.index(row, column).data().toString(); }

    // Member initialisers run before the constructor's body, so the model is attached before the
    // SQL above is set. The tester follows the model because it must be destroyed first.
    db::DatasetModel model{&query};
    // Checks every signal of the model against Qt's rules; a broken rule ends the test run.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(DatasetModelTest, ShowsRecordsThroughDisplayFormats)
{
    query.open();
    query.fieldByName(QStringLiteral("QTY")).setDisplayFormat(QStringLiteral(",0.000"));
    query.fieldByName(QStringLiteral("MARK")).setVisible(false);
    query.close();
    query.open();
    ASSERT_EQ(model.rowCount(), 3);
    // The query has five fields, but the hidden MARK takes no column.
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("name"));
    EXPECT_EQ(text(0, 2), QStringLiteral("1,500"));
    EXPECT_EQ(text(1, 3), QStringLiteral("06/03/2024 10:30:00"));
    EXPECT_EQ(text(2, 2), QString());
    // The edit role gives the bare value, where the display role gives "1,500".
    EXPECT_EQ(model.index(0, 2).data(Qt::EditRole).toDouble(), 1.5);
    query.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(DatasetModelTest, CheckBoxColumnPostsAtOnce)
{
    // Set before opening, these replace the default of one column per visible field. The third
    // value makes the column a check box, and field names match in either case.
    model.setColumns({{QStringLiteral("NAME"), QStringLiteral("Produto")},
                      {QStringLiteral("mark"), QStringLiteral("Contagem"), true}});
    query.open();
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Produto"));
    const QModelIndex mark = model.index(0, 1);
    EXPECT_TRUE(model.flags(mark) & Qt::ItemIsUserCheckable);
    // Alpha's qty is exactly 1.5, which is not above 1.5, so its box starts empty.
    EXPECT_EQ(mark.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // A tick edits and posts in one step, so no record is left in edit state. Cached updates are
    // off here, and the table has the new qty as soon as this returns.
    EXPECT_TRUE(model.setData(mark, Qt::Checked, Qt::CheckStateRole));

    EXPECT_EQ(query.state(), db::DatasetState::Browse);
    EXPECT_EQ(mark.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(tableRows().first(), QStringLiteral("1|Alpha|10"));
}

TEST_F(DatasetModelTest, RefusedCheckBoxPostIsCancelledAndReported)
{
    model.setColumns({{QStringLiteral("mark"), QString(), true}});
    query.events().beforePost = [](db::Query &) { throw db::DbError(QStringLiteral("closed inventory")); };
    query.open();
    QSignalSpy failures(&model, &db::DatasetModel::operationFailed);
    // The handler's exception does not leave setData: the caller sees false and the message
    // travels in operationFailed.
    EXPECT_FALSE(model.setData(model.index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(query.state(), db::DatasetState::Browse);
    // The record at row 1 has qty 2, so its box was ticked; the cancelled edit must bring the tick
    // back.
    EXPECT_EQ(model.index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.first().first().toString(), QStringLiteral("closed inventory"));
}

TEST_F(DatasetModelTest, EditingACellPutsTheRecordInEditState)
{
    query.setCachedUpdates(true);
    query.open();
    // Editing a cell moves the query to that cell's record first. Model rows count from 0 and
    // recNo from 1, so row 1 is record 2.
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("Beta")));
    EXPECT_EQ(query.state(), db::DatasetState::Edit);
    EXPECT_EQ(query.recNo(), 2);
    EXPECT_EQ(text(1, 1), QStringLiteral("Beta"));
    model.setCurrentRow(0);
    EXPECT_EQ(query.state(), db::DatasetState::Browse) << "moving away posts the edit";
    // The query now stands on record 1, which was not touched; the pending change belongs to
    // record 2.
    EXPECT_EQ(query.updateStatus(), db::UpdateStatus::Unmodified);
    EXPECT_TRUE(query.updatesPending());
}

TEST_F(DatasetModelTest, FollowsInsertsDeletesAndTheCurrentRecord)
{
    query.setCachedUpdates(true);
    query.open();
    QSignalSpy current(&model, &db::DatasetModel::currentRowChanged);
    query.last();
    // Insert puts the new record before the current one: it takes row 2 and Gamma moves down to
    // row 3.
    query.insert();
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.currentRow(), 2);
    query.fieldByName(QStringLiteral("ID")).setValue(4);
    query.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("Delta"));
    EXPECT_EQ(text(2, 1), QStringLiteral("Delta"));
    query.post();
    query.first();
    query.deleteRecord();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(text(0, 1), QStringLiteral("beta"));
    // Undoes both changes, taking out Delta and bringing back Alpha, so the count is 3 before and
    // after.
    query.cancelUpdates();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(text(0, 1), QStringLiteral("Alpha"));
    // Must stop the test when the list is empty, since last() may not be called on an empty list.
    ASSERT_FALSE(current.isEmpty());
    EXPECT_EQ(current.last().first().toInt(), model.currentRow());
}

TEST_F(DatasetModelTest, DisabledControlsBatchChangesIntoOneReset)
{
    query.setCachedUpdates(true);
    query.open();
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    // From here until enableControls the model holds back its signals, then tells the view once
    // with a reset instead of three separate inserts.
    query.disableControls();
    for (int id = 10; id < 13; ++id) {
        query.append();
        query.fieldByName(QStringLiteral("ID")).setValue(id);
        query.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("n"));
        query.post();
    }
    query.enableControls();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(model.rowCount(), 6);
}

} // namespace
