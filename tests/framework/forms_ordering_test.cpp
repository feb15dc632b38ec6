/*
 * Checks how clicking a column title rewrites the ORDER BY section of a statement and reloads the
 * rows. The first test feeds replaceOrderBy plain line lists and needs no window. The others click
 * real grid headers, or call the click handler directly, and then compare both the statement's
 * lines and the order of the fetched values. The section is found by marker comments in the SQL,
 * so repeated clicks replace it instead of adding another.
 */
#include "FormsFixture.h"
#include "WarehouseDemo.h"

#include "db/Query.h"
#include "db/QuerySqlLines.h"
#include "framework/grids/DataGrid.h"
#include "framework/search/OrderByClause.h"
#include "framework/ui/ErrorGuard.h"

#include <QApplication>
#include <QHeaderView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

using framework::WhereMarkerRule;

const QString kWhere = QStringLiteral("/* Clausula WHERE */");
const QString kOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// One rewrite: statement goes in, expected is the complete list of lines that must come out. An
// empty direction leaves the clause without ASC or DESC.
struct OrderingCase {
    const char *name;
    QStringList statement;
    WhereMarkerRule rule;
    QString field;
    QString direction;
    QStringList expected;
};

TEST(TitleOrdering, RewritesOnlyTheOrderingSection)
{
    const QStringList plain = {QStringLiteral("select a.nome"), QStringLiteral("from t a")};
    // Six lines, of which mid(0, 5) keeps everything up to and including the ORDER BY marker. Only
    // the old clause at index 5 is replaced, and the WHERE condition survives.
    const QStringList marked = plain + QStringList{kWhere, QStringLiteral("WHERE a.ativo = 1"), kOrderBy,
                                                   QStringLiteral("ORDER BY \"NOME\"")};
    const QStringList orderOnly = plain + QStringList{kOrderBy, QStringLiteral("ORDER BY \"NOME\"")};
    const QStringList markerFirst = {kOrderBy + QStringLiteral(" select a.nome"), QStringLiteral("from t a")};
    // The two rules differ when only an ORDER BY marker is present: WhenNoOrderByMarker leaves the
    // WHERE marker out, WhenTextLacksWhereMarker inserts it before the ordering. A quote in a
    // field name is doubled, so A"B becomes "A""B".
    const QList<OrderingCase> cases = {
        {"no markers", plain, WhereMarkerRule::WhenNoOrderByMarker, "CODIGO", {},
         plain + QStringList{kWhere, kOrderBy, QStringLiteral("ORDER BY \"CODIGO\"")}},
        {"markers", marked, WhereMarkerRule::WhenNoOrderByMarker, "CODIGO", {},
         marked.mid(0, 5) + QStringList{QStringLiteral("ORDER BY \"CODIGO\"")}},
        {"marker on the first line counts as none", markerFirst, WhereMarkerRule::WhenNoOrderByMarker, "CODIGO", {},
         markerFirst + QStringList{kWhere, kOrderBy, QStringLiteral("ORDER BY \"CODIGO\"")}},
        {"base rule: an ORDER BY marker needs no WHERE marker", orderOnly, WhereMarkerRule::WhenNoOrderByMarker,
         "CODIGO", {}, plain + QStringList{kOrderBy, QStringLiteral("ORDER BY \"CODIGO\"")}},
        {"list rule: a missing WHERE marker is added", orderOnly, WhereMarkerRule::WhenTextLacksWhereMarker, "CODIGO",
         {}, plain + QStringList{kWhere, kOrderBy, QStringLiteral("ORDER BY \"CODIGO\"")}},
        {"list rule keeps a present WHERE marker, with direction", marked, WhereMarkerRule::WhenTextLacksWhereMarker,
         "CODIGO", "DESC", marked.mid(0, 5) + QStringList{QStringLiteral("ORDER BY \"CODIGO\" DESC")}},
        {"quote inside a field name", plain, WhereMarkerRule::WhenNoOrderByMarker, "A\"B", {},
         plain + QStringList{kWhere, kOrderBy, QStringLiteral("ORDER BY \"A\"\"B\"")}},
    };
    for (const OrderingCase &ordering : cases) {
        db::SqlLines sql;
        sql.setLines(ordering.statement);
        framework::replaceOrderBy(sql, ordering.field, ordering.rule, ordering.direction);
        EXPECT_EQ(sql.lines(), ordering.expected) << ordering.name;
    }
}

