/*
 * Exercises the data-access layer against a real PostgreSQL database: typed reads, named
 * parameters, transactions, sequences, datasets, anonymous blocks and batched statements. The
 * fixture opens one session on a three-row table, and tests that are about visibility or
 * contention open a second one on the same database. Several tests provoke an error on purpose and
 * then use the same connection again, since what a failure leaves behind matters as much as the
 * error itself. Expected counts are worked out from the three starting rows, so a change to them
 * reaches most tests.
 */
#include "support/ServerDatabase.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/UpdateSql.h"
#include "db/postgres/PostgresConnection.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace {

// The data-access runtime on a server database: statements, parameters, values, transactions, datasets.
class PostgresRuntimeTest : public ::testing::Test {
protected:
    // Row 1 has every column filled, row 2 lacks notes and photo, and row 3 has just its id and
    // name. The sequence starts at 10, clear of the ids in use.
    void SetUp() override
    {
        connection = db::PostgresConnection::open(server.connectionString());
        connection->executeNative(
            "CREATE TABLE items (id numeric(10) PRIMARY KEY, name varchar(40) NOT NULL, qty numeric(12,3),"
            " made timestamp(0), notes text, photo bytea);"
            "INSERT INTO items VALUES (1, 'Alpha', 1.5, '2024-03-05 00:00:00', 'long', '\\x00ff'),"
            " (2, 'beta', 2, '2024-03-06 10:30:00', NULL, NULL), (3, 'Gamma', NULL, NULL, NULL, NULL);"
            "CREATE SEQUENCE sq_items START WITH 10");
    }

    int count(const QString &where = QStringLiteral("1 = 1"))
    {
        return connection->scalar(QStringLiteral("select count(*) from items where ") + where).toInt();
    }

    // Declared first so that it is destroyed last, after the session that uses it.
    ServerDatabase server;
    std::unique_ptr<db::PostgresConnection> connection;
};

TEST_F(PostgresRuntimeTest, ValuesAndColumnTypesReadAsOnTheEmbeddedStore)
{
    auto statement = connection->prepare("select id, name, qty, made, notes, photo, count(*) over () n, name || '!' t"
                                         " from items where id = 1");
    // Prepared while the first statement is still waiting to be stepped, so the two must not
    // disturb each other. Names that come from a star are upper case, as Oracle reports them,
    // whereas the listed columns keep the case they were written in.
    auto everyColumn = connection->prepare("select * from items");
    EXPECT_EQ(everyColumn->columnName(1), "NAME");
    ASSERT_TRUE(statement->step());
    // Numeric columns read as Float even without decimals, as id does, while the server's bigint
    // from count gives Integer. A computed text has no declared column behind it and reports
    // Unknown.
    const db::FieldType types[] = {db::FieldType::Float,  db::FieldType::String,  db::FieldType::Float,
                                   db::FieldType::DateTime, db::FieldType::Memo,  db::FieldType::Blob,
                                   db::FieldType::Integer, db::FieldType::Unknown};
    const char *names[] = {"id", "name", "qty", "made", "notes", "photo", "n", "t"};
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(statement->declaredType(column), types[column]) << column;
        EXPECT_EQ(statement->columnName(column), QString::fromLatin1(names[column]));
    }
    EXPECT_EQ(statement->value(0), QVariant(1.0));
    EXPECT_EQ(statement->value(2), QVariant(1.5));
    EXPECT_EQ(statement->value(3).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_EQ(statement->storedValue(3), QVariant(QStringLiteral("2024-03-05 00:00:00")));
    // The length is given because the first byte is zero; without it the literal would be taken as
    // an empty text.
    EXPECT_EQ(statement->value(5).toByteArray(), QByteArray("\0\xff", 2));
    // The window count is taken after the WHERE clause, so it sees one row and not three.
    EXPECT_EQ(statement->value(6), QVariant(qlonglong(1)));
    EXPECT_EQ(statement->value(7), QVariant(QStringLiteral("Alpha!")));
    EXPECT_FALSE(statement->step());
}

