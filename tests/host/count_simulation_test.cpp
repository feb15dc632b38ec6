/*
 * Runs the counting simulation on a small plant's database and checks by SQL the rows it leaves
 * behind. Fixture helpers pick an inventory by its state or by its operation's flags, list the
 * labels still to count and call the simulation; the tests then compare the tables with the
 * returned summary. Tests that need ids or labels from before the run must query them first,
 * because the simulation changes what those queries find. Refusals and repeatability are checked
 * through one hash over the written tables and the sequences. The last test covers only the
 * listing of started inventories.
 */
#include "db/DbError.h"
#include "host/standin/database/NativeSql.h"
#include "host/standin/simulation/CountSimulation.h"
#include "host/standin/simulation/StartedInventories.h"
#include "support/Backend.h"
#include "support/PlantDatabase.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

using standin::CountSimulationSettings;
using standin::CountSimulationSummary;

// A counting mode of the small plant's started inventories counted by label.
struct Mode {
    // Shown in failure messages and used as the suffix of the parameterized test's name, so it
    // must be unique and hold only letters, digits and underscores.
    const char *name;
    // Kept as 0 or 1, not as a bool, because it is bound straight into SQL and compared with the
    // operation's flag columns.
    int byAddress;
    int byPallet;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Mode's namespace;
// without it a failing case would print the struct's bytes.
void PrintTo(const Mode &mode, std::ostream *out) { *out << mode.name; }

// Tests outside the parameterized suite pick modes by position, [0] for products and [2] for
// addresses by pallet, so reordering the entries changes what they test. No mode sets byPallet
// without byAddress.
const Mode kModes[] = {{"Products", 0, 0}, {"Addresses", 1, 0}, {"AddressesByPallet", 1, 1}};

// GoogleTest builds a new fixture for each test, so each one opens a plant of its own and may
// insert rows without putting them back.
class CountSimulationTest : public ::testing::Test {
protected:
    // Reads one number. A null QVariant converts to 0, so a min() that found no row comes back as
    // 0, which is why callers assert that an inventory id is above 0.
    qint64 value(const QString &sql, const QVariantMap &parameters = {})
    {
        return standin::scalar(*db, sql, parameters).toLongLong();
    }

    // The started inventory of the counting mode that is counted by label, not by barcode.
    qint64 startedInventory(const Mode &mode)
    {
        // Both flags must match exactly, so the plain address mode does not pick up an inventory
        // counted by pallet. min() makes the choice the same on each run when several inventories
        // qualify.
        return value(QStringLiteral(
                         "SELECT min(i.ID_INVENTARIO) FROM \"korva_pcp.inventario\" i"
                         " JOIN \"korva_pcp.operacao_inventario\" o ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO"
                         " WHERE i.SITUACAO = 1 AND o.REALIZAR_CONTAGEM_ENDERECO = :endereco"
                         " AND o.REALIZAR_CONTAGEM_PALLET = :pallet AND NOT EXISTS (SELECT 1"
                         "   FROM \"korva_pcp.inventario_codbar\" b WHERE b.ID_INVENTARIO = i.ID_INVENTARIO)"),
                     {{QStringLiteral("endereco"), mode.byAddress}, {QStringLiteral("pallet"), mode.byPallet}});
    }

    // State 0 is pending, 1 started and 2 finalized, as the callers use them. The state is an int
    // put into the text with arg(), so it needs no quoting.
    qint64 inventoryInState(int state)
    {
        return value(QStringLiteral("SELECT min(ID_INVENTARIO) FROM \"korva_pcp.inventario\" WHERE SITUACAO = %1").arg(state));
    }

