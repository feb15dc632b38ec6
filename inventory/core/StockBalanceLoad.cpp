/*
 * Has the host's package load a warehouse's stock balance into the database session and reads it
 * back as quantity and weight per product. The balance belongs to the session, so the load and the
 * query that reads it must use the same connection. bookAtPostingDate loads the posting date,
 * copies the rows out and then loads the inventory's own date again for the queries that follow.
 */
#include "StockBalanceLoad.h"

#include "db/Connection.h"

namespace inventory {

namespace {

const QStringList kBalanceLoad = {
    QStringLiteral("BEGIN"),
    QStringLiteral("  korva_pcp.pkg_consulta_estoque.carrega_registros_est06(:custo, :data_base,"),
    QStringLiteral("    :tabela_preco_estoque, :codigo_almoxarifado, :codigo_empresa, :linha, :grupo_sif,"),
    QStringLiteral("    :sequencial_produto);"),
    QStringLiteral("END;"),
};

} // namespace

void loadStockBalance(db::Connection &connection, InventoryId inventoryId, BalanceDate date)
{
    const QVariantMap inventory{{QStringLiteral("ID_INVENTARIO"), inventoryId}};
    const auto value = [&](const char *expression) {
        return connection.scalar(QStringLiteral("SELECT %1 FROM KORVA_PCP.INVENTARIO I, KORVA_MAT.ALMOXARIFADO A"
                                                " WHERE A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"
                                                "   AND I.ID_INVENTARIO = :ID_INVENTARIO")
                                     .arg(QLatin1String(expression)),
                                 inventory);
    };
    QVariantMap parameters;
    // The product goes in as 0 with the others, for a load that is not narrowed to one product.
    for (const char *zero : {"custo", "tabela_preco_estoque", "linha", "grupo_sif", "sequencial_produto"})
        parameters.insert(QLatin1String(zero), 0);
    // Without a stock base date the posting date falls back to the inventory's own, and both
    // choices give the same value.
    parameters.insert(QStringLiteral("data_base"),
                      value(date == BalanceDate::Inventory ? "I.DATA" : "NVL(I.DATA_BASE_ESTOQUE, I.DATA)").toDateTime());
    parameters.insert(QStringLiteral("codigo_almoxarifado"), value("I.CODIGO_ALMOXARIFADO").toDouble());
    parameters.insert(QStringLiteral("codigo_empresa"), value("A.CODIGO_EMPRESA").toDouble());
    connection.execute(kBalanceLoad.join(QLatin1Char('\n')), parameters);
}

std::optional<QHash<qint64, StockFigures>> bookAtPostingDate(db::Connection &connection, InventoryId inventoryId)
{
    const QVariantMap inventory{{QStringLiteral("ID_INVENTARIO"), inventoryId}};
    // TRUNC drops the time, so 08:00 and 17:00 of one date are the same day.
    const bool sameDay = connection
                             .scalar(QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO I"
                                                    " WHERE I.ID_INVENTARIO = :ID_INVENTARIO"
                                                    "   AND TRUNC(NVL(I.DATA_BASE_ESTOQUE, I.DATA)) = TRUNC(I.DATA)"),
                                     inventory)
                             .toInt()
                         > 0;
    // Nothing is loaded on this path; the session's rows stay as the caller left them.
    if (sameDay)
        return std::nullopt;
    loadStockBalance(connection, inventoryId, BalanceDate::Posting);
    QHash<qint64, StockFigures> book;
    for (const QVariantList &row : connection.rows(
             QStringLiteral("SELECT PPL.SEQUENCIAL_PRODUTO, PPL.QUANTIDADE_SALDO_ESTOQUE, PPL.PESO_SALDO_ESTOQUE"
                            "  FROM TABLE(KORVA_PCP.PKG_CONSULTA_ESTOQUE.PPL_CONSULTA_SALDO_ESTOQUE) PPL, KORVA_PCP.INVENTARIO I"
                            " WHERE I.ID_INVENTARIO = :ID_INVENTARIO AND PPL.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"),
             inventory))
        book.insert(row.at(0).toLongLong(), {row.at(1).toDouble(), row.at(2).toDouble()});
    // Has to follow the copy above, since this load changes the rows that the query reads.
    loadStockBalance(connection, inventoryId, BalanceDate::Inventory);
    return book;
}

} // namespace inventory
