// The count-closing window's grid queries on the fixture's two counts, without the window.
#include "ClosingPlant.h"
#include "support/Backend.h"

#include "inventory/countclosing/CountClosingQueries.h"
#include "inventory/countclosing/CountClosingService.h"
#include "support/LibraryFixture.h"

namespace {

namespace sql = inventory::count_closing_sql;
using namespace closing_plant;

// Runs the window's SQL statements directly against a freshly planted inventory and mostly
// compares whole result sets, so that both the contents and the row order of the grids are fixed.
// SetUp plants the inventory, rows() binds inventory, count and company and turns the result into
// one text per row, and the tests vary the statement and the count. The stock balance belongs to
// the session: loadBalance() has to run before a statement can show differences. In a product row
// the weight stands before the quantity, so "0|1010|15|1|" is case 0 with weight 15 and quantity
// 1.
const QStringList kProductFields = {"CASO", "CODIGO_PRODUTO", "PESO_CONTAGEM", "QUANTIDADE_CONTAGEM", "CRITICA"};
const QStringList kReadingFields = {"CODIGO_PRODUTO", "CODBAR", "PESO", "QUANTIDADE"};

class ClosingQueries : public LibraryFixture {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first, because the planting on the next line dereferences the
        // connection.
        LibraryFixture::SetUp();
        inventory = newInventory(*connection);
    }

    QStringList rows(const QStringList &statement, int count, const QStringList &fields)
    {
        db::Query query;
        query.setConnection(connection.get());
        query.sql().setLines(statement);
        query.param("ID_INVENTARIO").setAsFloat(double(inventory));
        query.param("NUMERO_CONTAGEM").setAsInteger(count);
        query.param("CODIGO_EMPRESA").setAsFloat(2);
        query.open();
        return rowsOf(query, fields);
    }
    // The field named inventory does not hide the namespace here, since a name before :: is looked
    // up only among namespaces, types and templates.
    void loadBalance() { inventory::CountClosingService(*connection).loadStockBalance(double(inventory)); }

    qlonglong inventory = 0;
};

TEST_F(ClosingQueries, SortEveryReadingOfCountOneIntoItsCase)
{
    if (testing_support::onServer())
        GTEST_SKIP() << "the server keeps product codes as text, as the host does, so \"0000000000\" sorts first there;"
                        " the embedded store sorts the numbers it keeps before it";
    loadBalance();
    // The EAN code read for the weighed 1010 counts only in case 3; the reading without count number is count 1.
    EXPECT_EQ(rows(sql::upperProducts(), 1, kProductFields),
              QStringList({"0|1010|15|1|", "0|1030|2,4|12|", "1|1100|0|0|(001) Nenhuma leitura realizada"}));
    // This statement reads more than the upper grid lists: 1060 and 1090 belong to case 5 below,
    // yet their readings appear here too.
    EXPECT_EQ(rows(sql::upperReadings(), 1, kReadingFields),
              QStringList({"1010|2001010150000|15|1", "1030|7892000010300|2,4|12", "1060|2001060100000|10|1", "1090|||",
                           "1100|||"}));
    // Rows are ordered by case and then by code, and a product may sit in both grids: 1010 is case
    // 0 above with its label and case 3 here with its EAN code. The unmatched row adds up two
    // codes, 0 + 1,5 in weight and 1 + 2 in quantity.
    EXPECT_EQ(rows(sql::lowerProblems(), 1, kProductFields),
              QStringList({"2|1050|5|1|(002) Produto não adicionado no inventário",
                           "3|1010|20|1|(003) Lido código EAN de produto com unidade de medida peso",
                           "3|1110|22|1|(003) Lido código EAN de produto com unidade de medida peso",
                           "4|0000000000|1,5|3|(004) Não localizado produto para o CodBar lido",
                           "5|1060|10|1|(005) Produto do tipo aplicação direta",
                           "5|1090|0|0|(005) Produto do tipo aplicação direta"}));
    EXPECT_EQ(rows(sql::lowerReadings(), 1, kReadingFields),
              QStringList({"1010|7892000010102|20|1", "1050|7892000010508|5|1", "1060|2001060100000|10|1", "1090||0|0",
                           "1110|7892000011109|22|1", "0000000000|7800000000001|0|1", "0000000000|7800000000002|1,5|2"}));
}

TEST_F(ClosingQueries, ShowTheRecountWithoutUnmatchedRowWhenNoneWasRead)
{
    loadBalance();
    EXPECT_EQ(rows(sql::upperProducts(), 2, kProductFields),
              QStringList({"0|1010|16|1|", "0|1030|2,4|10|", "1|1100|0|0|(001) Nenhuma leitura realizada",
                           "1|1110|0|0|(001) Nenhuma leitura realizada"}));
    // Count 2 has no unmatched code, so case 4 must yield no row at all instead of one with zeros.
    EXPECT_EQ(rows(sql::lowerProblems(), 2, kProductFields),
              QStringList({"5|1060|0|0|(005) Produto do tipo aplicação direta",
                           "5|1090|0|0|(005) Produto do tipo aplicação direta"}));
}

TEST_F(ClosingQueries, TotalDifferencesAreTheBalanceMinusTheCountAndEmptyWithoutBalance)
{
    const QStringList totals = {"TOTAL_DIFERENCA_QTDE", "TOTA_DIFERENCA_PESO"};
    // No balance loaded in this session: every balance value is missing, so the totals are empty.
    EXPECT_EQ(rows(sql::upperProducts(), 1, totals).value(0), "|");

    loadBalance();
    double balanceQuantity = 0, balanceWeight = 0;
    for (const qlonglong product : {kLabelAndEan, kUnits, kNeverRead}) {
        const QStringList balance = balanceOf(*connection, product).split('/');
        balanceQuantity += balance[0].toDouble();
        balanceWeight += balance[1].toDouble();
    }
    // The three products summed above are the ones the upper grid lists for count 1.
    QStringList shown = rows(sql::upperProducts(), 1, totals);
    ASSERT_EQ(shown.size(), 3);
    // removeDuplicates() returns how many entries it took out: two of three means that all rows
    // were equal, and shown[0] stays usable below.
    EXPECT_EQ(shown.removeDuplicates(), 2) << "the same totals on every row";
    const auto number = [&](int section) { return shown[0].section('|', section, section).replace(',', '.').toDouble(); };
    // Count 1 holds 1 + 12 + 0 = 13 units and 15 + 2,4 + 0 = 17,4 in weight.
    EXPECT_NEAR(number(0), balanceQuantity - 13, 1e-6);
    EXPECT_NEAR(number(1), balanceWeight - 17.4, 1e-3);
}

TEST_F(ClosingQueries, InventoryRowCarriesTheCountsTheWindowNeeds)
{
    db::Query query;
    query.setConnection(connection.get());
    query.sql().setLines(sql::inventory());
    query.param("id_inventario").setAsFloat(double(inventory));
    query.open();
    EXPECT_EQ(rowsOf(query, {"NOME_ALMOXARIFADO", "NUMERO_CONTAGEM", "NUMERO_CONTAGEM_LIBERADA", "ULTIMA_CONTAGEM",
                             "CODIGO_EMPRESA"}),
              QStringList({"5 - ESTOQUE DE CONGELADOS - SUL|3|2|2|2"}));
}

} // namespace