    // The inventory's labels in stock (of its products, or at its addresses) that count 1 has not read.
    QList<qint64> labelsToCount(qint64 inventory, const Mode &mode)
    {
        // The CASE chooses the scope: the inventory's addresses when :endereco is 1, otherwise its
        // listed products. Count rows know their inventory only through inventario_produto, so the
        // NOT EXISTS joins it; a read of the same label in another inventory does not remove it
        // from the list. Call this before simulating, since labels read by the run drop out.
        return standin::ids(
            *db,
            QStringLiteral(
                "SELECT le.ID_LOTE_ENTRADA FROM \"korva_pcp.lote_entrada\" le"
                " JOIN \"korva_pcp.inventario\" i ON i.ID_INVENTARIO = :id"
                " WHERE le.CODIGO_ALMOXARIFADO = i.CODIGO_ALMOXARIFADO AND le.CANCELADO = 0 AND le.EXPEDIDO = 0"
                " AND CASE WHEN :endereco = 1"
                "   THEN le.ID_ENDERECO_ALMOXARIFADO IN (SELECT ID_ENDERECO_ALMOXARIFADO"
                "     FROM \"korva_pcp.inventario_endereco\" WHERE ID_INVENTARIO = :id)"
                "   ELSE le.SEQUENCIAL_PRODUTO IN (SELECT SEQUENCIAL_PRODUTO"
                "     FROM \"korva_pcp.inventario_produto\" WHERE ID_INVENTARIO = :id) END"
                " AND NOT EXISTS (SELECT 1 FROM \"korva_pcp.inventario_contagem\" c"
                "   JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO_PRODUTO = c.ID_INVENTARIO_PRODUTO"
                "   WHERE ip.ID_INVENTARIO = :id AND c.NUMERO_CONTAGEM = 1 AND c.ID_LOTE_ENTRADA = le.ID_LOTE_ENTRADA)"),
            {{QStringLiteral("id"), inventory}, {QStringLiteral("endereco"), mode.byAddress}});
    }

    // A label in stock in the inventory's warehouse of a product it does not list, at an address it does not
    // count: the small plant's inventories cover their warehouses' whole stock, which leaves nothing to meet.
    void addStrayLabel(qint64 inventory)
    {
        // The id is one above the highest label, and min() picks the lowest unlisted product and
        // the lowest active address of the same warehouse that the inventory does not list. The
        // cancelled and shipped flags are not named, so they take the column defaults. An unknown
        // inventory id inserts nothing, because the outer SELECT then has no row.
        standin::execute(
            *db,
            QStringLiteral(
                "INSERT INTO \"korva_pcp.lote_entrada\" (ID_LOTE_ENTRADA, SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO,"
                " ID_ENDERECO_ALMOXARIFADO, PESO, QUANTIDADE)"
                " SELECT (SELECT max(ID_LOTE_ENTRADA) + 1 FROM \"korva_pcp.lote_entrada\"),"
                " (SELECT min(SEQUENCIAL_PRODUTO) FROM \"korva_ven.produto\" WHERE SEQUENCIAL_PRODUTO NOT IN"
                "   (SELECT SEQUENCIAL_PRODUTO FROM \"korva_pcp.inventario_produto\" WHERE ID_INVENTARIO = :id)),"
                " i.CODIGO_ALMOXARIFADO,"
                " (SELECT min(e.ID_ENDERECO_ALMOXARIFADO) FROM \"korva_mat.endereco_almoxarifado\" e"
                "   WHERE e.CODIGO_ALMOXARIFADO = i.CODIGO_ALMOXARIFADO AND e.ATIVO = 1"
                "   AND e.ID_ENDERECO_ALMOXARIFADO NOT IN (SELECT ID_ENDERECO_ALMOXARIFADO"
                "     FROM \"korva_pcp.inventario_endereco\" WHERE ID_INVENTARIO = :id)), 18.5, 1"
                " FROM \"korva_pcp.inventario\" i WHERE i.ID_INVENTARIO = :id"),
            {{QStringLiteral("id"), inventory}});
    }

