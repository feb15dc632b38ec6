#include "LoadPlant.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "host/standin/demo/NewPlant.h"
#include "inventory/core/ItemsService.h"

#include <cstdio>

namespace plant_load {

namespace {

QList<qint64> warehouses(db::Connection &connection, int wanted)
{
    QList<qint64> codes;
    for (const QVariantList &row : connection.rows(QStringLiteral(
             "SELECT A.CODIGO_ALMOXARIFADO FROM KORVA_MAT.ALMOXARIFADO A WHERE A.ATIVO = 1"
             " ORDER BY (SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO I WHERE I.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"
             "   AND I.SITUACAO <> 2), A.CODIGO_ALMOXARIFADO")))
        codes << row.value(0).toLongLong();
    if (codes.size() < wanted)
        throw db::DbError(QStringLiteral("The plant has %1 active warehouses for %2 supervisors").arg(codes.size()).arg(wanted));
    return codes.mid(0, wanted);
}

// The product operation without pallets or addresses that plans the most counts.
QVariant productOperation(db::Connection &connection)
{
    return connection.scalar(QStringLiteral(
        "SELECT CODIGO_OPERACAO FROM KORVA_PCP.OPERACAO_INVENTARIO WHERE TIPO_OPERACAO = 'C' AND ATIVO = 1"
        "   AND NVL(REALIZAR_CONTAGEM_PALLET, 0) = 0 AND NVL(REALIZAR_CONTAGEM_ENDERECO, 0) = 0"
        " ORDER BY NUMERO_CONTAGEM DESC, CODIGO_OPERACAO"));
}

// Codes of products in stock in the warehouse; for a barcode inventory only those read by an EAN code of
// the warehouse's company and sold by the unit.
QStringList productCodes(db::Connection &connection, qint64 warehouse, bool barcodes, int wanted)
{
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
        if (codes.size() == wanted)
            break;
    }
    return codes;
}

} // namespace

std::unique_ptr<db::Connection> openLoadPlant(const LoadOptions &options)
{
    bool created = false;
    std::fprintf(stderr, "Opening the plant %s (generated at scale %s when empty) ...\n", qPrintable(options.plant),
                 qPrintable(options.scale));
    auto connection = standin::openServerPlant(options.plant, standin::demoSizeFromName(options.scale), created);
    connection->setUserName(QStringLiteral("KORVA"));
    return connection;
}

std::vector<LoadInventory> createLoadInventories(db::Connection &connection, const LoadOptions &options)
{
    const QVariant operation = productOperation(connection);
    inventory::ItemsService items(connection);
    std::vector<LoadInventory> inventories;
    for (const qint64 warehouse : warehouses(connection, options.supervisors)) {
        LoadInventory load{0, warehouse, inventories.size() % 2 == 1};
        load.id = qint64(connection.nextSequenceValue(QStringLiteral("korva_pcp.sq_inventario")));
        connection.execute(QStringLiteral("INSERT INTO KORVA_PCP.INVENTARIO (ID_INVENTARIO, DATA, CODIGO_ALMOXARIFADO,"
                                          " SITUACAO, TIPO_OPERACAO, CODIGO_OPERACAO)"
                                          " VALUES (:ID, TRUNC(SYSDATE), :ALMOXARIFADO, 0, 'I', :OPERACAO)"),
                           {{QStringLiteral("ID"), load.id}, {QStringLiteral("ALMOXARIFADO"), warehouse},
                            {QStringLiteral("OPERACAO"), operation}});
        const QStringList codes = productCodes(connection, warehouse, load.barcodes, options.products);
        if (codes.isEmpty())
            throw db::DbError(QStringLiteral("Warehouse %1 has no product in stock to count").arg(warehouse));
        for (const QString &code : codes)
            items.addProduct(load.id, code);
        inventories.push_back(load);
    }
    return inventories;
}

} // namespace plant_load
