/*
 * Computes stock balances in SQL and writes the postings that correct them after an inventory. One
 * select, built by balanceSelect, serves both the in-memory balance and the session's balance
 * table, so the two follow the same rules. It adds labels in stock to the stock postings, which is
 * how a correction posted here shows up in later balances from its date on.
 */
#include "StockBalance.h"

#include "NativeSql.h"
#include "RowBatchWriter.h"
#include "SequenceBlock.h"
#include "db/Types.h"

namespace standin {

namespace {

// Units of one label: a whole box unless the product counts the quantity the label carries.
const QString kLabelUnits = QStringLiteral(
    "CASE WHEN coalesce(p.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1 ELSE coalesce(le.QUANTIDADE, 0) END");

// A code of 0 adds no condition and so no placeholder. balanceSelect calls this once for labels
// and once for postings, so both halves are limited alike.
QString filterConditions(const BalanceFilter &filter, const QString &alias)
{
    QString conditions;
    if (filter.warehouse != 0)
        conditions += QStringLiteral(" AND %1.CODIGO_ALMOXARIFADO = :almoxarifado").arg(alias);
    if (filter.product != 0)
        conditions += QStringLiteral(" AND %1.SEQUENCIAL_PRODUTO = :produto").arg(alias);
    if (filter.company != 0)
        conditions += QStringLiteral(" AND %1.CODIGO_ALMOXARIFADO IN (SELECT CODIGO_ALMOXARIFADO FROM"
                                     " \"korva_mat.almoxarifado\" WHERE CODIGO_EMPRESA = :empresa)")
                          .arg(alias);
    return conditions;
}

// Rows (SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, QUANTIDADE, PESO) of the balance the filter selects.
QString balanceSelect(const BalanceFilter &filter)
{
    // Labels and postings are summed together: three whole-box labels and a posting of -1 give 2,
    // while labels carrying 12.5 and 7.5 of a product counted by quantity give 20. Labels without
    // a production date count at any date. The join drops labels whose product is not in the
    // product table.
    return QStringLiteral(
               "SELECT SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, sum(QUANTIDADE), sum(PESO) FROM ("
               " SELECT le.SEQUENCIAL_PRODUTO, le.CODIGO_ALMOXARIFADO, %1 QUANTIDADE, coalesce(le.PESO, 0) PESO"
               " FROM \"korva_pcp.lote_entrada\" le"
               " JOIN \"korva_ven.produto\" p ON p.SEQUENCIAL_PRODUTO = le.SEQUENCIAL_PRODUTO"
               " WHERE le.CANCELADO = 0 AND le.EXPEDIDO = 0"
               "   AND (le.DATA_PRODUCAO IS NULL OR le.DATA_PRODUCAO < :dia_seguinte)%2"
               " UNION ALL"
               " SELECT m.SEQUENCIAL_PRODUTO, m.CODIGO_ALMOXARIFADO, m.QUANTIDADE, m.PESO"
               " FROM \"korva_pcp.movimento_estoque\" m"
               " WHERE m.DATA_MOVIMENTO < :dia_seguinte%3"
               ") GROUP BY SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO")
        .arg(kLabelUnits, filterConditions(filter, QStringLiteral("le")), filterConditions(filter, QStringLiteral("m")));
}

QVariantMap filterParameters(const BalanceFilter &filter)
{
    // Everything up to the end of the base date's day counts.
    const QString baseDate = filter.date.isEmpty() ? now() : filter.date;
    // A base date of 15 March 14:30 gives 16 March 00:00. Compared with "less than", that takes in
    // 23:59:59 on the 15th and leaves out midnight of the 16th. An empty date means today.
    const QDate followingDay = db::fromStoredDateTime(baseDate).date().addDays(1);
    // All four values are returned even when the filter leaves some placeholders out of the
    // statement.
    return {{QStringLiteral("dia_seguinte"), db::toStoredDateTime(followingDay.startOfDay())},
            {QStringLiteral("almoxarifado"), filter.warehouse},
            {QStringLiteral("produto"), filter.product},
            {QStringLiteral("empresa"), filter.company}};
}

// Amounts are decimal (db::decimalAdd), so a correction that moves nothing is exactly zero.
bool isZero(const StockAmount &amount) { return amount.quantity == 0 && amount.weight == 0; }

} // namespace

// Needs a real warehouse code: 0 would select all warehouses, and of a product's several rows the
// hash would keep only the last. Products with neither labels nor postings have no entry.
QHash<qint64, StockAmount> warehouseBalance(db::Connection &connection, qint64 warehouse, const QString &date)
{
    BalanceFilter filter;
    filter.date = date;
    filter.warehouse = warehouse;
    QHash<qint64, StockAmount> balance;
    for (const QVariantList &row : rows(connection, balanceSelect(filter), filterParameters(filter)))
        balance.insert(row.at(0).toLongLong(), {row.at(2).toDouble(), row.at(3).toDouble()});
    return balance;
}

void loadBalanceTable(db::Connection &connection, const BalanceFilter &filter)
{
    execute(connection, QStringLiteral("DELETE FROM \"korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque\""));
    // The column list must keep the order of balanceSelect's columns, which are matched by
    // position.
    execute(connection,
            QStringLiteral("INSERT INTO \"korva_pcp.pkg_consulta_estoque.ppl_consulta_saldo_estoque\""
                           " (SEQUENCIAL_PRODUTO, CODIGO_ALMOXARIFADO, QUANTIDADE_SALDO_ESTOQUE, PESO_SALDO_ESTOQUE) ")
                + balanceSelect(filter),
            filterParameters(filter));
}

// Postings of zero quantity and weight are dropped first, so keys are reserved only for rows that
// will be written: amounts of +2, 0 and -1 take two keys. A correction of weight alone is kept.
// Earlier postings of the inventory are not looked for; removeInventoryCorrections takes those
// away.
void postInventoryCorrections(db::Connection &connection, qint64 inventoryId, qint64 warehouse,
                              const QString &date, qint64 countNumber, const QList<StockPosting> &postings)
{
    QList<StockPosting> nonZero;
    for (const StockPosting &posting : postings)
        if (!isZero(posting.amount))
            nonZero << posting;
    SequenceBlock keys(connection, QStringLiteral("korva_pcp.sq_movimento_estoque"), nonZero.size());
    RowBatchWriter insert(connection, QStringLiteral("korva_pcp.movimento_estoque"),
                          {QStringLiteral("ID_MOVIMENTO_ESTOQUE"), QStringLiteral("DATA_MOVIMENTO"),
                           QStringLiteral("CODIGO_ALMOXARIFADO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                           QStringLiteral("QUANTIDADE"), QStringLiteral("PESO"), QStringLiteral("ORIGEM"),
                           QStringLiteral("ID_INVENTARIO"), QStringLiteral("NUMERO_CONTAGEM"),
                           QStringLiteral("DATA_CRIACAO"), QStringLiteral("USUARIO")});
    // Read once, so all rows of a correction carry the same creation time.
    const QString created = now();
    const QString user = connection.userName().toUpper();
    for (const StockPosting &posting : nonZero)
        insert.insert({keys.next(), date, warehouse, posting.product, posting.amount.quantity, posting.amount.weight,
                       QStringLiteral("INVENTARIO"), inventoryId, countNumber, created, user});
    // Sends the rows the writer still holds; without it the last ones could be lost.
    insert.flush();
}

// Matches the inventory alone, so the postings of all its counts go together.
void removeInventoryCorrections(db::Connection &connection, qint64 inventoryId)
{
    execute(connection, QStringLiteral("DELETE FROM \"korva_pcp.movimento_estoque\" WHERE ID_INVENTARIO = :id"),
            {{QStringLiteral("id"), inventoryId}});
}

} // namespace standin
