/*
 * Checks how a query's edits reach the table, with cached updates and without. In cached mode
 * posting and deleting change only the query's own records; applyUpdates writes them to the table,
 * and commitUpdates then clears the marks, while cancelUpdates goes back to the records as read.
 * Applying does not clear anything by itself, so after a failure the caller can roll back and
 * still has its changes pending. Without caching, each post or delete writes at once. The tests
 * start from the rows 1 Alpha, 2 beta and 3 Gamma.
 */
#include "dataset_fixture.h"

#include "db/DbError.h"

namespace {

using db::UpdateStatus;

class CachedUpdatesTest : public DatasetTest {
protected:
    void SetUp() override
    {
        query.setCachedUpdates(true);
        query.open();
    }

    // Changes the second record, deletes the third and appends a fourth, all in the cache.
    void changeInCache()
    {
        // Covers an update, a delete and an insert in one go. The lower-case field name shows that
        // fields are found without regard to case.
        query.setRecNo(2);
        query.edit();
        query.fieldByName(QStringLiteral("name")).setValue(QStringLiteral("Beta"));
        query.post();
        query.last();
        query.deleteRecord();
        query.append();
        query.fieldByName(QStringLiteral("ID")).setValue(9);
        query.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("Omega"));
        query.fieldByName(QStringLiteral("QTY")).setValue(4.25);
        query.post();
    }
};

TEST_F(CachedUpdatesTest, PostAndDeleteOnlyChangeTheCacheUntilApplied)
{
    changeInCache();
    EXPECT_TRUE(query.updatesPending());
    EXPECT_EQ(queryRows(), QStringList({"1|Alpha", "2|Beta", "9|Omega"}));
    EXPECT_EQ(tableRows(), QStringList({"1|Alpha|1.5", "2|beta|2", "3|Gamma|"}));

    query.applyUpdates();
    query.commitUpdates();

    EXPECT_EQ(tableRows(), QStringList({"1|Alpha|1.5", "2|Beta|2", "9|Omega|4.25"}));
    // The concatenation makes the result plain text, so the stored characters themselves are
    // compared.
    EXPECT_EQ(connection->scalarNative(QStringLiteral("SELECT made || '' FROM items WHERE id = 2")).toString(),
              QStringLiteral("2024-03-06 10:30:00"))
        << "an unchanged date is written back as it was read";
    EXPECT_FALSE(query.updatesPending());
}

TEST_F(CachedUpdatesTest, UpdateStatusFollowsEachRecord)
{
    changeInCache();
    query.first();
    EXPECT_EQ(query.updateStatus(), UpdateStatus::Unmodified);
    query.next();
    EXPECT_EQ(query.updateStatus(), UpdateStatus::Modified);
    // The deleted Gamma is no longer visited, so the record after Beta is the appended one.
    query.next();
    EXPECT_EQ(query.updateStatus(), UpdateStatus::Inserted);
    query.applyUpdates();
    EXPECT_EQ(query.updateStatus(), UpdateStatus::Inserted) << "applying alone does not clear the marks";
    query.commitUpdates();
    EXPECT_EQ(query.updateStatus(), UpdateStatus::Unmodified);
}

TEST_F(CachedUpdatesTest, CancelUpdatesRestoresValuesDropsInsertsAndBringsBackDeletions)
{
    changeInCache();
    // Adds a second deletion, at the start this time, so that bringing records back in their old
    // places is checked at both ends.
    query.setRecNo(1);
    query.deleteRecord();

    query.cancelUpdates();

    EXPECT_EQ(queryRows(), QStringList({"1|Alpha", "2|beta", "3|Gamma"}));
    EXPECT_FALSE(query.updatesPending());
    // Applying after a cancel must find nothing to write.
    query.applyUpdates();
    EXPECT_EQ(tableRows(), QStringList({"1|Alpha|1.5", "2|beta|2", "3|Gamma|"}));
}

TEST_F(CachedUpdatesTest, DeletingAnInsertedRecordLeavesNothingToApply)
{
    query.append();
    query.fieldByName(QStringLiteral("ID")).setValue(8);
    query.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("Temp"));
    query.post();
    // The table never had this record, so insert and delete cancel out and no statement may remain
    // for it.
    query.deleteRecord();
    EXPECT_FALSE(query.updatesPending());
}

