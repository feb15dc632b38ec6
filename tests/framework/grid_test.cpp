/*
 * Runs DataGrid over queries on an embedded plant database and checks footers, groups, detail
 * levels, side queries, bands, title clicks, check boxes, row tracking and column widths. The base
 * fixture prepares the address query but leaves it closed, so a test can set up the grid first and
 * then open the data. Tests change one side, such as the dataset, the view or simulated mouse
 * input, and check that the other side followed. Expected group sizes come from separate SQL that
 * does not pass through the grid. The derived fixture puts a second, fully loaded grid over the
 * same master query as the reference for details read on demand.
 */
#include "db/DatasetModel.h"
#include "db/DbError.h"
#include "db/FieldFormat.h"
#include "db/Query.h"
#include "db/UpdateSql.h"
#include "framework/grids/BandedHeaderView.h"
#include "framework/grids/DataGrid.h"
#include "framework/grids/DetailStatements.h"
#include "framework/grids/GroupedDatasetModel.h"
#include "framework/grids/MasterDetailModel.h"
#include "framework/ui/ErrorGuard.h"
#include "support/PlantDatabase.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

using framework::DataGrid;
using framework::GridSummary;

// Decodes the literal as UTF-8, which captions with accented letters such as "Câmara" depend on.
QString text(const char *literal) { return QString::fromUtf8(literal); }

// A small plant and a grid over the addresses of its warehouse with the most chambers, the way the inventory
// detail window lists them.
class GridTest : public ::testing::Test {
protected:
    // Leaves the query closed: a test chooses columns, grouping or cached updates first and opens
    // it afterwards.
    GridTest() : connection(plant.openEmbedded())
    {
        // The format settings are shared by the whole process, so they are reset here. Expected
        // texts such as "1.003,875" would otherwise depend on what ran before.
        db::formatSettings() = db::FormatSettings{};
        // ROWNUM stands outside the sorted subquery on purpose: beside the ORDER BY it would pick
        // a row before the sorting. Taking the warehouse with the largest number of chambers gives
        // the grouping tests the two or more groups they need.
        warehouse = connection
                        ->scalar(text("SELECT codigo_almoxarifado FROM (SELECT e.codigo_almoxarifado, COUNT(DISTINCT e.id_camara) n "
                                      "FROM korva_mat.endereco_almoxarifado e GROUP BY e.codigo_almoxarifado ORDER BY n DESC) "
                                      "WHERE ROWNUM = 1"))
                        .toInt();
        addresses.setConnection(connection.get());
        // The column order matters, because tests read values by position: 0 is the id, 1 the
        // search key, 2 the description, 3 the active flag and 4 the chamber text. Records come
        // sorted by chamber id, while groups are compared in chamber-text order.
        addresses.sql().setLines(
            {text("SELECT e.id_endereco_almoxarifado, e.busca, e.descricao, e.ativo,"),
             text("       c.codigo_camara || ' - ' || c.descricao descricao_camara"),
             text("  FROM korva_mat.endereco_almoxarifado e JOIN korva_mat.camara c ON c.id_camara = e.id_camara"),
             text(" WHERE e.codigo_almoxarifado = :almoxarifado"), text(" ORDER BY e.id_camara, e.busca")});
        addresses.param(text("almoxarifado")).setAsFloat(warehouse);
        // Only the active flag is written back, to the record found by its old id. The chamber
        // text comes from a join and has no place in this statement, so a test that edits it has
        // to switch on cached updates.
        updates.modifySql() << text("UPDATE korva_mat.endereco_almoxarifado SET ativo = :ATIVO")
                            << text(" WHERE id_endereco_almoxarifado = :OLD_ID_ENDERECO_ALMOXARIFADO");
        addresses.setUpdateObject(&updates);
        grid.resize(800, 500);
    }

    // Sets columns, then the query, and opens last. Grouping and summaries have to be chosen by
    // the caller beforehand if they should apply from the first load. The chamber column starts
    // hidden and belongs to no band, and the active flag is the check box column.
    void showAddresses()
    {
        grid.setColumns({{text("BUSCA"), text("ID Endereço"), false, text("endereco")},
                         {text("DESCRICAO"), text("Descrição"), false, text("endereco")},
                         {text("DESCRICAO_CAMARA"), text("Câmara"), false, {}, false},
                         {text("ATIVO"), text("Ativo"), true, text("situacao")}});
        grid.setQuery(&addresses);
        addresses.open();
    }

