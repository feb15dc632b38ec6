/*
 * Checks transactions, sequences and batched statements of an SQLite-backed connection against a
 * real database file. The fixture opens two connections on the same path, so a test can show what
 * one of them sees or may write while the other holds a transaction. Rows written with
 * executeNative inside a transaction vanish on rollback, while sequence counters, seeded through
 * executeAutonomous, keep their advance.
 */
#include "db/DbError.h"
#include "db/sqlite/SqliteConnection.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using db::SqliteConnection;

namespace {

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        first = SqliteConnection::open(dir.file("plant.db"));
        first->executeNative("CREATE TABLE items (id INTEGER, name TEXT)");
        // The counter holds the last number given, so 0 makes 1 the first one handed out.
        first->executeAutonomous("INSERT INTO sequences (name, last_value) VALUES ('korva_pcp.sq_inventario', 0)");
        first->executeAutonomous("CREATE TABLE log (message TEXT)");
        second = SqliteConnection::open(dir.file("plant.db"));
    }

    // Members are destroyed in reverse order, so both connections are closed before the directory
    // object goes.
    testing_support::TempDir dir;
    std::unique_ptr<SqliteConnection> first;
    std::unique_ptr<SqliteConnection> second;
};

TEST_F(ConnectionTest, SequenceValueUsedInRolledBackTransactionIsNotHandedOutAgain)
{
    first->startTransaction();
    // Upper case and a trailing blank still name the sequence stored in lower case.
    EXPECT_EQ(first->nextSequenceValue("KORVA_PCP.SQ_INVENTARIO "), 1.0);
    first->rollback();
    EXPECT_EQ(first->nextSequenceValue("korva_pcp.sq_inventario"), 2.0);
    EXPECT_EQ(second->nextSequenceValue("korva_pcp.sq_inventario"), 3.0);
    // The current value belongs to the connection: second has drawn 3 since, yet first still
    // reports the 2 it drew itself.
    EXPECT_EQ(first->currentSequenceValue("korva_pcp.sq_inventario"), 2.0);
}

TEST_F(ConnectionTest, SecondConnectionWritesAutonomousFileWhileFirstHoldsTransaction)
{
    first->startTransaction();
    first->executeNative("INSERT INTO items VALUES (1, 'a')");
    // SQLite allows one writer per database file, so this succeeds only because log and the
    // sequences live outside the file that first has locked with its insert.
    second->executeAutonomous("INSERT INTO log VALUES ('written meanwhile')");
    EXPECT_EQ(second->nextSequenceValue("korva_pcp.sq_inventario"), 1.0);
    first->rollback();
    EXPECT_EQ(first->scalarNative("SELECT count(*) FROM items").toInt(), 0);
    EXPECT_EQ(first->scalarNative("SELECT count(*) FROM autonomous.log").toInt(), 1);
}

TEST_F(ConnectionTest, UnknownSequenceFails)
{
    try {
        first->nextSequenceValue("korva_pcp.nothing");
        ADD_FAILURE() << "an unknown sequence gave a value";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.message().startsWith("ORA-02289: sequence does not exist: KORVA_PCP.NOTHING"))
            << error.message().toStdString();
    }
}

TEST_F(ConnectionTest, TransactionStateFollowsStartCommitRollback)
{
    EXPECT_FALSE(first->inTransaction());
    first->startTransaction();
    EXPECT_TRUE(first->inTransaction());
    // The refused second start leaves the open transaction usable, as the commit after it shows.
    EXPECT_THROW(first->startTransaction(), db::DbError);
    first->commit();
    EXPECT_FALSE(first->inTransaction());
}

// The runs of a statement for each set of parameters are one step of the transaction: a failing run undoes the
// runs before it and raises its own error, the transaction goes on; without one they have their own.
TEST_F(ConnectionTest, RunsForEachSetOfParametersAreOneStepOfTheTransaction)
{
    first->executeNative("CREATE UNIQUE INDEX items_id ON items (id); INSERT INTO items VALUES (1, 'one')");
    const QString insert = "insert into items (id, name) values (:id, :name)";
    // Parameter names match in any case, and a name missing from a set is bound as null, so row 3
    // shows '-'. The result adds up the rows of both runs.
    EXPECT_EQ(first->executeEach(insert, {{{"id", 2}, {"NAME", "two"}}, {{"id", 3}}}), 2);
    EXPECT_EQ(first->scalar("select group_concat(id || '=' || ifnull(name, '-'), ' ') from items").toString(),
              "1=one 2=two 3=-");
    EXPECT_FALSE(first->inTransaction());

    QString aloneMessage;
    try {
        first->execute(insert, {{"id", 1}});
    } catch (const db::DbError &error) {
        aloneMessage = error.message();
    }
    first->startTransaction();
    first->execute("update items set name = 'first' where id = 1");
    try {
        // Id 4 goes in, id 1 collides and id 5 is not kept. Row 4 is undone again, while the
        // update made before the batch stays and is committed.
        first->executeEach(insert, {{{"id", 4}}, {{"id", 1}}, {{"id", 5}}});
        ADD_FAILURE() << "the duplicate id was not refused";
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), aloneMessage);
    }
    EXPECT_TRUE(first->inTransaction());
    first->commit();
    EXPECT_EQ(first->scalar("select group_concat(id || '=' || ifnull(name, '-'), ' ') from items").toString(),
              "1=first 2=two 3=-");
    // Without an open transaction the batch still undoes itself: the first 6 is removed when the
    // second collides, so the count stays 3.
    EXPECT_THROW(first->executeEach(insert, {{{"id", 6}}, {{"id", 6}}}), db::DbError);
    EXPECT_FALSE(first->inTransaction());
    EXPECT_EQ(first->scalar("select count(*) from items").toInt(), 3);
    EXPECT_THROW(first->executeEach("begin update items set name = 'x'; end;", {{}}), db::DbError);
}

} // namespace
