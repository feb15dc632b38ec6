/*
 * Checks the SQL, row counts and returned values of the search dialogs, and the function that adds
 * title ordering to a statement. A dialog test registers a handler with messages.onModal and then
 * calls Open; the handler plays the user while the dialog is up, and the number it returns decides
 * whether Open yields a value or null. The handler therefore has to be registered before the Open
 * it serves, and what it stores in captured locals is checked once Open returns. The tests share
 * the products 9001 to 9005 inserted by SetUp, of which only 9005 is inactive.
 */
#include "db/DbError.h"
#include "framework/search/ColumnSearchDialog.h"
#include "framework/search/OrderedSearchDialog.h"
#include "framework/search/ReportSearchDialog.h"
#include "framework/search/StatementSearchDialog.h"
#include "framework/search/TitleOrdering.h"
#include "support/LibraryFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace {

// The lower limit of 9001 keeps the expected row counts independent of other products in the
// table. The quoted aliases matter too: the dialogs wrap this statement as a subquery and name its
// columns by alias, so conditions read "Descrição" and not DESCRICAO.
const QString kProducts = QStringLiteral(
    "SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\", ATIVO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO >= 9001 ORDER BY 1");

class SearchDialogs : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        synchronise();
        // The descriptions cover a quote, a percent sign, a near twin with X in its place, and
        // text that looks like SQL. Changing one shifts the row counts and sort results expected
        // below.
        const QStringList descriptions = {"O'BRIEN CORTE", "CORTE 50% GORDURA", "CORTE 50X GORDURA",
                                          "'; DROP TABLE X; --", "PICANHA"};
        // Index 0 becomes product 9001 and index 4 becomes 9005, PICANHA, the one row with ativo
        // 0. The values are bound, so the quotes in the descriptions need no doubling here.
        for (int index = 0; index < descriptions.size(); ++index)
            connection->execute(QStringLiteral("insert into korva_ven.produto (sequencial_produto, codigo_produto, "
                                               "descricao, ativo) values (:s, :c, :d, :a)"),
                                {{"s", 9001 + index}, {"c", 9001 + index}, {"d", descriptions[index]}, {"a", index == 4 ? 0 : 1}});
        productCount = scalar("select count(*) from korva_ven.produto").toInt();
    }

    // Types the value, runs the search and records the statement; returns the dialog's result.
    template<typename Dialog>
    void searchWhenShown(const QString &typed, const QString &comparison, QStringList *statement = nullptr,
                         int *rows = nullptr)
    {
        // The handler runs later, inside Open, so it copies the typed text and comparison. The
        // statement and rows pointers are copied as pointers, and their targets must still exist
        // at that time.
        messages.onModal([=, this](QDialog &shown) {
            auto &dialog = static_cast<Dialog &>(shown);
            shown.show();
            dialog.template findChild<QLineEdit *>("Word_Search")->setText(typed);
            auto *comparisons = dialog.template findChild<QComboBox *>("ComboBox2");
            // A comparison missing from the list gives index -1, which clears the choice instead
            // of failing here.
            comparisons->setCurrentIndex(comparisons->findText(comparison));
            dialog.template findChild<QAction *>("Pesquisar1")->trigger();
            if (statement)
                *statement = dialog.query().sql().lines();
            if (rows)
                *rows = dialog.query().recordCount();
            // The search may already have accepted the dialog, as variant five does when a single
            // row is found, so its own result is passed on instead of a fixed one.
            const int result = shown.result();
            shown.hide();
            return result;
        });
    }

    // Counts the whole table, not just the five rows added here, so it can be compared with
    // queries that have no lower limit on the code.
    int productCount = 0;
};

// Each row reads on one line, and a column is as wide as its title and the values in sight need.
TEST_F(SearchDialogs, TheRowsShowTheirWholeValues)
{
    int descriptionWidth = 0;
    int needed = 0;
    bool wraps = true;
    messages.onModal([&](QDialog &shown) {
        shown.resize(1280, 800);
        shown.show();
        // Column widths are measured only after the show and resize events have been handled; the
        // second pass takes up events posted during the first.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        auto *grid = shown.findChild<QTableView *>();
        const int column = 1;
        descriptionWidth = grid->columnWidth(column);
        // Takes the widest description as drawn in the grid's own font. The check that this
        // exceeds zero, further down, keeps the test from passing on an empty grid.
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            needed = std::max(needed, grid->fontMetrics().horizontalAdvance(
                                          grid->model()->index(row, column).data().toString()));
        wraps = grid->wordWrap();
        shown.reject();
        return int(QDialog::Rejected);
    });
    framework::TF_PesquisaGlobal5 dialog;
    dialog.Open(kProducts, 1, 2, 3, framework::pgWordSearch, QStringLiteral("Descrição"));
    EXPECT_FALSE(wraps);
    EXPECT_GT(needed, 0);
    EXPECT_GE(descriptionWidth, needed);
}

