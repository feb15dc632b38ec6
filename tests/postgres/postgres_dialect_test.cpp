/*
 * Runs Oracle-style SQL through a PostgreSQL connection and checks that answers, column names and
 * errors come out as Oracle's would. The fixture creates one small table and a sequence with the
 * server's own SQL, and the tests then address them in Oracle spelling. Expressions and their
 * expected results come from shared case tables, while the statement forms are written out in the
 * tests. The tests change the table, but each one gets a new fixture and database, so their order
 * does not matter.
 */
#include "OracleExpressionCases.h"
#include "db/DbError.h"
#include "db/postgres/PostgresConnection.h"
#include "host/standin/database/StandinDatabase.h"
#include "support/ServerDatabase.h"

#include <gtest/gtest.h>

namespace {

// The host's Oracle statements on a server database: the same answers as on the embedded store.
class PostgresDialectTest : public ::testing::Test {
protected:
    // Item 2 has neither weight nor date, which gives the NULL cases below their row, and the
    // sequence's first value, 11, cannot be mistaken for an existing id.
    void SetUp() override
    {
        connection = db::PostgresConnection::open(server.connectionString());
        connection->setHostNames(standin::hostNames());
        connection->executeNative(
            "CREATE SCHEMA korva_pcp;"
            "CREATE TABLE korva_pcp.item (id numeric(10), nome varchar(40), peso numeric(12,3), data timestamp(0));"
            "INSERT INTO korva_pcp.item VALUES (1, 'Alcatra', 1.5, '2024-03-05 10:00:00'), (2, 'Picanha', NULL, NULL);"
            "CREATE SEQUENCE korva_pcp.sq_item START WITH 11");
    }

    QVariant select(const QString &expression) { return connection->scalar(QStringLiteral("select %1 from dual").arg(expression)); }

    // Must stay ahead of the connection: destruction runs backwards, so the session ends before
    // its database goes.
    ServerDatabase server;
    std::unique_ptr<db::PostgresConnection> connection;
};

TEST_F(PostgresDialectTest, BuiltInsGiveTheEmbeddedStoresAnswers)
{
    for (const oracle_cases::ExpressionCase &c : oracle_cases::kExpressions) {
        SCOPED_TRACE(c.expression);
        QVariant value;
        try {
            value = select(QString::fromUtf8(c.expression));
        } catch (const db::DbError &error) {
            // Records the failure and goes on, so one rejected expression does not hide the
            // results of those after it.
            ADD_FAILURE() << error.message().toStdString();
            continue;
        }
        // The server hands dates over as dates; the embedded store as their stored text.
        const QString text = value.typeId() == QMetaType::QDateTime ? db::toStoredDateTime(value.toDateTime())
                                                                     : value.toString();
        // A case without an expected text stands for a NULL answer, which is checked separately
        // because toString would make NULL look like an empty text.
        if (!c.expected)
            EXPECT_TRUE(db::isNull(value)) << text.toStdString();
        else
            EXPECT_EQ(text, QString::fromUtf8(c.expected));
    }
}

TEST_F(PostgresDialectTest, ConversionErrorsCarryOracleCodes)
{
    for (const auto &[expression, code] : oracle_cases::kFailing) {
        try {
            select(QString::fromUtf8(expression));
            // Reached only when the select did not throw, so an expression that wrongly succeeds
            // is reported as well.
            ADD_FAILURE() << "no error for " << expression;
        } catch (const db::DbError &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(code))) << error.message().toStdString();
        }
    }
}