    // The settings are taken by value, so filling in the inventory id leaves the caller's object
    // unchanged; an id already set there is overwritten.
    CountSimulationSummary simulate(qint64 inventory, CountSimulationSettings settings = {})
    {
        settings.inventoryId = inventory;
        return standin::simulateCounts(*db, settings);
    }

    // Must be declared before the connection: members are initialized in this order and db's
    // initializer calls plant.open(). Destruction runs in reverse, so the connection goes before
    // the plant.
    testing_support::PlantDatabase plant;
    std::unique_ptr<db::Connection> db = plant.open();
};

// Shares big enough that every kind of finding occurs on the small plant's few labels.
CountSimulationSettings eventfulRound()
{
    // The barcode figures give a whole number of unknown codes, 40 * 0.25 = 10, which the barcode
    // test expects exactly. Changing either one means changing that test too.
    CountSimulationSettings settings;
    settings.missingShare = 0.3;
    settings.misplacedShare = 0.3;
    settings.surplusShare = 0.5;
    settings.barcodeReads = 40;
    settings.unknownShare = 0.25;
    return settings;
}

// Adds the mode to the shared fixture, so TEST_P cases run once per mode while the TEST_F cases on
// the base class run once.
class CountSimulationModeTest : public CountSimulationTest, public ::testing::WithParamInterface<Mode> {};

// Rows among those just written that would break what the closing windows rely on; each query must find none.
TEST_P(CountSimulationModeTest, LabelAndPalletCountsKeepTheInventorysRules)
{
    // The address comparison at the end of this test uses IS NOT between two columns. SQLite
    // accepts that as a comparison that handles NULL, while PostgreSQL would need IS DISTINCT
    // FROM.
    if (testing_support::onServer())
        GTEST_SKIP() << "its rule checks are still written in the embedded store's SQL";
    const Mode mode = GetParam();
    const qint64 inventory = startedInventory(mode);
    ASSERT_GT(inventory, 0);
    // Has to come before the simulation, which can only meet surplus labels that are already in
    // stock; the checks on surplus and added products further down depend on it.
    addStrayLabel(inventory);
    // Marks where the new rows begin, so it must be read before simulating. If the highest id is
    // 57, rows from 58 on belong to this run; an empty table gives 1. This relies on the run
    // drawing ids above the existing ones.
    const qint64 firstCount = value(QStringLiteral("SELECT coalesce(max(ID_INVENTARIO_CONTAGEM), 0) + 1"
                                                   " FROM \"korva_pcp.inventario_contagem\""));
    const qint64 firstPallet = value(QStringLiteral("SELECT coalesce(max(ID_INVENTARIO_CONTAGEM_PALLET), 0) + 1"
                                                    " FROM \"korva_pcp.inventario_contagem_pallet\""));
    const CountSimulationSummary summary = simulate(inventory, eventfulRound());

    // por_pallet is 1 for both address modes and 0 for products: an address inventory is expected
    // to have pallet counts even when its pallet flag is 0. The one map serves all the queries
    // below, though each names only some of its entries.
    const QVariantMap parameters = {{QStringLiteral("id"), inventory},
                                    {QStringLiteral("desde"), firstCount},
                                    {QStringLiteral("desde_pallet"), firstPallet},
                                    {QStringLiteral("endereco"), mode.byAddress},
                                    {QStringLiteral("por_pallet"), mode.byAddress || mode.byPallet ? 1 : 0}};
    // The LEFT JOINs keep a count whose product, pallet count or address row is absent; inner
    // joins would drop exactly the rows that the conditions are meant to find. The text ends in
    // AND so that a condition can be appended.
    const QString newCounts = QStringLiteral(
        "FROM \"korva_pcp.inventario_contagem\" c"
        " LEFT JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO_PRODUTO = c.ID_INVENTARIO_PRODUTO"
        " JOIN \"korva_pcp.lote_entrada\" le ON le.ID_LOTE_ENTRADA = c.ID_LOTE_ENTRADA"
        " LEFT JOIN \"korva_pcp.inventario_contagem_pallet\" p"
        "   ON p.ID_INVENTARIO_CONTAGEM_PALLET = c.ID_INVENTARIO_CONTAGEM_PALLET"
        " LEFT JOIN \"korva_pcp.inventario_endereco\" ie ON ie.ID_INVENTARIO_ENDERECO = p.ID_INVENTARIO_ENDERECO"
        " WHERE c.ID_INVENTARIO_CONTAGEM >= :desde AND ");
    // Each condition describes a broken row. IS DISTINCT FROM is used where a LEFT JOIN may yield
    // NULL: a plain <> would then give NULL and the row would not be counted. In the link check,
    // the CASE also catches a count that names a pallet count which does not exist.
    const std::vector<std::pair<const char *, QString>> violations = {
        {"count outside the inventory's products or of another product",
         "ip.ID_INVENTARIO IS DISTINCT FROM :id OR le.SEQUENCIAL_PRODUTO <> ip.SEQUENCIAL_PRODUTO"},
        {"label not in stock of the inventory's warehouse",
         "le.CANCELADO = 1 OR le.EXPEDIDO = 1 OR le.CODIGO_ALMOXARIFADO <>"
         " (SELECT CODIGO_ALMOXARIFADO FROM \"korva_pcp.inventario\" WHERE ID_INVENTARIO = :id)"},
        {"count number other than the released count 1", "c.NUMERO_CONTAGEM <> 1"},
        {"read without time or reader", "c.DATA_LEITURA IS NULL OR c.USUARIO_LEITURA IS NULL"},
        {"label count not linked to its pallet count",
         "CASE WHEN p.ID_INVENTARIO_CONTAGEM_PALLET IS NULL THEN c.ID_INVENTARIO_CONTAGEM_PALLET IS NOT NULL"
         " ELSE p.NUMERO_CONTAGEM <> c.NUMERO_CONTAGEM OR p.ID_PALLET IS DISTINCT FROM c.ID_PALLET END"},
        {"pallet count at another address than its labels",
         "p.ID_INVENTARIO_ENDERECO IS NOT NULL AND ie.ID_ENDERECO_ALMOXARIFADO IS DISTINCT FROM c.ID_ENDERECO_ALMOXARIFADO"},
        {"pallet counting without the pallet count, or a pallet count without it",
         "CASE WHEN :por_pallet = 1 THEN c.ID_PALLET IS NOT NULL AND c.ID_INVENTARIO_CONTAGEM_PALLET IS NULL"
         " ELSE c.ID_INVENTARIO_CONTAGEM_PALLET IS NOT NULL END"},
        {"address inventory counted outside its addresses",
         ":endereco = 1 AND (c.ID_ENDERECO_ALMOXARIFADO NOT IN (SELECT ID_ENDERECO_ALMOXARIFADO"
         " FROM \"korva_pcp.inventario_endereco\" WHERE ID_INVENTARIO = :id)"
         " OR (p.ID_INVENTARIO_CONTAGEM_PALLET IS NOT NULL AND ie.ID_INVENTARIO IS DISTINCT FROM :id))"},
    };
    // The parentheses are required, because several conditions contain OR, which binds more
    // loosely than the AND before it; without them, rows from before the run would be counted too.
    for (const auto &[what, condition] : violations)
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) ") + newCounts + QLatin1Char('(') + condition + QLatin1Char(')'),
                        parameters),
                  0)
            << what;
    // Covers the inventory's earlier rows as well as the new ones, so it also fails when the run
    // reads again a label that count 1 already had. Grouping by count number still allows the same
    // label in two different counts.
    EXPECT_EQ(value(QStringLiteral(
                        "SELECT count(*) FROM (SELECT 1 FROM \"korva_pcp.inventario_contagem\" c"
                        " JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO_PRODUTO = c.ID_INVENTARIO_PRODUTO"
                        " WHERE ip.ID_INVENTARIO = :id GROUP BY c.NUMERO_CONTAGEM, c.ID_LOTE_ENTRADA HAVING count(*) > 1)"),
                    parameters),
              0)
        << "label counted twice in a count";
    // The address is part of the group because labels of one pallet may be found at different
    // addresses, each with its own pallet count.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM \"korva_pcp.inventario_contagem_pallet\""
                                   " WHERE ID_INVENTARIO_CONTAGEM_PALLET >= :desde_pallet"
                                   " GROUP BY ID_PALLET, ID_INVENTARIO_ENDERECO HAVING count(*) > 1)"),
                    parameters),
              0)
        << "pallet counted twice at an address";

    // The summary tells what was written.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) ") + newCounts + QStringLiteral("1 = 1"), parameters), summary.labelsCounted);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM \"korva_pcp.inventario_contagem_pallet\""
                                   " WHERE ID_INVENTARIO_CONTAGEM_PALLET >= :desde_pallet"),
                    parameters),
              summary.pallets);
    // Compares two truth values, so it checks both directions: address modes must write pallet
    // counts and the products mode must write none.
    EXPECT_EQ(summary.pallets > 0, mode.byAddress || mode.byPallet);
    // Misplaced labels, and in an address inventory the surplus met at its addresses, lie away from their stock place.
    EXPECT_GT(summary.misplaced, 0);
    EXPECT_GT(summary.surplus, 0);
    if (!mode.byAddress)
        EXPECT_GT(summary.productsAdded, 0) << "a product inventory lists the products of the surplus labels it meets";
    // IS NOT treats NULL as a value, so a label with no stock address that was read at some
    // address counts as away. With 2 misplaced and 1 surplus label, an address inventory expects 3
    // rows and a product inventory 2, since there the surplus is read where its stock is.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) ") + newCounts
                        + QStringLiteral("c.ID_ENDERECO_ALMOXARIFADO IS NOT le.ID_ENDERECO_ALMOXARIFADO"),
                    parameters),
              summary.misplaced + (mode.byAddress ? summary.surplus : 0));
}

