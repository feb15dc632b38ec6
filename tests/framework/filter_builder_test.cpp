/*
 * Exercises the filter dialog against a real library database. A test opens a query, posts
 * criteria into the dialog's own table, and runs Filtro with a scripted answer to the modal
 * window. Filtro then rewrites the query's WHERE part and reopens it, or refuses and leaves it as
 * it was. The tests compare both the statement's lines and the rows, since either could be wrong
 * alone. Comment lines in the SQL mark where the WHERE and ORDER BY parts begin, so a later filter
 * can replace an earlier one.
 */
#include "db/DbError.h"
#include "db/Query.h"
#include "dbservices/DatabaseRoutines.h"
#include "framework/search/FilterDialog.h"
#include "support/LibraryFixture.h"

namespace {

// Each test starts on a synchronised library with one extra product whose description holds an
// apostrophe and a percent sign, the characters most likely to upset a quoted LIKE pattern.
class FilterBuilder : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        synchronise();
        connection->execute("insert into korva_ven.produto (sequencial_produto, codigo_produto, descricao) "
                            "values (9101, 9101, 'D''AVILA 50% ACEM')");
        // Counted after the insert, so the total includes product 9101.
        productCount = scalar("select count(*) from korva_ven.produto").toInt();
    }

    // Adds one criterion row as the user would enter it. Values are text for all field types; the
    // dialog converts them. The connector is "E" or "OU" and joins the row to the one before it.
    void addCriterion(framework::TF_FiltroGlobal2 &dialog, const QString &field, const QString &op,
                      const QString &value1, const QString &value2 = {}, const QString &connector = "E")
    {
        db::Query &criteria = dialog.Q_Criterio();
        criteria.append();
        criteria.fieldByName("CONECTOR").setValue(connector);
        criteria.fieldByName("CAMPO").setValue(field);
        criteria.fieldByName("OPERADOR").setValue(op);
        criteria.fieldByName("VALOR1").setValue(value1);
        criteria.fieldByName("VALOR2").setValue(value2);
        // Without the post the row would remain an unfinished edit when the filter reads the
        // criteria.
        criteria.post();
    }

    // Runs the filter with the user confirming.
    bool filter(framework::TF_FiltroGlobal2 &dialog, db::Query &table)
    {
        // The answer has to be scripted before Filtro opens its modal window. Accepting is not yet
        // success: OK() is false when the criteria are refused.
        messages.onModal([](QDialog &) { return int(QDialog::Accepted); });
        dialog.Filtro(table);
        return dialog.OK();
    }

    int productCount = 0;
};

// One operator with its values and the exact condition line expected. The table field holds a
// whole SELECT, not a table name.
struct OperatorCase {
    QString table;
    QString field;
    QString op;
    QString value1;
    QString value2;
    QString line;
};

