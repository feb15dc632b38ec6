/*
 * Tests how a query moves through its records and what a move sets off: the bof and eof marks,
 * locate, bookmarks, the post of an open edit, and the events around it all. Positions are checked
 * through recNo, which counts from 1 and is 0 for an empty result. EventLogTest fills the event
 * handlers with loggers and turns on cached updates, so posts and deletes stay in the query. Its
 * tests then replace single handlers with ones that throw, and check the state, position and
 * record count that remain.
 */
#include "dataset_fixture.h"

#include "db/DbError.h"

namespace {

TEST_F(DatasetTest, NavigationSetsBofAndEofAtTheEnds)
{
    query.open();
    EXPECT_TRUE(query.bof());
    EXPECT_FALSE(query.eof());
    EXPECT_EQ(query.recNo(), 1);
    query.next();
    query.next();
    // Standing on the last record is not yet eof; only the next() that finds nothing further sets
    // it.
    EXPECT_FALSE(query.eof());
    query.next();
    EXPECT_TRUE(query.eof());
    EXPECT_EQ(query.recNo(), 3) << "stays on the last record";
    // moveBy returns the steps really made: from record 3 only two of the five steps back are
    // possible, hence -2, and hitting the start sets bof.
    EXPECT_EQ(query.moveBy(-5), -2);
    EXPECT_TRUE(query.bof());
    query.last();
    // Unlike arriving by next(), last() sets eof at once.
    EXPECT_TRUE(query.eof());
    query.prior();
    EXPECT_EQ(query.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("beta"));
    EXPECT_FALSE(query.bof() || query.eof());
}

TEST_F(DatasetTest, EmptyResultIsBothBofAndEof)
{
    query.sql().setLines({QStringLiteral("SELECT id FROM items WHERE id > 100")});
    query.open();
    EXPECT_TRUE(query.isEmpty());
    EXPECT_TRUE(query.bof() && query.eof());
    EXPECT_EQ(query.recNo(), 0);
    // Moving in an empty result does nothing and does not throw, whereas deleting there does.
    query.next();
    EXPECT_TRUE(query.eof());
    EXPECT_THROW(query.deleteRecord(), db::DbError);
}

struct LocateCase {
    // Field names parted by semicolons; values holds one value for each name, in the same order.
    const char *fields;
    QVariantList values;
    db::LocateOptions options;
    int expectedRecNo; // 0: not found
};

class LocateTest : public DatasetTest, public ::testing::WithParamInterface<LocateCase> {};

TEST_P(LocateTest, FindsTheFirstMatchingRecord)
{
    query.open();
    // Starting from the end shows that the search covers the records before the current one, and
    // gives a known position, 3, to compare with when nothing is found.
    query.last();
    const bool found = query.locate(QString::fromLatin1(GetParam().fields), GetParam().values, GetParam().options);
    EXPECT_EQ(found, GetParam().expectedRecNo != 0);
    EXPECT_EQ(query.recNo(), found ? GetParam().expectedRecNo : 3) << "a failed locate does not move";
}

// Values match across types, so the text "1" finds ID 1, and a null QVariant finds the NULL qty of
// Gamma. Text must match in full and in case unless the options relax it: "gam" needs both of them
// to find Gamma. With several fields one record must satisfy them together, so ID 1 with 'beta'
// finds nothing although both values exist.
INSTANTIATE_TEST_SUITE_P(
    Dataset, LocateTest,
    ::testing::Values(LocateCase{"ID", {2}, {}, 2},
                      LocateCase{"id", {QStringLiteral("1")}, {}, 1},
                      LocateCase{"NAME", {QStringLiteral("BETA")}, {}, 0},
                      LocateCase{"NAME", {QStringLiteral("BETA")}, {.caseInsensitive = true}, 2},
                      LocateCase{"NAME", {QStringLiteral("Gam")}, {}, 0},
                      LocateCase{"NAME", {QStringLiteral("gam")}, {.caseInsensitive = true, .partialKey = true}, 3},
                      LocateCase{"ID;NAME", {2, QStringLiteral("beta")}, {}, 2},
                      LocateCase{"ID;NAME", {1, QStringLiteral("beta")}, {}, 0},
                      LocateCase{"QTY", {QVariant()}, {}, 3},
                      LocateCase{"MADE", {QDateTime(QDate(2024, 3, 6), QTime(10, 30))}, {}, 2}));

TEST_F(DatasetTest, BookmarkSurvivesInsertsAndDeletesOfOtherRecords)
{
    query.setCachedUpdates(true);
    query.open();
    query.setRecNo(2);
    const db::Bookmark beta = query.bookmark();
    query.first();
    // Both this delete and the insert below stay in the query, so the records around the
    // bookmarked one change without a reread.
    query.deleteRecord();
    query.insert();
    query.fieldByName(QStringLiteral("ID")).setValue(7);
    query.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("New"));
    query.post();
    // Moves off the bookmarked record, so that the jump back is a real move.
    query.last();
    query.gotoBookmark(beta);
    EXPECT_EQ(query.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("beta"));
    query.deleteRecord();
    // After its record is deleted a bookmark is dead: bookmarkValid tells so quietly, while
    // gotoBookmark throws.
    EXPECT_FALSE(query.bookmarkValid(beta));
    EXPECT_THROW(query.gotoBookmark(beta), db::DbError);
}