    // Chamber text and address count per chamber, in chamber-text order.
    QList<QPair<QString, int>> addressesPerChamber()
    {
        // Counts with its own statement, so grid results are compared with something the grid did
        // not compute. The native statement writes schema and table as one quoted name. Position i
        // in the result is expected to be group i, or master row i, in the tests.
        auto statement = connection->prepareNative(
            text("SELECT c.codigo_camara || ' - ' || c.descricao, COUNT(*) FROM \"korva_mat.endereco_almoxarifado\" e "
                 "JOIN \"korva_mat.camara\" c ON c.id_camara = e.id_camara WHERE e.codigo_almoxarifado = ")
            + QString::number(warehouse) + text(" GROUP BY 1 ORDER BY 1"));
        QList<QPair<QString, int>> result;
        while (statement->step())
            result.append({statement->value(0).toString(), statement->value(1).toInt()});
        return result;
    }

    // Column 4 is the chamber text in the select list of the fixture's query.
    QString cameraOf(int sourceRow) { return addresses.valueAt(sourceRow, 4).toString(); }
    // Gives the dataset row of the view's current index. In a flat grid the view row is the
    // dataset row already; in a grouped one the position counts within a group and has to be
    // mapped back.
    int viewSourceRow() { return grid.groupedModel() ? grid.groupedModel()->sourceRow(grid.view()->currentIndex())
                                                     : grid.view()->currentIndex().row(); }

    // The declaration order is needed: the connection is opened from the plant, so the plant must
    // exist first. Destruction runs backwards, so the grid goes before the query, the update
    // object and the connection it works with.
    testing_support::PlantDatabase plant;
    std::unique_ptr<db::SqliteConnection> connection;
    int warehouse = 0;
    db::UpdateSql updates;
    db::Query addresses;
    DataGrid grid;
};

TEST_F(GridTest, FooterSumsFollowInsertsEditsAndDeletes)
{
    // The key -1 sets these three rows apart, and the query below selects by it, so the sums
    // depend on no other data of the plant.
    connection->execute(text("INSERT INTO korva_pcp.inventario_contagem_pallet (id_inventario_contagem_pallet, "
                             "id_inventario_endereco, volume, peso) SELECT 900001, -1, 10, 1.5 FROM dual "
                             "UNION ALL SELECT 900002, -1, 20, 2.25 FROM dual UNION ALL SELECT 900003, -1, 1200, 1000.125 FROM dual"));
    db::Query pallets;
    pallets.setConnection(connection.get());
    pallets.sql().setLines({text("SELECT id_inventario_contagem_pallet id, volume, peso FROM korva_pcp.inventario_contagem_pallet"),
                            text(" WHERE id_inventario_endereco = -1 ORDER BY id_inventario_contagem_pallet")});
    // This query gets no update object. With cached updates the edits, the append and the delete
    // below stay in the dataset, which is what the footer has to follow.
    pallets.setCachedUpdates(true);
    grid.setColumns({{text("ID"), text("Pallet")}, {text("VOLUME"), text("Volumes")}, {text("PESO"), text("Peso")}});
    grid.setFooterSummaries({{text("ID"), GridSummary::Kind::Count, text("Total:,0")},
                             {text("VOLUME"), GridSummary::Kind::Sum, text(",0")},
                             {text("PESO"), GridSummary::Kind::Sum, text(",0.000")}});
    grid.setQuery(&pallets);
    // With the query still closed there is nothing to sum, and the footer is empty rather than
    // "0".
    EXPECT_EQ(grid.footerText(text("PESO")), QString());
    pallets.open();

    // Asks the grid again at each call, so one lambda serves the check after every change.
    const auto footer = [&] {
        return QStringList{grid.footerText(text("ID")), grid.footerText(text("VOLUME")), grid.footerText(text("PESO"))};
    };
    // The volumes give 10 + 20 + 1200 = 1230 and the weights 1.5 + 2.25 + 1000.125 = 1003.875,
    // shown with a dot for thousands and a comma for decimals.
    EXPECT_EQ(footer(), (QStringList{text("Total:3"), text("1.230"), text("1.003,875")}));

    // The second weight goes from 2.25 to 3, so the sum rises by 0.75 from 1003.875 to 1004.625,
    // while count and volume stay.
    pallets.setRecNo(2);
    pallets.edit();
    pallets.fieldByName(text("PESO")).setValue(3);
    pallets.post();
    EXPECT_EQ(footer(), (QStringList{text("Total:3"), text("1.230"), text("1.004,625")}));

    // The new record adds 5 to 1230 and 0.5 to 1004.625. It is given no id here and still raises
    // the count to 4.
    pallets.append();
    pallets.fieldByName(text("VOLUME")).setValue(5);
    pallets.fieldByName(text("PESO")).setValue(0.5);
    pallets.post();
    EXPECT_EQ(footer(), (QStringList{text("Total:4"), text("1.235"), text("1.005,125")}));

    // The first record takes its 10 and 1.5 with it: 1235 becomes 1225 and 1005.125 becomes
    // 1003.625.
    pallets.first();
    pallets.deleteRecord();
    EXPECT_EQ(footer(), (QStringList{text("Total:3"), text("1.225"), text("1.003,625")}));

    pallets.close();
    // Closing empties the texts but leaves the footer row itself visible.
    EXPECT_EQ(grid.footerText(text("VOLUME")), QString());
    EXPECT_TRUE(grid.isFooterVisible());
}

