/*
 * Builds the one statement behind the finalization preview, which sets the stock balance against
 * the labels read in one count. It starts from the inventory's products and joins both sides as
 * optional, with missing figures taken as 0, so a product without reads or without balance still
 * gets a line. The balance function receives no date or inventory, so the session's balance must
 * be loaded before the statement is opened.
 */
#include "FinalizePreviewQueries.h"

namespace inventory::finalize_preview_sql {

QStringList labelCountLines()
{
    // DISTINCT makes a label read twice in the same count weigh once. Three distinct labels of
    // quantity 12 count as 3 units when APURACAO_QUANTIDADE_EXPEDIDA is 0 or null, otherwise as
    // 36; the kilos come from the label's own record either way. Against a book of 5, a count of 3
    // gives a correction of -2. The inner ID_INVENTARIO limits the reads and the outer one the
    // products. SEQUENCIAL_PRODUTO and ETIQUETAS_LIDAS serve the totals, not the grid.
    return {
        QStringLiteral("SELECT P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, P.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       NVL(S.QUANTIDADE_SALDO_ESTOQUE,0) SALDO_QUANTIDADE, NVL(S.PESO_SALDO_ESTOQUE,0) SALDO_PESO,"),
        QStringLiteral("       NVL(C.QUANTIDADE,0) CONTAGEM_QUANTIDADE, NVL(C.PESO,0) CONTAGEM_PESO,"),
        QStringLiteral("       NVL(C.QUANTIDADE,0) - NVL(S.QUANTIDADE_SALDO_ESTOQUE,0) CORRECAO_QUANTIDADE,"),
        QStringLiteral("       NVL(C.PESO,0) - NVL(S.PESO_SALDO_ESTOQUE,0) CORRECAO_PESO,"),
        QStringLiteral("       NVL(C.ETIQUETAS,0) ETIQUETAS_LIDAS, IP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
        QStringLiteral("  JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = IP.ID_INVENTARIO"),
        QStringLiteral("  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN (SELECT L.ID_INVENTARIO_PRODUTO, COUNT(*) ETIQUETAS,"),
        QStringLiteral("                    SUM(CASE WHEN NVL(PR.APURACAO_QUANTIDADE_EXPEDIDA,0) = 0 THEN 1"),
        QStringLiteral("                             ELSE NVL(LE.QUANTIDADE,0) END) QUANTIDADE,"),
        QStringLiteral("                    SUM(NVL(LE.PESO,0)) PESO"),
        QStringLiteral("               FROM (SELECT DISTINCT IC.ID_INVENTARIO_PRODUTO, O.SEQUENCIAL_PRODUTO, IC.ID_LOTE_ENTRADA"),
        QStringLiteral("                       FROM KORVA_PCP.INVENTARIO_CONTAGEM IC"),
        QStringLiteral("                       JOIN KORVA_PCP.INVENTARIO_PRODUTO O ON O.ID_INVENTARIO_PRODUTO = IC.ID_INVENTARIO_PRODUTO"),
        QStringLiteral("                      WHERE O.ID_INVENTARIO = :ID_INVENTARIO"),
        QStringLiteral("                        AND NVL(IC.NUMERO_CONTAGEM,1) = :NUMERO_CONTAGEM) L"),
        QStringLiteral("               JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA"),
        QStringLiteral("               JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"),
        QStringLiteral("              GROUP BY L.ID_INVENTARIO_PRODUTO) C ON C.ID_INVENTARIO_PRODUTO = IP.ID_INVENTARIO_PRODUTO"),
        QStringLiteral("  LEFT JOIN TABLE(KORVA_PCP.PKG_CONSULTA_ESTOQUE.PPL_CONSULTA_SALDO_ESTOQUE) S"),
        QStringLiteral("         ON S.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND S.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"),
        QStringLiteral(" WHERE IP.ID_INVENTARIO = :ID_INVENTARIO"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    };
}

} // namespace inventory::finalize_preview_sql