// Records which events ran, in order.
class EventLogTest : public DatasetTest {
protected:
    EventLogTest()
    {
        db::DatasetEvents &events = query.events();
        // Builds a handler that logs one name. The handler keeps only the pointer, which works
        // because the names passed in are string literals.
        const auto record = [this](const char *name) { return [this, name](db::Query &) { log << name; }; };
        events.beforeInsert = record("beforeInsert");
        // Also fills in a default, which must not count as a change by the user; the test of the
        // untouched record relies on this.
        events.onNewRecord = [this](db::Query &q) {
            log << "onNewRecord";
            q.fieldByName(QStringLiteral("NAME")).setValue(QStringLiteral("default"));
        };
        events.afterInsert = record("afterInsert");
        events.beforeEdit = record("beforeEdit");
        events.beforePost = record("beforePost");
        events.afterPost = record("afterPost");
        events.beforeCancel = record("beforeCancel");
        events.afterCancel = record("afterCancel");
        events.beforeDelete = record("beforeDelete");
        events.afterDelete = record("afterDelete");
        events.beforeScroll = record("beforeScroll");
        events.afterScroll = record("afterScroll");
        events.afterOpen = record("afterOpen");
        query.setCachedUpdates(true);
    }

    QStringList log;
};

TEST_F(EventLogTest, EventsRunInTheClassicOrder)
{
    query.open();
    query.next();
    query.append();
    query.cancel();
    query.deleteRecord();
    // Opening logs the first two names and next() the following two. The append adds five, with
    // onNewRecord between the two scroll events; cancel adds two and no scroll event; the delete
    // adds the last four, its scroll pair wrapped around afterDelete.
    EXPECT_EQ(log, QStringList({"afterOpen", "afterScroll", "beforeScroll", "afterScroll", "beforeInsert",
                                "beforeScroll", "onNewRecord", "afterInsert", "afterScroll", "beforeCancel",
                                "afterCancel", "beforeDelete", "beforeScroll", "afterDelete", "afterScroll"}));
}

TEST_F(EventLogTest, AbortInBeforePostKeepsTheEditAndItsValues)
{
    // Replaces the logging handler with one that refuses negative quantities and lets others
    // through.
    query.events().beforePost = [](db::Query &q) {
        if (q.fieldByName(QStringLiteral("QTY")).asFloat() < 0)
            throw db::Abort();
    };
    query.open();
    query.edit();
    query.fieldByName(QStringLiteral("QTY")).setValue(-1);
    EXPECT_THROW(query.post(), db::Abort);
    EXPECT_EQ(query.state(), db::DatasetState::Edit);
    EXPECT_EQ(query.fieldByName(QStringLiteral("QTY")).asFloat(), -1);
    // The refused post has put nothing in the cache: the -1 lives only in the open edit.
    EXPECT_FALSE(query.updatesPending());
    EXPECT_THROW(query.next(), db::Abort) << "moving posts first, and the post is refused";
    EXPECT_EQ(query.recNo(), 1);
    query.fieldByName(QStringLiteral("QTY")).setValue(5);
    // With an acceptable value the same move now posts the edit and goes on to record 2.
    query.next();
    EXPECT_EQ(query.updatesPending(), true);
}

TEST_F(EventLogTest, FailingNewRecordHandlerCancelsTheInsert)
{
    query.events().onNewRecord = [](db::Query &) { throw db::DbError(QStringLiteral("no key")); };
    query.open();
    query.next();
    // The handler's exception reaches the caller, but only after the half-made record is removed
    // and the query is back on record 2.
    EXPECT_THROW(query.insert(), db::DbError);
    EXPECT_EQ(query.state(), db::DatasetState::Browse);
    EXPECT_EQ(query.recordCount(), 3);
    EXPECT_EQ(query.recNo(), 2);
}

TEST_F(EventLogTest, AbortInBeforeScrollKeepsThePosition)
{
    query.open();
    // Set after opening, so that only the move under test meets the refusal.
    query.events().beforeScroll = [](db::Query &) { throw db::Abort(); };
    EXPECT_THROW(query.last(), db::Abort);
    EXPECT_EQ(query.recNo(), 1);
}

TEST_F(EventLogTest, UntouchedNewRecordIsDroppedWhenMoving)
{
    query.open();
    query.insert();
    EXPECT_EQ(query.recordCount(), 4);
    EXPECT_EQ(query.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("default"));
    // The record holds nothing but its default, so the move drops it instead of posting it, and
    // the count falls from 4 to 3.
    query.last();
    EXPECT_EQ(query.recordCount(), 3);
    EXPECT_FALSE(query.updatesPending());
}

TEST_F(DatasetTest, RefreshReadsTheTableAgainAndKeepsTheRecordNumber)
{
    query.open();
    query.setRecNo(2);
    // Changes the row behind the query's back; the open query shows the new name only after
    // refresh().
    connection->executeNative(QStringLiteral("UPDATE items SET name = 'BETA' WHERE id = 2"));
    query.refresh();
    EXPECT_EQ(query.recNo(), 2);
    EXPECT_EQ(query.fieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("BETA"));
}

} // namespace
