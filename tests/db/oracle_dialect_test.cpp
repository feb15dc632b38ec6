/*
 * Runs Oracle SQL on an SQLite-backed connection and checks that values, error codes and column
 * names come out as Oracle gives them. Each test starts from a new database file with a two-row
 * item table and a sequence standing at 10. Tables are set up through executeNative in SQLite's
 * own syntax, while scalar, execute and prepare take Oracle text, which the connection translates
 * and keeps for repeated use. Host functions registered on the connection answer calls to package
 * functions.
 */
#include "OracleExpressionCases.h"
#include "db/DbError.h"
#include "db/dialect/OracleFunctions.h"
#include "db/dialect/OracleTranslator.h"
#include "db/sqlite/SqliteConnection.h"
#include "host/standin/database/StandinDatabase.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using db::SqliteConnection;

namespace {

// Oracle statements run end to end on the stand-in database.
class OracleDialectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection = SqliteConnection::open(dir.file("plant.db"));
        connection->setHostNames(standin::hostNames());
        // Schema and table form a single quoted lower-case name with a dot inside; KORVA_PCP.ITEM
        // in Oracle text must resolve to it. Unquoted, SQLite would take korva_pcp for an attached
        // database.
        connection->executeNative(
            R"(CREATE TABLE "korva_pcp.item" (id NUMBER(10), nome VARCHAR2(40), peso NUMBER(12,3), data DATE))");
        connection->executeNative(R"(INSERT INTO "korva_pcp.item" VALUES (1, 'Alcatra', 1.5, '2024-03-05 10:00:00'),
                                     (2, 'Picanha', NULL, NULL))");
        connection->executeAutonomous("INSERT INTO sequences (name, last_value) VALUES ('korva_pcp.sq_item', 10)");
    }

    // The expression is pasted in as it stands, so a case may bring its own FROM and end in "--"
    // to cut off "from dual", as the sum case below does.
    QVariant select(const QString &expression)
    {
        return connection->scalar(QStringLiteral("select %1 from dual").arg(expression));
    }

    testing_support::TempDir dir;
    std::unique_ptr<SqliteConnection> connection;
};

TEST_F(OracleDialectTest, BuiltInsBehaveAsInOracle)
{
    for (const oracle_cases::ExpressionCase &c : oracle_cases::kExpressions) {
        SCOPED_TRACE(c.expression);
        const QVariant value = select(QString::fromUtf8(c.expression));
        // A case without an expected text wants null. That must be told apart from an empty text,
        // which toString would hide.
        if (!c.expected)
            EXPECT_TRUE(db::isNull(value)) << value.toString().toStdString();
        else
            EXPECT_EQ(value.toString(), QString::fromUtf8(c.expected));
    }
}

TEST_F(OracleDialectTest, ConversionErrorsCarryOracleMessages)
{
    // The stand-in's own date and number formats and its sums refuse what Oracle refuses, as do both stores.
    QList<std::pair<const char *, const char *>> failing = {
        {"to_date('31/02/2024', 'DD/MM/YYYY')", "ORA-01847"},
        {"to_date('13/13/2024', 'DD/MM/YYYY')", "ORA-01843"},
        {"to_date('05/03/2024 10', 'DD/MM/YYYY')", "ORA-01830"},
        {"to_char(1, 'X9')", "ORA-01481"},
        {"decode(1, 2)", "ORA-00938"},
        {"sum(p) from (select 'x' p from dual) --", "ORA-01722"},
    };
    for (const oracle_cases::FailingCase &c : oracle_cases::kFailing)
        failing.append(std::pair<const char *, const char *>(c.expression, c.code));
    for (const auto &[expression, code] : failing) {
        try {
            // This both translates and runs the statement, so the error may come from either
            // stage.
            select(QString::fromUtf8(expression));
            // ADD_FAILURE records the miss without leaving the loop, so the remaining cases still
            // run.
            ADD_FAILURE() << "no error for " << expression;
        } catch (const db::DbError &error) {
            EXPECT_TRUE(error.message().contains(QLatin1String(code))) << error.message().toStdString();
        }
    }
}

TEST_F(OracleDialectTest, ColumnValuesFollowOracleRules)
{
    EXPECT_EQ(connection->scalar("select nvl(peso, 0) from KORVA_PCP.ITEM where id = 2").toDouble(), 0.0);
    // The number joins the text as 1.5, without zeros to fill its three declared decimals.
    EXPECT_EQ(connection->scalar("select id || ' - ' || nome || peso from KORVA_PCP.ITEM where id = 1").toString(),
              "1 - Alcatra1.5");
    EXPECT_EQ(connection->scalar("select to_char(data, 'DD/MM/YYYY') from KORVA_PCP.ITEM where id = 1").toString(),
              "05/03/2024");
    // Oracle treats '' as null, so the comparison is true for no row. SQLite by itself would count
    // both names.
    EXPECT_EQ(connection->scalar("select count(*) from KORVA_PCP.ITEM where nome <> ''").toInt(), 0);
    // The format's dashes accept the slashes of the input. Both bounds are midnight, so the row of
    // 10:00 on 5 March lies between them.
    EXPECT_EQ(connection->scalar("select count(*) from KORVA_PCP.ITEM where data between "
                                 "TO_DATE('05/03/2024', 'DD-MM-YYYY') and TO_DATE('06/03/2024', 'DD-MM-YYYY')")
                  .toInt(),
              1);
}

