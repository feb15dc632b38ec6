// The blocks the plug-in sends, run from the plug-in's own texts on the stand-in's tables of a small plant.
#include "db/DbError.h"
#include "inventory/core/CountingService.h"
#include "inventory/core/ItemsService.h"
#include "inventory/detail/HeaderRules.h"
#include "support/PlantDatabase.h"

#include <gtest/gtest.h>

namespace {

// Ids far above the small plant's own rows, so that the rows a test adds are told apart from the plant's.
constexpr qint64 kOwnIds = 990000;

// Base of the block tests. Each test gets its own plant and connection, so rows and sequence
// values from one test do not reach the next.
class PluginBlockTest : public ::testing::Test {
protected:
    qint64 run(const QStringList &block, const QVariantMap &parameters)
    {
        // The block is kept as a list of lines. Joining with a newline keeps the last word of a
        // line apart from the first of the next and ends any line comment where it should.
        return connection->execute(block.join(QLatin1Char('\n')), parameters);
    }
    // Takes Oracle text, unlike scalarNative, which the tests below give SQLite text with the
    // quoted table names.
    QVariant value(const QString &oracleSql, const QVariantMap &parameters = {})
    {
        return connection->scalar(oracleSql, parameters);
    }
    // A pending inventory of the warehouse with the operation, under the given id.
    void addInventory(qint64 id, const QVariant &warehouse, const QVariant &operation)
    {
        connection->execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                            " tipo_operacao, codigo_operacao) values (:i, sysdate, :w, 0, 'I', :o)",
                            {{"i", id}, {"w", warehouse}, {"o", operation}});
    }

    // Must stay declared before the connection: members are initialized in order, and the
    // connection is opened from the plant.
    testing_support::PlantDatabase plant;
    std::unique_ptr<db::SqliteConnection> connection = plant.openEmbedded();
};

class CountReleaseBlockTest : public PluginBlockTest {
protected:
    void SetUp() override
    {
        // Two inventories of the same warehouse and operation, so a block that ignores the
        // inventory id would show up in the other one's releases.
        addInventory(kInventory, 1, 1);
        addInventory(kOther, 1, 1);
    }

    void addRelease(qint64 id, qint64 inventory, int count)
    {
        // The fixed date and the user OLD mark a row as untouched. A release that the block has
        // refreshed carries the date and user passed to it instead.
        connection->execute("insert into korva_pcp.controle_contagem_inventario (id_controle_contagem_inventari,"
                            " id_inventario, numero_contagem_liberada, data_liberacao, usuario_liberacao)"
                            " values (:id, :i, :c, to_date('01/01/2024 08:00:00', 'DD/MM/YYYY HH24:MI:SS'), 'OLD')",
                            {{"id", id}, {"i", inventory}, {"c", count}});
    }

    // A label count of the inventory's one product in the given count.
    void addCount(qint64 inventory, int count)
    {
        // The inventory id also serves as the product row's id, which lets the next insert refer
        // to it without a lookup. Calling this twice for one inventory would repeat that id. min()
        // picks a single product of the plant.
        connection->execute("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario,"
                            " sequencial_produto) select :i, :i, min(sequencial_produto) from korva_ven.produto",
                            {{"i", inventory}});
        connection->execute("insert into korva_pcp.inventario_contagem (id_inventario_contagem, id_inventario_produto,"
                            " numero_contagem) values (:i, :i, :c)",
                            {{"i", inventory}, {"c", count}});
    }

    // The state is a QVariant so that a test can also pass NULL.
    void releaseCount(const QVariant &state, const QDateTime &when, const QString &user)
    {
        // The id goes in as a double, which holds 990007 exactly.
        run(inventory::kReleaseCountBlock, {{"ID_INVENTARIO", double(kInventory)}, {"SITUACAO", state},
                                            {"DATA_LIBERACAO", when}, {"USUARIO_LIBERACAO", user}});
    }

    // inventory/count/date/user of the releases of the test's two inventories, in count order.
    QString releases()
    {
        // The ids are shown relative to kOwnIds, so 990007 reads as 7. The inner select sets the
        // order before the rows are joined. A NULL in any joined column makes the row's text NULL,
        // and group_concat leaves it out, so such a row would be missing from the result. With no
        // rows the result is an empty string.
        return connection
            ->scalarNative(QStringLiteral(
                "SELECT group_concat(row, ' | ') FROM (SELECT (ID_INVENTARIO - %1) || '/' || NUMERO_CONTAGEM_LIBERADA"
                " || '/' || DATA_LIBERACAO || '/' || USUARIO_LIBERACAO AS row"
                " FROM \"korva_pcp.controle_contagem_inventario\" WHERE ID_INVENTARIO IN (%2, %3)"
                " ORDER BY ID_INVENTARIO, NUMERO_CONTAGEM_LIBERADA)")
                               .arg(kOwnIds)
                               .arg(kInventory)
                               .arg(kOther))
            .toString();
    }

