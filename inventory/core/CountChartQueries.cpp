/*
 * Builds the Oracle statements behind the count charts from shared pieces of text. One statement
 * gives the weight differences of a label count, another the product groups, and the rest give
 * totals and per-count reads from which shares are worked out. CountChartReader takes the result
 * columns by position, so reordering a select list means changing the reader too. The shared
 * pieces rely on the aliases CEP, L and I, which a statement using them must define.
 */
#include "CountChartQueries.h"

namespace inventory::count_chart_sql {

namespace {

// A row without a count number belongs to count 1. The piece ends inside the WHERE clause, so a
// user may append further AND conditions or a GROUP BY.
const QStringList kSnapshotOfCount = {
    QStringLiteral("          FROM KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET CEP"),
    QStringLiteral("         WHERE CEP.ID_INVENTARIO = :ID_INVENTARIO"),
    QStringLiteral("           AND NVL(CEP.NUMERO_CONTAGEM,1) = :NUMERO_CONTAGEM"),
};

// Count 1 of a pallet may be counted as a whole: its labels then count its total, not their own weights.
const QString kWholePallet =
    QStringLiteral("NVL(CEP.NUMERO_CONTAGEM,1) = 1 AND NVL(CEP.PESO_CONTAGEM_PALLET,0) > 0");

// A label of LOTE_ENTRADA L in stock in the inventory I's scope. The lists of addresses and products take the
// parameter, not I's column, so that each is read once and not again for every label.
QStringList labelInScope()
{
    // POR_ENDERECO switches on one of the two branches: 1 takes labels standing at the inventory's
    // addresses, 0 takes labels of its products. In both cases the label must be neither cancelled
    // nor shipped and must be in the inventory's own warehouse.
    return {
        QStringLiteral("L.CANCELADO = 0 AND L.EXPEDIDO = 0 AND L.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"),
        QStringLiteral(" AND ((:POR_ENDERECO = 1 AND L.ID_ENDERECO_ALMOXARIFADO IN"),
        QStringLiteral("       (SELECT IE.ID_ENDERECO_ALMOXARIFADO FROM KORVA_PCP.INVENTARIO_ENDERECO IE"),
        QStringLiteral("         WHERE IE.ID_INVENTARIO = :ID_INVENTARIO))"),
        QStringLiteral("   OR (:POR_ENDERECO = 0 AND L.SEQUENCIAL_PRODUTO IN"),
        QStringLiteral("       (SELECT IP.SEQUENCIAL_PRODUTO FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
        QStringLiteral("         WHERE IP.ID_INVENTARIO = :ID_INVENTARIO)))"),
    };
}

} // namespace

// Stock weights enter as negatives and counted weights as positives, so the sum is counted minus
// stock. A label stocked with 500 kg in chamber A and found with 480 kg in chamber B gives -500
// for A and +480 for B. The two counted branches split the rows between them: the NVLs in
// kWholePallet keep the condition from becoming null, so its NOT takes just the rows the other
// branch leaves out.
QStringList snapshotDivergence()
{
    // For a pallet counted as a whole, its total is repeated on its label rows, and MAX per pallet
    // and product takes it once: three labels of one product carrying 900 add 900, not 2700. The
    // left joins keep rows without a group or chamber under a substitute name. The final order
    // matters because divergenceByChamber keeps chambers in the order their first line arrives,
    // with the unnamed chamber last.
    return QStringList{
               QStringLiteral("SELECT D.SEQUENCIAL_PRODUTO, NVL(M.DESCRICAO,'SEM GRUPO') GRUPO,"),
               QStringLiteral("       NVL(C.DESCRICAO,'SEM CÂMARA') CAMARA, SUM(D.PESO) PESO_DIFERENCA"),
               QStringLiteral("  FROM (SELECT CEP.SEQUENCIAL_PRODUTO, CEP.ID_CAMARA_ESTOQUE ID_CAMARA, -NVL(CEP.PESO_ESTOQUE,0) PESO"),
           }
           + kSnapshotOfCount
           + QStringList{
               QStringLiteral("        UNION ALL"),
               QStringLiteral("        SELECT CEP.SEQUENCIAL_PRODUTO, CEP.ID_CAMARA_CONTAGEM, NVL(CEP.PESO_CONTAGEM,0)"),
           }
           + kSnapshotOfCount
           + QStringList{
               QStringLiteral("           AND NOT (") + kWholePallet + QStringLiteral(")"),
               QStringLiteral("        UNION ALL"),
               QStringLiteral("        SELECT CEP.SEQUENCIAL_PRODUTO, MAX(CEP.ID_CAMARA_CONTAGEM), MAX(CEP.PESO_CONTAGEM_PALLET)"),
           }
           + kSnapshotOfCount
           + QStringList{
               QStringLiteral("           AND ") + kWholePallet,
               QStringLiteral("         GROUP BY CEP.ID_INVENTARIO_CONTAGEM_PALLET, CEP.SEQUENCIAL_PRODUTO) D"),
               QStringLiteral("  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = D.SEQUENCIAL_PRODUTO"),
               QStringLiteral("  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
               QStringLiteral("  LEFT JOIN KORVA_MAT.CAMARA C ON C.ID_CAMARA = D.ID_CAMARA"),
               QStringLiteral(" GROUP BY D.SEQUENCIAL_PRODUTO, M.DESCRICAO, C.CODIGO_CAMARA, C.DESCRICAO"),
               QStringLiteral(" ORDER BY C.CODIGO_CAMARA ASC NULLS LAST, D.SEQUENCIAL_PRODUTO"),
           };
}

// The left join keeps a product without a material, which then falls under SEM GRUPO instead of
// dropping out of the chart.
QStringList productGroups()
{
    return {
        QStringLiteral("SELECT IP.SEQUENCIAL_PRODUTO, NVL(M.DESCRICAO,'SEM GRUPO') GRUPO"),
        QStringLiteral("  FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
        QStringLiteral("  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE IP.ID_INVENTARIO = :ID_INVENTARIO"),
    };
}

// Returns one row with both totals. Each is a subquery of its own, since joining addresses and
// labels would multiply one count by the other.
QStringList labelScope()
{
    return QStringList{
               QStringLiteral("SELECT (SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO_ENDERECO IE"),
               QStringLiteral("         WHERE IE.ID_INVENTARIO = I.ID_INVENTARIO) ENDERECOS,"),
               QStringLiteral("       (SELECT COUNT(*) FROM KORVA_PCP.LOTE_ENTRADA L WHERE"),
           }
           + labelInScope()
           + QStringList{
               QStringLiteral("       ) ETIQUETAS"),
               QStringLiteral("  FROM KORVA_PCP.INVENTARIO I"),
               QStringLiteral(" WHERE I.ID_INVENTARIO = :ID_INVENTARIO"),
           };
}

// DISTINCT makes a label or address read several times within a count weigh once. The CASE has no
// ELSE, so a label outside the scope yields null, which COUNT skips; using the same condition as
// labelScope keeps the labels read a part of that total. The left joins leave addresses and labels
// that match nothing as null, while the count itself still gets its row.
QStringList labelsRead()
{
    return QStringList{
               QStringLiteral("SELECT NVL(IC.NUMERO_CONTAGEM,1) NUMERO_CONTAGEM,"),
               QStringLiteral("       COUNT(DISTINCT IE.ID_ENDERECO_ALMOXARIFADO) ENDERECOS_LIDOS,"),
               QStringLiteral("       COUNT(DISTINCT CASE WHEN"),
           }
           + labelInScope()
           + QStringList{
               QStringLiteral("       THEN L.ID_LOTE_ENTRADA END) ETIQUETAS_LIDAS"),
               QStringLiteral("  FROM KORVA_PCP.INVENTARIO I"),
               QStringLiteral("  JOIN KORVA_PCP.INVENTARIO_PRODUTO IP ON IP.ID_INVENTARIO = I.ID_INVENTARIO"),
               QStringLiteral("  JOIN KORVA_PCP.INVENTARIO_CONTAGEM IC ON IC.ID_INVENTARIO_PRODUTO = IP.ID_INVENTARIO_PRODUTO"),
               QStringLiteral("  LEFT JOIN KORVA_PCP.INVENTARIO_ENDERECO IE ON IE.ID_INVENTARIO = I.ID_INVENTARIO"),
               QStringLiteral("        AND IE.ID_ENDERECO_ALMOXARIFADO = IC.ID_ENDERECO_ALMOXARIFADO"),
               QStringLiteral("  LEFT JOIN KORVA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = IC.ID_LOTE_ENTRADA"),
               QStringLiteral(" WHERE I.ID_INVENTARIO = :ID_INVENTARIO"),
               QStringLiteral(" GROUP BY NVL(IC.NUMERO_CONTAGEM,1)"),
           };
}

QStringList inventoryProducts()
{
    return {QStringLiteral("SELECT COUNT(*) FROM KORVA_PCP.INVENTARIO_PRODUTO IP WHERE IP.ID_INVENTARIO = :ID_INVENTARIO")};
}

// Ten reads of one product count as one. Barcodes of products that are not in the inventory are
// left out, because inventoryProducts, the whole they are compared with, does not hold them
// either.
QStringList productsRead()
{
    return {
        QStringLiteral("SELECT NVL(C.NUMERO_CONTAGEM,1) NUMERO_CONTAGEM, COUNT(DISTINCT C.SEQUENCIAL_PRODUTO) PRODUTOS_LIDOS"),
        QStringLiteral("  FROM KORVA_PCP.INVENTARIO_CODBAR C"),
        QStringLiteral(" WHERE C.ID_INVENTARIO = :ID_INVENTARIO"),
        QStringLiteral("   AND C.SEQUENCIAL_PRODUTO IN (SELECT IP.SEQUENCIAL_PRODUTO FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
        QStringLiteral("                                 WHERE IP.ID_INVENTARIO = :ID_INVENTARIO)"),
        QStringLiteral(" GROUP BY NVL(C.NUMERO_CONTAGEM,1)"),
    };
}

} // namespace inventory::count_chart_sql
