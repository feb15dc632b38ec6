/*
 * Builds the SQL text of the count sheet as lists of lines; nothing is run here. The address and
 * product statements share one pair of subqueries for booked labels and kilos, so both judge what
 * is in stock by the same rule, and a third statement gives the number of counts. Each takes
 * ID_INVENTARIO as its parameter. The sheet window finds the result columns by name, so an alias
 * changed here must change there too.
 */
#include "CountSheetQueries.h"

#include "inventory/core/ItemsService.h"

namespace inventory::count_sheet_sql {

namespace {

// The labels in stock (units) and their kilos that satisfy the condition on LE.
QStringList booked(const QString &condition)
{
    // Both subqueries are correlated: the condition names aliases of the outer statement, so
    // renaming one there means changing the condition too. COUNT gives 0 when nothing matches but
    // SUM gives null, hence the NVL. The last line ends without a comma, so the caller's FROM must
    // follow directly.
    return {QStringLiteral("       (SELECT COUNT(*) FROM KORVA_PCP.LOTE_ENTRADA LE"),
            QStringLiteral("         WHERE ") + condition + QStringLiteral(" AND LE.CANCELADO = 0 AND LE.EXPEDIDO = 0) VOLUMES,"),
            QStringLiteral("       (SELECT NVL(SUM(LE.PESO),0) FROM KORVA_PCP.LOTE_ENTRADA LE"),
            QStringLiteral("         WHERE ") + condition + QStringLiteral(" AND LE.CANCELADO = 0 AND LE.EXPEDIDO = 0) PESO")};
}

} // namespace

QStringList byAddress()
{
    // The comma added after kAddressComponents separates it from the subqueries. Stock is not
    // joined, so an address with nothing booked is still listed, with 0 volumes and 0 kilos.
    return QStringList{QStringLiteral("SELECT C.CODIGO_CAMARA||' - '||C.DESCRICAO DESCRICAO_CAMARA, E.BUSCA CODIGO_ENDERECO,"),
                       QStringLiteral("       E.DESCRICAO DESCRICAO_ENDERECO, ") + kAddressComponents + QLatin1Char(',')}
           + booked(QStringLiteral("LE.ID_ENDERECO_ALMOXARIFADO = E.ID_ENDERECO_ALMOXARIFADO"))
           + QStringList{QStringLiteral("  FROM KORVA_PCP.INVENTARIO_ENDERECO IE"),
                         QStringLiteral("  JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = IE.ID_ENDERECO_ALMOXARIFADO"),
                         QStringLiteral("  JOIN KORVA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA"),
                         QStringLiteral(" WHERE IE.PRIVADO = 0"),
                         QStringLiteral("   AND IE.ID_INVENTARIO = :ID_INVENTARIO"),
                         QStringLiteral(" ORDER BY C.CODIGO_CAMARA, RUA, COLUNA, NIVEL, APTO, E.BUSCA")};
}

QStringList byProduct()
{
    return QStringList{QStringLiteral("SELECT P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, P.CODIGO_UNIDADE_MEDIDA,")}
           + booked(QStringLiteral("LE.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND LE.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"))
           + QStringList{QStringLiteral("  FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
                         QStringLiteral("  JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = IP.ID_INVENTARIO"),
                         QStringLiteral("  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
                         QStringLiteral(" WHERE IP.ID_INVENTARIO = :ID_INVENTARIO"),
                         QStringLiteral(" ORDER BY P.CODIGO_PRODUTO")};
}

QStringList plannedCounts()
{
    // An operation with no number of counts set gives 1.
    return {QStringLiteral("SELECT NVL(O.NUMERO_CONTAGEM,1) NUMERO_CONTAGEM"),
            QStringLiteral("  FROM KORVA_PCP.INVENTARIO I"),
            QStringLiteral("  JOIN KORVA_PCP.OPERACAO_INVENTARIO O ON O.CODIGO_OPERACAO = I.CODIGO_OPERACAO"),
            QStringLiteral(" WHERE I.ID_INVENTARIO = :ID_INVENTARIO")};
}

} // namespace inventory::count_sheet_sql