TEST_F(PostgresDialectTest, HostSchemasAreRealSchemasAndDmlFormsRun)
{
    EXPECT_EQ(connection->scalar("select nvl(peso, 0) from KORVA_PCP.ITEM where id = 2").toDouble(), 0.0);
    // The weight is stored with three decimals, and PostgreSQL alone would append 1.500; Oracle's
    // conversion drops the trailing zeros.
    EXPECT_EQ(connection->scalar("select id || ' - ' || nome || peso from KORVA_PCP.ITEM where id = 1").toString(),
              "1 - Alcatra1.5");
    EXPECT_EQ(connection->scalar("select to_char(data, 'DD/MM/YYYY') from KORVA_PCP.ITEM where id = 1").toString(),
              "05/03/2024");
    // Oracle treats '' as NULL, so the comparison is true for no row. Under PostgreSQL's own rule
    // both names would differ from '' and the count would be 2.
    EXPECT_EQ(connection->scalar("select count(*) from KORVA_PCP.ITEM where nome <> ''").toInt(), 0);
    EXPECT_EQ(connection->scalar("select count(*) from KORVA_PCP.ITEM where UPPER(nome) like '%ALCATRA%'").toInt(), 1);
    // ROWNUM limits only the first branch of the union: one of the two items plus the 'fim' row
    // makes 2, where an ignored limit would give 3.
    auto rows = connection->prepare("select nome from KORVA_PCP.ITEM where ROWNUM = 1 union all select 'fim' from dual");
    int count = 0;
    while (rows->step())
        ++count;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(connection->scalar("select count(*) from (select id from KORVA_PCP.ITEM minus select 1 from dual) x").toInt(), 1);
    // PostgreSQL itself accepts neither an alias before the column being set nor a DELETE without
    // FROM. The two statements leave item 2 alone in the table, so the last select has a single
    // row to return.
    EXPECT_EQ(connection->execute("update KORVA_PCP.ITEM i set i.nome = 'Maminha' where i.id = 2"), 1);
    EXPECT_EQ(connection->execute("delete KORVA_PCP.ITEM i where i.id = 1"), 1);
    EXPECT_EQ(connection->scalar("select nome from KORVA_PCP.ITEM").toString(), "Maminha");
}

TEST_F(PostgresDialectTest, SequencesUserAndSysdateAsOracleNamesThem)
{
    connection->setUserName("INVENTARIANTE");
    connection->execute("insert into KORVA_PCP.ITEM (id, nome) values (KORVA_PCP.SQ_ITEM.NEXTVAL, 'x')");
    EXPECT_EQ(connection->scalar("select max(id) from KORVA_PCP.ITEM").toInt(), 11);
    EXPECT_EQ(connection->scalar("select KORVA_PCP.SQ_ITEM.CURRVAL from dual").toInt(), 11);

    auto statement = connection->prepare(R"(select USER, SYSDATE, decode(null,null,'a','b') x, sysdate "Data" from dual)");
    ASSERT_TRUE(statement->step());
    // Columns without an alias take the upper-case name Oracle gives them, while an alias keeps
    // the case it was written in, quoted or not.
    EXPECT_EQ(statement->columnName(0), "USER");
    EXPECT_EQ(statement->value(0).toString(), "INVENTARIANTE");
    EXPECT_EQ(statement->columnName(1), "SYSDATE");
    EXPECT_EQ(statement->declaredType(1), db::FieldType::DateTime);
    // The server's clock is compared with this process's, so a few seconds of difference are
    // allowed.
    EXPECT_LE(qAbs(statement->value(1).toDateTime().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(statement->columnName(2), "x");
    EXPECT_EQ(statement->value(2).toString(), "a");
    EXPECT_EQ(statement->columnName(3), "Data");
}

TEST_F(PostgresDialectTest, UnsupportedConstructsAndUnknownObjectsFailLoudly)
{
    // In order: the (+) outer join, a hierarchical query, a function of an unknown package and an
    // unknown table. Each must raise an error rather than return a result that means something
    // else.
    for (const char *statement : {"select a.id from KORVA_PCP.ITEM a, KORVA_PCP.ITEM b where a.id = b.id (+)",
                                  "select id from KORVA_PCP.ITEM connect by prior id = id",
                                  "select KORVA_PCP.PKG_NADA.FUNCAO(1) from dual", "select * from KORVA_PCP.NADA"}) {
        SCOPED_TRACE(statement);
        EXPECT_THROW(connection->scalar(QString::fromUtf8(statement)), db::DbError);
    }
}

} // namespace
