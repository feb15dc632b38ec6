// The readings beneath the count-closing window's products, which the grids read per product when they first
// show them: every product shows the rows of the window's readings statement run whole, in its order, with
// the blank line of a product not read; collapsing, expanding and marking leave marks, summary and readings
// as they were.
#include "ClosingWindowFixture.h"

#include "framework/forms/FigureStrip.h"
#include "inventory/countclosing/CountClosingQueries.h"

#include <QCoreApplication>
#include <QMap>

namespace {

using namespace closing_plant;
namespace sql = inventory::count_closing_sql;

// The reading columns in the order the grids show them, and the product column each sits under.
const QStringList kReadingFields = {"CODBAR", "PESO", "DATA_LEITURA", "USUARIO_LEITURA", "MAQUINA_LEITURA"};
const QStringList kColumnsUnder = {"CODIGO_PRODUTO", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "SALDO_QUANTIDADE",
                                   "SALDO_PESO"};

class ClosingReadings : public ClosingWindowFixture {
protected:
    // The statement's readings of the count as "product: reading texts", one line per reading, for the
    // products of the grid in the grid's order (the statement also reads products the grid does not list).
    QStringList statementReadings(const QStringList &statement, int count, framework::DataGrid &grid)
    {
        db::Query readings(*connection, statement);
        readings.param("ID_INVENTARIO").setAsFloat(double(inventory));
        readings.param("NUMERO_CONTAGEM").setAsInteger(count);
        readings.param("CODIGO_EMPRESA").setAsFloat(2);
        readings.open();
        readings.fieldByName("PESO").setDisplayFormat(",#0.00");
        QMap<QString, QStringList> linesOfProduct;
        for (readings.first(); !readings.eof(); readings.next()) {
            QStringList cells;
            for (const QString &field : kReadingFields)
                cells << readings.fieldByName(field).displayText();
            const QString code = readings.fieldByName("CODIGO_PRODUTO").asString();
            linesOfProduct[code] << code + ": " + cells.join('|');
        }
        QStringList lines;
        const QAbstractItemModel *model = grid.view()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            lines << linesOfProduct.value(model->index(row, grid.columnOf("CODIGO_PRODUTO")).data().toString());
        return lines;
    }

    // What the grid shows beneath its products, in the same form; every product row is expanded first.
    static QStringList shownReadings(framework::DataGrid &grid)
    {
        const QAbstractItemModel *model = grid.view()->model();
        QStringList lines;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex product = model->index(row, 0);
            EXPECT_TRUE(grid.view()->isExpanded(product)) << row;
            const QString code = model->index(row, grid.columnOf("CODIGO_PRODUTO")).data().toString();
            // The first line beneath a product holds the readings' captions.
            for (int reading = 1; reading < model->rowCount(product); ++reading) {
                QStringList cells;
                for (const QString &column : kColumnsUnder)
                    cells << model->index(reading, grid.columnOf(column), product).data().toString();
                lines << code + ": " + cells.join('|');
            }
        }
        return lines;
    }

    std::string summary()
    {
        QCoreApplication::processEvents();
        return window->findChild<framework::FigureStrip *>("PanelResumo")->text().toStdString();
    }
};

TEST_F(ClosingReadings, EveryProductShowsTheReadingsOfTheStatementInItsOrder)
{
    auto &w = open();
    for (const int count : {2, 1}) {
        SCOPED_TRACE(count);
        w.edtContagem()->setValue(count);
        const QStringList upper = statementReadings(sql::upperReadings(), count, *w.cxGridFechamento());
        const QStringList lower = statementReadings(sql::lowerReadings(), count, *w.cxGridFalhas());
        ASSERT_FALSE(upper.isEmpty());
        EXPECT_EQ(shownReadings(*w.cxGridFechamento()), upper);
        EXPECT_EQ(shownReadings(*w.cxGridFalhas()), lower);
    }
    // A product the count did not read shows one blank line; an unread direct-application product one of
    // no weight, and the codes that matched no product both their readings.
    EXPECT_TRUE(shownReadings(*w.cxGridFechamento()).contains("1100: ||||"));
    EXPECT_TRUE(shownReadings(*w.cxGridFalhas()).contains("1090: |0,00|||"));
    EXPECT_EQ(shownReadings(*w.cxGridFalhas()).filter("0000000000: ").size(), 2);
}

TEST_F(ClosingReadings, MarksSummaryAndReadingsHoldWhenProductsFoldAndAreMarked)
{
    connection->execute("update korva_pcp.operacao_inventario set numero_contagem = 2 where codigo_operacao = 1");
    auto &w = open();
    framework::DataGrid &grid = *w.cxGridFechamento();
    const QStringList readings = shownReadings(grid);
    QAbstractItemModel *model = grid.view()->model();
    ASSERT_TRUE(model->setData(model->index(0, grid.columnOf("ATUALIZAR")), Qt::Checked, Qt::CheckStateRole));
    const std::string marked = summary();
    const QString storedMarks = marks();

    grid.view()->collapseAll();
    EXPECT_FALSE(grid.view()->isExpanded(model->index(0, 0)));
    grid.expandAllRecords();
    EXPECT_EQ(shownReadings(grid), readings);
    EXPECT_EQ(summary(), marked);
    EXPECT_EQ(marks(), storedMarks);
    EXPECT_EQ(model->index(0, grid.columnOf("ATUALIZAR")).data(Qt::CheckStateRole).toInt(), Qt::Checked);

    // "Marcar todas" reads the products again; their readings show as before.
    w.findChild<QToolButton *>("SpB_MarcarTodas")->click();
    EXPECT_EQ(shownReadings(grid), readings);
    EXPECT_EQ(summary(), "Produtos alterados: 4 | Entrada: 11 un. / 18,40 kg | Saída: 11 un. / 236,86 kg"
                         " | Sem leitura (zerados): 2");
}

// Readings recorded while the window is open show when the count is chosen again, not before: what a grid
// read stands until it opens again.
TEST_F(ClosingReadings, ANewReadingShowsWhenTheCountIsChosenAgain)
{
    auto &w = open();
    framework::DataGrid &grid = *w.cxGridFechamento();
    const QStringList before = shownReadings(grid);
    connection->execute("insert into korva_pcp.inventario_codbar (id_inventario_codbar, id_inventario, sequencial_produto,"
                        " codbar, numero_contagem, data_leitura, usuario_leitura, maquina_leitura, peso, quantidade)"
                        " values (korva_pcp.sq_inventario_codbar.nextval, :i, :p, '2001010170000', 2, sysdate,"
                        " 'COLETOR', 'COLETOR-02', 17, 1)",
                        {{"i", inventory}, {"p", kLabelAndEan}});
    EXPECT_EQ(shownReadings(grid), before);
    w.edtContagem()->setValue(1);
    w.edtContagem()->setValue(2);
    const QStringList after = shownReadings(grid);
    EXPECT_EQ(after, statementReadings(sql::upperReadings(), 2, grid));
    EXPECT_EQ(after.filter("1010: ").size(), 2);
}

} // namespace