    static constexpr qint64 kInventory = kOwnIds + 7;
    static constexpr qint64 kOther = kOwnIds + 8;
};

TEST_F(CountReleaseBlockTest, StartingInsertsTheFirstReleaseOnceAndRefreshesItLater)
{
    // Opened here so that the check after the call proves that the block itself ends the
    // transaction.
    connection->startTransaction();
    releaseCount(1.0, QDateTime(QDate(2024, 3, 5), QTime(14, 30)), "ANA");
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(releases(), "7/1/2024-03-05 14:30:00/ANA");
    // The new release must take its id from the sequence. Comparing with the last value works
    // because no other release has been inserted since.
    EXPECT_EQ(value("select id_controle_contagem_inventari from korva_pcp.controle_contagem_inventario"
                    " where id_inventario = :i", {{"i", kInventory}}).toLongLong(),
              connection->scalarNative("SELECT last_value FROM autonomous.sequences"
                                       " WHERE name = 'korva_pcp.sq_controle_contagem_inventari'").toLongLong());

    // The second start finds the release of count 1 and updates it. Comparing the whole text also
    // shows that no second row was added.
    releaseCount(1.0, QDateTime(QDate(2024, 3, 6), QTime(9, 0)), "BIA");
    EXPECT_EQ(releases(), "7/1/2024-03-06 09:00:00/BIA");
}

TEST_F(CountReleaseBlockTest, StartingRefreshesEveryReleaseOfTheInventoryOnly)
{
    addRelease(kOwnIds + 1, kInventory, 1);
    addRelease(kOwnIds + 2, kInventory, 2);
    addRelease(kOwnIds + 3, kOther, 1);
    releaseCount(1.0, QDateTime(QDate(2024, 3, 5), QTime(14, 30)), "ANA");
    // Both counts of inventory 7 take the new date and user, not just the first; inventory 8 keeps
    // its old ones.
    EXPECT_EQ(releases(), "7/1/2024-03-05 14:30:00/ANA | 7/2/2024-03-05 14:30:00/ANA | 8/1/2024-01-01 08:00:00/OLD");
}

TEST_F(CountReleaseBlockTest, DeactivatingDeletesOnlyTheFirstCountRelease)
{
    // State 0 and a NULL state must take the same path.
    for (const QVariant &state : {QVariant(0.0), QVariant()}) {
        // The second pass inserts the same ids again, so the rows left by the first have to go.
        connection->execute("delete from korva_pcp.controle_contagem_inventario where id_inventario in (:a, :b)",
                            {{"a", kInventory}, {"b", kOther}});
        addRelease(kOwnIds + 1, kInventory, 1);
        addRelease(kOwnIds + 2, kInventory, 2);
        addRelease(kOwnIds + 3, kOther, 1);
        releaseCount(state, QDateTime(QDate(2024, 3, 5), QTime(14, 30)), "ANA");
        // The release of count 2 survives with its old date and user, so the block neither deletes
        // nor refreshes it.
        EXPECT_EQ(releases(), "7/2/2024-01-01 08:00:00/OLD | 8/1/2024-01-01 08:00:00/OLD") << state.toString().toStdString();
    }
}

TEST_F(CountReleaseBlockTest, DeletingAHeaderRemovesItsReleasesWithoutCounts)
{
    addRelease(kOwnIds + 1, kInventory, 1);
    addRelease(kOwnIds + 2, kInventory, 2);
    addRelease(kOwnIds + 3, kInventory, 3);
    addRelease(kOwnIds + 4, kOther, 2);
    // Protects release 1 of this inventory, while releases 2 and 3 have no count and must go.
    addCount(kInventory, 1);
    // Count 3 belongs to the other inventory and must not protect release 3 of this one. The other
    // inventory's release 2 has no count either, yet stays because the block is run for the first
    // inventory.
    addCount(kOther, 3);
    connection->startTransaction();
    run(inventory::kDeleteUncountedReleasesBlock, {{"id_inventario", double(kInventory)}});
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(releases(), "7/1/2024-01-01 08:00:00/OLD | 8/2/2024-01-01 08:00:00/OLD");
}