TEST_P(CountSimulationModeTest, LeavesTheMissingShareOfTheLabelsStillToCount)
{
    const Mode mode = GetParam();
    const qint64 inventory = startedInventory(mode);
    const QList<qint64> toCount = labelsToCount(inventory, mode);
    // With fewer labels, the tolerance of one label used below would accept almost any result.
    ASSERT_GE(toCount.size(), 3);
    CountSimulationSettings settings = eventfulRound();
    settings.missingShare = 0.4;
    const CountSimulationSummary summary = simulate(inventory, settings);

    int counted = 0;
    // The comparison binds tighter than +=, so each label adds 1 or 0 however many reads it has.
    // The labels were listed before the run and had no read in count 1 then.
    for (qint64 label : toCount)
        counted += value(QStringLiteral("SELECT count(*) FROM \"korva_pcp.inventario_contagem\" c"
                                        " JOIN \"korva_pcp.inventario_produto\" ip"
                                        "   ON ip.ID_INVENTARIO_PRODUTO = c.ID_INVENTARIO_PRODUTO"
                                        " WHERE ip.ID_INVENTARIO = :id AND c.ID_LOTE_ENTRADA = :lote"),
                         {{QStringLiteral("id"), inventory}, {QStringLiteral("lote"), label}}) > 0;
    EXPECT_EQ(summary.missing, toCount.size() - counted);
    // Labels are whole, so the share can only be met to within one. With 3 labels the target is
    // 1.2: leaving 1 or 2 passes, leaving 0 or 3 fails.
    EXPECT_NEAR(summary.missing, 0.4 * toCount.size(), 1.0);
}

