// KORVA_PCP.PKG_INVENTARIO.GERA_TEMP_CONTAGEM_ENDERECO: one snapshot row per label, comparing where and how
// much of it the stock holds with where and how much of it was counted in one count.
#include "HostPackages.h"
#include "InventoryRecord.h"
#include "NativeSql.h"
#include "SnapshotWatermark.h"
#include "StandinDatabase.h"

#include <functional>

namespace standin {

namespace {

const QString kLabels = QStringLiteral("\"korva_pcp.pkg_inventario.etiqueta_contagem\"");

// Every label in stock in the inventory's scope or counted in the count, with its stock flag and its first
// counting row, from one grouping over both. The count is compared without a function around its column, so a
// server estimates from its statistics how many readings match (a function's guess makes it look the
// inventory's product up once per reading of the plant). The labels go in in their order, so a server appends
// to the key of its temporary table instead of reading and writing its pages at random.
const QString kLabelsInsert = QStringLiteral(
    "INSERT INTO %1 (ID_LOTE_ENTRADA, EM_ESTOQUE, ID_INVENTARIO_CONTAGEM)"
    " SELECT ID_LOTE_ENTRADA, max(em_estoque), min(id_contagem) FROM ("
    "   SELECT ID_LOTE_ENTRADA, 1 em_estoque, NULL id_contagem FROM (%2)"
    "   UNION ALL SELECT ic.ID_LOTE_ENTRADA, 0, ic.ID_INVENTARIO_CONTAGEM FROM \"korva_pcp.inventario_contagem\" ic"
    "   JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO_PRODUTO = ic.ID_INVENTARIO_PRODUTO"
    "   WHERE ip.ID_INVENTARIO = :id AND (ic.NUMERO_CONTAGEM = :contagem OR ic.NUMERO_CONTAGEM IS NULL AND :contagem = 1)"
    "   AND ic.ID_LOTE_ENTRADA IS NOT NULL)"
    " GROUP BY ID_LOTE_ENTRADA ORDER BY ID_LOTE_ENTRADA");

const QString kLabelUnits = QStringLiteral(
    "(CASE WHEN coalesce(p.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1 ELSE coalesce(le.QUANTIDADE, 0) END)");

// The snapshot's columns besides its key (inventory, label, count) and the user's marks, each with its value.
const QList<std::pair<QString, QString>> kComparedColumns = {
    {QStringLiteral("ID_INVENTARIO_PRODUTO"), QStringLiteral("coalesce(c.ID_INVENTARIO_PRODUTO, ip.ID_INVENTARIO_PRODUTO)")},
    {QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("le.SEQUENCIAL_PRODUTO")},
    {QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral(":almoxarifado")},
    {QStringLiteral("ID_END_ALMOXARIFADO_ESTOQUE"), QStringLiteral("CASE WHEN e.EM_ESTOQUE = 1 THEN le.ID_ENDERECO_ALMOXARIFADO END")},
    {QStringLiteral("ID_CAMARA_ESTOQUE"), QStringLiteral("CASE WHEN e.EM_ESTOQUE = 1 THEN es.ID_CAMARA END")},
    {QStringLiteral("ID_PALLET_ESTOQUE"), QStringLiteral("CASE WHEN e.EM_ESTOQUE = 1 THEN le.ID_PALLET END")},
    {QStringLiteral("VOLUME_ESTOQUE"), QStringLiteral("CASE WHEN e.EM_ESTOQUE = 1 THEN %1 END").arg(kLabelUnits)},
    {QStringLiteral("PESO_ESTOQUE"), QStringLiteral("CASE WHEN e.EM_ESTOQUE = 1 THEN coalesce(le.PESO, 0) END")},
    {QStringLiteral("DATA_PRODUCAO"), QStringLiteral("le.DATA_PRODUCAO")},
    {QStringLiteral("DATA_VALIDADE"), QStringLiteral("le.DATA_VALIDADE")},
    {QStringLiteral("ID_END_ALMOXARIFADO_CONTAGEM"), QStringLiteral("c.ID_ENDERECO_ALMOXARIFADO")},
    {QStringLiteral("ID_CAMARA_CONTAGEM"), QStringLiteral("ec.ID_CAMARA")},
    {QStringLiteral("ID_PALLET_CONTAGEM"), QStringLiteral("c.ID_PALLET")},
    {QStringLiteral("VOLUME_CONTAGEM"), QStringLiteral("CASE WHEN c.ID_LOTE_ENTRADA IS NOT NULL THEN %1 END").arg(kLabelUnits)},
    {QStringLiteral("PESO_CONTAGEM"), QStringLiteral("CASE WHEN c.ID_LOTE_ENTRADA IS NOT NULL THEN coalesce(le.PESO, 0) END")},
    {QStringLiteral("ID_INVENTARIO_CONTAGEM_PALLET"), QStringLiteral("c.ID_INVENTARIO_CONTAGEM_PALLET")},
    {QStringLiteral("VOLUME_CONTAGEM_PALLET"), QStringLiteral("cp.VOLUME")},
    {QStringLiteral("PESO_CONTAGEM_PALLET"), QStringLiteral("cp.PESO")},
    {QStringLiteral("DATA_PRODUCAO_CONTAGEM_PALLET"), QStringLiteral("cp.DATA_PRODUCAO")},
    {QStringLiteral("DATA_VALIDADE_CONTAGEM_PALLET"), QStringLiteral("cp.DATA_VALIDADE")},
    {QStringLiteral("DATA_CRIACAO"), QStringLiteral("cp.DATA_CRIACAO")},
    {QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("cp.USUARIO_CRIACAO")},
    {QStringLiteral("REALIZAR_CONTAGEM_PALLET"), QStringLiteral(":por_pallet")},
    {QStringLiteral("REALIZAR_CONTAGEM_ENDERECO"), QStringLiteral(":por_endereco")},
};

// Each label's joins to its stock side (le, es), its first counting row (c, ec) and its pallet total (cp).
const QString kLabelSides = QStringLiteral(" FROM ") + kLabels + QStringLiteral(
    " e CROSS JOIN \"korva_pcp.lote_entrada\" le ON le.ID_LOTE_ENTRADA = e.ID_LOTE_ENTRADA"
    " JOIN \"korva_ven.produto\" p ON p.SEQUENCIAL_PRODUTO = le.SEQUENCIAL_PRODUTO"
    " LEFT JOIN \"korva_pcp.inventario_contagem\" c ON c.ID_INVENTARIO_CONTAGEM = e.ID_INVENTARIO_CONTAGEM"
    " LEFT JOIN \"korva_pcp.inventario_produto\" ip ON ip.ID_INVENTARIO = :id"
    "   AND ip.SEQUENCIAL_PRODUTO = le.SEQUENCIAL_PRODUTO"
    " LEFT JOIN \"korva_mat.endereco_almoxarifado\" es ON es.ID_ENDERECO_ALMOXARIFADO = le.ID_ENDERECO_ALMOXARIFADO"
    " LEFT JOIN \"korva_mat.endereco_almoxarifado\" ec ON ec.ID_ENDERECO_ALMOXARIFADO = c.ID_ENDERECO_ALMOXARIFADO"
    " LEFT JOIN \"korva_pcp.inventario_contagem_pallet\" cp"
    "   ON cp.ID_INVENTARIO_CONTAGEM_PALLET = c.ID_INVENTARIO_CONTAGEM_PALLET AND :contagem = 1 AND :por_pallet = 1");

const QString kSnapshotKey = QStringLiteral("ID_INVENTARIO, ID_LOTE_ENTRADA, NUMERO_CONTAGEM");
const QString kMarks = QStringLiteral("ATUALIZAR_CONFORME_CONTAGEM, REENDERECAR");

// The compared columns, each written by a function of its name and its value, joined by a separator.
QString eachColumn(const std::function<QString(const QString &, const QString &)> &write, const QString &separator)
{
    QStringList parts;
    for (const auto &[column, value] : kComparedColumns)
        parts << write(column, value);
    return parts.join(separator);
}

QString names(const QString &prefix = {})
{
    return eachColumn([&](const QString &column, const QString &) { return prefix + column; }, QStringLiteral(", "));
}

QString values()
{
    return eachColumn([](const QString &, const QString &value) { return value; }, QStringLiteral(", "));
}

// "column = source.column, ..." and "target.column IS DISTINCT FROM source.column OR ...".
QString assignmentsFrom(const QString &source)
{
    return eachColumn([&](const QString &column, const QString &) { return column + QStringLiteral(" = ") + source + column; },
                      QStringLiteral(", "));
}

QString changesFrom(const QString &source)
{
    return eachColumn(
        [&](const QString &column, const QString &) {
            return QStringLiteral("t.") + column + QStringLiteral(" IS DISTINCT FROM ") + source + column;
        },
        QStringLiteral(" OR "));
}

// A label's row is written when it is new and rewritten only when one of its compared columns changed, so an
// unchanged count costs no writes and every row keeps the marks the user gave it.
QString snapshotUpsert()
{
    return QStringLiteral("INSERT INTO \"korva_pcp.temp_contagem_endereco_pallet\" AS t (%1, %2, %3)"
                          " SELECT :id, e.ID_LOTE_ENTRADA, :contagem, %4, 0, 0%5"
                          // The condition tells SQLite that ON CONFLICT does not continue the last join.
                          " WHERE 1 = 1 ON CONFLICT (%1) DO UPDATE SET %6 WHERE %7")
        .arg(kSnapshotKey, names(), kMarks, values(), kLabelSides, assignmentsFrom(QStringLiteral("excluded.")),
             changesFrom(QStringLiteral("excluded.")));
}

// The same for a server, where an upsert locks every row it leaves as it is (and so holds up the marks of
// other workstations until the commit); MERGE locks only the rows it changes. The labels come in their order:
// a count's rows then go into the snapshot's key one after the other (and into the product's key a product's
// run of labels at a time), where in the order of a hash join each row would land on an index page of its own,
// which on a large count no longer stay in the server's memory.
QString snapshotMerge()
{
    const QString sourceColumns =
        eachColumn([](const QString &column, const QString &value) { return value + QLatin1Char(' ') + column; },
                   QStringLiteral(", "));
    return QStringLiteral("MERGE INTO \"korva_pcp.temp_contagem_endereco_pallet\" t"
                          " USING (SELECT e.ID_LOTE_ENTRADA, %1%2 ORDER BY e.ID_LOTE_ENTRADA) n"
                          " ON t.ID_INVENTARIO = :id AND t.ID_LOTE_ENTRADA = n.ID_LOTE_ENTRADA AND t.NUMERO_CONTAGEM = :contagem"
                          " WHEN MATCHED AND (%3) THEN UPDATE SET %4"
                          " WHEN NOT MATCHED THEN INSERT (%5, %6, %7) VALUES (:id, n.ID_LOTE_ENTRADA, :contagem, %8, 0, 0)")
        .arg(sourceColumns, kLabelSides, changesFrom(QStringLiteral("n.")), assignmentsFrom(QStringLiteral("n.")),
             kSnapshotKey, names(), kMarks, names(QStringLiteral("n.")));
}

// The rows of a count that one mark covers, besides the product: the stock pallet for the pallet view
// (pallet counting from count 2 on) and for pallet correction, else none, as the window's mark statements do.
QString sameMarkedLine(const InventoryRecord &inventory, qint64 count)
{
    const auto same = [](const char *column) {
        return QStringLiteral(" AND m.%1 IS NOT DISTINCT FROM t.%1").arg(QLatin1String(column));
    };
    if (inventory.countsByPallet && count >= 2)
        return same("ID_END_ALMOXARIFADO_ESTOQUE") + same("ID_PALLET_ESTOQUE") + same("ID_CAMARA_ESTOQUE");
    if (inventory.correctsPallets)
        return same("ID_CAMARA_ESTOQUE") + same("ID_PALLET_ESTOQUE");
    return {};
}

// Whether the user marked a line of the count. Asked before the count is filled, which changes no mark: on a
// count's first filling it then finds no row at once, where afterwards it would read every row just written.
bool hasMarkedLine(db::Connection &connection, const QVariantMap &parameters)
{
    return !rows(connection,
                 QStringLiteral("SELECT 1 FROM \"korva_pcp.temp_contagem_endereco_pallet\" WHERE ID_INVENTARIO = :id"
                                " AND NUMERO_CONTAGEM = :contagem AND ATUALIZAR_CONFORME_CONTAGEM = 1 LIMIT 1"),
                 parameters)
                .isEmpty();
}

// A label that joins a line of the count after the user marked it (newly counted, or newly in stock there)
// takes the line's mark, so that the window shows the line once, with its current figures and the mark it
// will be finalized by. The rows numbered above `lastOldRow` are the ones this generation inserted.
void carryMarksToNewRows(db::Connection &connection, const InventoryRecord &inventory, qint64 count,
                         QVariantMap parameters, const QVariant &lastOldRow)
{
    parameters.insert(QStringLiteral("ultima_linha"), lastOldRow);
    execute(connection,
            QStringLiteral("UPDATE \"korva_pcp.temp_contagem_endereco_pallet\" AS t SET ATUALIZAR_CONFORME_CONTAGEM = 1"
                           " WHERE t.ID_INVENTARIO = :id AND t.NUMERO_CONTAGEM = :contagem"
                           " AND t.ID_TEMP_CONTAGEM_ENDERECO > :ultima_linha"
                           " AND EXISTS (SELECT 1 FROM \"korva_pcp.temp_contagem_endereco_pallet\" m"
                           "   WHERE m.ID_INVENTARIO = :id AND m.NUMERO_CONTAGEM = :contagem"
                           "     AND m.SEQUENCIAL_PRODUTO = t.SEQUENCIAL_PRODUTO AND m.ATUALIZAR_CONFORME_CONTAGEM = 1%1)")
                .arg(sameMarkedLine(inventory, count)),
            parameters);
}

// Fills the snapshot of the count from the inventory's labels and counting rows as they are now.
void fillSnapshot(db::Connection &connection, const InventoryRecord &inventory, qint64 count)
{
    const QVariantMap parameters = {{QStringLiteral("id"), inventory.id},
                                    {QStringLiteral("almoxarifado"), inventory.warehouse},
                                    {QStringLiteral("contagem"), count},
                                    {QStringLiteral("por_pallet"), inventory.countsByPallet ? 1 : 0},
                                    {QStringLiteral("por_endereco"), inventory.countsByAddress ? 1 : 0}};
    static const QString upsert = snapshotUpsert();
    static const QString merge = snapshotMerge();
    execute(connection, QStringLiteral("DELETE FROM ") + kLabels);
    execute(connection, kLabelsInsert.arg(kLabels, inventoryStockLabels(inventory)), parameters);
    execute(connection,
            // NOT EXISTS rather than NOT IN: a server runs NOT IN over a large list once per row. The label is
            // looked up as the labels' own key type, so a server that loops over the snapshot's rows finds each in
            // the key rather than reading every label each time.
            QStringLiteral("DELETE FROM \"korva_pcp.temp_contagem_endereco_pallet\" AS t WHERE t.ID_INVENTARIO = :id"
                           " AND t.NUMERO_CONTAGEM = :contagem"
                           " AND NOT EXISTS (SELECT 1 FROM %1 e WHERE e.ID_LOTE_ENTRADA = CAST(t.ID_LOTE_ENTRADA AS BIGINT))")
                .arg(kLabels),
            parameters);
    // Rows are numbered in the order they are inserted.
    const QVariant lastOldRow = scalar(
        connection, QStringLiteral("SELECT coalesce(max(ID_TEMP_CONTAGEM_ENDERECO), 0) FROM \"korva_pcp.temp_contagem_endereco_pallet\""));
    const bool marked = hasMarkedLine(connection, parameters);
    execute(connection, isServer(connection) ? merge : upsert, parameters);
    if (marked)
        carryMarksToNewRows(connection, inventory, count, parameters, lastOldRow);
    execute(connection, QStringLiteral("DELETE FROM ") + kLabels);
}

void generateSnapshot(db::Connection &connection, const QVariantList &arguments)
{
    const qint64 inventoryId = requiredId(arguments, 0, QStringLiteral("p_id_inventario"));
    const qint64 count = qMax<qint64>(1, qint64(numberArgument(arguments, 1, 1)));
    db::TransactionGuard transaction(connection);
    SnapshotWatermark watermark(connection, inventoryId, count);
    // Nothing the snapshot is made of changed since it was last filled: filling it again would change no row.
    if (watermark.isCurrent()) {
        transaction.commit();
        return;
    }
    // The inventory is read after the filling began, as every other source, so a change to it is never missed.
    watermark.beginFilling();
    const InventoryRecord inventory = readInventory(connection, inventoryId);
    fillSnapshot(connection, inventory, count);
    // A finalized inventory's labels keep moving in its warehouse, so marking its snapshot would rarely pay.
    if (inventory.state != InventoryState::Finalized)
        watermark.endFilling();
    transaction.commit();
}

} // namespace

void registerCountSnapshot(db::Connection &connection)
{
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_inventario.gera_temp_contagem_endereco"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     generateSnapshot(connection, arguments);
                                 });
}

} // namespace standin
