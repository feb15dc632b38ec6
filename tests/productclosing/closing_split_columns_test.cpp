// The divergence split as columns of the product-closing window's product view: each line's own missing,
// misplaced (with where booked) and not-in-stock labels, the footers summing them, the figures kept through
// marks and reloads, and the title row's menu that adds and removes the columns.
#include "ClosingFixture.h"

#include "db/DatasetModel.h"
#include "db/FieldFormat.h"
#include "framework/grids/DataGrid.h"
#include "framework/grids/GroupedDatasetModel.h"
#include "inventory/productclosing/DivergenceSplitWindow.h"
#include "inventory/productclosing/ProductClosingViews.h"
#include "inventory/productclosing/ProductClosingWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTreeView>

namespace {

using closing_plant::Operation;

const QStringList kSplitFields = {"FALTA_VOLUME", "FALTA_PESO",         "FORA_VOLUME",     "FORA_PESO",
                                  "REGISTRADA_EM", "SEM_ESTOQUE_VOLUME", "SEM_ESTOQUE_PESO"};
const QStringList kSummedFields = {"FALTA_VOLUME", "FALTA_PESO", "FORA_VOLUME", "FORA_PESO", "SEM_ESTOQUE_VOLUME",
                                   "SEM_ESTOQUE_PESO"};

class ClosingSplitColumns : public ClosingFixture {
protected:
    void TearDown() override
    {
        window.reset();
        ClosingFixture::TearDown();
    }
    // The window on the inventory, with the split's columns shown unless told otherwise.
    void open(bool splitShown = true)
    {
        window = std::make_unique<inventory::TF_FechamentoInventarioProduto>(*connection);
        window->AbreInventario(double(inventory));
        window->show();
        for (const framework::GridColumn &column : grid().columns())
            if (splitShown && column.choosable)
                grid().setColumnVisible(column.fieldName, true);
    }
    framework::DataGrid &grid() { return *window->G_Contagem(); }
    // A cell as the product view shows it, "-" when empty.
    QString cell(int row, const QString &field)
    {
        db::DatasetModel &model = *grid().datasetModel();
        const QString text = model.index(row, grid().columnOf(field)).data().toString();
        return text.isEmpty() ? QStringLiteral("-") : text;
    }
    // Per line of the product view: product, stock and counted address, then its split as shown.
    QStringList shownLines()
    {
        db::Query &lines = window->lines().Q_Contagem;
        QStringList texts;
        for (int row = 0; row < grid().datasetModel()->rowCount(); ++row) {
            QStringList cells;
            for (const char *name : {"CODIGO_PRODUTO", "DESCRICAO_ENDERECO_ESTOQUE", "DESCRICAO_ENDERECO_CONTAGEM"}) {
                const db::Field &field = lines.fieldByName(QLatin1String(name));
                const QVariant value = lines.valueAt(row, field.index());
                cells << (value.isNull() ? QStringLiteral("-") : field.textOf(value));
            }
            cells << QStringLiteral("|");
            for (const QString &field : kSplitFields)
                cells << cell(row, field);
            texts << cells.join(QLatin1Char(' '));
        }
        return texts;
    }
    // The lines of every chamber tab, each tab's caption before its own, one line of text each; a tab's lines
    // sorted, as the stores sort empty pallets apart.
    std::string linesOfEveryTab()
    {
        QStringList lines;
        for (int tab = 0; tab < window->TC_Camara()->count(); ++tab) {
            window->TC_Camara()->setCurrentIndex(tab);
            QStringList shown = shownLines();
            shown.sort();
            for (const QString &line : std::as_const(shown))
                lines << window->TC_Camara()->tabText(tab) + QStringLiteral(": ") + line;
        }
        return lines.join(QLatin1Char('\n')).toStdString();
    }
    // The sum of a column's figures over the shown lines, in the footer's form.
    QString summed(const QString &field)
    {
        const db::DatasetModel &model = *grid().datasetModel();
        double total = 0;
        for (int row = 0; row < model.rowCount(); ++row)
            total += model.index(row, grid().columnOf(field)).data(Qt::EditRole).toDouble();
        return db::formatNumber(total, field.endsWith(QLatin1String("PESO")) ? QStringLiteral(",0.000") : QStringLiteral(",0"));
    }
    // Each group's footer under the column beside the sum of the group's lines, "footer/sum" per group.
    QStringList groupFooters(const QString &field)
    {
        const framework::GroupedDatasetModel &groups = *grid().groupedModel();
        const int column = grid().columnOf(field);
        const QString format = field.endsWith(QLatin1String("PESO")) ? QStringLiteral(",0.000") : QStringLiteral(",0");
        QStringList texts;
        for (int group = 0; group < groups.groupCount(); ++group) {
            const QModelIndex parent = groups.groupIndex(group);
            const int footer = groups.rowCount(parent) - 1;
            double total = 0;
            for (int row = 0; row < footer; ++row)
                total += groups.index(row, column, parent).data(Qt::EditRole).toDouble();
            texts << groups.index(footer, column, parent).data().toString() + QLatin1Char('/')
                         + db::formatNumber(total, format);
        }
        return texts;
    }
    QMenu *openChooser()
    {
        QHeaderView *header = grid().view()->header();
        emit header->customContextMenuRequested(QPoint(10, 5));
        return grid().findChild<QMenu *>(QStringLiteral("ColumnChooser"));
    }