TEST_F(PostgresRuntimeTest, NamedParametersBindEveryUseAndEmptyTextIsNull)
{
    auto statement = connection->prepare("select count(*) from items where (:NAME is null or name = :name) and id >= :Min");
    // Parameter names ignore case, so :NAME and :name are one parameter, listed once in the
    // spelling met first.
    EXPECT_EQ(statement->parameterNames(), (QStringList{"NAME", "Min"}));
    const struct {
        QVariant name;
        QVariant minimum;
        // With no name the first condition holds for all rows, so the minimum alone decides: 3
        // rows from id 1, and 2 from id 2, where the empty text counts as NULL. "beta" is row 2,
        // so a minimum of 3 excludes it. The text with quotes is compared as a value and matches
        // nothing. The minimum also changes between double and integer types on the same prepared
        // statement.
        int expected;
    } cases[] = {{QVariant(), 1.0, 3}, {QString(), qlonglong(2), 2}, {QStringLiteral("beta"), 1.0, 1},
                 {QStringLiteral("beta"), 3, 0}, {QStringLiteral("x' or '1'='1"), 0.0, 0}};
    for (const auto &c : cases) {
        // The two binds use another case than the statement, and the second also a leading colon;
        // both must find their parameter.
        statement->bind("name", c.name);
        statement->bind(":MIN", c.minimum);
        ASSERT_TRUE(statement->step());
        EXPECT_EQ(statement->value(0).toInt(), c.expected) << c.name.toString().toStdString();
        statement->reset();
    }
    EXPECT_EQ(connection->execute("update items set notes = :n where id = :id",
                                  {{"n", QString()}, {"id", 1.0}}),
              1);
    // Rows 2 and 3 had no notes from the start; the empty text bound for row 1 is stored as NULL
    // and makes it three.
    EXPECT_EQ(count("notes is null"), 3);
    EXPECT_EQ(connection->execute("update items set made = :d where id = 3", {{"d", QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))}}), 1);
    EXPECT_EQ(connection->scalar("select to_char(made, 'DD/MM/YYYY HH24:MI:SS') from items where id = 3").toString(),
              "02/01/2025 03:04:05");
}

TEST_F(PostgresRuntimeTest, AFailedStatementUndoesOnlyItselfInsideATransaction)
{
    db::TransactionGuard work(*connection);
    connection->execute("update items set qty = 9 where id = 1");
    // PostgreSQL by itself refuses every further statement of a transaction once one has failed.
    // The runtime must undo the failed insert alone, or the update of row 2 below would throw and
    // the update of row 1 would be lost.
    EXPECT_THROW(connection->execute("insert into items (id, name) values (1, 'again')"), db::DbError);
    EXPECT_TRUE(connection->inTransaction());
    connection->execute("update items set qty = 8 where id = 2");
    work.commit();
    EXPECT_EQ(count("qty in (9, 8)"), 2);
}

TEST_F(PostgresRuntimeTest, RollbackUndoesTheTransactionButNotTheSequencesNorTheAutonomousWrites)
{
    connection->executeNative("CREATE TABLE journal (line text)");
    {
        // The guard rolls back when it is destroyed without a commit, so the closing brace of this
        // block is the rollback under test.
        db::TransactionGuard work(*connection);
        connection->execute("delete from items where id = 3");
        EXPECT_EQ(connection->nextSequenceValue("sq_items"), 10.0);
        // Written outside the surrounding transaction, so the line is still there after the
        // rollback that brings row 3 back.
        connection->executeAutonomous("INSERT INTO journal VALUES ('kept')");
        EXPECT_EQ(count(), 2);
    } // left without commit
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(count(), 3);
    // The 10 drawn in the undone transaction is not handed out again.
    EXPECT_EQ(connection->nextSequenceValue("sq_items"), 11.0);
    EXPECT_EQ(connection->currentSequenceValue("sq_items"), 11.0);
    EXPECT_EQ(connection->scalar("select line from journal").toString(), "kept");
    EXPECT_THROW(connection->nextSequenceValue("sq_nothing"), db::DbError);
}

TEST_F(PostgresRuntimeTest, SecondSessionSeesOnlyWhatWasCommitted)
{
    auto other = db::PostgresConnection::open(server.connectionString());
    connection->startTransaction();
    connection->execute("update items set name = 'Delta' where id = 3");
    // The reader gets the last committed name at once. If it had to wait for the writer, the test
    // would hang, because the commit comes later on this same thread.
    EXPECT_EQ(other->scalar("select name from items where id = 3").toString(), "Gamma");
    connection->commit();
    EXPECT_EQ(other->scalar("select name from items where id = 3").toString(), "Delta");
}