class TitleClicks : public FormsFixture {
protected:
    void clickTitle(framework::DataGrid &grid, const QString &fieldName)
    {
        // The header needs its final geometry before a position can be worked out, so the window
        // must be on screen first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.window()));
        QHeaderView *header = grid.view()->header();
        const int section = grid.columnOf(fieldName);
        // The middle of the section in viewport coordinates: a column starting at 100 and 80 wide
        // is clicked at x = 140. Clicking the centre keeps away from the edges, where a header
        // starts a resize.
        const QPoint centre(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
    }
    QStringList column(db::Query &query, const QString &fieldName)
    {
        QStringList values;
        const int index = query.fieldByName(fieldName).index();
        // Reads values by row number in the order the query holds them, which is what the ordering
        // tests compare.
        for (int row = 0; row < query.recordCount(); ++row)
            values << query.valueAt(row, index).toString();
        return values;
    }
};

TEST_F(TitleClicks, ListGridOrdersByTheClickedColumnAndReplacesTheSectionOnTheNextClick)
{
    demo::WarehouseList list;
    list.show();
    // The statement before any click; both expectations below are built on it.
    const QStringList original = list.MainTable().sql().lines();

    clickTitle(*list.Grid1, QStringLiteral("NOME"));
    EXPECT_EQ(list.MainTable().sql().lines(), (original + QStringList{kWhere, kOrderBy, "ORDER BY \"NOME\""}));
    QStringList names = column(list.MainTable(), QStringLiteral("NOME"));
    QStringList sorted = names;
    // Sorts by QString comparison, so the warehouse names must sort the same way in the database.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);

    // The expected text again starts from the original lines, so a leftover NOME clause or a
    // second pair of markers would fail.
    clickTitle(*list.Grid1, QStringLiteral("CODIGO_ALMOXARIFADO"));
    EXPECT_EQ(list.MainTable().sql().lines(),
              (original + QStringList{kWhere, kOrderBy, "ORDER BY \"CODIGO_ALMOXARIFADO\""}));
    EXPECT_TRUE(list.MainTable().isActive());
}

TEST_F(TitleClicks, GridTableViewAlternatesAscendingAndDescending)
{
    framework::TF_EntryGrid5 list;
    list.MainTable().sql().setLines({QStringLiteral("select codigo_almoxarifado, nome from korva_mat.almoxarifado")});
    auto *view = new framework::DataGrid(list.clientArea());
    view->setObjectName(QStringLiteral("cxGrid1TV"));
    (new QVBoxLayout(list.clientArea()))->addWidget(view);
    view->setQuery(&list.MainTable());
    // This grid is attached by hand, so its title clicks have to be bound explicitly; the first
    // click then orders ascending and the next on the same column descending.
    list.bindTitleClickCxGrid(*view);
    list.show();

    clickTitle(*view, QStringLiteral("CODIGO_ALMOXARIFADO"));
    EXPECT_EQ(list.MainTable().sql().lines().last(), "ORDER BY \"CODIGO_ALMOXARIFADO\" ASC");
    const QStringList ascending = column(list.MainTable(), QStringLiteral("CODIGO_ALMOXARIFADO"));
    clickTitle(*view, QStringLiteral("CODIGO_ALMOXARIFADO"));
    EXPECT_EQ(list.MainTable().sql().lines().last(), "ORDER BY \"CODIGO_ALMOXARIFADO\" DESC");
    QStringList descending = column(list.MainTable(), QStringLiteral("CODIGO_ALMOXARIFADO"));
    // Reversing the second result must give the first one back, which ties the direction in the
    // SQL to the rows fetched.
    std::reverse(descending.begin(), descending.end());
    EXPECT_EQ(descending, ascending);
    EXPECT_EQ(view->sortOrder(QStringLiteral("CODIGO_ALMOXARIFADO")), Qt::DescendingOrder);
}

TEST_F(TitleClicks, AnOrderingTheDatabaseRefusesReachesTheErrorWindowAndRestoresTheCursor)
{
    demo::WarehouseList list;
    // The table does not exist, so running the reordered statement is bound to fail.
    list.MainTable().sql().setLines({QStringLiteral("select nome from korva_mat.nao_existe")});
    QString message;
    expectErrorWindow(&message);
    // Wrapped in guarded, which passes the exception to the error window armed above instead of
    // letting it leave the test.
    ui::guarded([&] { list.CliqueTitulo(*list.Grid1, QStringLiteral("NOME")); });
    EXPECT_FALSE(message.isEmpty());
    // No override cursor may be left behind when the handler is left by an exception.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The statement was rewritten before it was run, and the failure does not undo that.
    EXPECT_EQ(list.MainTable().sql().lines().last(), "ORDER BY \"NOME\"");
}

} // namespace