TEST_F(CachedUpdatesTest, ModifyingTheKeyUsesTheOriginalKeyAsOldValue)
{
    // The key goes from 1 to 5 to 6 before anything is written. The update has to look for 1;
    // looking for the intermediate 5 would find no row.
    query.first();
    query.edit();
    query.fieldByName(QStringLiteral("ID")).setValue(5);
    query.post();
    query.edit();
    query.fieldByName(QStringLiteral("ID")).setValue(6);
    query.post();
    query.applyUpdates();
    EXPECT_EQ(tableRows(), QStringList({"2|beta|2", "3|Gamma|", "6|Alpha|1.5"}));
}

// The second change fails (a NOT NULL column, then a key that no longer exists): the caller rolls back,
// the table is as before and the cache can be applied again once the cause is gone.
struct FailingChange {
    const char *description;
    const char *expectedMessage;
    // Called with the query on its second record, whose QTY change is already posted to the cache
    // but not applied.
    std::function<void(db::Query &, db::SqliteConnection &)> makeSecondChangeFail;
};

class FailedApplyTest : public CachedUpdatesTest, public ::testing::WithParamInterface<FailingChange> {};

TEST_P(FailedApplyTest, RollbackLeavesTableAndPendingMarksAsBefore)
{
    // This change is valid and comes before the failing one, so the rollback has something to
    // undo.
    query.first();
    query.edit();
    query.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("First"));
    query.post();
    query.next();
    query.edit();
    query.fieldByName(QStringLiteral("QTY")).setValue(7);
    query.post();
    GetParam().makeSecondChangeFail(query, *connection);
    // Taken after the hook, because the "no row" case deletes row 2 itself, outside the
    // transaction, and the rollback does not bring it back.
    const QStringList before = tableRows();

    connection->startTransaction();
    try {
        query.applyUpdates();
        FAIL() << "applying should fail";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.message().contains(QString::fromLatin1(GetParam().expectedMessage))) << error.what();
        connection->rollback();
    }

    EXPECT_EQ(tableRows(), before);
    EXPECT_TRUE(query.updatesPending());
    query.first();
    EXPECT_EQ(query.updateStatus(), UpdateStatus::Modified);
    query.next();
    EXPECT_EQ(query.updateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(query.fieldByName(QStringLiteral("QTY")).asFloat(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Dataset, FailedApplyTest,
    ::testing::Values(FailingChange{"constraint", "NOT NULL",
                                    [](db::Query &query, db::SqliteConnection &) {
                                        query.edit();
                                        query.fieldByName(QStringLiteral("NAME")).clear();
                                        query.post();
                                    }},
                      FailingChange{"no row", "Update failed",
                                    [](db::Query &, db::SqliteConnection &connection) {
                                        // Removes the row behind the query's back, so its update
                                        // matches no row, which must count as an error.
                                        connection.executeNative(QStringLiteral("DELETE FROM items WHERE id = 2"));
                                    }}),
    [](const auto &info) { return std::string(info.param.description) == "constraint" ? "Constraint" : "NoRow"; });

TEST_F(DatasetTest, WithoutCachedUpdatesPostAndDeleteWriteAtOnce)
{
    query.open();
    query.last();
    query.edit();
    query.fieldByName(QStringLiteral("QTY")).setValue(3);
    query.post();
    query.first();
    query.deleteRecord();
    EXPECT_EQ(tableRows(), QStringList({"2|beta|2", "3|Gamma|3"}));
    EXPECT_FALSE(query.updatesPending());
}

TEST_F(DatasetTest, WithoutCachedUpdatesAFailedPostStaysInEditState)
{
    query.open();
    query.edit();
    // Key 2 already belongs to beta, so the table refuses the row; the edit stays open and the
    // user's input is not lost.
    query.fieldByName(QStringLiteral("ID")).setValue(2);
    EXPECT_THROW(query.post(), db::DbError);
    EXPECT_EQ(query.state(), db::DatasetState::Edit);
    EXPECT_EQ(tableRows(), QStringList({"1|Alpha|1.5", "2|beta|2", "3|Gamma|"}));
}

TEST_F(DatasetTest, ChangingWithoutUpdateObjectFailsClearly)
{
    query.setUpdateObject(nullptr);
    // The name is set because the error message quotes it.
    query.setObjectName(QStringLiteral("Q_Items"));
    query.open();
    query.edit();
    query.fieldByName(QStringLiteral("QTY")).setValue(3);
    try {
        query.post();
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Query 'Q_Items' cannot be modified: it has no update object"));
    }
}

} // namespace