TEST_F(PostgresRuntimeTest, DatasetReadsEditsAndWritesThroughItsUpdateStatements)
{
    db::UpdateSql updates;
    // OLD_ID carries the key as it was when the row was read, so the update finds its row even if
    // the edit changes the id.
    updates.modifySql() << "UPDATE items SET name = :NAME, qty = :QTY WHERE id = :OLD_ID";
    db::Query query;
    query.setConnection(connection.get());
    query.setUpdateObject(&updates);
    query.sql().setLines({"SELECT id, name, qty, made FROM items", "ORDER BY id"});
    query.open();
    ASSERT_EQ(query.recordCount(), 3);
    EXPECT_EQ(query.fieldByName("NAME").asString(), "Alpha");
    EXPECT_EQ(query.fieldByName("made").asDateTime(), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    // Record numbers start at 1, and the ORDER BY makes record 2 the row with id 2.
    query.setRecNo(2);
    query.edit();
    query.fieldByName("NAME").setValue(QStringLiteral("Beta"));
    query.fieldByName("QTY").setValue(2.25);
    // Posting is what runs the modify statement; until then the new values exist only in the
    // dataset.
    query.post();
    EXPECT_EQ(connection->scalar("select name || ':' || qty from items where id = 2").toString(), "Beta:2.25");
}

TEST_F(PostgresRuntimeTest, AnonymousBlocksRunTheirStatementsOnTheServer)
{
    // The loop updates rows 1 and 2 to 15 and 20, which sum to 35. SQL%ROWCOUNT then holds the 1
    // of the last update, so the delete of row 3 runs and two rows remain.
    connection->execute("BEGIN\n"
                        "  FOR r IN (SELECT id FROM items WHERE qty IS NOT NULL) LOOP\n"
                        "    UPDATE items SET qty = qty * 10 WHERE id = r.id;\n"
                        "  END LOOP;\n"
                        "  IF SQL%ROWCOUNT > 0 THEN\n"
                        "    DELETE items WHERE id = 3;\n"
                        "  END IF;\n"
                        "END;");
    EXPECT_EQ(connection->scalar("select sum(qty) from items").toDouble(), 35.0);
    EXPECT_EQ(count(), 2);
}

// The server's own functions read the session state a host object keeps under a setting's name; a value
// kept under any other name stays with the workstation.
TEST_F(PostgresRuntimeTest, SessionValuesWithASettingsNameAreTheSessionsSettings)
{
    // The number must reach the setting as "3" and not "3.0", because the server's functions read
    // it as text.
    connection->setSessionValue(QStringLiteral("korva.pkg_korva.empresa"), 3.0);
    connection->setSessionValue(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
    EXPECT_EQ(connection->scalarNative(QStringLiteral("SELECT current_setting('korva.pkg_korva.empresa')")).toString(),
              QStringLiteral("3"));
    EXPECT_EQ(connection->sessionValue(QStringLiteral("DEFAULT COMPANY")).toString(), QStringLiteral("1"));
    auto other = db::PostgresConnection::open(server.connectionString());
    // The second argument makes current_setting return NULL for a setting the session does not
    // have, where it would otherwise raise an error.
    EXPECT_TRUE(other->scalarNative(QStringLiteral("SELECT current_setting('korva.pkg_korva.empresa', true)")).isNull());
}

// Values drawn in one block are consecutive even while another session draws single values.
TEST_F(PostgresRuntimeTest, ASequenceBlockIsConsecutiveAndNeverGivenBack)
{
    auto other = db::PostgresConnection::open(server.connectionString());
    EXPECT_EQ(other->nextSequenceValue(QStringLiteral("sq_items")), 10);
    connection->startTransaction();
    // The other session has drawn 10, so the block is 11 to 15. The rollback returns none of it,
    // and the other session's next value is 16.
    const auto [first, step] = connection->reserveSequenceValues(QStringLiteral("sq_items"), 5);
    connection->rollback();
    EXPECT_EQ(first, 11);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(other->nextSequenceValue(QStringLiteral("sq_items")), 16);
    // Moves the sequence on so that the next draw, in whichever session, lies above the given
    // value: 101 after 100.
    connection->raiseSequenceAbove(QStringLiteral("sq_items"), 100);
    EXPECT_EQ(other->nextSequenceValue(QStringLiteral("sq_items")), 101);
}

// A server that accepts no further session (here: the database closed to new connections) leaves the queries
// opened together on the one session there is.
TEST_F(PostgresRuntimeTest, QueriesOpenedTogetherStayOnTheSessionWhenNoOtherCanBeOpened)
{
    const QString name = connection->scalarNative(QStringLiteral("SELECT current_database()")).toString();
    // Only another database's session may close this one.
    pg_conn *administrator = db::postgres::connect(QStringLiteral("dbname=postgres"));
    // Sessions already open carry on; only new ones are refused. That is why the fixture's
    // connection can still run both queries below.
    db::postgres::run(administrator, QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS false").arg(name));
    db::Query stored(*connection, {QStringLiteral("select id from items order by id")});
    stored.setReadsStoredRowsOnly(true);
    db::Query other(*connection, {QStringLiteral("select name from items where id = 2")});
    db::Query::openTogether({&stored, &other});
    // Opened again before any result is checked, so that later use of the database does not meet
    // the closed door.
    db::postgres::run(administrator, QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS true").arg(name));
    // The raw libpq connection has no owner object, so the test must close it itself.
    PQfinish(administrator);

    // A null reader shows that no second session was kept; both queries must then have got their
    // rows from the first.
    EXPECT_EQ(connection->reader(), nullptr);
    EXPECT_EQ(stored.recordCount(), 3);
    EXPECT_EQ(other.valueAt(0, 0).toString(), QStringLiteral("beta"));
}

// A query's rows come one at a time. A failure after the first rows leaves the query closed and, inside a
// transaction, undoes only the statement, like any failing statement; the connection then serves the next one.
TEST_F(PostgresRuntimeTest, AQueryFailingHalfwayThroughItsRowsLeavesTheTransactionUsable)
{
    db::TransactionGuard work(*connection);
    connection->execute("update items set qty = 9 where id = 1");
    // Ids 1 and 2 give 10 / 2 = 5 and 10 / 1 = 10; id 3 divides by zero.
    db::Query failing(*connection, {QStringLiteral("select id, 10 / (3 - id) q from items order by id")});
    EXPECT_THROW(failing.open(), db::DbError);
    EXPECT_FALSE(failing.isActive());
    db::Query following(*connection, {QStringLiteral("select id from items order by id")});
    following.open();
    // Works only if the failed query's remaining results were cleared from the connection and its
    // error was undone within the transaction.
    EXPECT_EQ(following.recordCount(), 3);
    work.commit();
    EXPECT_EQ(count("qty = 9"), 1);
}

// Each set of parameters runs the statement as execute would run it alone: the same rows end up the same, also
// across the batches the runs go out in, when a later run's parameter types differ from the first's, and for
// a parameter only compared with NULL, which the server cannot type.
TEST_F(PostgresRuntimeTest, RunningAStatementForEachSetOfParametersChangesWhatRunningItForEachAloneChanges)
{
    // Both copies start from the same three rows and keep the primary key, so any difference at
    // the end comes from how the statements were run.
    connection->executeNative("CREATE TABLE alone (LIKE items INCLUDING ALL); INSERT INTO alone SELECT * FROM items;"
                              "CREATE TABLE together (LIKE items INCLUDING ALL); INSERT INTO together SELECT * FROM items");
    QList<QVariantMap> sets;
    // Makes 2500 sets, ids 10 to 2509. Odd ids bind qty as an integer and even ones as a double,
    // such as 2.5 for id 10, so the parameter's type changes from run to run.
    for (int id = 10; id < 2510; ++id)
        sets.append({{"id", double(id)}, {"name", QStringLiteral("n%1").arg(id)}, {"qty", id % 2 ? QVariant(id) : QVariant(id / 4.0)}});
    // This set spells NAME differently, adds a date and leaves out qty, which then goes in as
    // NULL.
    sets.append({{"id", 4.0}, {"NAME", QStringLiteral("Delta")}, {"made", QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))}});
    // An empty text for a number must become NULL, and a value whose name the statement does not
    // use must be ignored, just as with execute.
    sets.append({{"id", 5.0}, {"name", QStringLiteral("Epsilon")}, {"qty", QString()}, {"unknown", 1}});
    const QString insert = "insert into %1 (id, name, qty, made) values (:id, :name, :qty, :made)";
    const QString update = "update %1 set qty = nvl(qty, 0) + 1 where (:name is null or name = :name) and id < :id";
    // The first set has no name and changes rows 1 and 2, the second changes the one row named
    // n20, and the third changes row 1 again, which ends at 1.5 + 1 + 1 = 3.5. With the 2502
    // inserts that makes 2506 changed rows.
    const QList<QVariantMap> updates = {{{"id", 3.0}}, {{"id", 100.0}, {"name", QStringLiteral("n20")}}, {{"id", 2.0}}};

    qint64 changedAlone = 0;
    for (const QVariantMap &parameters : sets)
        changedAlone += connection->execute(insert.arg("alone"), parameters);
    for (const QVariantMap &parameters : updates)
        changedAlone += connection->execute(update.arg("alone"), parameters);
    const qint64 changedTogether = connection->executeEach(insert.arg("together"), sets)
                                   + connection->executeEach(update.arg("together"), updates);

    EXPECT_EQ(changedTogether, changedAlone);
    EXPECT_FALSE(connection->inTransaction());
    const QString rows = "select id, name, qty, to_char(made, 'YYYYMMDDHH24MISS') from %1 order by id";
    EXPECT_EQ(connection->rows(rows.arg("together")), connection->rows(rows.arg("alone")));
    // An empty list means no run at all, so nothing changes and the result is 0.
    EXPECT_EQ(connection->executeEach(update.arg("together"), {}), 0);
}

// The runs are one step of the transaction: the first failing run, in the first batch or a later one, undoes
// the runs before it and raises the error it raises alone; the runs after it are not made, and the
// transaction goes on with what it did before.
TEST_F(PostgresRuntimeTest, AFailingRunUndoesEveryRunOfItsStatementAndRaisesItsOwnError)
{
    QList<QVariantMap> sets;
    for (int id = 10; id < 2010; ++id)
        sets.append({{"id", double(id)}, {"name", QStringLiteral("n%1").arg(id)}});
    QString aloneMessage;
    try {
        // Id 2 already exists, so this gives the message of the duplicate key raised alone, which
        // the batched failure must match word for word.
        connection->execute("insert into items (id, name) values (:id, :name)", {{"id", 2.0}, {"name", "again"}});
    } catch (const db::DbError &error) {
        aloneMessage = error.message();
    }
    ASSERT_FALSE(aloneMessage.isEmpty());

    for (const int failing : {3, 1500}) {
        QList<QVariantMap> failingSets = sets;
        failingSets[failing] = {{"id", 2.0}, {"name", "again"}};
        db::TransactionGuard work(*connection);
        // Work done before the batch; it must outlive the batch's failure and be committed with
        // the update that follows.
        connection->execute("update items set qty = 9 where id = 1");
        try {
            connection->executeEach("insert into items (id, name) values (:id, :name)", failingSets);
            ADD_FAILURE() << "the duplicate key at run " << failing << " was not refused";
        } catch (const db::DbError &error) {
            EXPECT_EQ(error.message(), aloneMessage) << failing;
        }
        EXPECT_TRUE(connection->inTransaction());
        // Only the three starting rows are left: neither the runs before the failing one nor those
        // after it have added any.
        EXPECT_EQ(count(), 3) << failing;
        connection->execute("update items set qty = 8 where id = 2");
        work.commit();
        EXPECT_EQ(count("qty in (9, 8)"), 2) << failing;
        // Clears the quantities for the next pass; otherwise the 9 and 8 from this one would
        // satisfy its check whatever happened to its own updates.
        connection->execute("update items set qty = null where id in (1, 2)");
    }
    // Without a transaction the runs have one of their own, which the failure rolls back.
    sets[1999] = {{"id", 2.0}, {"name", "again"}};
    // The duplicate is now the very last run, so the 1999 inserts before it have to be taken back.
    EXPECT_THROW(connection->executeEach("insert into items (id, name) values (:id, :name)", sets), db::DbError);
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(count(), 3);
    // An anonymous block, which execute accepts, is refused here.
    EXPECT_THROW(connection->executeEach("begin update items set qty = 1; end;", {{}}), db::DbError);
}

} // namespace
