// Package KORVA_PCP.PKG_CONTROLE_CONT_INVENTARIO: releasing the next count (with the re-addressing of the
// pallets marked for it) and adding to an inventory the products found while counting.
#include "HostPackages.h"
#include "InventoryItems.h"
#include "InventoryRecord.h"
#include "NativeSql.h"
#include "db/DbError.h"

namespace standin {

namespace {

// Positions of the arguments of insere_controle_contagem, so the order here has to match the order
// in which callers pass them.
enum ReleaseArgument { Inventory, Count, ReleaseDate, ReleaseUser, Readdress };

// Throws unless the count lies between 1 and the number the inventory's operation plans, where a
// null plan counts as 1. A plan of zero or less sets no upper limit: with 2 planned, count 3 is
// refused, while with 0 planned it passes.
void checkCountAllowed(db::Connection &connection, qint64 inventoryId, qint64 count)
{
    const qint64 planned = scalar(connection,
                                  QStringLiteral("SELECT coalesce(o.NUMERO_CONTAGEM, 1) FROM \"korva_pcp.inventario\" i"
                                                 " JOIN \"korva_pcp.operacao_inventario\" o"
                                                 "   ON o.CODIGO_OPERACAO = i.CODIGO_OPERACAO"
                                                 " WHERE i.ID_INVENTARIO = :id"),
                                  {{QStringLiteral("id"), inventoryId}})
                               .toLongLong();
    if (count < 1 || (planned > 0 && count > planned))
        throw db::DbError(QStringLiteral("ORA-20004: Contagem %1 inválida: a operação do inventário prevê %2"
                                         " contagem(ns).")
                              .arg(count)
                              .arg(planned));
}

// The labels of the snapshot lines marked for re-addressing move to the address and pallet they were counted at.
void readdressMarkedPallets(db::Connection &connection, qint64 inventoryId)
{
    const QVariantMap parameters = {{QStringLiteral("id"), inventoryId}};
    // A label can have marked lines in more than one count, as the count is not part of the
    // condition, so grouping gives the update a single source row per label. A line without a
    // counted address moves nothing, and a label counted without a pallet keeps the pallet it has.
    execute(connection,
            QStringLiteral("UPDATE \"korva_pcp.lote_entrada\" AS le SET"
                           " ID_ENDERECO_ALMOXARIFADO = t.ID_END_ALMOXARIFADO_CONTAGEM,"
                           " ID_PALLET = coalesce(t.ID_PALLET_CONTAGEM, le.ID_PALLET)"
                           " FROM (SELECT ID_LOTE_ENTRADA, max(ID_END_ALMOXARIFADO_CONTAGEM) ID_END_ALMOXARIFADO_CONTAGEM,"
                           "   max(ID_PALLET_CONTAGEM) ID_PALLET_CONTAGEM"
                           "   FROM \"korva_pcp.temp_contagem_endereco_pallet\""
                           "   WHERE ID_INVENTARIO = :id AND REENDERECAR > 0 AND ID_END_ALMOXARIFADO_CONTAGEM IS NOT NULL"
                           "   GROUP BY ID_LOTE_ENTRADA) t"
                           " WHERE le.ID_LOTE_ENTRADA = t.ID_LOTE_ENTRADA"),
            parameters);
    // Runs after the move, which finds its lines by these marks. Clearing them keeps a later
    // release from moving the same labels again, perhaps away from where they have gone since.
    execute(connection,
            QStringLiteral("UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" SET REENDERECAR = 0"
                           " WHERE ID_INVENTARIO = :id AND REENDERECAR > 0"),
            parameters);
}

// Releasing a count that is already released refreshes its date and user.
void releaseCount(db::Connection &connection, const QVariantList &arguments)
{
    // The inventory and the count are both checked before the transaction starts, so a refused
    // release has written nothing.
    const InventoryRecord inventory = readInventory(connection, requiredId(arguments, Inventory, QStringLiteral("p_id_inventario")));
    const qint64 count = requiredId(arguments, Count, QStringLiteral("p_numero_contagem_liberada"));
    checkCountAllowed(connection, inventory.id, count);
    const bool readdress = numberArgument(arguments, Readdress) > 0;
    const QString releaseDate = dateArgument(arguments, ReleaseDate);
    // One map serves both the UPDATE and the INSERT below. A release date left empty becomes the
    // current time, and the user is stored in upper case.
    const QVariantMap parameters = {
        {QStringLiteral("id"), inventory.id},
        {QStringLiteral("contagem"), count},
        {QStringLiteral("data"), releaseDate.isEmpty() ? now() : releaseDate},
        {QStringLiteral("usuario"), argument(arguments, ReleaseUser).toString().toUpper()},
        {QStringLiteral("reenderecar"), readdress ? 1 : 0}};
    // The release row and the moved labels belong to one transaction, so a count is not left
    // released with only part of its re-addressing done.
    db::TransactionGuard transaction(connection);
    // The number of rows updated tells whether this count was released before. REENDERECAR is
    // overwritten too, so releasing again without re-addressing sets it back to 0.
    const qint64 updated = execute(connection,
                                   QStringLiteral("UPDATE \"korva_pcp.controle_contagem_inventario\""
                                                  " SET DATA_LIBERACAO = :data, USUARIO_LIBERACAO = :usuario,"
                                                  " REENDERECAR = :reenderecar"
                                                  " WHERE ID_INVENTARIO = :id AND NUMERO_CONTAGEM_LIBERADA = :contagem"),
                                   parameters);
    if (updated == 0) {
        // The key is drawn from the sequence only for a first release, and goes into a copy
        // because the shared parameters are const and the UPDATE has no :chave.
        QVariantMap insert = parameters;
        insert.insert(QStringLiteral("chave"),
                      connection.nextSequenceValue(QStringLiteral("korva_pcp.sq_controle_contagem_inventari")));
        execute(connection,
                QStringLiteral("INSERT INTO \"korva_pcp.controle_contagem_inventario\" (ID_CONTROLE_CONTAGEM_INVENTARI,"
                               " ID_INVENTARIO, NUMERO_CONTAGEM_LIBERADA, DATA_LIBERACAO, USUARIO_LIBERACAO, REENDERECAR)"
                               " VALUES (:chave, :id, :contagem, :data, :usuario, :reenderecar)"),
                insert);
    }
    // Covers the marked lines of the whole inventory, not just those of the count being released.
    if (readdress)
        readdressMarkedPallets(connection, inventory.id);
    transaction.commit();
}

// Products read by barcode, of labels counted, or in the count snapshot that the inventory does not list yet.
void addCountedProducts(db::Connection &connection, const QVariantList &arguments)
{
    const InventoryRecord inventory = readInventory(connection, requiredId(arguments, 0, QStringLiteral("id_inventario")));
    const QVariantMap parameters = {{QStringLiteral("id"), inventory.id}};
    // UNION drops duplicates across the three sources, and NOT EXISTS drops what the inventory
    // already lists. With products 5 and 7 read by barcode, 7 and 9 among the labels counted, and
    // 9 already listed, the result is 5 and 7, in that order.
    const QList<qint64> products = ids(
        connection,
        QStringLiteral("SELECT produto FROM ("
                       " SELECT c.SEQUENCIAL_PRODUTO produto FROM \"korva_pcp.inventario_codbar\" c"
                       "  WHERE c.ID_INVENTARIO = :id AND c.SEQUENCIAL_PRODUTO IS NOT NULL"
                       " UNION SELECT le.SEQUENCIAL_PRODUTO FROM \"korva_pcp.inventario_contagem\" ic"
                       "  JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO_PRODUTO = ic.ID_INVENTARIO_PRODUTO"
                       "  JOIN \"korva_pcp.lote_entrada\" le ON le.ID_LOTE_ENTRADA = ic.ID_LOTE_ENTRADA"
                       "  WHERE ip.ID_INVENTARIO = :id"
                       " UNION SELECT t.SEQUENCIAL_PRODUTO FROM \"korva_pcp.temp_contagem_endereco_pallet\" t"
                       "  WHERE t.ID_INVENTARIO = :id AND t.SEQUENCIAL_PRODUTO IS NOT NULL)"
                       " WHERE NOT EXISTS (SELECT 1 FROM \"korva_pcp.inventario_produto\" listed"
                       "  WHERE listed.ID_INVENTARIO = :id AND listed.SEQUENCIAL_PRODUTO = produto)"
                       " ORDER BY produto"),
        parameters);
    db::TransactionGuard transaction(connection);
    addInventoryProducts(connection, inventory.id, products);
    // Has to follow the adding of the products, since it looks up their inventory rows. It fills
    // only snapshot lines that have no inventory product yet, in every count of the inventory; a
    // line whose product is still not listed stays null.
    execute(connection,
            QStringLiteral("UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" AS t SET ID_INVENTARIO_PRODUTO ="
                           " (SELECT ip.ID_INVENTARIO_PRODUTO FROM \"korva_pcp.inventario_produto\" ip"
                           "  WHERE ip.ID_INVENTARIO = t.ID_INVENTARIO AND ip.SEQUENCIAL_PRODUTO = t.SEQUENCIAL_PRODUTO)"
                           " WHERE t.ID_INVENTARIO = :id AND t.ID_INVENTARIO_PRODUTO IS NULL"),
            parameters);
    transaction.commit();
}

} // namespace

// Both handlers capture the connection by reference and ignore the one they are handed, so the
// connection registered here must outlive every call to these procedures.
void registerCountControlPackage(db::Connection &connection)
{
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_controle_cont_inventario.insere_controle_contagem"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     releaseCount(connection, arguments);
                                 });
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_controle_cont_inventario.insere_inventario_produto"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     // Takes the inventory ID as its first argument and reads no
                                     // other.
                                     addCountedProducts(connection, arguments);
                                 });
}

} // namespace standin
