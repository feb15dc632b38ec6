#include "dataset_fixture.h"

#include "db/DbError.h"

namespace {

// Queries opened together: the ones that read stored tables only run on a second session of the database,
// the others on their own, and every one belongs to its own connection afterwards.
class OpenTogetherTest : public DatasetTest {
protected:
    OpenTogetherTest()
    {
        query.setReadsStoredRowsOnly(true);
        // A session table: only this connection has it.
        connection->executeNative(QStringLiteral("CREATE TEMP TABLE picked (id NUMBER); INSERT INTO picked VALUES (2)"));
        picked.setConnection(connection.get());
        picked.sql().setLines({QStringLiteral("SELECT i.name FROM items i, picked p WHERE p.id = i.id")});
    }

    db::Query picked;
};

TEST_F(OpenTogetherTest, StoredRowsAreReadElsewhereAndEveryQueryStaysWithItsConnection)
{
    db::Query::openTogether({&query, &picked});
    EXPECT_EQ(queryRows(), (QStringList{"1|Alpha", "2|beta", "3|Gamma"}));
    ASSERT_EQ(picked.recordCount(), 1);
    EXPECT_EQ(picked.valueAt(0, 0).toString(), QStringLiteral("beta"));

    // Edits of a query read elsewhere are written through its own connection.
    query.setRecNo(2);
    query.edit();
    query.fieldByName(QStringLiteral("NAME")).setAsString(QStringLiteral("Beta"));
    query.post();
    EXPECT_EQ(tableRows().at(1), QStringLiteral("2|Beta|2"));

    // A later opening sees what was committed since.
    connection->executeNative(QStringLiteral("INSERT INTO items VALUES (4, 'Delta', 4, NULL)"));
    query.close();
    picked.close();
    db::Query::openTogether({&query, &picked});
    EXPECT_EQ(queryRows(), (QStringList{"1|Alpha", "2|Beta", "3|Gamma", "4|Delta"}));
}

TEST_F(OpenTogetherTest, InsideATransactionEveryQueryReadsItsOwnChanges)
{
    db::TransactionGuard transaction(*connection);
    connection->executeNative(QStringLiteral("INSERT INTO items VALUES (4, 'Delta', 4, NULL)"));
    db::Query::openTogether({&query, &picked});
    EXPECT_EQ(query.recordCount(), 4);
}

TEST_F(OpenTogetherTest, AFailureAnywhereLeavesEveryQueryClosed)
{
    // A session table is unknown to the other session.
    picked.setReadsStoredRowsOnly(true);
    EXPECT_THROW(db::Query::openTogether({&query, &picked}), db::DbError);
    EXPECT_FALSE(query.isActive());
    EXPECT_FALSE(picked.isActive());

    picked.setReadsStoredRowsOnly(false);
    picked.sql().setLines({QStringLiteral("SELECT missing FROM items")});
    EXPECT_THROW(db::Query::openTogether({&query, &picked}), db::DbError);
    EXPECT_FALSE(query.isActive());
    EXPECT_FALSE(picked.isActive());
}

} // namespace