// The last argument names each case after its mode instead of its index, as in
// Modes/CountSimulationModeTest.LeavesTheMissingShareOfTheLabelsStillToCount/Products.
INSTANTIATE_TEST_SUITE_P(Modes, CountSimulationModeTest, ::testing::ValuesIn(kModes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CountSimulationTest, BarcodeReadsCarryTheUnknownShareAndTheCompanysCodes)
{
    if (testing_support::onServer())
        GTEST_SKIP() << "its rule checks are still written in the embedded store's SQL";
    // startedInventory skips inventories that already have barcode reads, so every read found
    // below comes from this run and no starting id is needed.
    const qint64 inventory = startedInventory(kModes[0]);
    const CountSimulationSummary summary = simulate(inventory, eventfulRound());
    const QVariantMap parameters = {{QStringLiteral("id"), inventory}};
    // The left joins keep unknown reads, which have no product. The EAN row must match company,
    // product and code together, so a NULL e.CODIGO_EAN means the code is not that product's EAN
    // in the warehouse's company.
    const QString reads = QStringLiteral(
        "SELECT count(*) FROM \"korva_pcp.inventario_codbar\" b"
        " JOIN \"korva_pcp.inventario\" i ON i.ID_INVENTARIO = b.ID_INVENTARIO"
        " JOIN \"korva_mat.almoxarifado\" a ON a.CODIGO_ALMOXARIFADO = i.CODIGO_ALMOXARIFADO"
        " LEFT JOIN \"korva_ven.produto\" p ON p.SEQUENCIAL_PRODUTO = b.SEQUENCIAL_PRODUTO"
        " LEFT JOIN \"korva_ven.produto_ean\" e ON e.CODIGO_EMPRESA = a.CODIGO_EMPRESA"
        "   AND e.SEQUENCIAL_PRODUTO = b.SEQUENCIAL_PRODUTO AND e.CODIGO_EAN = b.CODBAR"
        " WHERE b.ID_INVENTARIO = :id AND ");
    EXPECT_EQ(value(reads + QStringLiteral("1 = 1"), parameters), 40);
    EXPECT_EQ(summary.barcodeReads, 40);
    EXPECT_EQ(value(reads + QStringLiteral("b.SEQUENCIAL_PRODUTO IS NULL"), parameters), 10);
    EXPECT_EQ(summary.unknownCodes, 10);
    // A weighed label begins with 2 and the product code padded to six digits: code 123 becomes
    // 000000123, its last six characters are 000123, and the read must start with 2000123. The
    // weight check turns NULL into 0, so a missing weight fails like a zero one.
    const std::vector<std::pair<const char *, const char *>> violations = {
        {"unknown read of a code some product has",
         "b.SEQUENCIAL_PRODUTO IS NULL AND b.CODBAR IN (SELECT CODIGO_EAN FROM \"korva_ven.produto_ean\")"},
        {"product read by a code that is neither its EAN for the warehouse's company nor its weighed label",
         "b.SEQUENCIAL_PRODUTO IS NOT NULL AND e.CODIGO_EAN IS NULL AND NOT (p.CODIGO_UNIDADE_MEDIDA IN ('KG', 'LT')"
         " AND b.CODBAR LIKE '2' || substr('000000' || p.CODIGO_PRODUTO, -6) || '%')"},
        {"weighed product read without weight",
         "p.CODIGO_UNIDADE_MEDIDA IN ('KG', 'LT') AND NOT coalesce(b.PESO, 0) > 0"},
        {"read without count, time, reader or collector",
         "b.NUMERO_CONTAGEM IS NOT 1 OR b.DATA_LEITURA IS NULL OR b.USUARIO_LEITURA IS NULL"
         " OR b.MAQUINA_LEITURA IS NULL"},
    };
    for (const auto &[what, condition] : violations)
        EXPECT_EQ(value(reads + QLatin1Char('(') + QLatin1String(condition) + QLatin1Char(')'), parameters), 0) << what;
    // Without a weighed product among the reads, the weight check above would pass with nothing to
    // test.
    EXPECT_GT(value(reads + QStringLiteral("p.CODIGO_UNIDADE_MEDIDA IN ('KG', 'LT')"), parameters), 0)
        << "no weighed product was read";
    EXPECT_GT(value(reads + QStringLiteral("p.CODIGO_UNIDADE_MEDIDA IN ('KG', 'LT') AND e.CODIGO_EAN IS NULL"), parameters), 0)
        << "no weighed product was read by its label, the read that counts for it";
}

// A later count reads again the labels an earlier count already read.
TEST_F(CountSimulationTest, CountsInTheHighestReleasedCount)
{
    const Mode &mode = kModes[0];
    const qint64 inventory = startedInventory(mode);
    // Takes reads of any count number, so the inventory must start with reads in count 1 only, one
    // per label, for the sum expected below to hold.
    const qint64 readInCountOne = value(QStringLiteral("SELECT count(*) FROM \"korva_pcp.inventario_contagem\" c"
                                                       " JOIN \"korva_pcp.inventario_produto\" ip"
                                                       "   ON ip.ID_INVENTARIO_PRODUTO = c.ID_INVENTARIO_PRODUTO"
                                                       " WHERE ip.ID_INVENTARIO = :id"),
                                        {{QStringLiteral("id"), inventory}});
    ASSERT_GT(readInCountOne, 0);
    const QList<qint64> stillToCount = labelsToCount(inventory, mode);
    // Releases count 2, which the run must then choose over count 1. The fixed id must be free in
    // the table, and the release time is the lower bound for the read times checked at the end.
    standin::execute(*db,
                     QStringLiteral("INSERT INTO \"korva_pcp.controle_contagem_inventario\" (ID_CONTROLE_CONTAGEM_INVENTARI,"
                                    " ID_INVENTARIO, NUMERO_CONTAGEM_LIBERADA, DATA_LIBERACAO) VALUES (9999, :id, 2,"
                                    " '2025-03-09 10:00:00')"),
                     {{QStringLiteral("id"), inventory}});
    // With no label left out and no surplus added, the total is exact: 5 labels read in count 1
    // and 4 still to count would give 9 in count 2.
    CountSimulationSettings settings;
    settings.missingShare = 0;
    settings.surplusShare = 0;
    const CountSimulationSummary summary = simulate(inventory, settings);
    EXPECT_EQ(summary.countNumber, 2);
    EXPECT_EQ(summary.labelsCounted, readInCountOne + stillToCount.size());
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM \"korva_pcp.inventario_contagem\" c"
                                   " JOIN \"korva_pcp.inventario_produto\" ip"
                                   "   ON ip.ID_INVENTARIO_PRODUTO = c.ID_INVENTARIO_PRODUTO"
                                   " WHERE ip.ID_INVENTARIO = :id AND c.NUMERO_CONTAGEM = 2"
                                   " AND c.DATA_LEITURA > '2025-03-09 10:00:00'"),
                    {{QStringLiteral("id"), inventory}}),
              summary.labelsCounted);
}

