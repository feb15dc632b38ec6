/*
 * Gathers from the database what the simulated collectors can meet in one inventory. The inventory
 * record comes first, because its state decides whether anything else is read and its warehouse
 * and company narrow the later queries. The released count comes next, since the label query
 * leaves out what that count already holds. Each helper fills its own part of one CountingGround,
 * which the planning and writing steps then use. The label, address and code lists are read in a
 * fixed order, so that a seeded choice from them can be repeated.
 */
#include "CountingGround.h"

#include "db/DbError.h"
#include "db/Types.h"
#include "host/standin/database/NativeSql.h"

namespace standin {

namespace {

// Kept in UTC so that adding hours never crosses a daylight-saving change and the stored text is as read.
QDateTime dateOf(const QVariant &value)
{
    // The value may arrive as a date or as stored text, so both forms are accepted.
    const QDateTime read =
        value.typeId() == QMetaType::QDateTime ? value.toDateTime() : db::fromStoredDateTime(value.toString());
    // The date and time are relabelled as UTC, not converted: 08:00 stays 08:00 whatever the
    // machine's time zone.
    return QDateTime(read.date(), read.time(), Qt::UTC);
}

// The latest release of the highest released count (1 when none was released), and when it was released:
// the release row's date, else the start of counting, else the inventory date.
void readReleasedCount(db::Connection &connection, CountingGround &ground)
{
    // Without release rows max() is null and the count becomes 1; with releases 1 and 2 it is 2.
    const QVariantMap parameters = {{QStringLiteral("id"), ground.inventory.id}};
    ground.count = scalar(connection,
                          QStringLiteral("SELECT coalesce(max(NUMERO_CONTAGEM_LIBERADA), 1)"
                                         " FROM \"korva_pcp.controle_contagem_inventario\" WHERE ID_INVENTARIO = :id"),
                          parameters)
                       .toLongLong();
    // Needs ground.count from the query above. When that count is only the default 1, the inner
    // query finds no row and yields null, so the dates of the inventory itself apply.
    ground.countReleased = dateOf(scalar(
        connection,
        QStringLiteral("SELECT coalesce((SELECT max(c.DATA_LIBERACAO) FROM \"korva_pcp.controle_contagem_inventario\" c"
                       "   WHERE c.ID_INVENTARIO = i.ID_INVENTARIO AND c.NUMERO_CONTAGEM_LIBERADA = :contagem),"
                       " i.DATA_INICIO_CONTAGEM, i.DATA) FROM \"korva_pcp.inventario\" i WHERE i.ID_INVENTARIO = :id"),
        {{QStringLiteral("id"), ground.inventory.id}, {QStringLiteral("contagem"), ground.count}}));
}

// The warehouse's labels in stock that the count has not read yet, split into the inventory's and the rest.
void readLabels(db::Connection &connection, CountingGround &ground)
{
    // The argument %1 is SQL text that selects the inventory's own labels; it becomes the ninth
    // column, not a filter, so one query serves both lists. Units depend on the product: a label
    // with quantity 12 adds 1 when APURACAO_QUANTIDADE_EXPEDIDA is 0 or null, and 12 otherwise.
    // NOT EXISTS looks at the released count alone, so a label read in count 1 is offered again in
    // count 2; a count row without a number belongs to count 1.
    const auto found = rows(
        connection,
        QStringLiteral("SELECT le.ID_LOTE_ENTRADA, le.SEQUENCIAL_PRODUTO, coalesce(le.ID_ENDERECO_ALMOXARIFADO, 0),"
                       " coalesce(le.ID_PALLET, 0), coalesce(le.PESO, 0),"
                       " CASE WHEN coalesce(p.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1"
                       "   ELSE coalesce(le.QUANTIDADE, 0) END,"
                       " le.DATA_PRODUCAO, le.DATA_VALIDADE, le.ID_LOTE_ENTRADA IN (%1)"
                       " FROM \"korva_pcp.lote_entrada\" le"
                       " JOIN \"korva_ven.produto\" p ON p.SEQUENCIAL_PRODUTO = le.SEQUENCIAL_PRODUTO"
                       " WHERE le.CODIGO_ALMOXARIFADO = :almoxarifado AND le.CANCELADO = 0 AND le.EXPEDIDO = 0"
                       " AND NOT EXISTS (SELECT 1 FROM \"korva_pcp.inventario_contagem\" ic"
                       "   JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO_PRODUTO = ic.ID_INVENTARIO_PRODUTO"
                       "   WHERE ip.ID_INVENTARIO = :id AND coalesce(ic.NUMERO_CONTAGEM, 1) = :contagem"
                       "   AND ic.ID_LOTE_ENTRADA = le.ID_LOTE_ENTRADA)"
                       " ORDER BY le.ID_LOTE_ENTRADA")
            .arg(inventoryStockLabels(ground.inventory)),
        {{QStringLiteral("id"), ground.inventory.id},
         {QStringLiteral("almoxarifado"), ground.inventory.warehouse},
         {QStringLiteral("contagem"), ground.count}});
    for (const QVariantList &row : found) {
        // The columns must follow the member order of GroundLabel. The two dates stay variants, so
        // a missing date remains null when it is written to a pallet count.
        const GroundLabel label{row.at(0).toLongLong(), row.at(1).toLongLong(), row.at(2).toLongLong(),
                                row.at(3).toLongLong(), row.at(4).toDouble(),   row.at(5).toDouble(),
                                row.at(6),              row.at(7)};
        (row.at(8).toInt() != 0 ? ground.toCount : ground.outside).push_back(label);
    }
}

void readAddresses(db::Connection &connection, CountingGround &ground)
{
    const QVariantMap parameters = {{QStringLiteral("id"), ground.inventory.id},
                                    {QStringLiteral("almoxarifado"), ground.inventory.warehouse}};
    // Inactive addresses are left out here, while the inventory's own addresses below are taken
    // whatever their state.
    const QList<qint64> active = ids(connection,
                                     QStringLiteral("SELECT ID_ENDERECO_ALMOXARIFADO FROM \"korva_mat.endereco_almoxarifado\""
                                                    " WHERE CODIGO_ALMOXARIFADO = :almoxarifado AND ATIVO = 1"
                                                    " ORDER BY ID_ENDERECO_ALMOXARIFADO"),
                                     parameters);
    ground.warehouseAddresses.assign(active.begin(), active.end());
    // Limited to the inventory's warehouse and sorted by item key, which gives the list its order.
    const auto items = rows(connection,
                            QStringLiteral("SELECT ID_ENDERECO_ALMOXARIFADO, ID_INVENTARIO_ENDERECO"
                                           " FROM \"korva_pcp.inventario_endereco\""
                                           " WHERE ID_INVENTARIO = :id AND CODIGO_ALMOXARIFADO = :almoxarifado"
                                           " ORDER BY ID_INVENTARIO_ENDERECO"),
                            parameters);
    // Both containers are filled because they serve different needs: the hash finds the item key
    // of an address, and the vector keeps a stable order, which iterating a QHash does not offer.
    for (const QVariantList &row : items) {
        ground.inventoryAddresses.insert(row.at(0).toLongLong(), row.at(1).toLongLong());
        ground.inventoryAddressOrder.push_back(row.at(0).toLongLong());
    }
}

void readCompanyCodes(db::Connection &connection, CountingGround &ground)
{
    // A product with several EAN codes gives several entries, and one without a code gives none.
    // The unit is compared in upper case, so "kg" counts as weighed; a missing unit does not.
    // Sorting by product and code fixes the order.
    const auto codes = rows(connection,
                            QStringLiteral("SELECT e.SEQUENCIAL_PRODUTO, e.CODIGO_EAN,"
                                           " upper(coalesce(p.CODIGO_UNIDADE_MEDIDA, '')) IN ('KG', 'LT'),"
                                           " p.CODIGO_PRODUTO"
                                           " FROM \"korva_ven.produto_ean\" e"
                                           " JOIN \"korva_ven.produto\" p ON p.SEQUENCIAL_PRODUTO = e.SEQUENCIAL_PRODUTO"
                                           " WHERE e.CODIGO_EMPRESA = :empresa"
                                           " ORDER BY e.SEQUENCIAL_PRODUTO, e.CODIGO_EAN"),
                            {{QStringLiteral("empresa"), ground.inventory.company}});
    for (const QVariantList &row : codes)
        ground.companyCodes.push_back(
            {row.at(0).toLongLong(), row.at(1).toString(), row.at(2).toInt() != 0, row.at(3).toLongLong()});
}

} // namespace

QHash<qint64, qint64> readInventoryProducts(db::Connection &connection, qint64 inventoryId)
{
    // Callers that look up a product the inventory does not list get 0 from value(), so products
    // have to be added before their keys are needed.
    QHash<qint64, qint64> products;
    const auto items = rows(connection,
                            QStringLiteral("SELECT SEQUENCIAL_PRODUTO, ID_INVENTARIO_PRODUTO"
                                           " FROM \"korva_pcp.inventario_produto\" WHERE ID_INVENTARIO = :id"),
                            {{QStringLiteral("id"), inventoryId}});
    for (const QVariantList &row : items)
        products.insert(row.at(0).toLongLong(), row.at(1).toLongLong());
    return products;
}

CountingGround readCountingGround(db::Connection &connection, qint64 inventoryId)
{
    CountingGround ground;
    ground.inventory = readInventory(connection, inventoryId);
    // Checked before the larger queries run. Every state other than started is refused, and the
    // message calls it finalized unless it is pending.
    if (ground.inventory.state != InventoryState::Started)
        throw db::DbError(QStringLiteral("Inventory %1 is %2, not started: counts are recorded only while counting is"
                                         " under way")
                              .arg(inventoryId)
                              .arg(ground.inventory.state == InventoryState::Pending ? QStringLiteral("pending")
                                                                               : QStringLiteral("finalized")));
    // This has to run before readLabels, which filters by the released count; with the default of
    // 1 a second count would skip the wrong labels.
    readReleasedCount(connection, ground);
    readLabels(connection, ground);
    readAddresses(connection, ground);
    ground.inventoryProducts = readInventoryProducts(connection, inventoryId);
    readCompanyCodes(connection, ground);
    return ground;
}

} // namespace standin