    std::unique_ptr<inventory::TF_FechamentoInventarioProduto> window;
};

struct SplitCase {
    const char *name;
    Operation operation;
    QStringList lines;
};

void PrintTo(const SplitCase &test, std::ostream *out) { *out << test.name; }

class ClosingSplitOfEachLine : public ClosingSplitColumns, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(ClosingSplitOfEachLine, EachLineShowsTheSplitOfItsOwnLabels)
{
    start(GetParam().operation);
    addLabelsOutsideTheTable({1});
    open();
    EXPECT_EQ(linesOfEveryTab(), GetParam().lines.join(QLatin1Char('\n')).toStdString());
}

// Product, stock address, counted address | missing units and kg, misplaced units, kg and where booked, not in
// stock units and kg. The label read at A-01 but booked at D-01 (95008) and the shipped one read at B-01 (95005)
// have no stock side, so no stock chamber.
INSTANTIATE_TEST_SUITE_P(
    ProductClosing, ClosingSplitOfEachLine,
    ::testing::Values(
        // By address a line is a product in a stock chamber: 9001's two labels without stock side share one.
        SplitCase{"address",
                  Operation::Address,
                  {"CÂMARA A: 90003 SEM ENDEREÇO INFORMADO - | 1 6,000 - - - - -",
                   "CÂMARA B: 90002 SEM ENDEREÇO INFORMADO - | 1 5,000 - - - - -",
                   "SEM CÂMARA: 90001 SEM ENDEREÇO INFORMADO - | - - 1 9,000 D-01 1 8,000"}},
        // By pallet a line keeps both addresses: 9001's labels without stock side are two lines, each with its
        // own; 95002, booked at A-01 and read at B-01, is on both sides of its line and explains nothing, nor
        // does pallet 502, counted as a whole heavier than its labels.
        SplitCase{"pallet",
                  Operation::Pallet,
                  {"CÂMARA A: 90001 A-01 B-01 | - - - - - - -",
                   "CÂMARA A: 90003 A-01 - | 1 6,000 - - - - -",
                   "CÂMARA B: 90002 B-01 - | 1 5,000 - - - - -",
                   "CÂMARA B: 90002 B-01 B-01 | - - - - - - -",
                   "SEM CÂMARA: 90001 SEM ENDEREÇO INFORMADO A-01 | - - 1 9,000 D-01 - -",
                   "SEM CÂMARA: 90001 SEM ENDEREÇO INFORMADO B-01 | - - - - - 1 8,000"}}),
    [](const ::testing::TestParamInfo<SplitCase> &info) { return std::string(info.param.name); });

TEST_F(ClosingSplitColumns, ALinesMisplacedLabelsBookedAtSeveralAddressesShowTheFirstAndHowManyMore)
{
    start(Operation::Address);
    addLabelsOutsideTheTable({1});
    // Beside 95008, booked at D-01: 95010, booked at E-01, outside the counted addresses too, read at A-01.
    connection->execute(QStringLiteral("insert into korva_mat.endereco_almoxarifado values (9105, 900, 95, 'E-01', null, 1)"));
    connection->execute(QStringLiteral("insert into korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto,"
                                       " codigo_almoxarifado, id_endereco_almoxarifado, numero_caixa, peso, quantidade)"
                                       " values (95010, 9001, 900, 9105, 10, 3, 1)"));
    connection->execute(QStringLiteral("insert into korva_pcp.inventario_contagem (id_inventario_contagem,"
                                       " id_inventario_produto, numero_contagem, id_lote_entrada,"
                                       " id_endereco_almoxarifado, data_leitura, usuario_leitura)"
                                       " select korva_pcp.sq_inventario_contagem.nextval, id_inventario_produto, 1,"
                                       " 95010, 9101, sysdate, 'COLETOR' from korva_pcp.inventario_produto"
                                       " where id_inventario = :i and sequencial_produto = 9001"),
                        {{QStringLiteral("i"), inventory}});
    open();
    window->TC_Camara()->setCurrentIndex(2);
    EXPECT_EQ(shownLines().join(QLatin1Char('\n')).toStdString(),
              "90001 SEM ENDEREÇO INFORMADO - | - - 2 12,000 D-01 (+1) 1 8,000");
}

TEST_F(ClosingSplitColumns, FootersSumTheShownLinesAndTheTabsAddUpToTheSplitWindow)
{
    start(Operation::Pallet);
    addLabelsOutsideTheTable({1});
    open();
    QMap<QString, double> overTabs;
    for (int tab = 0; tab < window->TC_Camara()->count(); ++tab) {
        window->TC_Camara()->setCurrentIndex(tab);
        for (const QString &field : kSummedFields) {
            EXPECT_EQ(grid().footerText(field), summed(field)) << tab << " " << field.toStdString();
            overTabs[field] += db::parseNumber(grid().footerText(field), nullptr);
            // Pallet counting's first count groups its lines by stock address, each group with its footer.
            ASSERT_NE(grid().groupedModel(), nullptr);
            const QStringList footers = groupFooters(field);
            EXPECT_FALSE(footers.isEmpty());
            for (const QString &footer : footers)
                EXPECT_EQ(footer.section(QLatin1Char('/'), 0, 0).toStdString(), footer.section(QLatin1Char('/'), 1).toStdString())
                    << tab << " " << field.toStdString();
        }
    }
    // The split window counts each product per chamber; the lines, per line: the count's totals are the same.
    inventory::DivergenceSplitWindow split(*connection, double(inventory), 1);
    for (const QString &field : kSummedFields) {
        double total = 0;
        db::Query &lines = split.lines();
        for (lines.first(); !lines.eof(); lines.next())
            total += lines.fieldByName(field).asFloat();
        EXPECT_DOUBLE_EQ(overTabs[field], total) << field.toStdString();
    }
}

TEST_F(ClosingSplitColumns, MarksAndReloadsKeepEachLinesFigures)
{
    // Count 2, the last planned, shows the marks; 95008 is read at A-01 again, 95005 not any more.
    start(Operation::Address);
    addLabelsOutsideTheTable({1, 2});
    closing_plant::recordCountTwo(*connection, inventory);
    open();
    const QString misplaced = QStringLiteral("90001 SEM ENDEREÇO INFORMADO - | - - 1 9,000 D-01 - -");
    const QStringList expected = {"CÂMARA A: 90003 SEM ENDEREÇO INFORMADO - | 1 6,000 - - - - -",
                                  "CÂMARA B: 90002 SEM ENDEREÇO INFORMADO - | 1 5,000 - - - - -",
                                  QStringLiteral("SEM CÂMARA: ") + misplaced};
    ASSERT_EQ(linesOfEveryTab(), expected.join(QLatin1Char('\n')).toStdString());
    // The mark is part of a line's key: a marked line keeps its figures, and so do the lines read again with
    // the marks stored.
    window->MarcaTodos(inventory::closing::MarkAll::Select);
    EXPECT_EQ(shownLines().join(QLatin1Char('\n')).toStdString(), misplaced.toStdString());
    window->RB_Identica()->setChecked(true);
    EXPECT_EQ(shownLines().join(QLatin1Char('\n')).toStdString(), "90002 SEM ENDEREÇO INFORMADO - | - - - - - - -") << "95004, in place";
    window->RB_Divergente()->setChecked(true);
    EXPECT_EQ(shownLines().join(QLatin1Char('\n')).toStdString(), misplaced.toStdString());
    EXPECT_EQ(linesOfEveryTab(), expected.join(QLatin1Char('\n')).toStdString());
    // The count selector generates the snapshot again.
    window->SE_Contagem()->setValue(1);
    window->SE_Contagem()->setValue(2);
    EXPECT_EQ(linesOfEveryTab(), expected.join(QLatin1Char('\n')).toStdString());
}

TEST_F(ClosingSplitColumns, TheTitleRowsMenuAddsAndRemovesASplitColumnReadOnlyOnceOneShows)
{
    start(Operation::Address);
    addLabelsOutsideTheTable({1});
    open(false);
    for (const QString &field : kSplitFields)
        EXPECT_FALSE(grid().isColumnVisible(field)) << field.toStdString() << " is hidden at first";
    EXPECT_FALSE(window->lines().Q_DivergenciaLinha.isActive()) << "nothing read for hidden columns";
    const QString band = QLatin1String(inventory::closing_views::kSplitBand);
    EXPECT_FALSE(grid().isBandVisible(band));

    QMenu *menu = openChooser();
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text() + (action->isChecked() ? QStringLiteral(" (shown)") : QString());
    EXPECT_EQ(captions, QStringList({"Falta (vol.)", "Falta (kg)", "Fora do lugar (vol.)", "Fora do lugar (kg)",
                                     "Registrada em", "Sem estoque (vol.)", "Sem estoque (kg)"}));
    menu->actions()[1]->trigger();
    delete menu;
    EXPECT_TRUE(grid().isColumnVisible(QStringLiteral("FALTA_PESO")));
    EXPECT_TRUE(grid().isBandVisible(band));
    EXPECT_EQ(grid().footerText(QStringLiteral("FALTA_PESO")), "6,000") << "chamber A's line";

    menu = openChooser();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions()[1]->isChecked());
    menu->actions()[1]->trigger();
    delete menu;
    EXPECT_FALSE(grid().isColumnVisible(QStringLiteral("FALTA_PESO")));
}

TEST_F(ClosingSplitColumns, ACountByProductOffersNoSplit)
{
    // Its finalization posts the counted labels, not the marked lines that the split explains.
    start(Operation::Product);
    closing_plant::recordCountTwo(*connection, inventory);
    open(false);
    EXPECT_EQ(openChooser(), nullptr);
}

} // namespace
