/*
 * Checks how a Database, found by name, supplies queries with a connection. It either adopts a
 * handle that someone else owns, or opens its own on first use through a connector, followed by an
 * after-connect handler. Open datasets depend on it: switching the handle or destroying the
 * Database closes them, but an adopted handle stays open for its owner. The fixture's host plays
 * that owner, with a table of one row.
 */
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/sqlite/SqliteConnection.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class DatabaseTest : public ::testing::Test {
protected:
    DatabaseTest() : host(db::SqliteConnection::open(dir.file("plant.db")))
    {
        host->executeNative(QStringLiteral("CREATE TABLE items (id NUMBER(10)); INSERT INTO items VALUES (1);"));
    }

    testing_support::TempDir dir;
    std::unique_ptr<db::SqliteConnection> host;
};

TEST_F(DatabaseTest, QueriesFindTheDatabaseByNameWithoutRegardToCase)
{
    db::Database database(QStringLiteral("Data_Base"));
    // Passes a plain pointer: the fixture keeps ownership, so the host must outlive the use of
    // this database.
    database.setHandle(host.get());
    EXPECT_EQ(db::Database::find(QStringLiteral("data_base")), &database);
    db::Query query(QStringLiteral("DATA_BASE"), {QStringLiteral("SELECT COUNT(*) AS n FROM items")});
    query.open();
    EXPECT_EQ(query.fieldByName(QStringLiteral("N")).asInteger(), 1);
    EXPECT_EQ(database.datasetCount(), 1);
    EXPECT_THROW(db::Database duplicate(QStringLiteral("data_base")), db::DbError);
}

TEST_F(DatabaseTest, UnknownDatabaseNameFails)
{
    db::Query query(QStringLiteral("Elsewhere"), {QStringLiteral("SELECT 1 AS one")});
    try {
        query.open();
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Database 'Elsewhere' not found"));
    }
}

TEST_F(DatabaseTest, HandleOfAnotherSessionIsRefused)
{
    db::Session other(QStringLiteral("Other"));
    // The host was opened without naming a session, so it does not belong to this one and must be
    // refused.
    db::Database database(QStringLiteral("Data_Base"), other);
    try {
        database.setHandle(host.get());
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Database handle owned by a different session"));
    }
    EXPECT_FALSE(database.isConnected());
}

TEST_F(DatabaseTest, AdoptingAnotherHandleClosesDatasetsAndNeverClosesTheHandle)
{
    auto second = db::SqliteConnection::open(dir.file("plant.db"));
    {
        db::Database database(QStringLiteral("Data_Base"));
        database.setHandle(host.get());
        db::Query query(QStringLiteral("Data_Base"), {QStringLiteral("SELECT id FROM items")});
        query.open();
        // Closes the open query and redirects it: its connection is the new handle even before it
        // is opened again.
        database.setHandle(second.get());
        EXPECT_FALSE(query.isActive());
        EXPECT_EQ(&query.connection(), second.get());
        query.open();
        database.closeDatasets();
        EXPECT_FALSE(query.isActive());
        // Left open on purpose, so that the database is destroyed with an active dataset; both
        // handles must still answer afterwards.
        query.open();
    }
    EXPECT_EQ(host->scalar(QStringLiteral("SELECT COUNT(*) FROM items")).toInt(), 1);
    EXPECT_EQ(second->scalar(QStringLiteral("SELECT COUNT(*) FROM items")).toInt(), 1);
}

TEST_F(DatabaseTest, ParameterValueIsEverythingAfterTheFirstEqualsSign)
{
    db::Database database;
    // Splitting at the first equals sign gives the value a=b whole. An empty value and a missing
    // name both compare equal to an empty QString, so these checks do not tell them apart.
    database.setParams({QStringLiteral("USER NAME=abc"), QStringLiteral("PASSWORD=a=b"), QStringLiteral("EMPTY=")});
    EXPECT_EQ(database.paramValue(QStringLiteral("user name")), QStringLiteral("abc"));
    EXPECT_EQ(database.paramValue(QStringLiteral("PASSWORD")), QStringLiteral("a=b"));
    EXPECT_EQ(database.paramValue(QStringLiteral("EMPTY")), QString());
    EXPECT_EQ(database.paramValue(QStringLiteral("MISSING")), QString());
}

TEST_F(DatabaseTest, OwnConnectionOpensOnFirstUseAndRunsTheConnectHandlerOnce)
{
    db::Database database(QStringLiteral("Data_Base"));
    database.setParams({QStringLiteral("SERVER NAME=") + dir.file("plant.db"), QStringLiteral("DEFAULT COMPANY=7")});
    QStringList connected;
    database.setConnector([](db::Database &self) {
        return db::SqliteConnection::open(self.paramValue(QStringLiteral("SERVER NAME")), self.session());
    });
    // The handler queries the very database that is being connected, so the new connection must
    // already be usable here without starting another connect.
    database.setAfterConnect([&connected](db::Database &self) {
        db::Query query(QStringLiteral("Data_Base"), {QStringLiteral("SELECT COUNT(*) AS n FROM items")});
        query.open();
        connected << self.paramValue(QStringLiteral("DEFAULT COMPANY")) + QLatin1Char('/') + query.field(0).asString();
    });
    EXPECT_FALSE(database.isConnected());
    db::Query first(QStringLiteral("Data_Base"), {QStringLiteral("SELECT id FROM items")});
    first.open();
    db::Query second(QStringLiteral("data_base"), {QStringLiteral("SELECT id FROM items")});
    second.open();
    // One entry for two opened queries proves a single run: 7 is the company parameter, 1 the
    // number of items.
    EXPECT_EQ(connected, QStringList({"7/1"}));
    EXPECT_TRUE(database.isConnected());
}

TEST_F(DatabaseTest, FailingConnectHandlerLeavesTheDatabaseUnconnected)
{
    db::Database database(QStringLiteral("Data_Base"));
    int attempts = 0;
    database.setConnector([this](db::Database &) { return db::SqliteConnection::open(dir.file("plant.db")); });
    database.setAfterConnect([&attempts](db::Database &) {
        // Only the first attempt fails. The connection was open by then and has to be dropped
        // again, so that the next call connects afresh and repeats the handler, making two
        // attempts.
        if (++attempts == 1)
            throw db::DbError(QStringLiteral("role refused"));
    });
    EXPECT_THROW(database.connection(), db::DbError);
    EXPECT_FALSE(database.isConnected());
    database.connection();
    EXPECT_EQ(attempts, 2);
}

TEST_F(DatabaseTest, DatabaseGoingAwayClosesItsDatasets)
{
    // Declared outside the inner scope so that it outlives the database and can be asked for its
    // state afterwards.
    db::Query query(QStringLiteral("Data_Base"), {QStringLiteral("SELECT id FROM items")});
    {
        db::Database database(QStringLiteral("Data_Base"));
        database.setHandle(host.get());
        query.open();
    }
    EXPECT_FALSE(query.isActive());
    EXPECT_EQ(db::Database::find(QStringLiteral("Data_Base")), nullptr);
}

} // namespace
