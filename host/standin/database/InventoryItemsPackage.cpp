// Items of an inventory added in bulk by KORVA_PCP.PKG_INVENTARIO: the products in stock in its warehouse and
// the addresses of a chamber that match the given address components.
#include "HostPackages.h"
#include "InventoryItems.h"
#include "InventoryRecord.h"
#include "NativeSql.h"
#include "SequenceBlock.h"
#include "db/DbError.h"

namespace standin {

namespace {

// Collects the distinct products that have a label in the inventory's warehouse that is neither
// cancelled nor dispatched, and hands them to addInventoryProducts. Unlike the address variant,
// finding nothing is no error: the insert loop then has no product to run for.
void includeWarehouseProducts(db::Connection &connection, const QVariantList &arguments)
{
    const InventoryRecord inventory = readInventory(connection, requiredId(arguments, 0, QStringLiteral("id_inventario")));
    // NOT EXISTS leaves out products already on the inventory, so calling the procedure again adds
    // just those that have come into stock since. DISTINCT is needed because one product can have
    // many labels, and each product returned here becomes one row.
    const QList<qint64> products = ids(connection,
                               QStringLiteral("SELECT DISTINCT le.SEQUENCIAL_PRODUTO FROM \"korva_pcp.lote_entrada\" le"
                                              " WHERE le.CODIGO_ALMOXARIFADO = :almoxarifado"
                                              "   AND le.CANCELADO = 0 AND le.EXPEDIDO = 0"
                                              "   AND NOT EXISTS (SELECT 1 FROM \"korva_pcp.inventario_produto\" ip"
                                              "     WHERE ip.ID_INVENTARIO = :id"
                                              "       AND ip.SEQUENCIAL_PRODUTO = le.SEQUENCIAL_PRODUTO)"
                                              " ORDER BY le.SEQUENCIAL_PRODUTO"),
                               {{QStringLiteral("almoxarifado"), inventory.warehouse},
                                {QStringLiteral("id"), inventory.id}});
    addInventoryProducts(connection, inventory.id, products);
}

// One address component: its text in the description at the chamber's position, absent without a layout.
struct Component {
    // Counted from 1, as the subtraction in componentMatches shows; a null in either field means
    // the chamber has no layout for this component.
    QVariant position;
    QVariant size;
};

// Compares one piece of the description with the wanted text, first as text and then as whole
// numbers, so leading zeros don't matter. With the description "A01-003", position 5 and size 3,
// the piece is "003", and a wanted "3" matches because both read as 3. The wanted text must arrive
// trimmed and in upper case, since only the piece cut out here is trimmed.
bool componentMatches(const QString &description, const Component &component, const QString &wanted)
{
    if (wanted.isEmpty() || db::isNull(component.position) || db::isNull(component.size))
        return true;
    // mid() counts from 0, hence the minus 1. A description that ends before the position gives an
    // empty piece, which equals no wanted text and is not a number, so the address is rejected.
    const QString actual = description.mid(component.position.toInt() - 1, component.size.toInt()).trimmed();
    if (actual == wanted)
        return true;
    bool actualIsNumber = false;
    bool wantedIsNumber = false;
    const qlonglong actualNumber = actual.toLongLong(&actualIsNumber);
    const qlonglong wantedNumber = wanted.toLongLong(&wantedIsNumber);
    // Both flags must be checked because toLongLong returns 0 on failure; without them "A" would
    // equal "0".
    return actualIsNumber && wantedIsNumber && actualNumber == wantedNumber;
}

// The values are the positions of the procedure's arguments. Street to Apartment must stay
// consecutive and in this order, because matchingAddresses reaches them as Street plus an offset.
enum AddressArgument { Inventory, Warehouse, Chamber, Street, Column, Level, Apartment };

// SQL narrows the candidates to active addresses of an active chamber that the inventory doesn't
// hold yet; the component filters are then applied here, row by row. The result keeps the BUSCA
// order of the query.
QList<qint64> matchingAddresses(db::Connection &connection, const InventoryRecord &inventory, qint64 warehouse,
                                qint64 chamber, const QVariantList &arguments)
{
    // The address set on the inventory's operation is left out. IS DISTINCT FROM matters when the
    // operation has no such address: a plain <> against null would be null and drop every
    // candidate.
    const auto candidates = rows(
        connection,
        QStringLiteral(
            "SELECT e.ID_ENDERECO_ALMOXARIFADO, e.DESCRICAO, c.POSICAO_RUA, c.TAMANHO_RUA, c.POSICAO_COLUNA,"
            " c.TAMANHO_COLUNA, c.POSICAO_NIVEL, c.TAMANHO_NIVEL, c.POSICAO_APTO, c.TAMANHO_APTO"
            " FROM \"korva_mat.endereco_almoxarifado\" e"
            " JOIN \"korva_mat.camara\" c ON c.ID_CAMARA = e.ID_CAMARA"
            " WHERE e.ID_CAMARA = :camara AND e.CODIGO_ALMOXARIFADO = :almoxarifado AND e.ATIVO = 1 AND c.ATIVO = 1"
            "   AND e.ID_ENDERECO_ALMOXARIFADO IS DISTINCT FROM (SELECT o.ID_ENDERECO_ALMOXARIFADO"
            "     FROM \"korva_pcp.inventario\" i"
            "     JOIN \"korva_pcp.operacao_inventario\" o ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO"
            "     WHERE i.ID_INVENTARIO = :id)"
            "   AND NOT EXISTS (SELECT 1 FROM \"korva_pcp.inventario_endereco\" ie WHERE ie.ID_INVENTARIO = :id"
            "     AND ie.CODIGO_ALMOXARIFADO = :almoxarifado"
            "     AND ie.ID_ENDERECO_ALMOXARIFADO = e.ID_ENDERECO_ALMOXARIFADO)"
            " ORDER BY e.BUSCA"),
        {{QStringLiteral("camara"), chamber}, {QStringLiteral("almoxarifado"), warehouse},
         {QStringLiteral("id"), inventory.id}});
    QList<qint64> matching;
    for (const QVariantList &row : candidates) {
        // Description and wanted text are both put in upper case, so the filters ignore case.
        const QString description = row.at(1).toString().toUpper();
        bool matches = true;
        // Component n takes argument Street + n and the column pair 2 + 2n and 3 + 2n. For the
        // level, n is 2: argument 5 with columns 6 and 7, POSICAO_NIVEL and TAMANHO_NIVEL. The
        // SELECT list must therefore keep its pairs in the order of the enum. The loop stops at
        // the first component that fails.
        for (int component = 0; component < 4 && matches; ++component) {
            const QString wanted = argument(arguments, Street + component).toString().trimmed().toUpper();
            matches = componentMatches(description, {row.at(2 + 2 * component), row.at(3 + 2 * component)}, wanted);
        }
        if (matches)
            matching << row.at(0).toLongLong();
    }
    return matching;
}

// Opens no transaction of its own; the caller holds one around the whole batch. The key block is
// sized to the list, and each address takes one key from it.
void insertAddresses(db::Connection &connection, qint64 inventoryId, qint64 warehouse,
                     const QList<qint64> &addresses)
{
    SequenceBlock keys(connection, QStringLiteral("korva_pcp.sq_inventario_endereco"), addresses.size());
    auto insert = connection.prepareNative(
        QStringLiteral("INSERT INTO \"korva_pcp.inventario_endereco\" (ID_INVENTARIO_ENDERECO, ID_INVENTARIO,"
                       " CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO) VALUES (:chave, :id, :almoxarifado, :endereco)"));
    // These two values are the same for all rows and are bound once, so the loop relies on reset()
    // keeping them and rebinds only the key and the address.
    insert->bind(QStringLiteral("id"), inventoryId);
    insert->bind(QStringLiteral("almoxarifado"), warehouse);
    for (qint64 address : addresses) {
        insert->reset();
        insert->bind(QStringLiteral("chave"), keys.next());
        insert->bind(QStringLiteral("endereco"), address);
        insert->step();
    }
}

// Empty components match any address; a chamber without a component's layout ignores that component.
// Nothing to include is an error, so the address dialog stays open and tells the user.
void includeChamberAddresses(db::Connection &connection, const QVariantList &arguments)
{
    const InventoryRecord inventory = readInventory(connection, requiredId(arguments, Inventory, QStringLiteral("id_inventario")));
    const qint64 chamber = requiredId(arguments, Chamber, QStringLiteral("id_camara"));
    // The inventory's own warehouse is the default when the call names none. The warehouse chosen
    // here is used for both the search and the inserted rows, so the two agree.
    const qint64 warehouse = qint64(numberArgument(arguments, Warehouse, double(inventory.warehouse)));
    const QList<qint64> addresses = matchingAddresses(connection, inventory, warehouse, chamber, arguments);
    // Thrown before the transaction is opened, so there is nothing to undo.
    if (addresses.isEmpty())
        throw db::DbError(QStringLiteral("ORA-20002: Nenhum endereço a incluir no inventário para a câmara e os"
                                         " filtros informados."));
    db::TransactionGuard transaction(connection);
    insertAddresses(connection, inventory.id, warehouse, addresses);
    transaction.commit();
}

} // namespace

// Doesn't look for products already on the inventory; the caller must filter them out, as
// includeWarehouseProducts does in its query. The commit comes after the last insert, so an
// exception midway leaves the function without committing a partial list.
void addInventoryProducts(db::Connection &connection, qint64 inventoryId, const QList<qint64> &products)
{
    db::TransactionGuard transaction(connection);
    SequenceBlock keys(connection, QStringLiteral("korva_pcp.sq_inventario_produto"), products.size());
    auto insert = connection.prepareNative(
        QStringLiteral("INSERT INTO \"korva_pcp.inventario_produto\" (ID_INVENTARIO_PRODUTO, ID_INVENTARIO,"
                       " SEQUENCIAL_PRODUTO) VALUES (:chave, :id, :produto)"));
    insert->bind(QStringLiteral("id"), inventoryId);
    for (qint64 product : products) {
        insert->reset();
        insert->bind(QStringLiteral("chave"), keys.next());
        insert->bind(QStringLiteral("produto"), product);
        insert->step();
    }
    transaction.commit();
}

// The handlers capture the connection by reference and work on it rather than on the one passed to
// them, so it must stay alive for as long as the procedures can be called.
void registerInventoryItemsPackage(db::Connection &connection)
{
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_inventario.incluir_produtos_almoxarifado"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     includeWarehouseProducts(connection, arguments);
                                 });
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_inventario.incluir_endereco_almoxarifado"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     includeChamberAddresses(connection, arguments);
                                 });
}

} // namespace standin
