/*
 * Prepares the database a load run works on, in two steps: openLoadPlant yields the connection,
 * and createLoadInventories writes one pending inventory per supervisor through it. For each
 * chosen warehouse the road is fixed first, because it decides the counting operation, and the
 * operation in turn decides which address is left out. The inventory row is then inserted under a
 * new sequence number, and its addresses and products are picked from the labels in stock and
 * added through the items service. A shortage of warehouses, operations or stock ends the
 * preparation with a db::DbError.
 */
#include "LoadPlant.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "host/standin/demo/NewPlant.h"
#include "inventory/core/ItemsService.h"

#include <cstdio>

namespace plant_load {

namespace {

// Active warehouses with the fewest inventories in a situation other than 2 come first, ties
// broken by code. The inventories created below start in situation 0 and so count here: while they
// stay open, a second run prefers warehouses the first one did not use.
QList<qint64> warehouses(db::Connection &connection, int wanted)
{
    QList<qint64> codes;
    for (const QVariantList &row : connection.rows(QStringLiteral(
             "SELECT A.CODIGO_ALMOXARIFADO FROM KORVA_MAT.ALMOXARIFADO A WHERE A.ATIVO = 1"
             " ORDER BY (SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO I WHERE I.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"
             "   AND I.SITUACAO <> 2), A.CODIGO_ALMOXARIFADO")))
        codes << row.value(0).toLongLong();
    // Two supervisors must not share a warehouse, so too few is an error rather than a reason to
    // hand out one twice.
    if (codes.size() < wanted)
        throw db::DbError(QStringLiteral("The plant has %1 active warehouses for %2 supervisors").arg(codes.size()).arg(wanted));
    return codes.mid(0, wanted);
}

// The active counting operation of the road that plans the most counts.
QVariant operationOf(db::Connection &connection, Road road)
{
    // The pallet road needs both flags of the operation set, the address road the address flag
    // without the pallet flag. Labels and barcodes both ask for neither flag, so they get the same
    // operation; what separates them is the choice of products.
    const bool byAddress = closesProducts(road);
    const QVariant operation = connection.scalar(
        QStringLiteral("SELECT CODIGO_OPERACAO FROM KORVA_PCP.OPERACAO_INVENTARIO WHERE TIPO_OPERACAO = 'C' AND ATIVO = 1"
                       "   AND NVL(REALIZAR_CONTAGEM_PALLET, 0) = :PALLET AND NVL(REALIZAR_CONTAGEM_ENDERECO, 0) = :ENDERECO"
                       " ORDER BY NUMERO_CONTAGEM DESC, CODIGO_OPERACAO"),
        {{QStringLiteral("PALLET"), road == Road::Pallets ? 1 : 0}, {QStringLiteral("ENDERECO"), byAddress ? 1 : 0}});
    if (operation.isNull())
        throw db::DbError(QStringLiteral("The plant has no active counting operation for the %1 road").arg(roadName(road)));
    return operation;
}

// Codes of products in stock in the warehouse; for a barcode inventory only those read by an EAN code of
// the warehouse's company and sold by the unit.
QStringList productCodes(db::Connection &connection, qint64 warehouse, bool barcodes, int wanted)
{
    // This piece reuses the :ALMOXARIFADO name of the main query, so the single value bound below
    // serves both places. It begins with AND and must stay between the WHERE clause and the ORDER
    // BY.
    const QString eanOnly = QStringLiteral(
        "   AND P.CODIGO_UNIDADE_MEDIDA NOT IN ('KG', 'LT') AND EXISTS (SELECT 1 FROM KORVA_VEN.PRODUTO_EAN E,"
        "       KORVA_MAT.ALMOXARIFADO A WHERE A.CODIGO_ALMOXARIFADO = :ALMOXARIFADO"
        "       AND E.CODIGO_EMPRESA = A.CODIGO_EMPRESA AND E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)");
    QStringList codes;
    for (const QVariantList &row : connection.rows(
             QStringLiteral("SELECT P.CODIGO_PRODUTO FROM KORVA_VEN.PRODUTO P WHERE EXISTS (SELECT 1"
                            " FROM KORVA_PCP.LOTE_ENTRADA L WHERE L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                            "   AND L.CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND L.CANCELADO = 0 AND L.EXPEDIDO = 0)")
                 + (barcodes ? eanOnly : QString()) + QStringLiteral(" ORDER BY P.SEQUENCIAL_PRODUTO"),
             {{QStringLiteral("ALMOXARIFADO"), warehouse}})) {
        codes << row.value(0).toString();
        // Stock may hold fewer products than wanted; the list is then shorter, and
        // createLoadInventories objects only to an empty one.
        if (codes.size() == wanted)
            break;
    }
    return codes;
}

// The addresses (their codes) of an inventory and the codes of its products.
struct StockPlaces {
    QList<double> addresses;
    QStringList products;
};

// The warehouse's first active addresses with labels in stock, up to the one by which their labels hold the
// wanted number of products, and those products; the operation's own address is never counted.
StockPlaces addressesHolding(db::Connection &connection, qint64 warehouse, const QVariant &operation, int wanted)
{
    // The query returns a row per label, ordered by address and then product, so an address's rows
    // stand together and the same product can come several times in a row. Its NVL turns an
    // operation without an address into -1: a comparison with NULL would be true for no row and
    // leave the result empty.
    StockPlaces places;
    for (const QVariantList &row : connection.rows(
             QStringLiteral("SELECT E.BUSCA, P.CODIGO_PRODUTO FROM KORVA_PCP.LOTE_ENTRADA L, KORVA_MAT.ENDERECO_ALMOXARIFADO E,"
                            " KORVA_MAT.CAMARA C, KORVA_VEN.PRODUTO P"
                            " WHERE L.CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND L.CANCELADO = 0 AND L.EXPEDIDO = 0"
                            "   AND E.ID_ENDERECO_ALMOXARIFADO = L.ID_ENDERECO_ALMOXARIFADO AND E.ATIVO = 1"
                            "   AND C.ID_CAMARA = E.ID_CAMARA AND C.ATIVO = 1 AND P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
                            "   AND E.ID_ENDERECO_ALMOXARIFADO <> NVL((SELECT O.ID_ENDERECO_ALMOXARIFADO"
                            "     FROM KORVA_PCP.OPERACAO_INVENTARIO O WHERE O.CODIGO_OPERACAO = :OPERACAO), -1)"
                            " ORDER BY E.ID_ENDERECO_ALMOXARIFADO, P.CODIGO_PRODUTO"),
             {{QStringLiteral("ALMOXARIFADO"), warehouse}, {QStringLiteral("OPERACAO"), operation}})) {
        const double address = row.value(0).toDouble();
        // A row whose address differs from the last one taken starts a new address. This relies on
        // the ORDER BY; unordered rows would list an address more than once.
        if (places.addresses.isEmpty() || places.addresses.last() != address) {
            // The number of products is tested only between addresses, so the last address taken
            // is complete. With 100 wanted, a first address of 60 products and a second of 70
            // others, both are taken and the inventory holds 130 products; stopping at 100 would
            // leave labels at the second address without an item.
            if (places.products.size() >= wanted)
                break;
            places.addresses << address;
        }
        // A product already found at an earlier address is not added again, so the size compared
        // with the wanted number is that of distinct products.
        if (!places.products.contains(row.value(1).toString()))
            places.products << row.value(1).toString();
    }
    return places;
}

} // namespace

std::unique_ptr<db::Connection> openLoadPlant(const LoadOptions &options)
{
    bool created = false;
    std::fprintf(stderr, "Opening the plant %s (generated at scale %s when empty) ...\n", qPrintable(options.plant),
                 qPrintable(options.scale));
    // The scale name matters just when the plant is generated. The created flag is required by the
    // call and not used afterwards.
    auto connection = standin::openServerPlant(options.plant, standin::demoSizeFromName(options.scale), created);
    connection->setUserName(QStringLiteral("KORVA"));
    return connection;
}

std::vector<LoadInventory> createLoadInventories(db::Connection &connection, const LoadOptions &options)
{
    inventory::ItemsService items(connection);
    std::vector<LoadInventory> inventories;
    for (const qint64 warehouse : warehouses(connection, options.supervisors)) {
        // The inventories finished so far number the current one, which turns 0, 1, 2, 3, 4 into
        // labels, barcodes, addresses, pallets and labels again. The cast depends on the order of
        // the enumerators in Road, and the 4 on their count.
        LoadInventory load{0, warehouse, Road(inventories.size() % 4)};
        const QVariant operation = operationOf(connection, load.road);
        // The number is drawn before the insert because the row, the items and the returned
        // LoadInventory all refer to it.
        load.id = qint64(connection.nextSequenceValue(QStringLiteral("korva_pcp.sq_inventario")));
        connection.execute(QStringLiteral("INSERT INTO KORVA_PCP.INVENTARIO (ID_INVENTARIO, DATA, CODIGO_ALMOXARIFADO,"
                                          " SITUACAO, TIPO_OPERACAO, CODIGO_OPERACAO)"
                                          " VALUES (:ID, TRUNC(SYSDATE), :ALMOXARIFADO, 0, 'I', :OPERACAO)"),
                           {{QStringLiteral("ID"), load.id}, {QStringLiteral("ALMOXARIFADO"), warehouse},
                            {QStringLiteral("OPERACAO"), operation}});
        // The label and barcode roads leave the address list empty, so the loop over addresses
        // below does nothing for them.
        const StockPlaces places =
            closesProducts(load.road)
                ? addressesHolding(connection, warehouse, operation, options.products)
                : StockPlaces{{}, productCodes(connection, warehouse, load.road == Road::Barcodes, options.products)};
        if (places.products.isEmpty())
            throw db::DbError(QStringLiteral("Warehouse %1 has no product in stock to count").arg(warehouse));
        // The keys are asked for by the inventory's number, so the row must have been inserted by
        // now.
        const inventory::InventoryKeys keys = items.storedKeys(double(load.id));
        for (const double address : places.addresses)
            items.addAddress(keys, address);
        for (const QString &code : places.products)
            items.addProduct(load.id, code);
        inventories.push_back(load);
    }
    return inventories;
}

} // namespace plant_load