TEST_F(GridTest, GroupingShowsOneGroupPerChamberWithItsAddresses)
{
    // Group field and summaries are set before the query opens, so the first load already builds
    // groups with footers.
    grid.setGroupField(text("DESCRICAO_CAMARA"));
    grid.setGroupSummaries({{text("BUSCA"), GridSummary::Kind::Count, text("Total:,0")}});
    showAddresses();
    framework::GroupedDatasetModel *groups = grid.groupedModel();
    ASSERT_NE(groups, nullptr);
    // Watches the model until the test ends and aborts on an inconsistent index or signal, which
    // also covers the expanding and collapsing at the end.
    QAbstractItemModelTester tester(groups, QAbstractItemModelTester::FailureReportingMode::Fatal);

    const auto expected = addressesPerChamber();
    // With a single group the loop below could not tell grouping from a plain list.
    ASSERT_GE(expected.size(), 2);
    ASSERT_EQ(groups->groupCount(), expected.size());
    for (int group = 0; group < expected.size(); ++group) {
        const QModelIndex groupIndex = groups->groupIndex(group);
        // The group row joins the column's title and the group value, although the column itself
        // is hidden.
        EXPECT_EQ(groupIndex.data().toString(), text("Câmara: ") + expected[group].first);
        const int records = expected[group].second;
        // The extra row exists because a group summary was set. Without one, a group holds just
        // its records, as the next test shows.
        ASSERT_EQ(groups->rowCount(groupIndex), records + 1) << "records and the group footer";
        for (int row = 0; row < records; ++row)
            EXPECT_EQ(cameraOf(groups->sourceRow(groups->index(row, 0, groupIndex))), expected[group].first);
        // Records take rows 0 to records - 1, so the footer sits at row number "records". A
        // chamber with 12 addresses has its footer at row 12, reading "Total:12".
        const QModelIndex footer = groups->index(records, grid.columnOf(text("BUSCA")), groupIndex);
        EXPECT_TRUE(groups->isFooterRow(footer));
        EXPECT_EQ(footer.data().toString(), text("Total:") + QString::number(records));
    }

    grid.expandAllGroups();
    for (int group = 0; group < groups->groupCount(); ++group)
        EXPECT_TRUE(grid.view()->isExpanded(groups->groupIndex(group)));
    grid.collapseAllGroups();
    for (int group = 0; group < groups->groupCount(); ++group)
        EXPECT_FALSE(grid.view()->isExpanded(groups->groupIndex(group)));
}

TEST_F(GridTest, PostedChangeOfTheGroupValueMovesTheRecordAndKeepsExpansion)
{
    // The edited field comes from a join and the modify statement does not store it, so the post
    // has to stay in the cache.
    addresses.setCachedUpdates(true);
    grid.setGroupField(text("DESCRICAO_CAMARA"));
    showAddresses();
    grid.expandAllGroups();
    framework::GroupedDatasetModel *groups = grid.groupedModel();
    const auto expected = addressesPerChamber();
    const QString target = expected[1].first;

    // The first record is expected in group 0. Its chamber text is replaced by that of group 1, so
    // the post has to move exactly one record between the two groups.
    addresses.first();
    addresses.edit();
    addresses.fieldByName(text("DESCRICAO_CAMARA")).setValue(target);
    // No group summary is set in this test, so the row count equals the number of records. An edit
    // that is not posted yet must not move the row away from under the user.
    EXPECT_EQ(groups->rowCount(groups->groupIndex(0)), expected[0].second) << "kept while edited";
    addresses.post();

    // If the groups held 5 and 8 records, they now hold 4 and 9. Both stay expanded, as do the
    // others.
    EXPECT_EQ(groups->rowCount(groups->groupIndex(0)), expected[0].second - 1);
    EXPECT_EQ(groups->rowCount(groups->groupIndex(1)), expected[1].second + 1);
    for (int group = 0; group < groups->groupCount(); ++group)
        EXPECT_TRUE(grid.view()->isExpanded(groups->groupIndex(group)));
    // The dataset row is still 0 although the record moved in the view, so the current index has
    // to follow it into the new group.
    EXPECT_EQ(viewSourceRow(), 0);
    EXPECT_EQ(groups->groupKey(groups->groupOfSourceRow(0)), target);
}