// Every row the simulation may write, and the sequences it draws from.
QByteArray writtenState(db::Connection &connection)
{
    // Each query is sorted by its first column because SQL promises no row order otherwise, and
    // the same rows in another order would change the hash. The product table is included since a
    // run can add products to the inventory.
    const QStringList queries = {
        "SELECT * FROM \"korva_pcp.inventario_produto\" ORDER BY 1",
        "SELECT * FROM \"korva_pcp.inventario_contagem\" ORDER BY 1",
        "SELECT * FROM \"korva_pcp.inventario_contagem_pallet\" ORDER BY 1",
        "SELECT * FROM \"korva_pcp.inventario_codbar\" ORDER BY 1",
        // The store's sequences: a table of the embedded store's autonomous file, the server's own catalogue.
        testing_support::onServer() ? "SELECT sequencename, last_value FROM pg_sequences ORDER BY 1"
                                    : "SELECT * FROM autonomous.sequences ORDER BY 1",
    };
    // The bar after each column keeps neighbouring values apart: 1 and 23 hash as 1|23|, while 12
    // and 3 hash as 12|3|. NULL and empty text give the same bytes.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &sql : queries)
        for (const QVariantList &row : standin::rows(connection, sql))
            for (const QVariant &column : row)
                hash.addData((column.toString() + QLatin1Char('|')).toUtf8());
    return hash.result();
}

