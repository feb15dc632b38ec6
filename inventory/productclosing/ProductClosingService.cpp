/*
 * Runs the database work of closing an inventory by product, taking statement texts from
 * closing_sql and the decisions from the closing rules. Marks are first built as statement and
 * parameters, then written singly by writeMark or grouped in one transaction by markAll. The
 * refusal methods return a message, or an empty text when the step may go ahead; releaseNextCount
 * and finalize do not call them, so the caller has to ask first. Finalizing adds the found
 * products before it hands over to PostingService.
 */
#include "ProductClosingService.h"

#include "ProductClosingLines.h"
#include "ProductClosingQueries.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "inventory/core/PostingService.h"

#include <QCoreApplication>

namespace inventory {

namespace {

QString joined(const QStringList &lines) { return lines.join(QLatin1Char('\n')); }

bool emptyKey(const QVariant &key) { return key.isNull() || key.toDouble() <= 0; }

} // namespace

ProductClosingService::ProductClosingService(db::Connection &connection) : connection_(connection) {}

void ProductClosingService::generateSnapshot(InventoryId inventoryId, int count)
{
    connection_.execute(joined(closing_sql::snapshotBlock()),
                        {{QStringLiteral("P_ID_INVENTARIO"), inventoryId}, {QStringLiteral("P_NUMERO_CONTAGEM"), double(count)}});
}

ProductClosingService::MarkStatement ProductClosingService::productLineMark(InventoryId inventoryId,
                                                                            const QVariant &product, int mark,
                                                                            bool palletCorrection,
                                                                            const QVariant &chamber,
                                                                            const QVariant &pallet)
{
    QVariantMap parameters = {{QStringLiteral("atualizar_conforme_contagem"), mark},
                              {QStringLiteral("id_inventario"), inventoryId},
                              {QStringLiteral("sequencial_produto"), product}};
    // The same flag picks the statement text below, so chamber and pallet are bound exactly when
    // the text for a pallet correction is used. Changing one side alone would leave parameters and
    // placeholders out of step.
    if (palletCorrection) {
        parameters.insert(QStringLiteral("id_camara_estoque"), chamber);
        parameters.insert(QStringLiteral("id_pallet_estoque"), pallet);
    }
    return {joined(closing_sql::markProduct(palletCorrection)), parameters};
}

ProductClosingService::MarkStatement ProductClosingService::palletLineMark(InventoryId inventoryId,
                                                                           const QVariant &product, int mark,
                                                                           const QVariant &address,
                                                                           const QVariant &pallet,
                                                                           const QVariant &chamber)
{
    QVariantMap parameters = {{QStringLiteral("atualizar_conforme_contagem"), mark},
                              {QStringLiteral("id_inventario"), inventoryId},
                              {QStringLiteral("sequencial_produto"), product}};
    // Binds a key only when it holds a value, by the same emptyKey test that shapes the statement
    // text below. With address 12, pallet 0 and chamber 3, address and chamber are bound and
    // markPallet receives false, true, false.
    const auto bindKey = [&parameters](const char *column, const QVariant &value) {
        if (!emptyKey(value))
            parameters.insert(QLatin1String(column), value);
    };
    bindKey("id_end_almoxarifado_estoque", address);
    bindKey("id_pallet_estoque", pallet);
    bindKey("id_camara_estoque", chamber);
    return {joined(closing_sql::markPallet(emptyKey(address), emptyKey(pallet), emptyKey(chamber))), parameters};
}

void ProductClosingService::writeMark(const MarkStatement &statement)
{
    connection_.execute(statement.sql, statement.parameters);
}

void ProductClosingService::markAll(ProductClosingLines &lines, closing::MarkAll command)
{
    // Opened before the lines are touched and committed only after the last group, so that the
    // marks are stored together or not at all.
    db::TransactionGuard marks(connection_);
    // The lines compute each new mark from the current one through this callback, which matters
    // for inverting, and return the statements that store them.
    const QList<MarkStatement> statements =
        lines.markEveryLine([command](const QVariant &mark) { return closing::markAfter(command, mark); });
    // Consecutive statements of one text go together, in the lines' order, as one line's rows may be another's.
    for (qsizetype first = 0; first < statements.size();) {
        QList<QVariantMap> runs;
        qsizetype next = first;
        // Collects the run of equal texts starting at first. The first comparison is of a
        // statement with itself, so each pass takes at least one and the outer loop advances.
        // Texts A, A, B, A go out as three groups of 2, 1 and 1; merging the last A into the first
        // group would change the order of the writes.
        for (; next < statements.size() && statements[next].sql == statements[first].sql; ++next)
            runs.append(statements[next].parameters);
        connection_.executeEach(statements[first].sql, runs);
        first = next;
    }
    marks.commit();
}

bool ProductClosingService::countRecorded(InventoryId inventoryId, int count)
{
    // Only the presence of a value matters here, not what it is: a null result means that the
    // count has no record.
    return !connection_
                .scalar(joined(closing_sql::countRecord()),
                        {{QStringLiteral("ID_INVENTARIO"), inventoryId}, {QStringLiteral("NUMERO_CONTAGEM"), double(count)}})
                .isNull();
}

int ProductClosingService::readdressMarks(InventoryId inventoryId)
{
    // A null result converts to 0, so the caller sees no marks rather than an error.
    return connection_.scalar(joined(closing_sql::readdressCount()), {{QStringLiteral("id_inventario"), inventoryId}})
        .toInt();
}

int ProductClosingService::divergentLines(InventoryId inventoryId, int count)
{
    // Wrapping the divergence query lets the database do the counting, so no line is fetched just
    // to be counted.
    return connection_
        .scalar(QStringLiteral("SELECT COUNT(*) FROM (") + joined(closing_sql::divergences()) + QStringLiteral(") D"),
                {{QStringLiteral("ID_INVENTARIO"), inventoryId}, {QStringLiteral("NUMERO_CONTAGEM"), double(count)}})
        .toInt();
}

QString ProductClosingService::releaseRefusal(InventoryId inventoryId, int selectedCount)
{
    // One record of the selected count is enough to release the next; how complete the counting is
    // plays no part.
    if (countRecorded(inventoryId, selectedCount))
        return {};
    return tr("Atenção! Não é possível Liberar Próxima Contagem para esse Inventário pois não foi realizado nenhuma "
              "contagem ainda. Por favor verifique!");
}

QString ProductClosingService::finalizeRefusal(InventoryId inventoryId, int count, int plannedCounts, int lastCountedCount)
{
    // The divergences are queried even when the planned counts alone would allow finalizing,
    // because the rule takes their number as an argument.
    if (!closing::finalizeBlockedByDivergence(divergentLines(inventoryId, count), plannedCounts, lastCountedCount))
        return {};
    return tr("Atenção! Não é permitido finalizar o Inventário com Contagens Divergentes! Realize a liberação da "
              "Próxima Contagem!");
}

void ProductClosingService::releaseNextCount(InventoryId inventoryId, int selectedCount, bool readdress)
{
    // The count released is the one after the selection, so selecting count 2 releases count 3.
    // Date and user are read from the database by two queries that finish before the block runs,
    // which keeps the workstation's clock out of the record; the user name is stored in upper
    // case.
    connection_.execute(joined(closing_sql::releaseBlock()),
                        {{QStringLiteral("p_id_inventario"), inventoryId},
                         {QStringLiteral("p_numero_contagem_liberada"), double(selectedCount + 1)},
                         {QStringLiteral("p_data_liberacao"), connection_.scalar(QStringLiteral("SELECT SYSDATE FROM DUAL"))},
                         {QStringLiteral("p_usuario_liberacao"),
                          connection_.scalar(QStringLiteral("SELECT USER FROM DUAL")).toString().toUpper()},
                         {QStringLiteral("p_reenderecar"), readdress ? 1.0 : 0.0}});
}

void ProductClosingService::addFoundProducts(InventoryId inventoryId)
{
    // The block commits on its own, so calling this inside an open transaction would also commit
    // whatever was pending there.
    connection_.execute(joined(closing_sql::addProductsBlock()), {{QStringLiteral("id_inventario"), inventoryId}});
}

Outcome ProductClosingService::finalize(InventoryId inventoryId, int count, InventoryHeader &header,
                                        const std::function<void()> &committed)
{
    try {
        // Has to run before the posting starts its unit of work, which the COMMIT inside this
        // block would otherwise cut in two.
        addFoundProducts(inventoryId);
    } catch (...) {
        // Any exception while adding products ends here as a failed outcome, and nothing is
        // posted.
        return Outcome::failed();
    }
    // Outside the try block: the posting reports through its own Outcome, and an exception leaving
    // it would reach the caller.
    return PostingService(connection_).finalize(inventoryId, count, header, committed);
}

} // namespace inventory
