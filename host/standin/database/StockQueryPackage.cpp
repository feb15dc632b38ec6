// Package KORVA_PCP.PKG_CONSULTA_ESTOQUE: loads the stock balance the table function PPL_CONSULTA_SALDO_ESTOQUE
// returns. Cost basis, price table, product line and SIF group do not change the stand-in's balance rows.
#include "HostPackages.h"
#include "NativeSql.h"
#include "StockBalance.h"

namespace standin {

namespace {

enum Argument { Custo, DataBase, TabelaPrecoEstoque, CodigoAlmoxarifado, CodigoEmpresa, Linha, GrupoSif, Produto };

void loadBalance(db::Connection &connection, const QVariantList &arguments)
{
    BalanceFilter filter;
    filter.date = dateArgument(arguments, DataBase);
    filter.warehouse = qint64(numberArgument(arguments, CodigoAlmoxarifado));
    filter.company = qint64(numberArgument(arguments, CodigoEmpresa));
    filter.product = qint64(numberArgument(arguments, Produto));
    loadBalanceTable(connection, filter);
}

} // namespace

void registerStockQueryPackage(db::Connection &connection)
{
    connection.registerProcedure(QStringLiteral("korva_pcp.pkg_consulta_estoque.carrega_registros_est06"),
                                 [&connection](db::Connection &, const QVariantList &arguments) {
                                     loadBalance(connection, arguments);
                                 });
}

} // namespace standin