// The detail records beneath a master record follow the master's link text when it is posted and when the
// master reloads, also after the expanded grid was laid out with the old texts.
TEST_F(GridTest, DetailRecordsFollowTheMastersLinkWhenPostedAndWhenReloaded)
{
    // Sorting by the chamber text puts master rows in the order of addressesPerChamber(), so row i
    // is compared with entry i.
    db::Query chambers;
    chambers.setConnection(connection.get());
    chambers.sql().setLines({text("SELECT DISTINCT c.codigo_camara || ' - ' || c.descricao descricao_camara"),
                             text("  FROM korva_mat.endereco_almoxarifado e JOIN korva_mat.camara c ON c.id_camara = e.id_camara"),
                             text(" WHERE e.codigo_almoxarifado = :almoxarifado ORDER BY 1")});
    chambers.param(text("almoxarifado")).setAsFloat(warehouse);
    // The edited text is the result of an expression, so the post is kept in the cache and the
    // tables stay as they are.
    chambers.setCachedUpdates(true);
    grid.setColumns({{text("DESCRICAO_CAMARA"), text("Câmara"), false, {}}});
    grid.setQuery(&chambers);
    // Master and detail are linked by a field of the same name on both sides, the chamber text.
    grid.setDetailLevel(&addresses, {text("DESCRICAO_CAMARA")}, {text("DESCRICAO_CAMARA")},
                        {{text("BUSCA"), text("ID Endereço")}, {text("DESCRICAO"), text("Descrição")}});
    addresses.open();
    chambers.open();
    grid.expandAllRecords();
    framework::MasterDetailModel *model = grid.detailedModel();
    const auto expected = addressesPerChamber();
    ASSERT_GE(expected.size(), 2);
    ASSERT_EQ(model->rowCount(), expected.size());
    for (int row = 0; row < model->rowCount(); ++row)
        EXPECT_EQ(model->detailCount(row), expected[row].second) << row;

    // Master 0 takes over the text of chamber 1, so two master rows now link to the same addresses
    // and both must show them.
    chambers.first();
    chambers.edit();
    chambers.fieldByName(text("DESCRICAO_CAMARA")).setValue(expected[1].first);
    chambers.post();
    EXPECT_EQ(model->detailCount(0), expected[1].second);
    // The rows beneath an expanded master are one caption row and then the details, so 8 addresses
    // make 9 rows.
    EXPECT_EQ(model->rowCount(model->masterIndex(0, 0)), expected[1].second + 1) << "with the caption row";

    // The cached change was not applied to the database, so reading the chambers again brings back
    // the old text, and the details must return to the first chamber's own.
    chambers.close();
    chambers.open();
    EXPECT_EQ(model->detailCount(0), expected[0].second);
    EXPECT_EQ(model->detailCount(1), expected[1].second);
}

// A detail level read on demand: the chambers of the warehouse (and one without addresses) over their
// addresses, the addresses of a chamber read when a view first asks for one of them.
class DetailOnDemandTest : public GridTest {
protected:
    // Runs after the base constructor, whose address statement is the source of the two statements
    // derived below. The queries stay closed until open() is called.
    DetailOnDemandTest()
    {
        chambers.setConnection(connection.get());
        // ORDER BY 1 sorts the whole union, not just its second half. The tests expect the added
        // chamber without addresses behind the real ones, as the last master row.
        chambers.sql().setLines({text("SELECT DISTINCT c.codigo_camara || ' - ' || c.descricao descricao_camara"),
                                 text("  FROM korva_mat.endereco_almoxarifado e JOIN korva_mat.camara c ON c.id_camara = e.id_camara"),
                                 text(" WHERE e.codigo_almoxarifado = :almoxarifado"),
                                 text("UNION ALL SELECT 'SEM ENDEREÇOS' FROM DUAL ORDER BY 1")});
        chambers.param(text("almoxarifado")).setAsFloat(warehouse);
        for (db::Query *query : {&counts, &addressesOfChamber})
            query->setConnection(connection.get());
        const QStringList link = {text("DESCRICAO_CAMARA")};
        // Both statements are built from the lines of the loaded query, so counts, on-demand
        // details and reference describe the same records. The warehouse parameter carries over
        // and must be set on both before they open.
        counts.sql().setLines(framework::detail_statements::countedPerLink(addresses.sql().lines(), link));
        addressesOfChamber.sql().setLines(framework::detail_statements::ofOneLink(addresses.sql().lines(), link));
        // Each opening of the detail query counts as one read, which is how the tests prove that a
        // chamber is not read twice.
        addressesOfChamber.events().afterOpen = [this](db::Query &) { ++reads; };
        // The same field fills two columns so that the model is wide enough for both detail
        // columns when their cells are compared.
        grid.setColumns({{text("DESCRICAO_CAMARA"), text("Câmara"), false, {}}, {text("DESCRICAO_CAMARA"), text("Outra"), false, {}}});
        grid.setQuery(&chambers);
        grid.setDetailLevelOnDemand(&addressesOfChamber, &counts, link, link, columns);
        // The reference grid shares the master query and the columns but takes its details from
        // the address query that is read as a whole. Closing or opening the chambers therefore
        // affects both grids.
        loaded.setColumns(grid.columns());
        loaded.setQuery(&chambers);
        loaded.setDetailLevel(&addresses, link, link, columns);
    }