struct HostileCase {
    QString typed;
    QString comparison;
    QString condition;
    int rows;
};

// The typed text is put in upper case and its quotes are doubled, so it stays a single literal:
// o'brien with Contendo becomes '%O''BRIEN%'. "corte" with Iniciado finds two rows because O'BRIEN
// CORTE only ends in it, and empty text gives '%%', which matches all five.
TEST_F(SearchDialogs, TypedValuesBecomeLiteralsThatFindTheirRowsAndLeaveTablesIntact)
{
    const QList<HostileCase> cases = {
        {"o'brien", "Contendo", R"(WHERE Upper("Descrição") LIKE '%O''BRIEN%')", 1},
        {"corte", "Iniciado", R"(WHERE Upper("Descrição") LIKE 'CORTE%')", 2},
        {"gordura", "Finalizado", R"(WHERE Upper("Descrição") LIKE '%GORDURA')", 2},
        {"'; drop table x; --", "=", R"(WHERE Upper("Descrição") = '''; DROP TABLE X; --')", 1},
        {"x' or '1'='1", "Contendo", R"(WHERE Upper("Descrição") LIKE '%X'' OR ''1''=''1%')", 0},
        {"", "Contendo", R"(WHERE Upper("Descrição") LIKE '%%')", 5},
    };
    for (const HostileCase &test : cases) {
        SCOPED_TRACE(test.typed.toStdString());
        framework::TF_PesquisaGlobal2 dialog;
        QStringList statement;
        // Starts at -1 so that a handler that never ran can't pass for a search with no rows.
        int rows = -1;
        searchWhenShown<framework::TF_PesquisaGlobal2>(test.typed, test.comparison, &statement, &rows);
        // The result is null even when one row matched: this variant doesn't confirm by itself, so
        // the handler hands back a result that isn't acceptance.
        EXPECT_TRUE(dialog.Open(kProducts, 1, 2, 1, framework::pgWordSearch).isNull());
        ASSERT_GE(statement.size(), 6);
        EXPECT_EQ(statement.mid(0, 3), QStringList({"SELECT * FROM (", kProducts, ")"}));
        EXPECT_EQ(statement.at(3), "/* Clausula WHERE */");
        EXPECT_EQ(statement.at(4), test.condition);
        EXPECT_EQ(statement.at(5), "/* Clausula ORDER BY */");
        EXPECT_EQ(rows, test.rows);
    }
    EXPECT_EQ(scalar("select count(*) from korva_ven.produto").toInt(), productCount);
}

// RadioIdentico compares column and value as they stand, so "Picanha" misses the stored PICANHA
// and gives 0 rows. RadioMinuscula then finds it, which accepts the dialog and returns code 9005.
TEST_F(SearchDialogs, CaseModesShapeColumnAndValue)
{
    framework::TF_PesquisaGlobal5 dialog;
    QStringList statement;
    int rows = -1;
    messages.onModal([&](QDialog &shown) {
        shown.show();
        shown.findChild<QRadioButton *>("RadioIdentico")->setChecked(true);
        shown.findChild<QLineEdit *>("Word_Search")->setText("Picanha");
        shown.findChild<QToolButton *>("B_Localiza")->click();
        // Read before the second search replaces the statement and its row count.
        statement = dialog.query().sql().lines();
        rows = dialog.query().recordCount();
        shown.findChild<QRadioButton *>("RadioMinuscula")->setChecked(true);
        shown.findChild<QToolButton *>("B_Localiza")->click();
        return shown.result();
    });
    // Lower case finds the upper-case row, which confirms the dialog by itself.
    EXPECT_EQ(dialog.Open(kProducts, 1, 2, 3, framework::pgWordSearch, {}).toInt(), 9005);
    EXPECT_EQ(statement.at(4), R"(WHERE "Descrição" LIKE '%Picanha%')");
    EXPECT_EQ(rows, 0);
}

