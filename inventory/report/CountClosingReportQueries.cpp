/*
 * Builds the SQL of the synthetic and the analytic closing report from the same parts. Six
 * branches, numbered by case from 0 to 5, are joined by UNION ALL: the valid readings and five
 * kinds of criticism. The outer query adds the stock balance and the differences. Lines decides
 * whether a branch groups its readings by product or returns them one by one. The branches are
 * lists of SQL lines that some functions change by position, so the order of lines in branchSelect
 * and inventoryProducts matters.
 */
#include "CountClosingReportQueries.h"

#include "db/Query.h"

namespace inventory {

namespace {

// PerProduct is the synthetic report and PerReading the analytic one.
enum class Lines { PerProduct, PerReading };

// Decodes as UTF-8 because some of the SQL texts hold accented letters.
QString s(const char *text) { return QString::fromUtf8(text); }

// The columns a branch of the union returns for a product, a criticism and a case, with its counted
// values and, per reading, the reading's own columns.
QStringList branchSelect(Lines lines, const char *product, const char *critica, int caso, const char *counted)
{
    QStringList select = {
        s(" SELECT :ID_INVENTARIO ID_INVENTARIO, ") + s(product) + s(","),
        s("        '") + s(critica) + s("' CRITICA, ") + QString::number(caso) + s(" CASO,"),
    };
    // With "SUM" this gives NVL(SUM(CB.PESO), 0); with an empty text the parentheses simply
    // enclose the column.
    select.append(s("        NVL(") + s(counted) + s("(CB.PESO), 0) PESO_CONTAGEM, NVL(") + s(counted)
                  + s("(CB.QUANTIDADE), 0) QUANTIDADE_CONTAGEM,"));
    // UNION ALL needs the same columns in the same order from each branch, so the synthetic report
    // returns NULL in their place.
    select.append(lines == Lines::PerProduct
                      ? s("        NULL CODBAR, NULL DATA_LEITURA, NULL USUARIO_LEITURA, NULL MAQUINA_LEITURA")
                      : s("        CB.CODBAR, CB.DATA_LEITURA, CB.USUARIO_LEITURA, CB.MAQUINA_LEITURA"));
    return select;
}

// TO_CHAR makes the code a text, as the fixed '0000000000' of readingsWithoutProduct is; the final
// order by product code therefore compares text.
const char *const kProduct = "P.SEQUENCIAL_PRODUTO, TO_CHAR(P.CODIGO_PRODUTO) CODIGO_PRODUTO, P.DESCRICAO, "
                             "P.CODIGO_UNIDADE_MEDIDA";
const char *const kGroupByProduct = " GROUP BY P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA";
// Gives 1 for products measured in KG or LT and 0 for the rest.
const char *const kWeightUnit = "DECODE(P.CODIGO_UNIDADE_MEDIDA,'KG',1,'LT',1,0)";
// For use inside EXISTS; it relies on the aliases P and CB of the branch around it.
const char *const kIsEanOfProduct = "(SELECT 1 FROM KORVA_VEN.PRODUTO_EAN E"
                                    " WHERE E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND E.CODIGO_EAN = CB.CODBAR)";

// Per product the counted values are sums; per reading, the reading's own values (the sum of one).
const char *summed(Lines lines) { return lines == Lines::PerProduct ? "SUM" : ""; }

// The WHERE has to remain the second line from the end: callers insert their join at size() - 2,
// just before it, and append further conditions after the last line.
QStringList inventoryProducts(const char *directApplication)
{
    return {s("   FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
            s("   JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
            s("   JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
            s("  WHERE IP.ID_INVENTARIO = :ID_INVENTARIO"),
            s("    AND M.APLICACAO_DIRETA = ") + s(directApplication)};
}

const char *const kReadingsOfItem = "   JOIN KORVA_PCP.INVENTARIO_CODBAR CB ON CB.ID_INVENTARIO = IP.ID_INVENTARIO"
                                    " AND CB.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO";

QStringList validReadings(Lines lines)
{
    QStringList branch = branchSelect(lines, kProduct, "", 0, summed(lines));
    branch += inventoryProducts("0");
    branch.insert(branch.size() - 2, s(kReadingsOfItem));
    // Leaves out the readings of a weight product's own EAN code, which eanCodesOfWeightProducts
    // reports as case 3. A weight product read both ways has rows in both cases.
    branch.append(s("    AND (") + s(kWeightUnit) + s(" = 0 OR NOT EXISTS ") + s(kIsEanOfProduct) + s(")"));
    if (lines == Lines::PerProduct)
        branch.append(s(kGroupByProduct));
    return branch;
}

QStringList unreadProducts(Lines lines)
{
    QStringList branch = branchSelect(lines, kProduct, "(001) Nenhuma leitura realizada", 1, "");
    // CB exists only inside the NOT EXISTS below, so the lines that name it are replaced by
    // constants.
    branch.replace(2, s("        0 PESO_CONTAGEM, 0 QUANTIDADE_CONTAGEM,"));
    branch.replace(3, s("        NULL CODBAR, NULL DATA_LEITURA, NULL USUARIO_LEITURA, NULL MAQUINA_LEITURA"));
    branch += inventoryProducts("0");
    branch.append(s("    AND NOT EXISTS (SELECT 1 FROM KORVA_PCP.INVENTARIO_CODBAR CB"));
    branch.append(s("                     WHERE CB.ID_INVENTARIO = IP.ID_INVENTARIO"));
    branch.append(s("                       AND CB.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO)"));
    return branch;
}

QStringList productsOutsideInventory(Lines lines)
{
    // Starts from the readings, not from the inventory's products. The join to PRODUTO drops
    // readings without a product, which are left to case 4.
    QStringList branch = branchSelect(lines, kProduct, "(002) Produto não adicionado no inventário", 2, summed(lines));
    branch += {s("   FROM KORVA_PCP.INVENTARIO_CODBAR CB"),
               s("   JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = CB.SEQUENCIAL_PRODUTO"),
               s("  WHERE CB.ID_INVENTARIO = :ID_INVENTARIO"),
               s("    AND NOT EXISTS (SELECT 1 FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
               s("                     WHERE IP.ID_INVENTARIO = CB.ID_INVENTARIO"),
               s("                       AND IP.SEQUENCIAL_PRODUTO = CB.SEQUENCIAL_PRODUTO)")};
    if (lines == Lines::PerProduct)
        branch.append(s(kGroupByProduct));
    return branch;
}

QStringList eanCodesOfWeightProducts(Lines lines)
{
    QStringList branch = branchSelect(lines, kProduct, "(003) Lido código EAN de produto com unidade de medida peso", 3,
                                      summed(lines));
    branch += {s("   FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
               s("   JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
               s(kReadingsOfItem),
               s("  WHERE IP.ID_INVENTARIO = :ID_INVENTARIO"),
               s("    AND ") + s(kWeightUnit) + s(" = 1"),
               s("    AND EXISTS ") + s(kIsEanOfProduct)};
    if (lines == Lines::PerProduct)
        branch.append(s(kGroupByProduct));
    return branch;
}

QStringList readingsWithoutProduct(Lines lines)
{
    QStringList branch = branchSelect(lines,
                                      "NULL SEQUENCIAL_PRODUTO, '0000000000' CODIGO_PRODUTO, "
                                      "'PRODUTO NÃO LOCALIZADO' DESCRICAO, NULL CODIGO_UNIDADE_MEDIDA",
                                      "(004) Não localizado produto para o CodBar lido", 4, "");
    // Only the counted values become 0; the reading columns stay, so the analytic report still
    // shows the bar code that matched no product.
    branch.replace(2, s("        0 PESO_CONTAGEM, 0 QUANTIDADE_CONTAGEM,"));
    branch += {s("   FROM KORVA_PCP.INVENTARIO_CODBAR CB"),
               s("  WHERE CB.ID_INVENTARIO = :ID_INVENTARIO"),
               s("    AND CB.SEQUENCIAL_PRODUTO IS NULL")};
    // Such readings have no product to group by, so the synthetic report gets a single line if
    // there is at least one, and none otherwise.
    if (lines == Lines::PerProduct)
        branch.append(s("    AND ROWNUM = 1"));
    return branch;
}

QStringList directApplicationProducts(Lines lines)
{
    QStringList branch = branchSelect(lines, kProduct, "(005) Produto do tipo aplicação direta", 5, summed(lines));
    branch += inventoryProducts("1");
    // A LEFT JOIN keeps the direct application products that were never read, with counted values
    // of 0 through NVL. The join text contains the replaced words once, at its start.
    branch.insert(branch.size() - 2, s(kReadingsOfItem).replace(s("   JOIN"), s("   LEFT JOIN")));
    if (lines == Lines::PerProduct)
        branch.append(s(kGroupByProduct));
    return branch;
}

QStringList reportSql(Lines lines)
{
    // A difference is balance minus count: a balance of 10 with 8 counted gives 2, and a count
    // above the balance gives a negative value. A product without a balance row counts as 0.
    QStringList sql = {
        s("SELECT /*PRG #8262*/ PR.ID_INVENTARIO, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, PR.CRITICA,"),
        lines == Lines::PerProduct ? s("       PR.CASO,")
                                   : s("       NVL(PR.CODBAR, ' ') CODBAR, PR.DATA_LEITURA, PR.USUARIO_LEITURA, "
                                       "PR.MAQUINA_LEITURA,"),
        s("       PR.PESO_CONTAGEM, PR.QUANTIDADE_CONTAGEM,"),
        s("       NVL(S.QUANTIDADE_SALDO_ESTOQUE, 0) QUANTIDADE_SALDO, NVL(S.PESO_SALDO_ESTOQUE, 0) PESO_SALDO,"),
        s("       NVL(S.QUANTIDADE_SALDO_ESTOQUE, 0) - PR.QUANTIDADE_CONTAGEM QUANTIDADE_DIFERENCA,"),
        s("       NVL(S.PESO_SALDO_ESTOQUE, 0) - PR.PESO_CONTAGEM PESO_DIFERENCA"),
        s("  FROM ("),
    };
    const QList<QStringList> branches = {validReadings(lines), unreadProducts(lines),
                                         productsOutsideInventory(lines), eanCodesOfWeightProducts(lines),
                                         readingsWithoutProduct(lines), directApplicationProducts(lines)};
    for (int index = 0; index < branches.size(); ++index) {
        if (index > 0)
            sql.append(s(" UNION ALL"));
        sql += branches[index];
    }
    // The inventory supplies the warehouse that selects the balance rows. Both reports sort by
    // CASO, although only the synthetic one returns it.
    sql += {s("       ) PR"),
            s("  JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = PR.ID_INVENTARIO"),
            s("  LEFT JOIN TABLE(KORVA_PCP.PKG_CONSULTA_ESTOQUE.PPL_CONSULTA_SALDO_ESTOQUE) S"),
            s("    ON S.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND S.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"),
            s(" ORDER BY PR.CASO, PR.CODIGO_PRODUTO")};
    return sql;
}

} // namespace

QStringList relFechamentoSinteticoSql() { return reportSql(Lines::PerProduct); }

QStringList relFechamentoAnaliticoSql() { return reportSql(Lines::PerReading); }

// Both variants of the SQL return these six fields, so one function serves them; a renamed column
// has to be changed here too.
void applyRelFechamentoFormats(db::Query &query)
{
    for (const char *name : {"QUANTIDADE_CONTAGEM", "QUANTIDADE_DIFERENCA", "QUANTIDADE_SALDO"})
        query.fieldByName(QLatin1String(name)).setDisplayFormat(QStringLiteral(",00"));
    for (const char *name : {"PESO_CONTAGEM", "PESO_DIFERENCA", "PESO_SALDO"})
        query.fieldByName(QLatin1String(name)).setDisplayFormat(QStringLiteral(",#0.00"));
}

} // namespace inventory