    // Opens the queries as a window does: the counts with the parameters of the statement they count.
    void open(db::Query &detailParameters)
    {
        // The argument is the query that receives the warehouse parameter next to the counts. It
        // is not opened here, since the model does that when details are first shown. The
        // addresses and the chambers got their parameter in the constructors.
        for (db::Query *query : {&counts, &detailParameters})
            query->param(text("almoxarifado")).setAsFloat(warehouse);
        // Counts and loaded details are open before the chambers, so the master rows find them
        // when they appear. Only the on-demand grid is expanded here; a test that needs the other
        // one expanded does it itself.
        addresses.open();
        counts.open();
        chambers.open();
        grid.expandAllRecords();
    }

    // Every line beneath every chamber, as the display texts of its cells.
    static QStringList details(DataGrid &grid)
    {
        // Asking for a cell's data is what triggers an on-demand read, so calling this on that
        // grid reads the chambers not read yet. The row counts include the caption row, so
        // captions are compared too.
        const QAbstractItemModel *model = grid.view()->model();
        QStringList lines;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int line = 0; line < model->rowCount(model->index(row, 0)); ++line)
                for (int column = 0; column < model->columnCount(); ++column)
                    lines << model->index(line, column, model->index(row, 0)).data().toString();
        return lines;
    }

    const QList<framework::GridColumn> columns = {{text("BUSCA"), text("ID Endereço")}, {text("DESCRICAO"), text("Descrição")}};
    db::Query chambers;
    db::Query counts;
    db::Query addressesOfChamber;
    DataGrid loaded;
    int reads = 0;
};

TEST_F(DetailOnDemandTest, ShowsWhatTheLoadedLevelShowsReadingEachRecordsDetailsOnceWhenFirstShown)
{
    open(addressesOfChamber);
    loaded.expandAllRecords();
    framework::MasterDetailModel *model = grid.detailedModel();
    const auto expected = addressesPerChamber();
    // One row more than the chambers that have addresses, for the added chamber without any.
    ASSERT_EQ(model->rowCount(), expected.size() + 1);
    for (int row = 0; row < expected.size(); ++row)
        EXPECT_EQ(model->detailCount(row), expected[row].second) << row;
    EXPECT_EQ(model->detailCount(expected.size()), 0) << "the chamber without addresses";
    EXPECT_FALSE(model->hasChildren(model->masterIndex(int(expected.size()), 0)));
    // The counts came from the count query, so the rows can be laid out and expanded without
    // reading one address.
    EXPECT_EQ(reads, 0) << "expanded, nothing shown yet";

    const QModelIndex firstChamber = model->masterIndex(0, 0);
    EXPECT_EQ(model->index(1, 0, firstChamber).data(), loaded.view()->model()->index(1, 0, firstChamber).data());
    EXPECT_EQ(model->index(2, 1, firstChamber).data(), loaded.view()->model()->index(2, 1, firstChamber).data());
    // Two cells in different rows were asked for, yet both belong to the first chamber, whose
    // addresses are read in one go.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(details(grid), details(loaded));
    // Walking the whole grid adds one read for each remaining chamber. The one without addresses
    // costs none, because its count is already 0.
    EXPECT_EQ(reads, expected.size());

    // The master reloading (a mark posted and shown again) keeps what was read.
    chambers.close();
    chambers.open();
    grid.expandAllRecords();
    EXPECT_EQ(details(grid), details(loaded));
    EXPECT_EQ(reads, expected.size());
}

TEST_F(DetailOnDemandTest, AFailedReadIsReportedOnceAndShowsNothing)
{
    QStringList reported;
    // The handler is shared by the process and writes to a local list, so it has to be taken out
    // again before this test ends.
    ui::setUnhandledErrorHandler([&](const QString &message) { reported << message; });
    QStringList broken = addressesOfChamber.sql().lines();
    // Only the per-chamber statement is broken. The count statement was derived in the constructor
    // from the intact text, so the counts still arrive and rows exist whose data cannot be read.
    addressesOfChamber.sql().setLines(broken.replaceInStrings(text("e.descricao,"), text("e.no_such_column,")));
    open(addressesOfChamber);
    const QModelIndex firstChamber = grid.view()->model()->index(0, 0);
    EXPECT_EQ(grid.detailedModel()->detailCount(0), addressesPerChamber().value(0).second);
    // Two rows of the same chamber are asked for after the failure. Both give an invalid value,
    // and the second request must not add a second report.
    EXPECT_FALSE(grid.view()->model()->index(1, 0, firstChamber).data().isValid());
    EXPECT_FALSE(grid.view()->model()->index(2, 0, firstChamber).data().isValid());
    EXPECT_TRUE(reported.isEmpty()) << "reported once the painting is over";
    // The report waits in the event loop, and this call delivers it.
    QCoreApplication::processEvents();
    // Comes before the assertions: a failing ASSERT returns from the test and would leave the
    // handler pointing at a list that is gone.
    ui::setUnhandledErrorHandler(nullptr);
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported[0].contains(text("no_such_column"), Qt::CaseInsensitive)) << reported[0].toStdString();
}

