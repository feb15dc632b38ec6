/*
 * Assembles the SQL of the count-closing window from small fragments, as lists of lines. Products
 * are sorted into numbered cases: 0 and 1 make up the upper grid, 2 to 5 the lower one, and each
 * grid has a query for products and one for their readings. Fragments such as validReading,
 * inCount and notReadInCount are shared between the two so that a product row and its readings
 * follow the same rule. The four grid queries use the same binds, ID_INVENTARIO, NUMERO_CONTAGEM
 * and CODIGO_EMPRESA, and the product queries need the stock balance loaded in the session
 * beforehand.
 */
#include "CountClosingQueries.h"

namespace inventory::count_closing_sql {

namespace {

// Is the reading C an EAN code of product P for the company?
QStringList eanOfProduct(const QString &indent)
{
    // A parenthesized subquery for EXISTS or NOT EXISTS. It refers to P and C of the enclosing
    // query, so both aliases must be in scope where it is used.
    return {indent + QStringLiteral("(SELECT 1 FROM KORVA_VEN.PRODUTO_EAN PE"),
            indent + QStringLiteral("  WHERE PE.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            indent + QStringLiteral("    AND PE.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
            indent + QStringLiteral("    AND PE.CODIGO_EAN = C.CODBAR)")};
}

// The weight-unit rule: a reading of a product sold by weight or volume counts unless it is an EAN code.
QStringList validReading()
{
    // DECODE gives 1 for KG and LT and 0 for other units, also for a missing one. A product in
    // another unit passes at once; one in KG passes unless the code read is registered as its EAN.
    return QStringList{QStringLiteral("   AND (DECODE(P.CODIGO_UNIDADE_MEDIDA,'KG',1,'LT',1,0) = 0"),
                       QStringLiteral("        OR NOT EXISTS")}
           + eanOfProduct(QStringLiteral("        ")) + QStringList{QStringLiteral("       )")};
}

// The exact opposite of validReading. The two must change together, or a reading would be counted
// in both grids or in neither.
QStringList eanReadingOfWeighedProduct()
{
    return QStringList{QStringLiteral("   AND DECODE(P.CODIGO_UNIDADE_MEDIDA,'KG',1,'LT',1,0) = 1"),
                       QStringLiteral("   AND EXISTS")}
           + eanOfProduct(QStringLiteral("       "));
}

QStringList inCount(const QString &reading = QStringLiteral("C"))
{
    // A reading without a count number belongs to count 1: it is selected when 1 is bound and left
    // out when 2 is.
    return {QStringLiteral("   AND NVL(%1.NUMERO_CONTAGEM,1) = :NUMERO_CONTAGEM").arg(reading)};
}

QStringList notReadInCount()
{
    // Looks for a reading of whatever kind. A KG product read only through its EAN code is
    // therefore not unread; validReading keeps it out of case 0 as well, and it shows up as case
    // 3.
    return {QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KORVA_PCP.INVENTARIO_CODBAR C"),
            QStringLiteral("                    WHERE C.ID_INVENTARIO = IP.ID_INVENTARIO"),
            QStringLiteral("                      AND C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
            QStringLiteral("                      AND NVL(C.NUMERO_CONTAGEM,1) = :NUMERO_CONTAGEM)")};
}

QStringList productGroup()
{
    // Has to list each plain column that productColumns selects, since Oracle rejects a selected
    // column that is neither grouped nor aggregated.
    return {QStringLiteral(" GROUP BY P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA, I.CODIGO_ALMOXARIFADO,"),
            QStringLiteral("          P.SEQUENCIAL_PRODUTO")};
}

QString productColumns(const QString &caso, const QString &critica)
{
    // Both arguments are SQL text, quotes included. The upper cases pass CASO as a quoted
    // character and the lower ones as a number; within one union the type has to be the same.
    return QStringLiteral("SELECT %1 CASO, %2 CRITICA, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA,"
                          " I.CODIGO_ALMOXARIFADO, P.SEQUENCIAL_PRODUTO,")
        .arg(caso, critica);
}

// Weight comes before quantity here, and the parts of a union are matched by position, so the
// other parts must keep that order.
const QString kSummedReadings = QStringLiteral("       SUM(C.PESO) PESO_CONTAGEM, SUM(C.QUANTIDADE) QUANTIDADE_CONTAGEM");

QStringList readingColumns(const QString &product)
{
    // Eight columns whose order is relied on twice: kReadingOrder sorts by position, and the parts
    // of the reading unions are matched by position.
    return {QStringLiteral("SELECT %1 CODIGO_PRODUTO, C.ID_INVENTARIO, C.CODBAR, C.DATA_LEITURA, C.USUARIO_LEITURA,")
                .arg(product),
            QStringLiteral("       C.MAQUINA_LEITURA, C.PESO, C.QUANTIDADE")};
}

// The product row's counted, balance and difference columns over the rows PR joined to the balance PPL.
QStringList balanceColumns()
{
    // The difference is balance minus count: 12 in stock and 10 counted give 2, and 5 counted
    // without a balance give -5. The sign is the reverse of the correction computed from the
    // snapshot, which is count minus stock. NVL covers products without readings or without a
    // balance row.
    return {QStringLiteral("       PR.CODIGO_ALMOXARIFADO, PR.SEQUENCIAL_PRODUTO,"),
            QStringLiteral("       NVL(PR.PESO_CONTAGEM,0) PESO_CONTAGEM, NVL(PR.QUANTIDADE_CONTAGEM,0) QUANTIDADE_CONTAGEM,"),
            QStringLiteral("       NVL(PPL.QUANTIDADE_SALDO_ESTOQUE,0) SALDO_QUANTIDADE, NVL(PPL.PESO_SALDO_ESTOQUE,0) SALDO_PESO,"),
            QStringLiteral("       NVL(PPL.QUANTIDADE_SALDO_ESTOQUE,0) - NVL(PR.QUANTIDADE_CONTAGEM,0) QUANTIDADE_DIFERENCA,"),
            QStringLiteral("       NVL(PPL.PESO_SALDO_ESTOQUE,0) - NVL(PR.PESO_CONTAGEM,0) PESO_DIFERENCA")};
}

QStringList joinedToBalance()
{
    // An outer join, so that a counted product with no balance in the warehouse stays in the list.
    // The warehouse is part of the condition so that another warehouse's balance is not taken.
    return {QStringLiteral("  LEFT JOIN TABLE(KORVA_PCP.PKG_CONSULTA_ESTOQUE.PPL_CONSULTA_SALDO_ESTOQUE) PPL"),
            QStringLiteral("    ON PR.SEQUENCIAL_PRODUTO = PPL.SEQUENCIAL_PRODUTO"),
            QStringLiteral("   AND PR.CODIGO_ALMOXARIFADO = PPL.CODIGO_ALMOXARIFADO")};
}

// Sorts by column names, which in a union are those of its first part.
const QString kProductOrder = QStringLiteral(" ORDER BY CASO, CODIGO_PRODUTO");
// Product code, then reading date, then the code read. Positions are used because some parts of
// the unions give their columns no names.
const QString kReadingOrder = QStringLiteral(" ORDER BY 1, 4, 3");

QStringList caseReadProducts()
{
    // Products of the inventory with at least one valid reading in the count. The inner joins
    // leave out unread products, which case 1 supplies, and direct-application products, which
    // case 5 supplies.
    return QStringList{productColumns(QStringLiteral("'0'"), QStringLiteral("NULL")), kSummedReadings + QLatin1Char(','),
                       QStringLiteral("       NVL(IP.ATUALIZAR,0) ATUALIZAR"),
                       QStringLiteral("  FROM KORVA_PCP.INVENTARIO I, KORVA_PCP.INVENTARIO_PRODUTO IP,"),
                       QStringLiteral("       KORVA_PCP.INVENTARIO_CODBAR C, KORVA_VEN.PRODUTO P, KORVA_MAT.MATERIAL M"),
                       QStringLiteral(" WHERE I.ID_INVENTARIO = :ID_INVENTARIO"),
                       QStringLiteral("   AND IP.ID_INVENTARIO = I.ID_INVENTARIO"),
                       QStringLiteral("   AND C.ID_INVENTARIO = IP.ID_INVENTARIO"),
                       QStringLiteral("   AND C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
                       QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
                       QStringLiteral("   AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL")}
           + inCount() + QStringList{QStringLiteral("   AND M.APLICACAO_DIRETA    = 0")} + validReading()
           + productGroup() + QStringList{QStringLiteral("          , IP.ATUALIZAR")};
}

QStringList caseUnreadProducts()
{
    // With no readings to add up there is no grouping, and the zeros stand where case 0 has its
    // sums. ATUALIZAR must stay last, as in case 0, for the union to match.
    return QStringList{productColumns(QStringLiteral("'1'"), QStringLiteral("'(001) Nenhuma leitura realizada'")),
                       QStringLiteral("       0 PESO_CONTAGEM, 0 QUANTIDADE_CONTAGEM, NVL(IP.ATUALIZAR,0) ATUALIZAR"),
                       QStringLiteral("  FROM KORVA_PCP.INVENTARIO I, KORVA_PCP.INVENTARIO_PRODUTO IP,"),
                       QStringLiteral("       KORVA_VEN.PRODUTO P, KORVA_MAT.MATERIAL M"),
                       QStringLiteral(" WHERE I.ID_INVENTARIO = :ID_INVENTARIO"),
                       QStringLiteral("   AND IP.ID_INVENTARIO = I.ID_INVENTARIO"),
                       QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
                       QStringLiteral("   AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
                       QStringLiteral("   AND M.APLICACAO_DIRETA    = 0")}
           + notReadInCount();
}

QStringList caseProductsOutsideTheInventory()
{
    // Starts from the readings, as these products have no row in INVENTARIO_PRODUTO; for the same
    // reason there is no mark to select. The weight-unit rule is not applied, so readings by EAN
    // code are included in the sums.
    return QStringList{productColumns(QStringLiteral("2"), QStringLiteral("'(002) Produto não adicionado no inventário'")),
                       kSummedReadings,
                       QStringLiteral("  FROM KORVA_PCP.INVENTARIO I, KORVA_PCP.INVENTARIO_CODBAR C, KORVA_VEN.PRODUTO P"),
                       QStringLiteral(" WHERE I.ID_INVENTARIO = :ID_INVENTARIO"),
                       QStringLiteral("   AND C.ID_INVENTARIO = I.ID_INVENTARIO"),
                       QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO")}
           + inCount()
           + QStringList{QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
                         QStringLiteral("                    WHERE IP.ID_INVENTARIO = C.ID_INVENTARIO"),
                         QStringLiteral("                      AND IP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO)")}
           + productGroup();
}

QStringList caseEanOfWeighedProducts()
{
    // The readings that validReading refuses for case 0. A KG product with both kinds of reading
    // appears in the two grids, each with its own sums: 10 kg from valid labels above, and what
    // was read by EAN code below.
    return QStringList{productColumns(QStringLiteral("3"),
                                      QStringLiteral("'(003) Lido código EAN de produto com unidade de medida peso'")),
                       kSummedReadings,
                       QStringLiteral("  FROM KORVA_PCP.INVENTARIO I, KORVA_PCP.INVENTARIO_PRODUTO IP,"),
                       QStringLiteral("       KORVA_PCP.INVENTARIO_CODBAR C, KORVA_VEN.PRODUTO P"),
                       QStringLiteral(" WHERE I.ID_INVENTARIO = :ID_INVENTARIO"),
                       QStringLiteral("   AND IP.ID_INVENTARIO = I.ID_INVENTARIO"),
                       QStringLiteral("   AND C.ID_INVENTARIO = IP.ID_INVENTARIO"),
                       QStringLiteral("   AND C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
                       QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO")}
           + inCount() + eanReadingOfWeighedProduct() + productGroup();
}

// Direct-application products of the inventory joined to their readings of the count, read or not.
QStringList directApplicationReadings()
{
    // The count is tested in the join and not in WHERE. Tested in WHERE, a product read only in
    // count 1 would disappear from the list when count 2 is selected.
    return {QStringLiteral("  FROM KORVA_PCP.INVENTARIO I"),
            QStringLiteral("  JOIN KORVA_PCP.INVENTARIO_PRODUTO IP ON IP.ID_INVENTARIO = I.ID_INVENTARIO"),
            QStringLiteral("  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
            QStringLiteral("  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
            QStringLiteral("  LEFT JOIN KORVA_PCP.INVENTARIO_CODBAR C ON C.ID_INVENTARIO = IP.ID_INVENTARIO"),
            QStringLiteral("        AND C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
            QStringLiteral("        AND NVL(C.NUMERO_CONTAGEM,1) = :NUMERO_CONTAGEM"),
            QStringLiteral(" WHERE I.ID_INVENTARIO = :ID_INVENTARIO"),
            QStringLiteral("   AND M.APLICACAO_DIRETA    = 1")};
}

QStringList caseDirectApplication()
{
    // An unread product gets null sums here, which balanceColumns turns into 0.
    return QStringList{productColumns(QStringLiteral("5"), QStringLiteral("'(005) Produto do tipo aplicação direta'")),
                       kSummedReadings}
           + directApplicationReadings() + productGroup();
}

QStringList unmatchedReadings()
{
    // A reading with no product fails the joins of the other cases, so it is counted here and
    // nowhere else.
    return QStringList{QStringLiteral("  FROM KORVA_PCP.INVENTARIO_CODBAR C"),
                       QStringLiteral(" WHERE C.ID_INVENTARIO = :ID_INVENTARIO")}
           + inCount() + QStringList{QStringLiteral("   AND C.SEQUENCIAL_PRODUTO IS NULL")};
}

// Yields ten zeros as text; FM suppresses the leading blank that TO_CHAR would add. The product
// row and its readings use the same expression, so they carry the same code.
const QString kUnmatchedCode = QStringLiteral("TO_CHAR('0','FM0000000000')");

QStringList caseUnmatchedCodes()
{
    // Lists the same thirteen columns as the rest of lowerProblems, in the same order. There is no
    // product to look up a balance for, so balance and difference are fixed at 0 and this part
    // stays outside the balance join.
    return QStringList{QStringLiteral("SELECT 4 CASO, '(004) Não localizado produto para o CodBar lido' CRITICA,"),
                       QStringLiteral("       %1 CODIGO_PRODUTO, 'PRODUTO NÃO LOCALIZADO' DESCRICAO,").arg(kUnmatchedCode),
                       QStringLiteral("       NULL CODIGO_UNIDADE_MEDIDA, NULL CODIGO_ALMOXARIFADO, NULL SEQUENCIAL_PRODUTO,"),
                       QStringLiteral("       NVL(SUM(C.PESO),0) PESO_CONTAGEM, NVL(SUM(C.QUANTIDADE),0) QUANTIDADE_CONTAGEM,"),
                       QStringLiteral("       0 SALDO_QUANTIDADE, 0 SALDO_PESO, 0 QUANTIDADE_DIFERENCA, 0 PESO_DIFERENCA")}
           + unmatchedReadings() + QStringList{QStringLiteral("HAVING COUNT(*) > 0")};
}

QStringList unionOf(const QList<QStringList> &parts, const QString &keyword)
{
    QStringList lines;
    for (const QStringList &part : parts) {
        // The keyword goes between parts: three parts get two keywords, and a single part gets
        // none.
        if (!lines.isEmpty())
            lines << keyword;
        lines << part;
    }
    return lines;
}

} // namespace

QStringList inventory()
{
    // Supplies the window with the three counts it compares: NUMERO_CONTAGEM from the operation,
    // the latest released count, taken as 1 when no release is recorded, and the latest count with
    // a reading of a listed product, 0 when there is none. The company selected here is later
    // bound to the grid queries.
    return {QStringLiteral("SELECT I.*, A.CODIGO_ALMOXARIFADO || ' - ' || A.NOME NOME_ALMOXARIFADO, O.NUMERO_CONTAGEM,"),
            QStringLiteral("       (SELECT NVL(MAX(CC.NUMERO_CONTAGEM_LIBERADA),1)"),
            QStringLiteral("          FROM KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO CC"),
            QStringLiteral("         WHERE CC.ID_INVENTARIO = I.ID_INVENTARIO) NUMERO_CONTAGEM_LIBERADA,"),
            QStringLiteral("       (SELECT NVL(MAX(C.NUMERO_CONTAGEM),0)"),
            QStringLiteral("          FROM KORVA_PCP.INVENTARIO_CODBAR C, KORVA_PCP.INVENTARIO_PRODUTO IP"),
            QStringLiteral("         WHERE C.ID_INVENTARIO = I.ID_INVENTARIO"),
            QStringLiteral("           AND IP.ID_INVENTARIO = C.ID_INVENTARIO"),
            QStringLiteral("           AND IP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO) ULTIMA_CONTAGEM,"),
            QStringLiteral("       A.CODIGO_EMPRESA"),
            QStringLiteral("  FROM KORVA_PCP.INVENTARIO I, KORVA_MAT.ALMOXARIFADO A, KORVA_PCP.OPERACAO_INVENTARIO O"),
            QStringLiteral(" WHERE A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"),
            QStringLiteral("   AND i.codigo_operacao = o.codigo_operacao"),
            QStringLiteral("   AND I.ID_INVENTARIO = :id_inventario")};
}

QStringList upperProducts()
{
    // The totals are computed over the whole result and repeated on each row, so the window can
    // read them from its current row. Balances of 12 and 5 against counts of 10 and 5 give 17 - 15
    // = 2.
    return QStringList{QStringLiteral("SELECT PR.ATUALIZAR, PR.CASO, PR.CRITICA, PR.CODIGO_PRODUTO, PR.DESCRICAO,"
                                      " PR.CODIGO_UNIDADE_MEDIDA,")}
           + balanceColumns()
           + QStringList{QStringLiteral("     , SUM(PPL.QUANTIDADE_SALDO_ESTOQUE)OVER() - SUM(PR.QUANTIDADE_CONTAGEM)OVER()"
                                        " TOTAL_DIFERENCA_QTDE,"),
                         QStringLiteral("       SUM(PPL.PESO_SALDO_ESTOQUE)OVER() - SUM(PR.PESO_CONTAGEM)OVER()"
                                        " TOTA_DIFERENCA_PESO"),
                         QStringLiteral("  FROM (")}
           + unionOf({caseReadProducts(), caseUnreadProducts()}, QStringLiteral("UNION")) + QStringList{QStringLiteral(") PR")}
           + joinedToBalance() + QStringList{kProductOrder};
}

QStringList upperReadings()
{
    // The first part takes the readings behind case 0, and the second adds one row without reading
    // data for each unread product, so that it has a row here too. Its six NULLs fill the columns
    // after the inventory id.
    return readingColumns(QStringLiteral("P.CODIGO_PRODUTO"))
           + QStringList{QStringLiteral("  FROM KORVA_PCP.INVENTARIO_PRODUTO IP, KORVA_PCP.INVENTARIO_CODBAR C, KORVA_VEN.PRODUTO P"),
                         QStringLiteral(" WHERE IP.ID_INVENTARIO = :ID_INVENTARIO"),
                         QStringLiteral("   AND C.ID_INVENTARIO = IP.ID_INVENTARIO"),
                         QStringLiteral("   AND C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
                         QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO")}
           + inCount() + validReading()
           + QStringList{QStringLiteral("UNION ALL"),
                         QStringLiteral("SELECT P.CODIGO_PRODUTO, IP.ID_INVENTARIO, NULL, NULL, NULL, NULL, NULL, NULL"),
                         QStringLiteral("  FROM KORVA_PCP.INVENTARIO_PRODUTO IP, KORVA_VEN.PRODUTO P"),
                         QStringLiteral(" WHERE IP.ID_INVENTARIO = :ID_INVENTARIO"),
                         QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO")}
           + notReadInCount() + QStringList{kReadingOrder};
}

QStringList lowerProblems()
{
    // Cases 2, 3 and 5 are joined to the balance as one set; case 4 is appended afterwards with
    // its own fixed figures. The final ORDER BY applies to the whole union, so case 4 still comes
    // before case 5.
    return QStringList{QStringLiteral("SELECT PR.CASO, PR.CRITICA, PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA,")}
           + balanceColumns() + QStringList{QStringLiteral("  FROM (")}
           + unionOf({caseProductsOutsideTheInventory(), caseEanOfWeighedProducts(), caseDirectApplication()},
                     QStringLiteral("UNION"))
           + QStringList{QStringLiteral(") PR")} + joinedToBalance() + QStringList{QStringLiteral("UNION ALL")}
           + caseUnmatchedCodes() + QStringList{kProductOrder};
}

QStringList lowerReadings()
{
    // The conditions repeat those of case 2, and a change to one has to be made in the other for
    // the readings to add up to the product row.
    const QStringList outsideTheInventory =
        readingColumns(QStringLiteral("P.CODIGO_PRODUTO"))
        + QStringList{QStringLiteral("  FROM KORVA_PCP.INVENTARIO_CODBAR C, KORVA_VEN.PRODUTO P"),
                      QStringLiteral(" WHERE C.ID_INVENTARIO = :ID_INVENTARIO"),
                      QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO")}
        + inCount()
        + QStringList{QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM KORVA_PCP.INVENTARIO_PRODUTO IP"),
                      QStringLiteral("                    WHERE IP.ID_INVENTARIO = C.ID_INVENTARIO"),
                      QStringLiteral("                      AND IP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO)")};
    // The same rule as case 3, one row per reading instead of a sum.
    const QStringList eanOfWeighed =
        readingColumns(QStringLiteral("P.CODIGO_PRODUTO"))
        + QStringList{QStringLiteral("  FROM KORVA_PCP.INVENTARIO_PRODUTO IP, KORVA_PCP.INVENTARIO_CODBAR C, KORVA_VEN.PRODUTO P"),
                      QStringLiteral(" WHERE IP.ID_INVENTARIO = :ID_INVENTARIO"),
                      QStringLiteral("   AND C.ID_INVENTARIO = IP.ID_INVENTARIO"),
                      QStringLiteral("   AND C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
                      QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO")}
        + inCount() + eanReadingOfWeighedProduct();
    const QStringList unmatched = readingColumns(kUnmatchedCode) + unmatchedReadings();
    // Unread products come through the outer join with an empty code and zeros, so each of them
    // has a row here as well.
    const QStringList directApplication =
        QStringList{QStringLiteral("SELECT P.CODIGO_PRODUTO, IP.ID_INVENTARIO, C.CODBAR, C.DATA_LEITURA, C.USUARIO_LEITURA,"),
                    QStringLiteral("       C.MAQUINA_LEITURA, NVL(C.PESO,0), NVL(C.QUANTIDADE,0)")}
        + directApplicationReadings();
    // UNION ALL keeps two identical readings as two rows; a plain UNION would merge them, and the
    // list would no longer match the summed figures.
    return unionOf({outsideTheInventory, eanOfWeighed, unmatched, directApplication}, QStringLiteral("UNION ALL"))
           + QStringList{kReadingOrder};
}

QStringList markUpdate()
{
    // Touches a single product of the inventory. For a product that is not listed there it matches
    // no row and changes nothing.
    return {QStringLiteral("update korva_pcp.inventario_produto "), QStringLiteral("   set atualizar = :atualizar"),
            QStringLiteral(" where id_inventario = :id_inventario"),
            QStringLiteral("   and sequencial_produto = :sequencial_produto")};
}

QStringList countRelease()
{
    // An anonymous block, because the host's procedure is called with binds and returns no rows.
    return {QStringLiteral("BEGIN"),
            QStringLiteral("  korva_pcp.pkg_controle_cont_inventario.insere_controle_contagem(:p_id_inventario,"),
            QStringLiteral("    :p_numero_contagem_liberada, :p_data_liberacao, :p_usuario_liberacao, :p_reenderecar);"),
            QStringLiteral("END;")};
}

QStringList closing()
{
    // The count is passed along with the inventory, so the host's procedure is told which count to
    // close on.
    return {QStringLiteral("begin korva_pcp.pkg_inventario.finalizar_inventario_CODBAR(:id_inventario,:numero_contagem); end;")};
}

QStringList reopening()
{
    // Takes the same two binds as closing, so both commands can be run with the same parameters.
    return {QStringLiteral("begin korva_pcp.pkg_inventario.desfaz_finalizar_inventario(:id_inventario,:numero_contagem); end;")};
}

} // namespace inventory::count_closing_sql