TEST_F(CountSimulationTest, RefusesWithoutWritingAnything)
{
    const qint64 started = startedInventory(kModes[0]);
    CountSimulationSettings badShare;
    badShare.missingShare = 1.5;
    CountSimulationSettings negativeReads;
    negativeReads.barcodeReads = -1;
    // Each case has one reason to be refused: the inventory cases carry valid settings, and the
    // settings cases use a started inventory with a single value out of range.
    const std::vector<std::tuple<const char *, qint64, CountSimulationSettings>> cases = {
        {"pending inventory", inventoryInState(0), eventfulRound()},
        {"finalized inventory", inventoryInState(2), eventfulRound()},
        {"inventory that does not exist", 999999, eventfulRound()},
        {"share above 1", started, badShare},
        {"negative barcode reads", started, negativeReads},
    };
    // Taken once for all cases, since no refusal may change anything. Because the sequences are in
    // the hash, a run that drew a number before refusing would also be noticed.
    const QByteArray before = writtenState(*db);
    for (const auto &[what, inventory, settings] : cases) {
        // A state with no inventory gives id 0, and the refusal would then be for an unknown
        // inventory and not for its state.
        ASSERT_GT(inventory, 0) << what;
        EXPECT_THROW(simulate(inventory, settings), db::DbError) << what;
        EXPECT_EQ(writtenState(*db), before) << what;
    }
}