TEST_F(GridTest, ASideQuerysFieldsShowBesideTheRecordsOfTheirKeyThroughEditsAndSumInTheFooter)
{
    // The side query holds the description's length of the even addresses only, keyed by id and the active
    // flag that the grid's check box edits.
    db::Query sizes;
    // Odd ids are left out, so the grid has to cope with records that have no partner in the side
    // query.
    sizes.setConnection(connection.get());
    sizes.sql().setLines({text("SELECT e.id_endereco_almoxarifado, e.ativo, LENGTH(e.descricao) tamanho"),
                          text("  FROM korva_mat.endereco_almoxarifado e"),
                          text(" WHERE e.codigo_almoxarifado = :almoxarifado AND MOD(e.id_endereco_almoxarifado, 2) = 0")});
    sizes.param(text("almoxarifado")).setAsFloat(warehouse);
    // A side record belongs to an address when both fields agree. The active flag is part of the
    // key so that a click on the check box changes the key of a row already shown.
    grid.setSideQuery(&sizes, {text("ID_ENDERECO_ALMOXARIFADO"), text("ATIVO")});
    framework::GridColumn size{text("TAMANHO"), text("Tamanho")};
    // The column starts hidden but is offered in the chooser. Its values and its footer sum are
    // checked while it is hidden.
    size.visible = false;
    size.choosable = true;
    grid.setColumns({{text("DESCRICAO"), text("Descrição")}, {text("ATIVO"), text("Ativo"), true}, size});
    grid.setFooterSummaries({{text("TAMANHO"), GridSummary::Kind::Sum, text(",0")}});
    grid.setQuery(&addresses);
    sizes.open();
    addresses.open();
    ASSERT_GT(addresses.recordCount(), 3);
    QAbstractItemModel &model = *grid.view()->model();
    // In this mode the tester logs inconsistencies as warnings and lets the test go on.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    const auto shown = [&] {
        QStringList sizes;
        for (int row = 0; row < model.rowCount(); ++row)
            sizes << model.index(row, grid.columnOf(text("TAMANHO"))).data().toString();
        return sizes;
    };
    QStringList expected;
    int total = 0;
    // Works out the expectation from the address records alone. Id 12 with a description of 7
    // characters gives "7" and adds 7 to the total; id 13 gives an empty text and adds nothing.
    for (int row = 0; row < addresses.recordCount(); ++row) {
        const bool even = addresses.valueAt(row, 0).toLongLong() % 2 == 0;
        const int length = int(addresses.valueAt(row, 2).toString().size());
        expected << (even ? QString::number(length) : QString());
        total += even ? length : 0;
    }
    EXPECT_EQ(shown(), expected);
    EXPECT_EQ(grid.footerText(text("TAMANHO")), QString::number(total));
    // Side values belong to another query, so the grid must not offer them for editing.
    EXPECT_FALSE(model.flags(model.index(0, grid.columnOf(text("TAMANHO")))) & Qt::ItemIsEditable);

    // Unchecking an even address changes its key, and its row keeps the side values it was paired with.
    const int even = expected[0].isEmpty() ? 1 : 0;
    // Row 1 is taken when row 0 shows no size, so one of the first two addresses must have an even
    // id. The change is stored at once, while the open side query still holds the old flag.
    ASSERT_TRUE(model.setData(model.index(even, grid.columnOf(text("ATIVO"))), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(shown(), expected);
    // A side query read again pairs again, with what is stored.
    sizes.close();
    // Without side records the cells are empty, but the sum is "0" and not blank, because the
    // address query is still open.
    EXPECT_EQ(shown(), QStringList(expected.size(), QString()));
    EXPECT_EQ(grid.footerText(text("TAMANHO")), text("0"));
    sizes.open();
    // The side query now reads the changed flag from the database, so its key matches the edited
    // row again and the same sizes return.
    EXPECT_EQ(shown(), expected);

    // The title row's menu lists the choosable column only.
    grid.show();
    // Emits the header's signal directly instead of simulating a right click. The menu is then
    // found by its object name among the grid's children.
    emit grid.view()->header()->customContextMenuRequested(QPoint(1, 1));
    auto *menu = grid.findChild<QMenu *>(text("ColumnChooser"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), text("Tamanho"));
    EXPECT_FALSE(grid.isColumnVisible(text("TAMANHO")));
    menu->actions()[0]->trigger();
    EXPECT_TRUE(grid.isColumnVisible(text("TAMANHO")));
    delete menu;
}

TEST_F(GridTest, BandVisibilityFollowsItsColumns)
{
    // The keys are those the columns name in showAddresses(): two columns lie under the first band
    // and the active flag alone under the second.
    grid.setBands({{text("endereco"), text("Endereço")}, {text("situacao"), text("Situação"), Qt::yellow}});
    showAddresses();
    // One action and the visibility expected after it. Steps build on each other, so their order
    // must not change.
    struct Step {
        const char *action;
        std::function<void()> apply;
        bool addressBand;
        bool stateBand;
        bool descriptionColumn;
        bool activeColumn;
    };
    // A band shows while one of its columns does, and hiding a band hides its columns without
    // changing their own setting. The description is hidden in the second step, so it stays hidden
    // when its band returns and comes back only in the last step. The lower-case "ativo" shows
    // that field names are matched regardless of case.
    const QList<Step> steps{
        {"start", [] {}, true, true, true, true},
        {"hide one of two columns", [&] { grid.setColumnVisible(text("DESCRICAO"), false); }, true, true, false, true},
        {"hide the band's only column", [&] { grid.setColumnVisible(text("ativo"), false); }, true, false, false, false},
        {"show it again", [&] { grid.setColumnVisible(text("ATIVO"), true); }, true, true, false, true},
        {"hide a band", [&] { grid.setBandVisible(text("endereco"), false); }, false, true, false, true},
        {"show the band", [&] { grid.setBandVisible(text("endereco"), true); }, true, true, false, true},
        {"its columns keep their own setting", [&] { grid.setColumnVisible(text("DESCRICAO"), true); }, true, true, true, true}};
    auto *header = static_cast<framework::BandedHeaderView *>(grid.view()->header());
    for (const Step &step : steps) {
        step.apply();
        SCOPED_TRACE(step.action);
        EXPECT_EQ(grid.isBandVisible(text("endereco")), step.addressBand);
        EXPECT_EQ(grid.isBandVisible(text("situacao")), step.stateBand);
        // Index 1 is the second band given to setBands(); a hidden band takes up no area in the
        // header.
        EXPECT_EQ(header->bandRect(1).isEmpty(), !step.stateBand);
        EXPECT_EQ(grid.isColumnVisible(text("DESCRICAO")), step.descriptionColumn);
        EXPECT_EQ(grid.isColumnVisible(text("ATIVO")), step.activeColumn);
        EXPECT_FALSE(grid.isColumnVisible(text("DESCRICAO_CAMARA")));
    }
    // The header needs room for the titles beneath the row of bands.
    EXPECT_GT(header->sizeHint().height(), header->bandRowHeight());
}

TEST_F(GridTest, TitleClickReportsTheFieldAndKeepsTheCallersIndicator)
{
    grid.setBands({{text("endereco"), text("Endereço")}, {text("situacao"), text("Situação")}});
    showAddresses();
    grid.show();
    // Click positions come from the header's geometry, which is final only once the window is on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    grid.setSortIndicator(text("BUSCA"), Qt::AscendingOrder);
    QSignalSpy clicks(&grid, &DataGrid::titleClicked);
    auto *header = static_cast<framework::BandedHeaderView *>(grid.view()->header());
    // Aims at the middle of the section, 4 pixels above the lower edge, which lies in the title
    // row. The second click below uses y = 2 instead and so lands on the band row.
    const auto titlePoint = [&](const QString &field) {
        const int section = grid.columnOf(field);
        return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                      header->height() - 4);
    };

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, titlePoint(text("BUSCA")));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(titlePoint(text("DESCRICAO")).x(), 2));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, titlePoint(text("DESCRICAO")));

    ASSERT_EQ(clicks.count(), 2) << "the band row is not a title";
    EXPECT_EQ(clicks[0][0].toString(), text("BUSCA"));
    EXPECT_EQ(clicks[1][0].toString(), text("DESCRICAO"));
    // The clicks on both titles changed nothing: the first column did not flip to descending and
    // the second got no order. The grid reports the click, and sorting is up to the caller.
    EXPECT_EQ(grid.sortOrder(text("busca")), Qt::AscendingOrder);
    EXPECT_EQ(grid.sortOrder(text("DESCRICAO")), std::nullopt);
    EXPECT_EQ(header->sortIndicatorSection(), grid.columnOf(text("BUSCA")));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

    // The indicator belongs to the field and has to survive the dataset closing and opening again.
    grid.setSortIndicator(text("DESCRICAO"), Qt::DescendingOrder);
    addresses.close();
    addresses.open();
    EXPECT_EQ(header->sortIndicatorSection(), grid.columnOf(text("DESCRICAO")));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(GridTest, CheckBoxClickPostsAtOnceInAReadOnlyGrid)
{
    // Read-only blocks the text cells, as the flags check below shows, but the check box column
    // still reacts.
    grid.setReadOnly(true);
    showAddresses();
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QModelIndex check = grid.view()->model()->index(1, grid.columnOf(text("ATIVO")));
    const QVariant id = addresses.valueAt(1, 0);
    ASSERT_EQ(check.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(grid.view()->model()->flags(grid.view()->model()->index(1, 1)) & Qt::ItemIsEditable);

    // Asks the style where it draws the check box in this cell. The check indicator feature must
    // be set, or the style reserves no place for it, and the click has to hit the box itself.
    QStyleOptionViewItem option;
    option.initFrom(grid.view());
    option.rect = grid.view()->visualRect(check);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect indicator = grid.view()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid.view());
    QTest::mouseClick(grid.view()->viewport(), Qt::LeftButton, {}, indicator.center());

    // Back in browse state means the click also posted. The value is then read from the database,
    // not from the grid, to prove that it was stored.
    EXPECT_EQ(addresses.state(), db::DatasetState::Browse);
    EXPECT_EQ(check.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(connection->scalar(text("SELECT ativo FROM korva_mat.endereco_almoxarifado WHERE id_endereco_almoxarifado = :id"),
                                 {{text("id"), id}}).toInt(), 0);
    // Record numbers start at 1, so the clicked row 1 is record 2.
    EXPECT_EQ(addresses.recNo(), 2);
}

TEST_F(GridTest, CurrentRowFollowsTheDatasetAndTheDatasetFollowsTheView)
{
    // Both rounds use the same grid and query. The query is closed at the end of a round so that
    // the next can set the grouping and open it again.
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "flat");
        grid.setGroupField(grouped ? text("DESCRICAO_CAMARA") : QString());
        showAddresses();
        const int last = addresses.recordCount() - 1;

        // Rows count from 0 and records from 1, so record last + 1 is row last.
        addresses.setRecNo(last + 1);
        EXPECT_EQ(viewSourceRow(), last);
        EXPECT_TRUE(!grouped || grid.view()->isExpanded(grid.view()->currentIndex().parent()));

        // Both branches give the second dataset record. In the grouped view it has to be
        // translated, since its position there depends on its group.
        const QModelIndex second = grouped ? grid.groupedModel()->mapFromSource(grid.datasetModel()->index(1, 1))
                                           : grid.view()->model()->index(1, 1);
        grid.view()->setCurrentIndex(second);
        EXPECT_EQ(addresses.recNo(), 2);

        if (grouped) {
            grid.view()->setCurrentIndex(grid.groupedModel()->groupIndex(0));
            EXPECT_EQ(addresses.recNo(), 2) << "a group row moves nothing";
        }

        // An Abort thrown before the scroll refuses the move: the dataset stays on record 2, and
        // the view, which had already gone to the first record, must come back.
        addresses.events().beforeScroll = [](db::Query &) { throw db::Abort(); };
        grid.view()->setCurrentIndex(grouped ? grid.groupedModel()->mapFromSource(grid.datasetModel()->index(0, 1))
                                             : grid.view()->model()->index(0, 1));
        EXPECT_EQ(addresses.recNo(), 2);
        EXPECT_EQ(viewSourceRow(), 1) << "a refused move puts the view back";
        // Without this the handler would also refuse the moves of the grouped round.
        addresses.events().beforeScroll = nullptr;
        addresses.close();
    }
}

TEST_F(GridTest, ColumnsFitTheGridWidth)
{
    showAddresses();
    grid.setColumnsFitWidth(true);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // Hidden sections are skipped, here the chamber column, since they take no room.
    const auto visibleWidth = [&] {
        int total = 0;
        for (int section = 0; section < grid.view()->header()->count(); ++section)
            if (!grid.view()->header()->isSectionHidden(section))
                total += grid.view()->header()->sectionSize(section);
        return total;
    };
    EXPECT_EQ(visibleWidth(), grid.view()->viewport()->width());
    grid.resize(500, 300);
    // Lets pending resize and layout events run before measuring. The width is compared with the
    // viewport because a scroll bar or frame makes it narrower than the grid.
    QCoreApplication::processEvents();
    EXPECT_EQ(visibleWidth(), grid.view()->viewport()->width());
}

} // namespace