TEST_F(FilterBuilder, EveryOperatorWritesItsConditionAndTheStatementRuns)
{
    const QString products = "SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO";
    const QString inventories = "SELECT ID_INVENTARIO, DATA FROM KORVA_PCP.INVENTARIO";
    // Text is trimmed, put in quotes and its own quotes doubled, so " d'avila " becomes
    // '%d''avila%'. For DENTRO the list is split at commas and each item loses its outer quotes
    // first: 'x'';--' leaves x'';--, whose two quotes double to four. Numbers are written without
    // quotes and a decimal comma becomes a point, 9100,5 to 9100.5. Dates are read day first and
    // padded, 5/3/2024 to 05/03/2024. NULO ignores its value.
    const QList<OperatorCase> cases = {
        {products, "DESCRICAO", "CONTENDO", " d'avila ", "", R"(  "DESCRICAO" LIKE '%d''avila%')"},
        {products, "DESCRICAO", "DENTRO", "'A', B'C , 'x'';--'", "", R"(  "DESCRICAO" IN ('A','B''C','x'''';--'))"},
        {products, "DESCRICAO", "DIFERENTE", "'; drop table x; --", "", R"(  "DESCRICAO" <> '''; drop table x; --')"},
        {products, "DESCRICAO", "ENTRE", "A", "M", R"(  "DESCRICAO" BETWEEN 'A' AND 'M')"},
        {products, "DESCRICAO", "FINALIZADO", "ACEM", "", R"(  "DESCRICAO" LIKE '%ACEM')"},
        {products, "DESCRICAO", "IGUAL", "D'AVILA 50% ACEM", "", R"(  "DESCRICAO" = 'D''AVILA 50% ACEM')"},
        {products, "DESCRICAO", "INICIADO", "D'A", "", R"(  "DESCRICAO" LIKE 'D''A%')"},
        {products, "CODIGO_PRODUTO", "MAIOR", "9100,5", "", R"(  "CODIGO_PRODUTO" > 9100.5)"},
        {products, "CODIGO_PRODUTO", "MAIOR IGUAL", " 9101 ", "", R"(  "CODIGO_PRODUTO" >= 9101)"},
        {products, "CODIGO_PRODUTO", "MENOR", "-1", "", R"(  "CODIGO_PRODUTO" < -1)"},
        {products, "CODIGO_PRODUTO", "MENOR IGUAL", "0", "", R"(  "CODIGO_PRODUTO" <= 0)"},
        {products, "CODIGO_PRODUTO", "DENTRO", "9101, '9102'", "", R"(  "CODIGO_PRODUTO" IN (9101,9102))"},
        {products, "CODIGO_PRODUTO", "ENTRE", "9100", "9102", R"(  "CODIGO_PRODUTO" BETWEEN 9100 AND 9102)"},
        {products, "DESCRICAO", "NULO", "ignored", "", R"(  "DESCRICAO" IS NULL )"},
        {inventories, "DATA", "IGUAL", "5/3/2024", "", R"(  "DATA" = TO_DATE('05/03/2024', 'DD-MM-YYYY'))"},
        {inventories, "DATA", "ENTRE", "01/01/2000", "31/12/2099",
         R"(  "DATA" BETWEEN TO_DATE('01/01/2000', 'DD-MM-YYYY') AND TO_DATE('31/12/2099', 'DD-MM-YYYY'))"},
        {inventories, "DATA", "DENTRO", "01/01/2000,'02/01/2000'", "",
         R"(  "DATA" IN (TO_DATE('01/01/2000', 'DD-MM-YYYY'),TO_DATE('02/01/2000', 'DD-MM-YYYY')))"},
    };
    for (const OperatorCase &test : cases) {
        SCOPED_TRACE((test.op + " " + test.value1).toStdString());
        // A fresh query and dialog per case, so no condition or criterion carries over from the
        // previous one.
        db::Query table(korva::kDataBase, {test.table});
        table.open();
        framework::TF_FiltroGlobal2 dialog;
        addCriterion(dialog, test.field, test.op, test.value1, test.value2);
        ASSERT_TRUE(filter(dialog, table));
        // A statement without markers gets three lines added: the marker, WHERE on its own line,
        // and the condition.
        EXPECT_EQ(table.sql().lines(), QStringList({test.table, "/* Clausula WHERE */", "WHERE ", test.line}));
        EXPECT_TRUE(table.isActive());
        EXPECT_TRUE(messages.shown().isEmpty());
    }
    // Some values carry SQL such as a DROP or a comment sign; the row count confirms that they
    // stayed plain data.
    EXPECT_EQ(scalar("select count(*) from korva_ven.produto").toInt(), productCount);
}

TEST_F(FilterBuilder, TextValuesFindTheirRows)
{
    db::Query table(korva::kDataBase, {"SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO"});
    table.open();
    framework::TF_FiltroGlobal2 dialog;
    addCriterion(dialog, "DESCRICAO", "CONTENDO", "D'AVILA");
    // "OU" becomes OR at the start of the second line. The first criterion's line begins with
    // blanks instead.
    addCriterion(dialog, "CODIGO_PRODUTO", "IGUAL", "1010", {}, "OU");
    ASSERT_TRUE(filter(dialog, table));
    EXPECT_EQ(table.sql().lines().last(), R"(OR  "CODIGO_PRODUTO" = 1010)");
    QList<int> codes;
    for (table.first(); !table.eof(); table.next())
        codes << table.fieldByName("CODIGO_PRODUTO").asInteger();
    // The statement has no ORDER BY, so the row order is not fixed and the codes are sorted before
    // comparing.
    std::sort(codes.begin(), codes.end());
    // Product 1010 of the small plant and the one product with the apostrophe, added by the fixture.
    EXPECT_EQ(codes, QList<int>({1010, 9101}));
}