TEST_F(CountSimulationTest, TheSeedAloneDecidesTheRows)
{
    testing_support::PlantDatabase again;
    testing_support::PlantDatabase other;
    auto againDb = again.open();
    auto otherDb = other.open();
    // The id is looked up in one plant and used in all three, which relies on the plants starting
    // out with the same rows. The addresses by pallet mode brings pallet counts into the
    // comparison.
    const qint64 inventory = startedInventory(kModes[2]);
    CountSimulationSettings settings = eventfulRound();
    settings.inventoryId = inventory;
    settings.seed = 7;
    // Called directly because the fixture's simulate() works only on its own connection, and this
    // test needs the same settings on three.
    standin::simulateCounts(*db, settings);
    standin::simulateCounts(*againDb, settings);
    settings.seed = 8;
    standin::simulateCounts(*otherDb, settings);
    // The hash includes the read times, so equal results also require that those times do not come
    // from the clock.
    EXPECT_EQ(writtenState(*db), writtenState(*againDb));
    EXPECT_NE(writtenState(*db), writtenState(*otherDb));
}

TEST_F(CountSimulationTest, ListsTheStartedInventoriesWithTheirItems)
{
    QStringList listed;
    // Each arg() call fills the lowest numbered markers still left, so the calls must follow the
    // order of the fields. The expected list below is compared in order too, here by ascending
    // inventory id.
    for (const auto &inventory : standin::startedInventories(*db))
        listed << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                      .arg(inventory.id)
                      .arg(inventory.warehouse, inventory.operationKind, inventory.countedBy)
                      .arg(inventory.items);
    // The small plant's started inventories, what each counts and how many of them.
    EXPECT_EQ(listed, QStringList({"8 | 1 - CÂMARA FRIA CENTRAL | CONTAGEM | products | 4",
                                   "9 | 2 - ESTOQUE DE CONGELADOS | CONTAGEM | addresses | 3",
                                   "11 | 5 - ESTOQUE DE CONGELADOS - SUL | CONTAGEM | products | 4",
                                   "12 | 6 - EXPEDIÇÃO - SUL | CONTAGEM | addresses by pallet | 3"}))
        << listed.join('\n').toStdString();
}

} // namespace
