#pragma once

#include "db/Connection.h"

// The inventories the counting tests start and deactivate, written straight into the small plant.
namespace counting_plant {

// A pending product inventory of warehouse 1 holding one product; the warehouse must have no open
// inventory left.
inline qlonglong pendingWithOneProduct(db::Connection &connection, const QString &baseDate)
{
    const qlonglong id = connection.scalar(QStringLiteral("select korva_pcp.sq_inventario.nextval from dual")).toLongLong();
    connection.execute(QStringLiteral("insert into korva_pcp.inventario (id_inventario, data, codigo_almoxarifado,"
                                      " situacao, tipo_operacao, codigo_operacao, data_base_estoque, custo_medio)"
                                      " values (:i, trunc(sysdate), 1, 0, 'I', 1, %1, 0)")
                           .arg(baseDate),
                       {{QStringLiteral("i"), id}});
    connection.execute(QStringLiteral("insert into korva_pcp.inventario_produto (id_inventario_produto, id_inventario,"
                                      " sequencial_produto) values (korva_pcp.sq_inventario_produto.nextval, :i, 1)"),
                       {{QStringLiteral("i"), id}});
    return id;
}

// Release rows of the inventory / highest count released.
inline QString releases(db::Connection &connection, qlonglong inventory)
{
    return connection
        .scalar(QStringLiteral("select count(*) || '/' || nvl(max(numero_contagem_liberada), 0)"
                               " from korva_pcp.controle_contagem_inventario where id_inventario = :i"),
                {{QStringLiteral("i"), inventory}})
        .toString();
}

} // namespace counting_plant
