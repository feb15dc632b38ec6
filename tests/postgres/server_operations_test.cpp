// The inventory operations end to end on a server database, as a workstation runs them: the plug-in
// synchronised with the host's session rows, the warehouse's products added and the count started through
// the services, a collector round,
// finalizing and reverting through the posting service with the webhook document sent to a real receiver.
#include "support/ServerDatabase.h"

#include "host/app/PluginRolePassword.h"
#include "host/app/SessionRows.h"
#include "host/standin/database/StandinDatabase.h"
#include "host/standin/database/StandinOpener.h"
#include "host/standin/demo/NewPlant.h"
#include "host/standin/simulation/CountSimulation.h"
#include "inventory/core/CountingService.h"
#include "inventory/core/ItemsService.h"
#include "inventory/core/PostingService.h"
#include "inventory/core/StoredHeader.h"
#include "library/LibraryApplication.h"
#include "webhooks/WebhookServer.h"

#include <gtest/gtest.h>

namespace {

using inventory::Outcome;

// Runs each test on a plant of its own with the library synchronised to it. The library gets the
// connection as a raw pointer while the fixture keeps ownership, so TearDown() releases the
// library before the members are destroyed.
class ServerOperations : public ::testing::Test {
protected:
    void SetUp() override
    {
        bool created = false;
        connection = standin::openServerPlant(server.uri(), standin::DemoSize::Small, created);
        // The webhook row is pointed at the receiver first, so that documents posted later reach
        // this test. The native text names the table as one quoted identifier with a dot in it,
        // whereas execute() takes schema-qualified names.
        connection->setUserName(QStringLiteral("KORVA"));
        connection->executeNative(
            QStringLiteral("UPDATE \"korva_mat.integracao_api\" SET URL = '%1' WHERE NOME = 'VeltranaWebhooks'")
                .arg(receiver.url()));
        // The order matters from here on: the opener is in place before the library loads, and the
        // role password and session rows are written before synchronise() is handed the
        // connection.
        standin::installConnectionOpener();
        library().load();
        korvahost::provideRolePassword(*connection);
        // The server name is the same URI the fixture opened, so the session describes the
        // database the test itself queries.
        korvahost::writeSessionRows(*connection, {{QStringLiteral("SERVER NAME"), server.uri()},
                                                  {QStringLiteral("USER NAME"), QStringLiteral("KORVA")},
                                                  {QStringLiteral("PASSWORD"), QStringLiteral("senha")},
                                                  {QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1")}});
        library().synchronise(connection.get());
    }

    // gtest calls this before the fixture's destructor, so the connection still exists while the
    // library lets go of it.
    void TearDown() override { library().release(); }

    static library::LibraryApplication &library() { return library::LibraryApplication::instance(); }

    // The statement must name its parameter :id. Inventory ids travel as double here, which holds
    // whole numbers exactly up to 2^53.
    QVariant value(const QString &sql, double inventory)
    {
        return connection->scalar(sql, {{QStringLiteral("id"), inventory}});
    }

    // Quantity and weight in stock of every product of the inventory, at its stock date, as the host's
    // balance loader gives them: "product=quantity/weight" in product order.
    QStringList balances(double inventory)
    {
        // The block has to run before the query below, which reads the balance it loaded for this
        // date and warehouse. The stock date falls back to the inventory's own date when
        // data_base_estoque is null. Each call loads again, so a reading after finalizing or
        // reverting does not repeat an older one.
        connection->execute(QStringLiteral(
                                "BEGIN KORVA_PCP.PKG_CONSULTA_ESTOQUE.CARREGA_REGISTROS_EST06(0, :data, 0, :almoxarifado,"
                                " 0, 0, 0, 0); END;"),
                            {{QStringLiteral("data"), value(QStringLiteral("select nvl(data_base_estoque, data) from"
                                                                           " korva_pcp.inventario where id_inventario = :id"),
                                                            inventory)},
                             {QStringLiteral("almoxarifado"),
                              value(QStringLiteral("select codigo_almoxarifado from korva_pcp.inventario"
                                                   " where id_inventario = :id"),
                                    inventory)}});
        // The left join keeps a product without a balance row and gives it zero, so both this list
        // and that of counted() have a line for it.
        return productLines(QStringLiteral(
                                "select ip.sequencial_produto, nvl(s.quantidade_saldo_estoque, 0), nvl(s.peso_saldo_estoque, 0)"
                                " from korva_pcp.inventario_produto ip"
                                " left join table(korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque) s"
                                "   on s.sequencial_produto = ip.sequencial_produto"
                                " where ip.id_inventario = :id order by 1"),
                            inventory);
    }

    // What the inventory's count 1 read per product: its distinct labels in units and weight.
    QStringList counted(double inventory)
    {
        // The distinct subquery makes a label read at two addresses count once: one label of 12.5
        // kg read twice gives 1 and 12.5, not 2 and 25. A null count number is taken as count 1.
        // The count is filtered inside the subquery rather than in the outer where, so a product
        // with no reading stays in the list with zero.
        return productLines(QStringLiteral(
            "select ip.sequencial_produto, count(le.id_lote_entrada), nvl(sum(le.peso), 0)"
            " from korva_pcp.inventario_produto ip"
            " left join (select distinct ic.id_inventario_produto, ic.id_lote_entrada"
            "              from korva_pcp.inventario_contagem ic where nvl(ic.numero_contagem, 1) = 1) c"
            "   on c.id_inventario_produto = ip.id_inventario_produto"
            " left join korva_pcp.lote_entrada le on le.id_lote_entrada = c.id_lote_entrada"
            " where ip.id_inventario = :id group by ip.sequencial_produto order by 1"),
                            inventory);
    }

    // "product=quantity/weight" for every row of a query of the inventory (:id) giving those three columns.
    QStringList productLines(const QString &sql, double inventory)
    {
        // The weight is printed with three decimals, so 12.5 becomes "12.500" and tiny differences
        // between floating-point sums do not fail a comparison. A query without rows gives an
        // empty list, and two empty lists would compare equal; the test therefore checks that its
        // first list has lines.
        auto rows = connection->prepare(sql);
        rows->bind(QStringLiteral("id"), inventory);
        QStringList result;
        while (rows->step())
            result << QStringLiteral("%1=%2/%3").arg(rows->value(0).toString(), rows->value(1).toString(),
                                                     QString::number(rows->value(2).toDouble(), 'f', 3));
        return result;
    }

    // Members are destroyed in reverse order, so the connection closes before the receiver and the
    // server database go away. Keep the connection declared after the server.
    ServerDatabase server;
    webhook_tests::WebhookServer receiver;
    std::unique_ptr<db::Connection> connection;
};

// Two lists taken along the way serve as references: the stock before the start, which reverting
// must restore, and the labels read by the collector, which the stock must match after finalizing.
TEST_F(ServerOperations, StartCountFinalizeAndRevertAProductInventory)
{
    // A new pending inventory of the warehouse of the plant's started product inventory, which is finalized
    // out of the way first, with the operation of that one.
    connection->execute(QStringLiteral(
        "update korva_pcp.inventario set situacao = 2 where id_inventario = (select min(i.id_inventario)"
        " from korva_pcp.inventario i, korva_pcp.operacao_inventario o where i.situacao = 1"
        " and o.codigo_operacao = i.codigo_operacao and o.tipo_operacao = 'C'"
        " and nvl(o.realizar_contagem_endereco, 0) = 0 and nvl(o.realizar_contagem_pallet, 0) = 0)"));
    // The id is drawn before the insert because the statement uses it twice: as the new row's key
    // and as the upper bound when looking for the inventory to copy.
    const double inventory = connection->scalar(QStringLiteral("select korva_pcp.sq_inventario.nextval from dual")).toDouble();
    // Warehouse and operation come from the highest-numbered finalized inventory whose operation
    // is of type 'C' and counts neither by address nor by pallet. If none matches, the select
    // gives no row and nothing is inserted.
    connection->execute(QStringLiteral(
                            "insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                            " tipo_operacao, codigo_operacao) select :id, trunc(sysdate), codigo_almoxarifado, 0, 'I',"
                            " codigo_operacao from korva_pcp.inventario where id_inventario = (select max(id_inventario)"
                            " from korva_pcp.inventario where situacao = 2 and id_inventario < :id and codigo_operacao in"
                            " (select codigo_operacao from korva_pcp.operacao_inventario where tipo_operacao = 'C'"
                            " and nvl(realizar_contagem_endereco, 0) = 0 and nvl(realizar_contagem_pallet, 0) = 0))"),
                        {{QStringLiteral("id"), inventory}});
    // The products must be added before the first balance is read, since balances() lists the
    // inventory's products and would otherwise be empty.
    inventory::ItemsService(*connection).includeAllProductsOfWarehouse(inventory);
    const QStringList before = balances(inventory);
    ASSERT_FALSE(before.isEmpty()) << "the warehouse's products in stock were added";

    // Each operation gets a header built just before it, after the previous operation has changed
    // the inventory.
    inventory::StoredHeader startHeader(*connection, inventory);
    const Outcome started = inventory::CountingService(*connection).start(inventory, startHeader);
    ASSERT_TRUE(started.isDone()) << started.message().toStdString();
    EXPECT_EQ(value(QStringLiteral("select count(*) from korva_pcp.controle_contagem_inventario"
                                   " where id_inventario = :id and numero_contagem_liberada = 1"),
                    inventory)
                  .toInt(),
              1);

    // The collector reads over a second connection under its own user, apart from the one the
    // services work on.
    auto collector = standin::openDatabase(server.uri());
    collector->setUserName(QStringLiteral("COLETOR"));
    standin::CountSimulationSettings round;
    round.inventoryId = qint64(inventory);
    round.surplusShare = 0;
    // Without a single reading the expected stock would be zero for every product, and the
    // comparison after finalizing would prove little.
    ASSERT_GT(standin::simulateCounts(*collector, round).labelsCounted, 0);
    // The expectation is computed from the recorded readings, not from the round's settings, so a
    // label the round left out is missing here too.
    const QStringList expected = counted(inventory);

    inventory::PostingService posting(*connection);
    inventory::StoredHeader finalizeHeader(*connection, inventory);
    const Outcome finalized = posting.finalize(inventory, 1, finalizeHeader, {});
    ASSERT_TRUE(finalized.isDone()) << finalized.message().toStdString();
    EXPECT_EQ(value(QStringLiteral("select situacao from korva_pcp.inventario where id_inventario = :id"), inventory).toInt(), 2);
    // Whole lists are compared, so a lost or extra product fails as well as a wrong amount. A
    // product at "5=3/30.000" of which two labels weighing 20 kg were read must now show
    // "5=2/20.000".
    EXPECT_EQ(balances(inventory), expected) << "the stock of every product is what was counted";

    inventory::StoredHeader revertHeader(*connection, inventory);
    const Outcome reverted = posting.revert(inventory, 1, revertHeader, {});
    ASSERT_TRUE(reverted.isDone()) << reverted.message().toStdString();
    // The status goes from 0 to 1 on starting and to 2 on finalizing; reverting leads back to 1,
    // not to the pending 0.
    EXPECT_EQ(value(QStringLiteral("select situacao from korva_pcp.inventario where id_inventario = :id"), inventory).toInt(), 1);
    EXPECT_EQ(balances(inventory), before) << "reverting puts the stock back";

    const auto documents = receiver.received();
    // The size is asserted, not just expected, because the next lines index both documents. They
    // are in order of arrival: finalizing first, reverting second.
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_NE(documents[0].body.find("\"insert\""), std::string::npos);
    EXPECT_NE(documents[1].body.find("\"delete\""), std::string::npos);
    // The log is looked up by the inventory's id as text, which ties both rows to this run.
    EXPECT_EQ(value(QStringLiteral("select count(*) from korva_mat.integracao_log where chave = to_char(:id)"), inventory)
                  .toInt(),
              2)
        << "both documents are in the integration log";
}

} // namespace