TEST_F(FilterBuilder, PreviousFilterIsReplacedAndOrderingKept)
{
    const QStringList head = {"SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO"};
    // The old condition selects no product by code 0. If it were kept next to the new one, the row
    // count below would be wrong.
    db::Query table(korva::kDataBase, head + QStringList{"/* Clausula WHERE */", "WHERE CODIGO_PRODUTO = 0",
                                                         "/* Clausula ORDER BY */", R"(ORDER BY "DESCRICAO")"});
    table.open();
    framework::TF_FiltroGlobal2 dialog;
    // The connector of the first criterion has nothing to join, so the "OU" given here must not
    // appear in the statement.
    addCriterion(dialog, "CODIGO_PRODUTO", "IGUAL", "9101", {}, "OU");
    ASSERT_TRUE(filter(dialog, table));
    EXPECT_EQ(table.sql().lines(),
              head + QStringList({"/* Clausula WHERE */", "WHERE ", R"(  "CODIGO_PRODUTO" = 9101)",
                                  "/* Clausula ORDER BY */", R"(ORDER BY "DESCRICAO")"}));
    EXPECT_EQ(table.recordCount(), 1);
}

// The first filter puts a marker's text inside a quoted value. The second must still find the real
// marker line and not cut the statement in the middle of that value.
TEST_F(FilterBuilder, MarkerTextInsideAValueLeavesLaterFiltersWorking)
{
    const QStringList head = {"SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO"};
    const QStringList ordering = {"/* Clausula ORDER BY */", R"(ORDER BY "DESCRICAO")"};
    for (const QString marker : {"/* Clausula WHERE */", "/* Clausula ORDER BY */"}) {
        SCOPED_TRACE(marker.toStdString());
        // The query lives through both filters, while each dialog has criteria of its own.
        db::Query table(korva::kDataBase, head + QStringList{"/* Clausula WHERE */"} + ordering);
        table.open();
        {
            framework::TF_FiltroGlobal2 dialog;
            addCriterion(dialog, "DESCRICAO", "IGUAL", "a " + marker + " b");
            ASSERT_TRUE(filter(dialog, table));
            // No product has this description; an empty result still shows that the statement ran.
            EXPECT_EQ(table.recordCount(), 0);
        }
        framework::TF_FiltroGlobal2 dialog;
        addCriterion(dialog, "CODIGO_PRODUTO", "IGUAL", "9101");
        ASSERT_TRUE(filter(dialog, table));
        EXPECT_EQ(table.sql().lines(),
                  head + QStringList({"/* Clausula WHERE */", "WHERE ", R"(  "CODIGO_PRODUTO" = 9101)"}) + ordering);
        EXPECT_EQ(table.recordCount(), 1);
        EXPECT_TRUE(messages.shown().isEmpty());
    }
}

// Confirming with no criteria counts as success, but neither markers nor an empty WHERE may be
// added, as a bare WHERE would not parse.
TEST_F(FilterBuilder, NoCriteriaLeavesAStatementWithoutMarkersUnchanged)
{
    const QStringList statement = {"SELECT CODIGO_PRODUTO FROM KORVA_VEN.PRODUTO"};
    db::Query table(korva::kDataBase, statement);
    table.open();
    framework::TF_FiltroGlobal2 dialog;
    ASSERT_TRUE(filter(dialog, table));
    EXPECT_EQ(table.sql().lines(), statement);
    EXPECT_EQ(table.recordCount(), productCount);
}

TEST_F(FilterBuilder, ParametersKeepTheirValues)
{
    // The statement's own WHERE sits inside the subquery, so the filter's WHERE can follow the
    // closing parenthesis.
    db::Query table(korva::kDataBase, {"SELECT * FROM (SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO "
                                       "WHERE CODIGO_PRODUTO >= :minimo)"});
    table.param("minimo").setAsFloat(9000);
    table.open();
    framework::TF_FiltroGlobal2 dialog;
    addCriterion(dialog, "DESCRICAO", "INICIADO", "D");
    ASSERT_TRUE(filter(dialog, table));
    // Rewriting the SQL lines must not lose the bound value, or the reopened query would compare
    // with NULL and find nothing.
    EXPECT_EQ(table.param("minimo").asFloat(), 9000);
    EXPECT_EQ(table.recordCount(), 1);
}

// A second WHERE after the statement's own makes it invalid. The dialog must then report the
// error, put the old lines back and leave the full list open.
TEST_F(FilterBuilder, StatementWithItsOwnWhereIsRefused)
{
    const QStringList statement = {"SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO > 0"};
    db::Query table(korva::kDataBase, statement);
    table.open();
    framework::TF_FiltroGlobal2 dialog;
    addCriterion(dialog, "DESCRICAO", "INICIADO", "D");
    EXPECT_FALSE(filter(dialog, table));
    EXPECT_EQ(messages.shownTexts(), QStringList({"Erro no Critério de Seleção!"}));
    EXPECT_EQ(table.sql().lines(), statement);
    EXPECT_EQ(table.recordCount(), productCount);
}

