// Adding and removing an inventory's products and addresses through the items service alone: no window.
#include "db/DbError.h"
#include "inventory/core/ItemsService.h"
#include "support/LibraryFixture.h"

#include <gtest/gtest.h>

namespace {

using inventory::ItemCheck;
using inventory::ItemsService;

// Base for the tests below: each calls the service on the fixture's connection and then reads the
// tables directly, so the outcome is judged by stored rows and not by the service's own answer
// alone.
class ItemsServiceTest : public LibraryFixture {
protected:
    void SetUp() override
    {
        LibraryFixture::SetUp();
        synchronise();
    }
    // A new pending inventory of the warehouse with the operation of inventory `like`; the warehouse's other
    // inventories are finalized.
    qlonglong newInventory(int warehouse, qlonglong like)
    {
        // Runs before the insert, so the new inventory is not finalized with the rest. It also
        // finalizes `like` when that inventory is in the same warehouse, which does no harm, as
        // only its operation code is read afterwards.
        connection->execute("update korva_pcp.inventario set situacao = 2 where codigo_almoxarifado = :w", {{"w", warehouse}});
        // The key is drawn first because the caller needs it back and the insert needs it as a
        // bind value.
        const qlonglong id = scalar("select korva_pcp.sq_inventario.nextval from dual").toLongLong();
        // The operation code is the one value taken from `like`; warehouse, state 0 and dates are
        // set here. If `like` does not exist, the select yields no row and no header is stored,
        // although a key is still returned.
        connection->execute("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado, situacao,"
                            " tipo_operacao, codigo_operacao, data_base_estoque, custo_medio)"
                            " select :i, trunc(sysdate), :w, 0, 'I', codigo_operacao, sysdate, 0"
                            "   from korva_pcp.inventario where id_inventario = :like",
                            {{"i", id}, {"w", warehouse}, {"like", like}});
        return id;
    }
    int count(const QString &sql, const QVariantMap &values = {}) { return connection->scalar(sql, values).toInt(); }
    int productsOf(qlonglong inventory)
    {
        return count("select count(*) from korva_pcp.inventario_produto where id_inventario = :i", {{"i", inventory}});
    }
    int addressesOf(qlonglong inventory)
    {
        return count("select count(*) from korva_pcp.inventario_endereco where id_inventario = :i", {{"i", inventory}});
    }
    // Counts blocked labels that are neither cancelled nor shipped. Other labels at the address do
    // not enter the number, whatever their blocked flag says.
    int labelsBlockedAt(int address)
    {
        return count("select count(*) from korva_pcp.lote_entrada where id_endereco_almoxarifado = :a"
                     " and cancelado = 0 and expedido = 0 and bloqueado = 1",
                     {{"a", address}});
    }
    // Gives a new service for each call, so nothing carries over between calls except what is
    // stored through the shared connection.
    ItemsService service() { return ItemsService(*connection); }
};

TEST_F(ItemsServiceTest, ProductsAreCheckedAddedAndRemovedInTheirOwnUnitOfWork)
{
    const qlonglong inventory = newInventory(1, 1);
    // The cases build on each other and must stay in this order: the third stores product 1010,
    // and the fourth is refused because of it, leaving the number at 1.
    const struct {
        const char *code;
        ItemCheck check;
        int productsAfter;
    } cases[] = {
        {"", ItemCheck::NoCode, 0},
        {"no such code", ItemCheck::Unknown, 0},
        {"1010", ItemCheck::Accepted, 1},
        {"1010", ItemCheck::AlreadyIncluded, 1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(service().addProduct(inventory, QLatin1String(c.code)), c.check) << c.code;
        EXPECT_EQ(productsOf(inventory), c.productsAfter) << c.code;
        // Checked after refusals too: a call that adds nothing must not leave a transaction open
        // either.
        EXPECT_FALSE(connection->inTransaction());
    }
    // The inventory holds exactly one product here, so the query without further conditions finds
    // the right line.
    const double item = scalar(QStringLiteral("select id_inventario_produto from korva_pcp.inventario_produto"
                                              " where id_inventario = %1").arg(inventory))
                            .toDouble();
    // With no count stored for the line, removal from a pending inventory is accepted and the
    // number goes from 1 back to 0.
    EXPECT_TRUE(service().productUncounted(item));
    EXPECT_EQ(service().removeProduct(item, inventory::InventoryState::Pendente), ItemCheck::Accepted);
    EXPECT_EQ(productsOf(inventory), 0);
}

TEST_F(ItemsServiceTest, AProductCountedInAStartedInventoryStays)
{
    const qlonglong inventory = newInventory(1, 1);
    ASSERT_EQ(service().addProduct(inventory, QStringLiteral("1010")), ItemCheck::Accepted);
    const double item = scalar(QStringLiteral("select id_inventario_produto from korva_pcp.inventario_produto"
                                              " where id_inventario = %1").arg(inventory))
                            .toDouble();
    // One count row on the product line is enough to make it counted.
    connection->execute("insert into korva_pcp.inventario_contagem (id_inventario_contagem, id_inventario_produto,"
                        " numero_contagem) values (990001, :k, 1)",
                        {{"k", item}});
    EXPECT_FALSE(service().productUncounted(item));
    // The stored header is still pending, as newInventory writes state 0. The started state
    // reaches the service through the argument.
    EXPECT_EQ(service().removeProduct(item, inventory::InventoryState::Iniciado), ItemCheck::Counted);
    EXPECT_EQ(productsOf(inventory), 1);
}

TEST_F(ItemsServiceTest, IncludingAllProductsOfTheWarehouseCommits)
{
    const qlonglong inventory = newInventory(1, 1);
    service().includeAllProductsOfWarehouse(inventory);
    EXPECT_FALSE(connection->inTransaction());
    // Without at least one product the comparison after the second call would hold trivially, with
    // 0 equal to 0.
    EXPECT_GT(productsOf(inventory), 0);
    const int included = productsOf(inventory);
    service().includeAllProductsOfWarehouse(inventory); // nothing twice
    EXPECT_EQ(productsOf(inventory), included);
}

TEST_F(ItemsServiceTest, AddressCodesAreCheckedAgainstTheWarehouseAndTheOperation)
{
    // Makes address 10003 inactive before the codes are tried, so that its refusal is due to that
    // flag.
    connection->execute("update korva_mat.endereco_almoxarifado set ativo = 0 where codigo_almoxarifado = 2 and busca = 10003");
    const qlonglong inventory = newInventory(2, 9);
    // The keys are read back from the stored header, so the header has to exist before this call.
    // They carry what the address checks need to know about the inventory.
    const inventory::InventoryKeys keys = service().storedKeys(inventory);
    // The order matters for the last two cases: 10002 is accepted once and then refused as already
    // included. The first three leave nothing behind, so five attempts end in one stored address.
    const struct {
        double code;
        ItemCheck check;
    } cases[] = {
        {40001, ItemCheck::Unknown}, // another warehouse's
        {10003, ItemCheck::Unknown}, // inactive
        {10001, ItemCheck::Unknown}, // the operation's own address
        {10002, ItemCheck::Accepted},
        {10002, ItemCheck::AlreadyIncluded},
    };
    for (const auto &c : cases)
        EXPECT_EQ(service().addAddress(keys, c.code), c.check) << c.code;
    EXPECT_EQ(addressesOf(inventory), 1);
}

TEST_F(ItemsServiceTest, AnAddressOfAStartedInventoryBlocksItsLabelsUntilItIsRemoved)
{
    // Starting from 0 shows that the 3 blocked labels found later come from adding the address.
    ASSERT_EQ(labelsBlockedAt(34), 0);
    const inventory::InventoryKeys started = service().storedKeys(9);
    ASSERT_EQ(started.situacao, inventory::InventoryState::Iniciado);
    // Code 10002 is the address with key 34: the code is what a user enters, the key is what
    // labels and inventory rows refer to.
    ASSERT_EQ(service().addAddress(started, 10002), ItemCheck::Accepted);
    EXPECT_EQ(labelsBlockedAt(34), 3);
    // This is the key of the row linking the address to the inventory, not the address key 34.
    // Removal takes the link's key.
    const double inventoryAddress =
        scalar("select id_inventario_endereco from korva_pcp.inventario_endereco"
               " where id_inventario = 9 and id_endereco_almoxarifado = 34")
            .toDouble();
    EXPECT_EQ(service().removeAddress(started, inventoryAddress), ItemCheck::Accepted);
    // Removal has to undo the block completely, so the number returns from 3 to the 0 seen at the
    // start.
    EXPECT_EQ(labelsBlockedAt(34), 0);
    EXPECT_FALSE(connection->inTransaction());
}

TEST_F(ItemsServiceTest, AnAddressWithALabelCountOfAStartedInventoryStays)
{
    const inventory::InventoryKeys started = service().storedKeys(9);
    // Taking the lowest key picks one definite address of the inventory, whatever order the rows
    // are stored in.
    const double inventoryAddress =
        scalar("select min(id_inventario_endereco) from korva_pcp.inventario_endereco where id_inventario = 9").toDouble();
    // Both keys are needed below: addressUncounted is given the address key, while removeAddress
    // is given the key of the link row.
    const double address = scalar(QStringLiteral("select id_endereco_almoxarifado from korva_pcp.inventario_endereco"
                                                 " where id_inventario_endereco = %1").arg(inventoryAddress))
                               .toDouble();
    // Clears the pallet counts of this address first, so that the label count inserted below is
    // what makes it counted.
    connection->execute("delete from korva_pcp.inventario_contagem_pallet where id_inventario_endereco = :e",
                        {{"e", inventoryAddress}});
    // Adds the lowest product that inventory 9 does not have yet, to avoid including a product
    // twice. The count needs a product line to belong to.
    connection->execute("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario, sequencial_produto)"
                        " select 990001, 9, min(sequencial_produto) from korva_ven.produto p where not exists"
                        " (select 1 from korva_pcp.inventario_produto ip where ip.id_inventario = 9"
                        "     and ip.sequencial_produto = p.sequencial_produto)");
    // This count is tied to the address by its own address column, not by the link row between
    // inventory and address.
    connection->execute("insert into korva_pcp.inventario_contagem (id_inventario_contagem, id_inventario_produto,"
                        " numero_contagem, id_endereco_almoxarifado) values (990002, 990001, 1, :a)",
                        {{"a", address}});
    EXPECT_FALSE(service().addressUncounted(9, address));
    const int addresses = addressesOf(9);
    EXPECT_EQ(service().removeAddress(started, inventoryAddress), ItemCheck::Counted);
    EXPECT_EQ(addressesOf(9), addresses);

    inventory::InventoryKeys pending = started; // the same address of a pending inventory goes
    // Changes the copied keys alone; the stored inventory 9 remains started. The same count that
    // refused the removal above no longer stands in its way, so the decision rests on the state in
    // the keys.
    pending.situacao = inventory::InventoryState::Pendente;
    EXPECT_EQ(service().checkAddressRemoval(pending, inventoryAddress, address), ItemCheck::Accepted);
}

TEST_F(ItemsServiceTest, IncludingAChambersAddressesCommitsAllOrNothing)
{
    const qlonglong inventory = newInventory(2, 9);
    const inventory::InventoryKeys keys = service().storedKeys(inventory);
    // Takes the chamber from address 34, which belongs to the warehouse of the new inventory.
    const double chamber = scalar("select id_camara from korva_mat.endereco_almoxarifado where id_endereco_almoxarifado = 34")
                               .toDouble();
    // Counts over all inventories, so a row left behind under whatever inventory would show.
    const int before = count("select count(*) from korva_pcp.inventario_endereco");

    // An inventory that is gone refuses its addresses (foreign key): the unit of work rolls back.
    inventory::InventoryKeys gone = keys;
    // No header has this number, so storing the first address already breaks the foreign key.
    gone.inventoryId = 990099;
    EXPECT_THROW(service().includeAddressesOfChamber(gone, chamber, {}), db::DbError);
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_EQ(count("select count(*) from korva_pcp.inventario_endereco"), before);

    // The same call with valid keys, on the same connection, shows that the rollback left it
    // usable. More than one address must arrive, which a single addAddress could not produce.
    service().includeAddressesOfChamber(keys, chamber, {});
    EXPECT_FALSE(connection->inTransaction());
    EXPECT_GT(addressesOf(inventory), 1);
}

} // namespace
