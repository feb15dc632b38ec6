/*
 * Builds the SQL for the corrections report: the postings per product, the inventory's closing
 * state and the release of its counts. Each function returns the statement as a list of text lines
 * whose continuation lines begin with a space, so they stay separated however they are joined.
 * Values come in only as bound parameters.
 */
#include "CorrectionsReportQueries.h"

namespace inventory::corrections_sql {

// Works from the inside out: postings are summed per product, warehouse and count, joined to the
// stock balance, and the outer query adds the correction back to the balance before it. A product
// without a balance row counts as 0 instead of dropping out.
QStringList lines()
{
    // With a correction of 5 and a balance of 105 that already holds it, NO_SALDO is 1, so the
    // book is 105 - 5 = 100 and the counted amount 105. If the posting is dated after the
    // inventory's day, the balance is still 100, NO_SALDO is 0, and the result is again 100 and
    // 105.
    return {QStringLiteral("SELECT X.*, X.QUANTIDADE_SALDO + X.QUANTIDADE_CORRECAO QUANTIDADE_CONTADA,"),
            QStringLiteral("       X.PESO_SALDO + X.PESO_CORRECAO PESO_CONTADO"),
            QStringLiteral("  FROM (SELECT P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA, M.NUMERO_CONTAGEM,"),
            QStringLiteral("               M.QUANTIDADE QUANTIDADE_CORRECAO, M.PESO PESO_CORRECAO,"),
            QStringLiteral("               NVL(S.QUANTIDADE_SALDO_ESTOQUE,0) - M.NO_SALDO * M.QUANTIDADE QUANTIDADE_SALDO,"),
            QStringLiteral("               NVL(S.PESO_SALDO_ESTOQUE,0) - M.NO_SALDO * M.PESO PESO_SALDO"),
            QStringLiteral("          FROM (SELECT ME.SEQUENCIAL_PRODUTO, ME.CODIGO_ALMOXARIFADO, ME.NUMERO_CONTAGEM,"),
            QStringLiteral("                       SUM(ME.QUANTIDADE) QUANTIDADE, SUM(ME.PESO) PESO,"),
            // The balance at the inventory's date holds the postings dated on or before its day.
            QStringLiteral("                       CASE WHEN TRUNC(MAX(ME.DATA_MOVIMENTO)) <= TRUNC(MAX(I.DATA)) THEN 1 ELSE 0 END NO_SALDO"),
            QStringLiteral("                  FROM KORVA_PCP.MOVIMENTO_ESTOQUE ME"),
            QStringLiteral("                  JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = ME.ID_INVENTARIO"),
            QStringLiteral("                 WHERE ME.ID_INVENTARIO = :ID_INVENTARIO"),
            QStringLiteral("                   AND ME.ORIGEM = :ORIGEM"),
            QStringLiteral("                 GROUP BY ME.SEQUENCIAL_PRODUTO, ME.CODIGO_ALMOXARIFADO, ME.NUMERO_CONTAGEM) M"),
            QStringLiteral("          JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = M.SEQUENCIAL_PRODUTO"),
            QStringLiteral("          LEFT JOIN TABLE(KORVA_PCP.PKG_CONSULTA_ESTOQUE.PPL_CONSULTA_SALDO_ESTOQUE) S"),
            QStringLiteral("            ON S.SEQUENCIAL_PRODUTO = M.SEQUENCIAL_PRODUTO AND S.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO) X"),
            QStringLiteral(" ORDER BY X.CODIGO_PRODUTO, X.NUMERO_CONTAGEM")};
}

QStringList finalization()
{
    // The user comes from a subquery with MAX, which yields exactly one value, so several postings
    // do not multiply the row and an inventory without postings still returns its state, with a
    // null user.
    return {QStringLiteral("SELECT I.SITUACAO, I.DATA_FIM_CONTAGEM,"),
            QStringLiteral("       (SELECT MAX(ME.USUARIO) FROM KORVA_PCP.MOVIMENTO_ESTOQUE ME"),
            QStringLiteral("         WHERE ME.ID_INVENTARIO = I.ID_INVENTARIO AND ME.ORIGEM = :ORIGEM) USUARIO_FINALIZACAO"),
            QStringLiteral("  FROM KORVA_PCP.INVENTARIO I"),
            QStringLiteral(" WHERE I.ID_INVENTARIO = :ID_INVENTARIO")};
}

QStringList releases()
{
    return {QStringLiteral("SELECT NUMERO_CONTAGEM_LIBERADA, USUARIO_LIBERACAO, DATA_LIBERACAO"),
            QStringLiteral("  FROM KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO"),
            QStringLiteral(" WHERE ID_INVENTARIO = :ID_INVENTARIO"),
            QStringLiteral(" ORDER BY NUMERO_CONTAGEM_LIBERADA")};
}

} // namespace inventory::corrections_sql