// Blocking the labels in stock at an address while it is counted, and unblocking them.
class LabelBlockingBlockTest : public PluginBlockTest {
protected:
    void SetUp() override
    {
        // The history rows are expected to carry this user name, so it is set before a block runs.
        connection->setUserName("KORVA_OPERADOR");
        // Needs an operation with the sector and both motives filled in, since the expected
        // history rows contain them. min() over no rows gives NULL, which the assertions below
        // turn into a failed set-up.
        const QVariant blocking = value("select min(codigo_operacao) from korva_pcp.operacao_inventario"
                                        " where id_setor_industria is not null and id_motivo_bloqueio is not null"
                                        " and id_motivo_desbloqueio is not null");
        const QVariant withoutSector = value("select min(codigo_operacao) from korva_pcp.operacao_inventario"
                                             " where id_setor_industria is null");
        // A fatal failure in SetUp keeps GoogleTest from running the test body on incomplete data.
        ASSERT_FALSE(blocking.isNull());
        ASSERT_FALSE(withoutSector.isNull());
        sector = value("select id_setor_industria from korva_pcp.operacao_inventario where codigo_operacao = :o",
                       {{"o", blocking}});
        // Index 0 is the blocking motive, index 1 the unblocking one. Reading them together keeps
        // the pair from the same operation.
        motives = value("select id_motivo_bloqueio || '/' || id_motivo_desbloqueio from korva_pcp.operacao_inventario"
                        " where codigo_operacao = :o", {{"o", blocking}}).toString().split('/');
        addInventory(kOwnIds + 7, 1, blocking);
        addInventory(kOwnIds + 8, 1, withoutSector);
        // An address of warehouse 1 with no label of the plant, and another one.
        address = value("select min(e.id_endereco_almoxarifado) from korva_mat.endereco_almoxarifado e"
                        " where e.codigo_almoxarifado = 1 and not exists (select 1 from korva_pcp.lote_entrada le"
                        " where le.id_endereco_almoxarifado = e.id_endereco_almoxarifado)");
        // Differs from the test address but lies in the same warehouse, so label 104 can be told
        // apart by its address alone.
        const QVariant otherAddress = value("select max(id_endereco_almoxarifado) from korva_mat.endereco_almoxarifado"
                                            " where codigo_almoxarifado = 1 and id_endereco_almoxarifado <> :a",
                                            {{"a", address}});
        ASSERT_FALSE(address.isNull());
        ASSERT_FALSE(otherAddress.isNull());
        // 100 and 101 in stock at the address; 102 cancelled, 103 shipped, 104 elsewhere.
        const struct {
            int label;
            QVariant at;
            int cancelled;
            int shipped;
        } labels[] = {{100, address, 0, 0}, {101, address, 0, 0}, {102, address, 1, 0}, {103, address, 0, 1},
                      {104, otherAddress, 0, 0}};
        // Labels 102, 103 and 104 each miss one condition for being blocked, so a dropped
        // condition shows as one extra label. All five start unblocked.
        for (const auto &label : labels)
            connection->execute("insert into korva_pcp.lote_entrada (id_lote_entrada, sequencial_produto,"
                                " codigo_almoxarifado, id_endereco_almoxarifado, cancelado, expedido, bloqueado)"
                                " select :l, min(sequencial_produto), 1, :a, :c, :s, 0 from korva_ven.produto",
                                {{"l", kOwnIds + label.label}, {"a", label.at}, {"c", label.cancelled},
                                 {"s", label.shipped}});
    }

    // Operation 1 blocks and 0 unblocks, always at the test's own address.
    void blockLabels(qint64 inventory, double operation)
    {
        run(inventory::kBlockLabelsBlock, {{"P_ID_INVENTARIO", double(inventory)}, {"P_OPERACAO", operation},
                                           {"P_ID_ENDERECO_ALMOXARIFADO", address}});
    }

    QString blockedLabels()
    {
        // Labels at or below kOwnIds belong to the plant and are left out. With nothing blocked
        // the result is an empty string.
        return connection
            ->scalarNative(QStringLiteral("SELECT group_concat(label) FROM (SELECT ID_LOTE_ENTRADA - %1 AS label"
                                          " FROM \"korva_pcp.lote_entrada\" WHERE BLOQUEADO = 1 AND ID_LOTE_ENTRADA > %1"
                                          " ORDER BY 1)")
                               .arg(kOwnIds))
            .toString();
    }