TEST_F(OracleDialectTest, LikeTellsUpperFromLowerCase)
{
    // SQLite's own LIKE ignores the case of ASCII letters, which would find Alcatra here; Oracle's
    // finds it only after UPPER.
    EXPECT_EQ(connection->scalar("select count(*) from KORVA_PCP.ITEM where nome like '%ALCATRA%'").toInt(), 0);
    EXPECT_EQ(connection->scalar("select count(*) from KORVA_PCP.ITEM where UPPER(nome) like '%ALCATRA%'").toInt(), 1);
}

TEST_F(OracleDialectTest, SequencesHostFunctionsAndPseudoColumns)
{
    connection->registerFunction("korva.pkg_korva.get_empresa", 0, [](db::Connection &, const QVariantList &) {
        return QVariant(7);
    });
    connection->setUserName("INVENTARIANTE");
    connection->execute("insert into KORVA_PCP.ITEM (id, nome) values (KORVA_PCP.SQ_ITEM.NEXTVAL, 'x')");
    EXPECT_EQ(connection->scalar("select max(id) from KORVA_PCP.ITEM").toInt(), 11);
    // CURRVAL repeats the number this connection last drew and does not advance the sequence.
    EXPECT_EQ(connection->scalar("select KORVA_PCP.SQ_ITEM.CURRVAL from dual").toInt(), 11);

    // The function is registered in lower case but called in mixed case and without parentheses,
    // as Oracle allows when there are no arguments.
    auto statement = connection->prepare("select KORVA.PKG_KORVA.Get_Empresa EMPRESA, USER, SYSDATE from dual");
    ASSERT_TRUE(statement->step());
    EXPECT_EQ(statement->columnName(0), "EMPRESA");
    EXPECT_EQ(statement->value(0).toInt(), 7);
    EXPECT_EQ(statement->columnName(1), "USER");
    EXPECT_EQ(statement->value(1).toString(), "INVENTARIANTE");
    EXPECT_EQ(statement->columnName(2), "SYSDATE");
    // The two clocks are read at slightly different moments, hence a tolerance of 5 seconds
    // instead of equality.
    EXPECT_LE(qAbs(db::fromStoredDateTime(statement->value(2).toString()).secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(OracleDialectTest, ServerClockCanDifferFromTheWorkstation)
{
    // The offset is in seconds and is added to the local clock: -86400 puts the server one day
    // behind, so secsTo from server time to now is about +86400.
    connection->setSessionValue(QString::fromLatin1(db::dialect::kServerClockOffsetKey), -86400);
    const QDateTime server = db::fromStoredDateTime(select("SYSDATE").toString());
    EXPECT_NEAR(double(server.secsTo(QDateTime::currentDateTime())), 86400.0, 5.0);
}

TEST_F(OracleDialectTest, RowLimitsAndDmlFormsRun)
{
    // The ROWNUM limit belongs to the first branch alone: one item plus 'fim' makes 2 rows.
    // Applied to the whole union, it would leave 1.
    auto rows = connection->prepare("select nome from KORVA_PCP.ITEM where ROWNUM = 1 "
                                    "union all select 'fim' from dual");
    int count = 0;
    while (rows->step())
        ++count;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(connection->execute("update KORVA_PCP.ITEM i set i.nome = 'Maminha' where i.id = 2"), 1);
    // Oracle lets DELETE leave out FROM and still give the table an alias. Only row 2 remains, so
    // the next query needs no condition.
    EXPECT_EQ(connection->execute("delete KORVA_PCP.ITEM i where i.id = 1"), 1);
    EXPECT_EQ(connection->scalar("select nome from KORVA_PCP.ITEM").toString(), "Maminha");
}

TEST_F(OracleDialectTest, ChoiceNullAndClockInOneRow)
{
    // DECODE takes two nulls as equal, unlike =, so x is 'a'. The quoted alias must keep its mixed
    // case.
    auto statement = connection->prepare(R"(select decode(null,null,'a','b') x, nvl(null,5) y, sysdate "Data" from dual)");
    ASSERT_TRUE(statement->step());
    EXPECT_EQ(statement->value(0).toString(), "a");
    EXPECT_EQ(statement->value(1).toInt(), 5);
    EXPECT_EQ(statement->columnName(2), "Data");
    EXPECT_TRUE(db::looksLikeStoredDateTime(statement->value(2).toString()));
    EXPECT_LE(qAbs(db::fromStoredDateTime(statement->value(2).toString()).secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(OracleDialectTest, DeleteWithAliasKeepsRowsItsCorrelatedConditionProtects)
{
    connection->executeNative(R"(CREATE TABLE "korva_pcp.controle" (id_inventario, numero_contagem_liberada))");
    connection->executeNative(R"(CREATE TABLE "korva_pcp.contagem" (id_inventario, numero_contagem))");
    connection->executeNative(R"(INSERT INTO "korva_pcp.controle" VALUES (1, 1), (1, 2), (2, 1))");
    connection->executeNative(R"(INSERT INTO "korva_pcp.contagem" VALUES (1, 1))");
    // The inner query refers to the outer table by its alias, so the alias must survive
    // translation. Of the three rows, (1, 1) is protected by its match in contagem and (2, 1) has
    // another id_inventario, so only (1, 2) goes. The parameter 1.0 still equals the stored
    // integer 1.
    const qint64 deleted = connection->execute(
        "delete korva_pcp.controle controle where not exists (select 1 from korva_pcp.contagem c "
        "where c.id_inventario = controle.id_inventario and c.numero_contagem = controle.numero_contagem_liberada) "
        "and controle.id_inventario = :id_inventario",
        {{"id_inventario", 1.0}});
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(connection->scalar("select count(*) from korva_pcp.controle").toInt(), 2);
    EXPECT_EQ(connection->scalar("select max(numero_contagem_liberada) from korva_pcp.controle where id_inventario = 1")
                  .toInt(),
              1);
}

TEST_F(OracleDialectTest, SetRoleCallsTheHostWithRoleAndPassword)
{
    QVariantList received;
    // The function keeps a reference to the local list, while the connection lives on after this
    // body ends, so nothing may trigger a SET ROLE later.
    connection->registerFunction("korva.set_role", 2, [&](db::Connection &, const QVariantList &args) {
        received = args;
        return QVariant(1);
    });
    connection->execute("SET ROLE KORVA_USER IDENTIFIED BY segredo");
    // The statement becomes a call of the registered function, with the role and the unquoted
    // password as its two texts.
    EXPECT_EQ(received, QVariantList({"KORVA_USER", "segredo"}));
}

TEST_F(OracleDialectTest, TranslationOfRepeatedTextIsReused)
{
    const QString sql = "select KORVA_PCP.SQ_ITEM.NEXTVAL from dual where rownum = 1";
    // The counter may already stand above zero, so only its growth is checked.
    const quint64 before = db::dialect::translationCount();
    const QString first = connection->translate(sql);
    EXPECT_EQ(db::dialect::translationCount(), before + 1);
    EXPECT_EQ(connection->translate(sql), first);
    EXPECT_EQ(connection->scalar(sql).toInt(), 11);
    // Reusing the translation must not reuse the result: every run draws a new number. translate
    // alone drew none, so the first run gave 11.
    EXPECT_EQ(connection->scalar(sql).toInt(), 12);
    EXPECT_EQ(db::dialect::translationCount(), before + 1);

    // A new host function may change how a name reads, so registering one forgets what was translated.
    connection->registerFunction("korva.pkg_teste.valor", 0, [](db::Connection &, const QVariantList &) {
        return QVariant(1);
    });
    // This run translates the text anew, hence the second step of the counter, while the sequence
    // simply goes on to 13.
    EXPECT_EQ(connection->scalar(sql).toInt(), 13);
    EXPECT_EQ(db::dialect::translationCount(), before + 2);
}

TEST_F(OracleDialectTest, TextLiteralsKeepANulCharacter)
{
    // SQLite stops reading a statement at a NUL character, so the literal cannot be passed on as
    // written. The quote must be doubled as well, which tests both rules in one text.
    const QString text = QStringLiteral("A") + QChar(0) + QStringLiteral("B'C");
    const QString literal = "'" + QString(text).replace("'", "''") + "'";
    EXPECT_EQ(connection->scalar("select " + literal + " from dual").toString(), text);
    // Comparing with a bound value shows that the whole text is kept; a literal cut off after A
    // would count 0.
    EXPECT_EQ(connection->scalar("select count(*) from dual where " + literal + " = :v", {{"v", text}}).toInt(), 1);
}

TEST_F(OracleDialectTest, TableFunctionReadsTheConnectionsOwnRows)
{
    // The table carries the function's full dotted name in lower case, which is how TABLE(...)
    // finds its rows. Being temporary, it is visible to this connection only.
    connection->executeNative(
        R"(CREATE TEMP TABLE "korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque" (sequencial_produto, saldo))");
    connection->executeNative(
        R"(INSERT INTO temp."korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque" VALUES (1, 4.5))");
    EXPECT_EQ(connection->scalar("select sum(ppl.saldo) from "
                                 "TABLE(KORVA_PCP.PKG_CONSULTA_ESTOQUE.PPL_CONSULTA_SALDO_ESTOQUE) ppl")
                  .toDouble(),
              4.5);
}

} // namespace