// The first number given to Open picks the returned column, counted from 1: 1 gives the code 9001,
// 2 gives the description. "corte" matches three rows, and ordering by Descrição puts CORTE 50%
// GORDURA first, since the percent sign sorts before X and C before O.
TEST_F(SearchDialogs, VariantFiveConfirmsOnOneRowAndStaysOnTheFirstOfMany)
{
    framework::TF_PesquisaGlobal5 dialog;
    searchWhenShown<framework::TF_PesquisaGlobal5>("o'brien", "Contendo");
    EXPECT_EQ(dialog.Open(kProducts, 1, 2, 3, framework::pgWordSearch, {}).toInt(), 9001);

    int current = 0;
    messages.onModal([&](QDialog &shown) {
        shown.show();
        shown.findChild<QLineEdit *>("Word_Search")->setText("corte");
        shown.findChild<QToolButton *>("B_Localiza")->click();
        current = dialog.query().recNo();
        EXPECT_TRUE(shown.isVisible());
        // Accepts in place of the user; with three rows found, the dialog stays open and waits for
        // a choice.
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(dialog.Open(kProducts, 2, 2, 1, framework::pgWordSearch, "Descrição").toString(), "CORTE 50% GORDURA");
    EXPECT_EQ(current, 1);
}

// The title arrives with blanks around it and has to be trimmed before it is quoted as one alias,
// dot and space included. ROWID is left out of the offered columns but still counts in the
// numbering, so result column 3 is the description.
TEST_F(SearchDialogs, VariantFiveOrdersByTheAliasAndHidesRowId)
{
    framework::TF_PesquisaGlobal5 dialog;
    QStringList statement;
    QStringList offered;
    messages.onModal([&](QDialog &shown) {
        // Read before any search, so this is the statement as Open built it.
        statement = dialog.query().sql().lines();
        auto *columns = shown.findChild<QComboBox *>("ComboBox1");
        for (int index = 0; index < columns->count(); ++index)
            offered << columns->itemText(index);
        return int(QDialog::Accepted);
    });
    const QVariant first = dialog.Open("SELECT ROWID, CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição End.\" FROM "
                                       "KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO >= 9001",
                                       3, 2, 3, framework::pgWordSearch, " Descrição End. ");
    EXPECT_EQ(statement.last(), "ORDER BY \"Descrição End.\"");
    EXPECT_EQ(first.toString(), "'; DROP TABLE X; --");
    EXPECT_FALSE(offered.contains("ROWID", Qt::CaseInsensitive));
    EXPECT_TRUE(offered.contains("Descrição End."));
}

// Rejection gives null in the three dialogs that return a QVariant and an empty optional in the
// report dialog. A handler is registered again ahead of each Open.
TEST_F(SearchDialogs, CancelReturnsNull)
{
    messages.onModal([](QDialog &) { return int(QDialog::Rejected); });
    framework::TF_PesquisaGlobal5 five;
    EXPECT_TRUE(five.Open(kProducts, 1, 2, 3, framework::pgSingle, {}).isNull());
    EXPECT_FALSE(five.query().isActive());

    messages.onModal([](QDialog &) { return int(QDialog::Rejected); });
    framework::TF_PesquisaGlobal2 two;
    EXPECT_TRUE(two.Open(kProducts, 1, 2, 1, framework::pgSingle).isNull());

    messages.onModal([](QDialog &) { return int(QDialog::Rejected); });
    framework::TF_PesquisaGlobal one;
    one.query().sql().setLines({"SELECT CODIGO_PRODUTO FROM KORVA_VEN.PRODUTO"});
    EXPECT_TRUE(one.Open().isNull());

    messages.onModal([](QDialog &) { return int(QDialog::Rejected); });
    framework::TF_PesquisaGlobal5Report report;
    report.parametrosPesquisa.Sql = kProducts;
    EXPECT_FALSE(report.Open().has_value());
    // The report dialog clears its Sql even on cancel, so a caller has to set it again before the
    // next Open.
    EXPECT_TRUE(report.parametrosPesquisa.Sql.isEmpty());
}

// No handler is registered, because Open has to fail while opening the statement, before there is
// a dialog to answer.
TEST_F(SearchDialogs, CallersStatementErrorPropagatesBeforeShowing)
{
    framework::TF_PesquisaGlobal5 dialog;
    EXPECT_THROW(dialog.Open("SELECT NO_SUCH_COLUMN FROM KORVA_VEN.PRODUTO", 1, 1, 1, framework::pgWordSearch, {}),
                 db::DbError);
}

TEST_F(SearchDialogs, TitleClickKeepsTheSearchCondition)
{
    framework::TF_PesquisaGlobal2 dialog;
    QStringList statement;
    messages.onModal([&](QDialog &shown) {
        shown.show();
        shown.findChild<QLineEdit *>("Word_Search")->setText("corte");
        shown.findChild<QPushButton *>("B_Pesquisa")->click();
        auto *grid = shown.findChild<QTableView *>("DBGrid1");
        // Emits the header's signal directly in place of a mouse click. Sections count from 0, so
        // 1 is Descrição.
        emit grid->horizontalHeader()->sectionClicked(1);
        statement = dialog.query().sql().lines();
        return int(QDialog::Accepted);
    });
    // The returned row confirms the new order: by code, O'BRIEN CORTE (9001) would come first
    // among the three matches, but by description it is CORTE 50% GORDURA.
    EXPECT_EQ(dialog.Open(kProducts, 2, 2, 1, framework::pgWordSearch).toString(), "CORTE 50% GORDURA");
    EXPECT_EQ(statement.mid(3), QStringList({"/* Clausula WHERE */", R"(WHERE Upper("Descrição") LIKE '%CORTE%')",
                                              "/* Clausula ORDER BY */", R"(ORDER BY "Descrição")"}));
}

// The text travels as a parameter, so its quote isn't doubled. It is trimmed and put in upper
// case, and RadioButton2 adds a percent sign at the end only: " o'brien " becomes O'BRIEN%.
TEST_F(SearchDialogs, PlainSearchBindsTheTypedTextAsPattern)
{
    framework::TF_PesquisaGlobal dialog;
    dialog.query().sql().setLines({"SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO",
                                   "WHERE UPPER(DESCRICAO) LIKE :WordSearch"});
    dialog.WordSearch = true;
    dialog.ResultField = 2;
    QString pattern;
    messages.onModal([&](QDialog &shown) {
        shown.show();
        shown.findChild<QRadioButton *>("RadioButton2")->setChecked(true);
        shown.findChild<QLineEdit *>("Word_Search")->setText(" o'brien ");
        shown.findChild<QAction *>("Pesquisar1")->trigger();
        pattern = dialog.query().param("WordSearch").asString();
        EXPECT_EQ(dialog.query().recordCount(), 1);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(dialog.Open().toString(), "O'BRIEN CORTE");
    EXPECT_EQ(pattern, "O'BRIEN%");
    // Other columns of the chosen row can still be read after Open has returned, again counted
    // from 1.
    EXPECT_EQ(dialog.GetResults(1).toInt(), 9001);
}

// The direction is kept in the statement itself, as a trailing comment. The first call appends ASC
// with its marker; the second finds the marker and turns to DESC, so the first row changes from
// the description starting with a quote to PICANHA.
TEST_F(SearchDialogs, PlainSearchTitleClickAlternatesAndRecoversFromRefusedStatement)
{
    framework::TF_PesquisaGlobal dialog;
    dialog.query().sql().setLines({"SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO",
                                   "WHERE CODIGO_PRODUTO >= :minimo"});
    // Set once only: the value has to survive both rewrites of the statement, or the reopened
    // query would lose its lower limit.
    dialog.query().param("minimo").setAsFloat(9001);
    dialog.query().open();
    dialog.OrdenaPorTitulo("DESCRICAO");
    EXPECT_EQ(dialog.query().sql().text(), "SELECT CODIGO_PRODUTO, DESCRICAO FROM KORVA_VEN.PRODUTO\n where "
                                          "CODIGO_PRODUTO >= :minimo order by \"DESCRICAO\" ASC /* ORDER ASC */");
    EXPECT_EQ(dialog.query().fieldByName("DESCRICAO").asString(), "'; DROP TABLE X; --");
    dialog.OrdenaPorTitulo("DESCRICAO");
    EXPECT_EQ(dialog.query().fieldByName("DESCRICAO").asString(), "PICANHA");

    // A "where" inside a text literal splits the statement in the wrong place.
    dialog.query().sql().setLines({"SELECT CODIGO_PRODUTO, 'somewhere' LUGAR FROM KORVA_VEN.PRODUTO"});
    dialog.query().open();
    const QString before = dialog.query().sql().text();
    // A refused rewrite shows the message, puts the earlier text back, reopens the query and
    // throws Abort. The count is that of the whole table because this statement has no condition.
    EXPECT_THROW(dialog.OrdenaPorTitulo("LUGAR"), db::Abort);
    EXPECT_EQ(messages.shownTexts(), QStringList({"Erro no filtro!"}));
    EXPECT_EQ(dialog.query().sql().text(), before);
    EXPECT_TRUE(dialog.query().isActive());
    EXPECT_EQ(dialog.query().recordCount(), productCount);
}

// The text is split at where and order by in either case and joined again with a lower-case where,
// which explains the extra blanks expected. A marked ASC turns into DESC, while an ORDER BY
// without the marker is cut off and none is added.
TEST(TitleOrdering, SplitsAtWhereAndOrderBy)
{
    struct Case {
        QString statement;
        QString expected;
    };
    const QList<Case> cases = {
        {"SELECT A FROM T", R"(SELECT A FROM T order by "B" ASC /* ORDER ASC */)"},
        {"SELECT A FROM T\nWHERE A > 1\n", "SELECT A FROM T\n where A > 1 order by \"B\" ASC /* ORDER ASC */"},
        {R"(SELECT A FROM T where A > 1 order by "B" ASC /* ORDER ASC */)",
         R"(SELECT A FROM T  where A > 1 order by "B" DESC /* ORDER DESC */)"},
        {R"(SELECT A FROM T ORDER BY "B")", "SELECT A FROM T "},
    };
    for (const Case &test : cases)
        EXPECT_EQ(framework::orderedByTitle(test.statement, "B"), test.expected) << test.statement.toStdString();
}

// GoogleTest builds a new fixture object for each test, so each starts with an unused dialog,
// constructed before SetUp runs.
class SearchReport : public SearchDialogs {
protected:
    framework::TF_PesquisaGlobal5Report dialog;
};

// SEL is a constant 0 in the query rather than a table column, and serves as the selection mark.
// Marking all rows and then inverting leaves none marked, so only 9002, marked by hand afterwards,
// is returned, as the text of its code.
TEST_F(SearchReport, MultipleSelectionReturnsTheMarkedRows)
{
    dialog.parametrosPesquisa.Sql = QStringLiteral("SELECT 0 SEL, CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\", "
                                                   "ATIVO FROM KORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO >= 9001");
    dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
    dialog.parametrosPesquisa.DefaultOperator = 3;
    QStringList statement;
    messages.onModal([&](QDialog &shown) {
        shown.show();
        statement = dialog.query().sql().lines();
        EXPECT_EQ(dialog.query().recordCount(), 4); // the inactive product is filtered out
        dialog.SelecionarTodos();
        dialog.query().first();
        dialog.InverterSelecao();
        dialog.query().locate("Código", {9002});
        dialog.query().edit();
        dialog.query().fieldByName("SEL").setValue(1);
        dialog.query().post();
        return int(QDialog::Accepted);
    });
    const auto chosen = dialog.Open();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, QStringList({"9002"}));
    EXPECT_EQ(statement.first(), "SELECT T.*  FROM (");
    EXPECT_EQ(statement.last(), "AND ATIVO = 1");
    EXPECT_TRUE(dialog.parametrosPesquisa.Sql.isEmpty());
}

// One ticked box filters on ATIVO 1 or 0, giving 4 or 1 rows, and both ticked drop the condition,
// giving 5. With neither ticked a message appears and the earlier rows stay.
TEST_F(SearchReport, ActiveFilterNeedsOneSituation)
{
    dialog.parametrosPesquisa.Sql = kProducts;
    messages.onModal([&](QDialog &shown) {
        shown.show();
        EXPECT_EQ(dialog.query().sql().lines().last(), "AND ATIVO = 1");
        EXPECT_EQ(dialog.query().recordCount(), 4);
        shown.findChild<QCheckBox *>("chkAtivos")->click();
        EXPECT_EQ(messages.shownTexts(), QStringList({"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"}));
        EXPECT_EQ(dialog.query().recordCount(), 4);
        // The refused click left chkAtivos unticked, so this click leaves only the inactive
        // products and not both kinds.
        shown.findChild<QCheckBox *>("chkInativos")->click();
        EXPECT_EQ(dialog.query().sql().lines().last(), "AND ATIVO = 0");
        EXPECT_EQ(dialog.query().recordCount(), 1);
        shown.findChild<QCheckBox *>("chkAtivos")->click();
        EXPECT_EQ(dialog.query().sql().lines().last(), "");
        EXPECT_EQ(dialog.query().recordCount(), 5);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(dialog.Open().has_value());
}

} // namespace
