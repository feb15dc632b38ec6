/*
 * Checks how a query finds the parameters in its SQL, looks them up by name and binds their values
 * on open or execSQL. A change of the SQL text closes the query and renews its parameters, so the
 * tests set the text first, then the values, then run it. Results are read back as lists of names.
 */
#include "dataset_fixture.h"

#include "db/DbError.h"

namespace {

QStringList namesOf(db::Query &query)
{
    QStringList names;
    // Starts from the first record wherever the query stood, and leaves it at eof.
    for (query.first(); !query.eof(); query.next())
        names << query.fieldByName(QStringLiteral("NAME")).asString();
    return names;
}

TEST_F(DatasetTest, RepeatedParameterTakesOneValueEverywhere)
{
    query.sql().setLines({QStringLiteral("SELECT name FROM items"),
                          QStringLiteral("WHERE id = CASE WHEN :id = 0 THEN id ELSE :ID END ORDER BY id")});
    // :id and :ID are the same parameter, because case does not count; a lookup may also include
    // the colon.
    EXPECT_EQ(query.params().count(), 1);
    // With 0 the condition becomes id = id, which holds for every row; any other value picks that
    // one id.
    query.param(QStringLiteral("Id")).setAsFloat(0);
    query.open();
    EXPECT_EQ(namesOf(query), QStringList({"Alpha", "beta", "Gamma"}));
    query.close();
    query.param(QStringLiteral(":ID")).setAsFloat(2);
    query.open();
    EXPECT_EQ(namesOf(query), QStringList({"beta"}));
}

TEST_F(DatasetTest, NumberedParameterBoundAsText)
{
    query.sql().setLines({QStringLiteral("SELECT name FROM items WHERE id = :1")});
    // The text still finds the row, since SQLite turns it into a number when comparing it with a
    // numeric column.
    query.param(QStringLiteral("1")).setAsString(QStringLiteral("3"));
    query.open();
    EXPECT_EQ(namesOf(query), QStringList({"Gamma"}));
}

TEST_F(DatasetTest, DateParametersCompareWithStoredDates)
{
    query.sql().setLines({QStringLiteral("SELECT name FROM items WHERE made >= :since ORDER BY id")});
    // One second past midnight leaves out Alpha, stored at 00:00:00, and Gamma's NULL date
    // satisfies no comparison.
    query.param(QStringLiteral("since")).setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0, 1)));
    query.open();
    EXPECT_EQ(namesOf(query), QStringList({"beta"}));

    query.sql().setLines({QStringLiteral("SELECT name FROM items WHERE made = :day")});
    // A date without time is bound as midnight, which equals Alpha's stored value.
    query.param(QStringLiteral("day")).setAsDate(QDate(2024, 3, 5));
    query.open();
    EXPECT_EQ(namesOf(query), QStringList({"Alpha"}));
}

TEST_F(DatasetTest, EditingTheTextClosesTheQueryAndKeepsValuesOfRemainingParameters)
{
    query.sql().setLines({QStringLiteral("SELECT name FROM items WHERE qty >= :low")});
    query.param(QStringLiteral("low")).setAsFloat(1.5);
    query.open();
    query.sql().add(QStringLiteral("AND qty <= :high ORDER BY id"));
    EXPECT_FALSE(query.isActive());
    query.param(QStringLiteral("high")).setAsInteger(2);
    // low is not set again: it kept its 1.5 when the text grew.
    query.open();
    EXPECT_EQ(namesOf(query), QStringList({"Alpha", "beta"}));
}

TEST_F(DatasetTest, ParameterErrorsNameTheParameter)
{
    query.sql().setLines({QStringLiteral("SELECT name FROM items WHERE id = :id")});
    try {
        query.param(QStringLiteral("nope"));
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Parameter 'nope' not found"));
    }
    try {
        // A parameter that was never given a value stops the open, so a forgotten one cannot pass
        // for NULL.
        query.open();
        FAIL();
    } catch (const db::DbError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("No value for parameter 'id'"));
    }
    // Clearing counts as giving a value, NULL, and id = NULL is true for no row.
    query.param(QStringLiteral("id")).clear();
    query.open();
    EXPECT_TRUE(query.isEmpty()) << "a cleared parameter is NULL";
}

TEST_F(DatasetTest, ExecSqlReportsAffectedRows)
{
    query.sql().setLines({QStringLiteral("UPDATE items SET qty = :qty WHERE id <> :keep")});
    query.param(QStringLiteral("qty")).setAsFloat(0.5);
    query.param(QStringLiteral("keep")).setAsFloat(1);
    query.execSQL();
    EXPECT_EQ(query.rowsAffected(), 2);
    EXPECT_EQ(tableRows(), QStringList({"1|Alpha|1.5", "2|beta|0.5", "3|Gamma|0.5"}));
}

} // namespace