    // label/sector/motive/blocked/user of every history row of the test's labels, in label and id order.
    QStringList history()
    {
        // A row without an operation date, or with a NULL in a joined column, is missing from the
        // result and so fails the comparison. SkipEmptyParts makes no history an empty list
        // instead of a list holding one empty string.
        return connection
            ->scalarNative(QStringLiteral(
                "SELECT group_concat(row, ' | ') FROM (SELECT (ID_LOTE_ENTRADA - %1) || '/' || ID_SETOR_INDUSTRIA"
                " || '/' || ID_MOTIVO_BLOQUEIO || '/' || BLOQUEADO || '/' || USUARIO AS row"
                " FROM \"korva_pcp.hist_bloqueio_lote_entrada\" WHERE ID_LOTE_ENTRADA > %1"
                " AND DATA_OPERACAO IS NOT NULL ORDER BY ID_LOTE_ENTRADA, ID_HIST_BLOQUEIO_LOTE_ENTRADA)")
                               .arg(kOwnIds))
            .toString()
            .split(QStringLiteral(" | "), Qt::SkipEmptyParts);
    }

    QString historyRow(int label, const QString &motive, int blocked)
    {
        // The two-argument arg() fills %2 and %3 in one step. Blocking label 100 gives 100, the
        // sector, the motive, 1 and the user, separated by slashes.
        return QStringLiteral("%1/%2/%3/%4/KORVA_OPERADOR").arg(label).arg(sector.toString(), motive).arg(blocked);
    }

    QVariant address;
    QVariant sector;
    QStringList motives;
};

TEST_F(LabelBlockingBlockTest, BlocksAndUnblocksTheLabelsInStockAtTheAddress)
{
    blockLabels(kOwnIds + 7, 1);
    EXPECT_EQ(blockedLabels(), "100,101");
    EXPECT_EQ(history(), QStringList({historyRow(100, motives[0], 1), historyRow(101, motives[0], 1)}));

    // The same call with 0 must find the labels again although they are now blocked.
    blockLabels(kOwnIds + 7, 0);
    EXPECT_EQ(blockedLabels(), "");
    // Unblocking adds a row with the second motive and leaves the blocking row in place, so each
    // label ends with two rows, oldest first.
    EXPECT_EQ(history(), QStringList({historyRow(100, motives[0], 1), historyRow(100, motives[1], 0),
                                      historyRow(101, motives[0], 1), historyRow(101, motives[1], 0)}));
}

TEST_F(LabelBlockingBlockTest, OperationWithoutSectorBlocksNothing)
{
    // This inventory uses the operation without a sector; the address still holds labels 100 and
    // 101, so an empty result is not due to a lack of labels.
    blockLabels(kOwnIds + 8, 1);
    EXPECT_EQ(blockedLabels(), "");
    EXPECT_TRUE(history().isEmpty());
}

TEST_F(LabelBlockingBlockTest, FailurePartWayKeepsTheLabelsAlreadyCommitted)
{
    // The trigger counts the history rows of the test's labels before each insert: the first sees
    // 0 and passes, the second sees 1 and is refused. The 990000 in its text has to match kOwnIds.
    // Being temporary, it exists on this connection alone.
    connection->executeNative("CREATE TEMP TRIGGER refuse_second BEFORE INSERT ON \"korva_pcp.hist_bloqueio_lote_entrada\""
                              " WHEN (SELECT count(*) FROM \"korva_pcp.hist_bloqueio_lote_entrada\""
                              " WHERE ID_LOTE_ENTRADA > 990000) >= 1"
                              " BEGIN SELECT RAISE(ABORT, 'history refused'); END");
    connection->startTransaction();
    EXPECT_THROW(blockLabels(kOwnIds + 7, 1), db::DbError);
    // Discards whatever the failed step had not yet committed, so what remains was committed by
    // the block.
    connection->rollback();
    // A second connection sees committed data only, which is what the test is about.
    auto other = plant.openEmbedded();
    EXPECT_EQ(other->scalar("select count(*) from korva_pcp.lote_entrada where bloqueado = 1 and id_lote_entrada > :b",
                            {{"b", kOwnIds}}).toInt(), 1);
    // One blocked label and one history row: the first label was committed together with its
    // history, and the second left neither behind.
    EXPECT_EQ(other->scalar("select count(*) from korva_pcp.hist_bloqueio_lote_entrada where id_lote_entrada > :b",
                            {{"b", kOwnIds}}).toInt(), 1);
}

} // namespace