struct RefusedCase {
    QString statement;
    QString field;
    QString op;
    QString value1;
    QString value2;
    QString message;
    // True where the refusal throws db::Abort out of Filtro, as for a bad date; false where Filtro
    // returns normally and only OK() tells.
    bool aborts;
};

TEST_F(FilterBuilder, InvalidValuesAreRefusedAndLeaveTheListUntouched)
{
    const QString products = "SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO";
    const QString inventories = "SELECT ID_INVENTARIO, DATA FROM KORVA_PCP.INVENTARIO";
    const QString badDate = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
    const QString badCriterion = "Erro no Critério de Seleção!";
    // 12/25/2024 is refused because the day comes first and there is no month 25. A range with an
    // empty upper bound and a list with one item that is not a number are refused as a whole.
    const QList<RefusedCase> cases = {
        {products, "CODIGO_PRODUTO", "IGUAL", "1; delete from x", "", badCriterion, false},
        {products, "CODIGO_PRODUTO", "DENTRO", "1, dois", "", badCriterion, false},
        {products, "CODIGO_PRODUTO", "ENTRE", "1", "", badCriterion, false},
        {inventories, "DATA", "IGUAL", "12/25/2024", "", badDate, true},
        {inventories, "DATA", "ENTRE", "01/01/2024", "') or 1=1 --", badDate, true},
    };
    for (const RefusedCase &test : cases) {
        SCOPED_TRACE((test.op + " " + test.value1).toStdString());
        // Messages gather in the fixture, so they are cleared to compare just this case's text.
        messages.clear();
        db::Query table(korva::kDataBase, {test.statement});
        table.open();
        const int rows = table.recordCount();
        framework::TF_FiltroGlobal2 dialog;
        addCriterion(dialog, test.field, test.op, test.value1, test.value2);
        if (test.aborts)
            EXPECT_THROW(filter(dialog, table), db::Abort);
        else
            EXPECT_FALSE(filter(dialog, table));
        // Checked again because after an Abort the helper never returned a value.
        EXPECT_FALSE(dialog.OK());
        EXPECT_EQ(messages.shownTexts(), QStringList({test.message}));
        EXPECT_EQ(messages.shown().first().icon, QMessageBox::Critical);
        EXPECT_EQ(table.sql().lines(), QStringList({test.statement}));
        EXPECT_EQ(table.recordCount(), rows);
    }
}

TEST_F(FilterBuilder, CancelChangesNothing)
{
    db::Query table(korva::kDataBase, {"SELECT CODIGO_PRODUTO FROM KORVA_VEN.PRODUTO"});
    table.open();
    framework::TF_FiltroGlobal2 dialog;
    addCriterion(dialog, "CODIGO_PRODUTO", "IGUAL", "9101");
    // Scripts a rejection directly, since the `filter` helper always accepts.
    messages.onModal([](QDialog &) { return int(QDialog::Rejected); });
    dialog.Filtro(table);
    EXPECT_FALSE(dialog.OK());
    EXPECT_EQ(table.sql().count(), 1);
}

TEST_F(FilterBuilder, NewCriterionStartsWithDefaultsAndCopiesRoundTrip)
{
    db::Query table(korva::kDataBase, {"SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO"});
    table.open();
    framework::TF_FiltroGlobal2 dialog;
    // The criterion is added while the window is open and sets only VALOR1; the other values must
    // come from the defaults, which are checked below.
    messages.onModal([&](QDialog &) {
        dialog.Q_Criterio().append();
        dialog.Q_Criterio().fieldByName("VALOR1").setValue("9101");
        dialog.Q_Criterio().post();
        return int(QDialog::Accepted);
    });
    dialog.Filtro(table);
    ASSERT_TRUE(dialog.OK());
    // The default field is the statement's first column, and the default operator gives an
    // equality.
    EXPECT_EQ(table.sql().lines().last(), R"(  "CODIGO_PRODUTO" = 9101)");

    framework::CriteriaTable store;
    store.open();
    // Copies from the dialog into a separate table, which must hold the defaulted values as well
    // as the typed one.
    framework::CopiaCriterios(dialog.Q_Criterio(), store);
    ASSERT_EQ(store.recordCount(), 1);
    store.first();
    EXPECT_EQ(store.fieldByName("CONECTOR").asString(), "E");
    EXPECT_EQ(store.fieldByName("OPERADOR").asString(), "IGUAL");
    EXPECT_EQ(store.fieldByName("CAMPO").asString(), "CODIGO_PRODUTO");
}

} // namespace
