/*
 * Assembles SQL text from shared line fragments, so that the queries agree on which snapshot rows
 * they read and on what counts as a difference. The line queries nest alike: K reduces each
 * snapshot row to what the line keeps, TMP groups K and sums the amounts, and the level above adds
 * names and judges the difference. Nothing is executed or bound here; the caller sets the named
 * placeholders, and in the two mark statements the arguments decide which placeholders exist. The
 * snapshot must be filled through snapshotBlock before the line queries can read it.
 */
#include "ProductClosingQueries.h"

#include "inventory/core/SnapshotLabelKinds.h"

namespace inventory::closing_sql {

namespace {

// The snapshot rows of the inventory and the count (0 takes every count).
const QStringList kSnapshotOfCount = {
    QStringLiteral("   FROM KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET CEP"),
    QStringLiteral("  WHERE CEP.ID_INVENTARIO = :ID_INVENTARIO"),
    QStringLiteral("    AND NVL(CEP.NUMERO_CONTAGEM,1) = DECODE(:NUMERO_CONTAGEM,0,NVL(CEP.NUMERO_CONTAGEM,1), :NUMERO_CONTAGEM)"),
};

// The chamber filter on the rows of `alias`: 0 takes every chamber, -1 the rows without chamber.
QString chamberFilter(const QString &alias = QStringLiteral("TMP"))
{
    // With 0 or an empty bind the DECODE returns the left side itself, so the test holds for every
    // row. With 7 it becomes NVL(column,-1) = 7, and with -1 it holds where the column is empty.
    // The NVL on both sides is needed because an empty column never equals anything, itself
    // included. The text starts with blanks, so it can follow WHERE or AND directly.
    return QStringLiteral("  NVL(%1.ID_CAMARA_ESTOQUE,-1) = DECODE(NVL(:ID_CAMARA,0) ,0,NVL(%1.ID_CAMARA_ESTOQUE,-1),:ID_CAMARA )")
        .arg(alias);
}

// Divergence of a line: a comparison with an empty side is no difference, and the weight and volume
// differences are added before the test.
QStringList difference(const QString &after)
{
    // Expects a derived table TMP whose four amounts are never empty, since one empty amount would
    // empty the whole sum; the queries that use it wrap their amounts in NVL. Stock of 5 units and
    // 100 kg against 4 units and 80 kg gives 20 + 1 = 21, hence 'S'. The text in `after` is glued
    // to END, so it has to bring its own leading blank or comma: a plain alias, or the remaining
    // arguments of a DECODE opened before it.
    return {
        QStringLiteral("        CASE WHEN TMP.ID_END_ALMOXARIFADO_ESTOQUE <> TMP.ID_END_ALMOXARIFADO_CONTAGEM"),
        QStringLiteral("               OR (((TMP.PESO_ESTOQUE) - (TMP.PESO_CONTAGEM))+((TMP.VOLUME_ESTOQUE) - (TMP.VOLUME_CONTAGEM)) <> 0)"),
        QStringLiteral("               OR TMP.ID_CAMARA_ESTOQUE <> TMP.ID_CAMARA_CONTAGEM"),
        QStringLiteral("               OR TMP.ID_PALLET_ESTOQUE <> TMP.ID_PALLET_CONTAGEM"),
        QStringLiteral("             THEN 'S' ELSE 'N' END") + after,
    };
}

// Counted volume and weight of a grouped line: the pallet's totals when it was counted as a whole.
const QStringList kCountedAmounts = {
    QStringLiteral("        CASE WHEN K.VOLUME_CONTAGEM_PALLET > 0 THEN K.VOLUME_CONTAGEM_PALLET"),
    QStringLiteral("             ELSE SUM(NVL(K.VOLUME_CONTAGEM,0)) END VOLUME_CONTAGEM,"),
    QStringLiteral("        CASE WHEN K.PESO_CONTAGEM_PALLET > 0 THEN K.PESO_CONTAGEM_PALLET"),
    QStringLiteral("             ELSE SUM(NVL(K.PESO_CONTAGEM,0)) END PESO_CONTAGEM"),
};

// Shared by productLines and palletLines, so both must expose these five names as result columns.
// Lines without an address sort under the substitute text 'SEM ENDEREÇO INFORMADO', not at the
// end.
const QString kLineOrder = QStringLiteral(
    " ORDER BY DESCRICAO_ENDERECO_ESTOQUE, CODIGO_CAMARA_ESTOQUE, CODIGO_ENDERECO_ESTOQUE, ID_PALLET_ESTOQUE, CODIGO_PRODUTO");

// Lets a statement built from lists end in a single line, as productLines and palletLines do with
// kLineOrder. The list is taken by value, so the caller's operand stays unchanged.
QStringList operator+(QStringList lines, const QString &line)
{
    lines << line;
    return lines;
}

// What a product line keeps of each snapshot row CEP, opening the derived table K the line groups.
QStringList keptOfSnapshotRow()
{
    // A CASE without ELSE leaves the column empty when its counting flag is off, and rows that
    // differ only there then fall into one line. With REALIZAR_CONTAGEM_PALLET = 0, rows of one
    // product on pallets 7 and 8 form one line without pallet; with 1 they form two. From count 2
    // on, the pallet totals become 0, so kCountedAmounts falls back to the sum of the labels. The
    // fragment ends without a comma and leaves the parenthesis open: the caller may add columns,
    // then supplies the FROM and closes with ") K".
    return {
        QStringLiteral("  FROM (SELECT CEP.ID_INVENTARIO, CEP.SEQUENCIAL_PRODUTO, CEP.CODIGO_ALMOXARIFADO,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 THEN CEP.ID_END_ALMOXARIFADO_ESTOQUE END ID_END_ALMOXARIFADO_ESTOQUE,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_ENDERECO = 1 THEN CEP.ID_CAMARA_ESTOQUE END ID_CAMARA_ESTOQUE,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 THEN CEP.ID_PALLET_ESTOQUE END ID_PALLET_ESTOQUE,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 THEN CEP.ID_END_ALMOXARIFADO_CONTAGEM END ID_END_ALMOXARIFADO_CONTAGEM,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 THEN CEP.ID_CAMARA_CONTAGEM END ID_CAMARA_CONTAGEM,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 THEN CEP.ID_PALLET_CONTAGEM END ID_PALLET_CONTAGEM,"),
        QStringLiteral("        CEP.REALIZAR_CONTAGEM_PALLET, CEP.REALIZAR_CONTAGEM_ENDERECO, CEP.REENDERECAR,"),
        QStringLiteral("        CEP.ATUALIZAR_CONFORME_CONTAGEM, NVL(CEP.NUMERO_CONTAGEM,1) NUMERO_CONTAGEM,"),
        QStringLiteral("        DECODE(NVL(CEP.NUMERO_CONTAGEM,1),1,NVL(CEP.VOLUME_CONTAGEM_PALLET,0),0) VOLUME_CONTAGEM_PALLET,"),
        QStringLiteral("        DECODE(NVL(CEP.NUMERO_CONTAGEM,1),1,NVL(CEP.PESO_CONTAGEM_PALLET,0),0) PESO_CONTAGEM_PALLET,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 AND NVL(CEP.NUMERO_CONTAGEM,1) = 1"),
        QStringLiteral("             THEN CEP.ID_INVENTARIO_CONTAGEM_PALLET END ID_INVENTARIO_CONTAGEM_PALLET,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 AND NVL(CEP.NUMERO_CONTAGEM,1) = 1"),
        QStringLiteral("             THEN CEP.DATA_PRODUCAO_CONTAGEM_PALLET END DATA_PRODUCAO_CONTAGEM_PALLET,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 AND NVL(CEP.NUMERO_CONTAGEM,1) = 1"),
        QStringLiteral("             THEN CEP.DATA_VALIDADE_CONTAGEM_PALLET END DATA_VALIDADE_CONTAGEM_PALLET,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 AND NVL(CEP.NUMERO_CONTAGEM,1) = 1"),
        QStringLiteral("             THEN CEP.DATA_CRIACAO END DATA_CRIACAO,"),
        QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 AND NVL(CEP.NUMERO_CONTAGEM,1) = 1"),
        QStringLiteral("             THEN CEP.USUARIO_CRIACAO END USUARIO_CRIACAO,"),
        QStringLiteral("        CASE WHEN CEP.DATA_PRODUCAO_CONTAGEM_PALLET IS NOT NULL THEN CEP.DATA_PRODUCAO END DATA_PRODUCAO,"),
        QStringLiteral("        CASE WHEN CEP.DATA_VALIDADE_CONTAGEM_PALLET IS NOT NULL THEN CEP.DATA_VALIDADE END DATA_VALIDADE,"),
        QStringLiteral("        CEP.VOLUME_ESTOQUE, CEP.PESO_ESTOQUE, CEP.VOLUME_CONTAGEM, CEP.PESO_CONTAGEM"),
    };
}

// The grouping key of a product line: every snapshot row falls in exactly one line.
QString lineKey()
{
    // Each name here must be a column that keptOfSnapshotRow produces. The two pallet totals
    // belong to the key because kCountedAmounts reads them outside a SUM, which Oracle accepts
    // only for grouped columns. Keep plain "K.NAME" entries separated by commas, as lineKeyFields
    // takes this text apart at the commas. Empty values group together, so a line without pallet
    // is still a single line.
    return QStringLiteral(
        "K.ID_INVENTARIO, K.SEQUENCIAL_PRODUTO, K.CODIGO_ALMOXARIFADO, K.ID_END_ALMOXARIFADO_ESTOQUE,"
        " K.ID_CAMARA_ESTOQUE, K.ID_PALLET_ESTOQUE, K.ID_END_ALMOXARIFADO_CONTAGEM, K.ID_CAMARA_CONTAGEM,"
        " K.ID_PALLET_CONTAGEM, K.REALIZAR_CONTAGEM_PALLET, K.REALIZAR_CONTAGEM_ENDERECO, K.REENDERECAR,"
        " K.ATUALIZAR_CONFORME_CONTAGEM, K.NUMERO_CONTAGEM, K.VOLUME_CONTAGEM_PALLET, K.PESO_CONTAGEM_PALLET,"
        " K.ID_INVENTARIO_CONTAGEM_PALLET, K.DATA_PRODUCAO_CONTAGEM_PALLET, K.DATA_VALIDADE_CONTAGEM_PALLET,"
        " K.DATA_CRIACAO, K.USUARIO_CRIACAO, K.DATA_PRODUCAO, K.DATA_VALIDADE");
}

} // namespace

// The two MAX subqueries keep the result at one row however many releases or counts exist. Without
// a release the released count is 1, while without any counting record the last count is 0, so
// "nothing counted yet" stays distinct from "count 1 done". Warehouse and operation are inner
// joins: if either is missing, no row comes back at all.
QStringList inventoryRow()
{
    return {
        QStringLiteral("SELECT I.ID_INVENTARIO, I.CODIGO_ALMOXARIFADO, NVL(I.SITUACAO,0) SITUACAO,"),
        QStringLiteral("       A.CODIGO_ALMOXARIFADO || ' - ' || A.NOME NOME_ALMOXARIFADO,"),
        QStringLiteral("       O.DESCRICAO DESCRICAO_OPERACAO, NVL(O.NUMERO_CONTAGEM,1) NUMERO_CONTAGEM,"),
        QStringLiteral("       NVL((SELECT MAX(C.NUMERO_CONTAGEM_LIBERADA) FROM KORVA_PCP.CONTROLE_CONTAGEM_INVENTARIO C"),
        QStringLiteral("             WHERE C.ID_INVENTARIO = I.ID_INVENTARIO),1) NUMERO_CONTAGEM_LIBERADA,"),
        QStringLiteral("       NVL((SELECT MAX(NVL(IC.NUMERO_CONTAGEM,1)) FROM KORVA_PCP.INVENTARIO_CONTAGEM IC,"),
        QStringLiteral("                   KORVA_PCP.INVENTARIO_PRODUTO IP"),
        QStringLiteral("             WHERE IP.ID_INVENTARIO_PRODUTO = IC.ID_INVENTARIO_PRODUTO"),
        QStringLiteral("               AND IP.ID_INVENTARIO = I.ID_INVENTARIO),0) ULTIMA_CONTAGEM,"),
        QStringLiteral("       O.TIPO_OPERACAO, NVL(O.REALIZAR_CONTAGEM_PALLET,0) REALIZAR_CONTAGEM_PALLET,"),
        QStringLiteral("       NVL(O.REALIZAR_CONTAGEM_ENDERECO,0) REALIZAR_CONTAGEM_ENDERECO"),
        QStringLiteral("  FROM KORVA_PCP.INVENTARIO I"),
        QStringLiteral("  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO"),
        QStringLiteral("  JOIN KORVA_PCP.OPERACAO_INVENTARIO O ON O.CODIGO_OPERACAO = I.CODIGO_OPERACAO"),
        QStringLiteral(" WHERE I.ID_INVENTARIO = :id_inventario"),
    };
}

// ROW_NUMBER starts at 1, so the -1 makes the first tab 0, and its order repeats the final ORDER
// BY to keep row position and tab index equal. Chambers with codes 3 and 5 plus rows without
// chamber give tabs 0, 1 and 2. Both sorts use the raw code, because the substitute -1 would put
// the chamberless tab first. That tab comes back with an empty ID_CAMARA, whereas the chamber
// filter expects -1 for it.
QStringList chambers()
{
    // Chambers without code sort last, as Oracle sorts empty values.
    return QStringList{
               QStringLiteral("SELECT NVL(CAMARA.CODIGO_CAMARA,-1) CODIGO_CAMARA,"),
               QStringLiteral("       NVL(CAMARA.DESCRICAO,'SEM CÂMARA') DESCRICAO_CAMARA, CAMARA.ID_CAMARA,"),
               QStringLiteral("       ROW_NUMBER() OVER(ORDER BY CAMARA.CODIGO_CAMARA ASC NULLS LAST) -1 TABINDEX"),
               QStringLiteral("  FROM (SELECT DISTINCT CEP.ID_CAMARA_ESTOQUE"),
           }
           + kSnapshotOfCount
           + QStringList{
               QStringLiteral("    AND (CEP.REALIZAR_CONTAGEM_PALLET >0 OR CEP.REALIZAR_CONTAGEM_ENDERECO >0)) T"),
               QStringLiteral("  LEFT JOIN KORVA_MAT.CAMARA CAMARA ON CAMARA.ID_CAMARA = T.ID_CAMARA_ESTOQUE"),
               QStringLiteral(" ORDER BY CAMARA.CODIGO_CAMARA ASC NULLS LAST"),
           };
}

// Three levels are needed: K reduces the rows, TMP groups them, and LINHA gives DIFERENCA a name
// that the outermost WHERE can test. There :DIVERGENCIA 0 keeps the divergent lines, 1 the
// matching ones and anything above 1 both. The chamber filter sees the grouped column, which
// keptOfSnapshotRow leaves empty unless the address flag is 1; such lines appear only for chamber
// 0 or -1. A line whose counted and stock weights add up to 0 is dropped.
QStringList productLines()
{
    const QStringList kept = keptOfSnapshotRow();
    // The same text serves as select list and GROUP BY, so the two cannot drift apart; Oracle
    // rejects a selected column that is neither grouped nor aggregated.
    const QString keys = lineKey();
    // In kCountedAmounts a pallet total wins over its labels: with a total of 40 and label rows of
    // 15 and 20 the line shows 40, and with a total of 0 it shows 35. Volume and weight are
    // decided separately.
    return QStringList{
               QStringLiteral("SELECT * FROM ("),
               QStringLiteral(" SELECT TMP.*, PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO DESCRICAO_PRODUTO,"),
               QStringLiteral("        EE.BUSCA CODIGO_ENDERECO_ESTOQUE,"),
               QStringLiteral("        NVL(EE.DESCRICAO,'SEM ENDEREÇO INFORMADO') DESCRICAO_ENDERECO_ESTOQUE,"),
               QStringLiteral("        CE.CODIGO_CAMARA CODIGO_CAMARA_ESTOQUE, CE.DESCRICAO DESCRICAO_CAMARA_ESTOQUE,"),
               QStringLiteral("        EC.BUSCA CODIGO_ENDERECO_CONTAGEM, EC.DESCRICAO DESCRICAO_ENDERECO_CONTAGEM,"),
               QStringLiteral("        CC.CODIGO_CAMARA CODIGO_CAMARA_CONTAGEM, CC.DESCRICAO DESCRICAO_CAMARA_CONTAGEM,"),
           }
           + difference(QStringLiteral(" DIFERENCA"))
           + QStringList{
               QStringLiteral("   FROM (SELECT ") + keys + QStringLiteral(","),
               QStringLiteral("        SUM(NVL(K.VOLUME_ESTOQUE,0)) VOLUME_ESTOQUE, SUM(NVL(K.PESO_ESTOQUE,0)) PESO_ESTOQUE,"),
           }
           + kCountedAmounts + kept + kSnapshotOfCount
           + QStringList{
               QStringLiteral("        ) K"),
               QStringLiteral("  GROUP BY ") + keys + QStringLiteral(") TMP"),
               QStringLiteral("   JOIN KORVA_VEN.PRODUTO PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = TMP.SEQUENCIAL_PRODUTO"),
               QStringLiteral("   LEFT JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO EE ON EE.ID_ENDERECO_ALMOXARIFADO = TMP.ID_END_ALMOXARIFADO_ESTOQUE"),
               QStringLiteral("   LEFT JOIN KORVA_MAT.CAMARA CE ON CE.ID_CAMARA = TMP.ID_CAMARA_ESTOQUE"),
               QStringLiteral("   LEFT JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO EC ON EC.ID_ENDERECO_ALMOXARIFADO = TMP.ID_END_ALMOXARIFADO_CONTAGEM"),
               QStringLiteral("   LEFT JOIN KORVA_MAT.CAMARA CC ON CC.ID_CAMARA = TMP.ID_CAMARA_CONTAGEM"),
               QStringLiteral("  WHERE") + chamberFilter(),
               QStringLiteral("    AND TMP.PESO_CONTAGEM + TMP.PESO_ESTOQUE > 0) LINHA"),
               QStringLiteral(" WHERE (:DIVERGENCIA = 0 AND LINHA.DIFERENCA = 'S')"),
               QStringLiteral("    OR (:DIVERGENCIA = 1 AND LINHA.DIFERENCA = 'N')"),
               QStringLiteral("    OR :DIVERGENCIA > 1"),
           }
           + kLineOrder;
}

QStringList lineKeyFields()
{
    // Derived from the grouping text itself, so a column added to the key appears here without
    // another edit. The blank has to go before the alias is cut: " K.ID_CAMARA_ESTOQUE" is trimmed
    // and then loses the two characters "K.", leaving ID_CAMARA_ESTOQUE. The order of the fields
    // is that of the key.
    QStringList fields = lineKey().split(QLatin1Char(','));
    for (QString &field : fields)
        field = field.trimmed().mid(2);
    return fields;
}

// Groups by the same key as productLines, so that a caller can attach each result row to its line
// through lineKeyFields; the rows come in no set order. Only labels with an empty stock or counted
// volume are read, since the others have both sides. The label subquery is named CEP so that
// keptOfSnapshotRow can read from it as if it were the snapshot table. The count is compared
// directly here: 0 does not stand for every count, unlike in kSnapshotOfCount.
QStringList lineSplit()
{
    using namespace snapshot_labels;
    // Per label: 1 missing, 2 misplaced, 3 read but not in stock; and where a misplaced one is booked.
    const QStringList labelKinds = {
        QStringLiteral("   FROM (SELECT T.*, CASE WHEN %1 THEN 1").arg(missing()),
        QStringLiteral("                          WHEN %1 THEN 2").arg(misplaced()),
        QStringLiteral("                          WHEN %1 THEN 3 END TIPO_ETIQUETA,").arg(notInStock()),
        QStringLiteral("                CASE WHEN %1 THEN %2 END REGISTRADA_EM").arg(misplaced(), bookedAddress()),
        QStringLiteral("           FROM KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET T"),
        QStringLiteral("           JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = T.ID_INVENTARIO"),
        QStringLiteral("          WHERE T.ID_INVENTARIO = :ID_INVENTARIO"),
        QStringLiteral("            AND NVL(T.NUMERO_CONTAGEM,1) = :NUMERO_CONTAGEM"),
        QStringLiteral("            AND (T.VOLUME_ESTOQUE IS NULL OR T.VOLUME_CONTAGEM IS NULL)) CEP"),
    };
    // A figure of its kind, empty where the line has no label of the kind.
    const auto sumOf = [](int kind, const char *value, const char *alias) {
        // NULLIF turns a sum of 0 into an empty value. Two missing labels of 3 and 2 units beside
        // a misplaced one of 4 give FALTA_VOLUME 5 and FORA_VOLUME 4, and leave SEM_ESTOQUE_VOLUME
        // empty. Missing labels are summed from the stock columns and the other two kinds from the
        // counted ones. The first arg call fills %1, leaving %2 and %3 for the second.
        return QStringLiteral("        NULLIF(SUM(CASE WHEN K.TIPO_ETIQUETA = %1 THEN NVL(K.%2,0) ELSE 0 END),0) %3,")
            .arg(kind)
            .arg(QLatin1String(value), QLatin1String(alias));
    };
    // REGISTRADA_EM is filled for misplaced labels only and MIN skips empty values, so other
    // labels of the line do not disturb the result. "First" means the smallest value in sort
    // order, not the first one read.
    const QString firstAddress = QStringLiteral("MIN(K.REGISTRADA_EM)");
    // Counts different addresses, not labels, and ignores empty ones. Labels booked at A1, B2, B2
    // and C3 give 3, hence "A1 (+2)"; with one address there is no suffix, and with none the whole
    // text stays empty.
    const QString addresses = QStringLiteral("COUNT(DISTINCT K.REGISTRADA_EM)");
    return QStringList{
               QStringLiteral("SELECT ") + lineKey() + QStringLiteral(","),
               sumOf(1, "VOLUME_ESTOQUE", "FALTA_VOLUME"),
               sumOf(1, "PESO_ESTOQUE", "FALTA_PESO"),
               sumOf(2, "VOLUME_CONTAGEM", "FORA_VOLUME"),
               sumOf(2, "PESO_CONTAGEM", "FORA_PESO"),
               sumOf(3, "VOLUME_CONTAGEM", "SEM_ESTOQUE_VOLUME"),
               sumOf(3, "PESO_CONTAGEM", "SEM_ESTOQUE_PESO"),
               // The first address where the misplaced labels are booked, and how many others.
               QStringLiteral("        %1 || CASE WHEN %2 > 1 THEN ' (+' || (%2 - 1) || ')' END REGISTRADA_EM")
                   .arg(firstAddress, addresses),
           }
           + keptOfSnapshotRow()
           + QStringList{QStringLiteral("        , CEP.TIPO_ETIQUETA, CEP.REGISTRADA_EM")}
           + labelKinds
           + QStringList{
               QStringLiteral("        ) K"),
               QStringLiteral("  WHERE") + chamberFilter(QStringLiteral("K")),
               QStringLiteral("  GROUP BY ") + lineKey(),
           };
}

// Where a label has no counted address, chamber or pallet, the stock one stands in. An uncounted
// label of pallet 7 thus stays in one line with those counted on pallet 7, and only the amounts
// can make that line differ. Amounts are plain sums of the labels, without the pallet totals that
// productLines uses. There is no :DIVERGENCIA here: every line comes back, with DIFERENCA as the
// text 'Sim' or 'Não'.
QStringList palletLines()
{
    // Shorter than lineKey: the pallet totals, dates and creation data are left out, so they
    // cannot split a pallet into several lines. The ids are grouped while still empty, and only
    // the outer select turns empty stock ids into 0. The chamber filter therefore still finds
    // chamberless lines under -1.
    const QString keys = QStringLiteral(
        "K.ID_INVENTARIO, K.SEQUENCIAL_PRODUTO, K.CODIGO_ALMOXARIFADO, K.ID_END_ALMOXARIFADO_ESTOQUE,"
        " K.ID_CAMARA_ESTOQUE, K.ID_PALLET_ESTOQUE, K.ID_END_ALMOXARIFADO_CONTAGEM, K.ID_CAMARA_CONTAGEM,"
        " K.ID_PALLET_CONTAGEM, K.REALIZAR_CONTAGEM_PALLET, K.REALIZAR_CONTAGEM_ENDERECO, K.REENDERECAR,"
        " K.ATUALIZAR_CONFORME_CONTAGEM, K.NUMERO_CONTAGEM");
    // The DECODE opened at the end of this block is closed by the text handed to difference(), so
    // the two pieces must stay adjacent.
    return QStringList{
               QStringLiteral("SELECT TMP.ID_INVENTARIO, TMP.SEQUENCIAL_PRODUTO, TMP.CODIGO_ALMOXARIFADO,"),
               QStringLiteral("       NVL(TMP.ID_END_ALMOXARIFADO_ESTOQUE,0) ID_END_ALMOXARIFADO_ESTOQUE,"),
               QStringLiteral("       NVL(TMP.ID_CAMARA_ESTOQUE,0) ID_CAMARA_ESTOQUE, NVL(TMP.ID_PALLET_ESTOQUE,0) ID_PALLET_ESTOQUE,"),
               QStringLiteral("       TMP.ID_END_ALMOXARIFADO_CONTAGEM, TMP.ID_CAMARA_CONTAGEM, TMP.ID_PALLET_CONTAGEM,"),
               QStringLiteral("       TMP.REALIZAR_CONTAGEM_PALLET, TMP.REALIZAR_CONTAGEM_ENDERECO, TMP.REENDERECAR,"),
               QStringLiteral("       TMP.ATUALIZAR_CONFORME_CONTAGEM, TMP.NUMERO_CONTAGEM,"),
               QStringLiteral("       TMP.VOLUME_ESTOQUE, TMP.PESO_ESTOQUE, TMP.VOLUME_CONTAGEM, TMP.PESO_CONTAGEM,"),
               QStringLiteral("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO DESCRICAO_PRODUTO,"),
               QStringLiteral("       NVL(EE.BUSCA,0) CODIGO_ENDERECO_ESTOQUE,"),
               QStringLiteral("       NVL(EE.DESCRICAO,'SEM ENDEREÇO INFORMADO') DESCRICAO_ENDERECO_ESTOQUE,"),
               QStringLiteral("       NVL(CE.CODIGO_CAMARA,0) CODIGO_CAMARA_ESTOQUE, CE.DESCRICAO DESCRICAO_CAMARA_ESTOQUE,"),
               QStringLiteral("       DECODE("),
           }
           + difference(QStringLiteral(",'N','Não','Sim') DIFERENCA"))
           + QStringList{
               QStringLiteral("  FROM (SELECT ") + keys + QStringLiteral(","),
               QStringLiteral("        SUM(K.VOLUME_ESTOQUE) VOLUME_ESTOQUE, SUM(K.PESO_ESTOQUE) PESO_ESTOQUE,"),
               QStringLiteral("        SUM(K.VOLUME_CONTAGEM) VOLUME_CONTAGEM, SUM(K.PESO_CONTAGEM) PESO_CONTAGEM"),
               QStringLiteral("  FROM (SELECT CEP.ID_INVENTARIO, CEP.SEQUENCIAL_PRODUTO, CEP.CODIGO_ALMOXARIFADO,"),
               QStringLiteral("        CEP.ID_END_ALMOXARIFADO_ESTOQUE, CEP.ID_CAMARA_ESTOQUE, CEP.ID_PALLET_ESTOQUE,"),
               QStringLiteral("        NVL(CEP.ID_END_ALMOXARIFADO_CONTAGEM,CEP.ID_END_ALMOXARIFADO_ESTOQUE) ID_END_ALMOXARIFADO_CONTAGEM,"),
               QStringLiteral("        NVL(CEP.ID_CAMARA_CONTAGEM,CEP.ID_CAMARA_ESTOQUE) ID_CAMARA_CONTAGEM,"),
               QStringLiteral("        NVL(CEP.ID_PALLET_CONTAGEM,CEP.ID_PALLET_ESTOQUE) ID_PALLET_CONTAGEM,"),
               QStringLiteral("        CEP.REALIZAR_CONTAGEM_PALLET, CEP.REALIZAR_CONTAGEM_ENDERECO, CEP.REENDERECAR,"),
               QStringLiteral("        CEP.ATUALIZAR_CONFORME_CONTAGEM, NVL(CEP.NUMERO_CONTAGEM,1) NUMERO_CONTAGEM,"),
               QStringLiteral("        NVL(CEP.VOLUME_ESTOQUE,0) VOLUME_ESTOQUE, NVL(CEP.PESO_ESTOQUE,0) PESO_ESTOQUE,"),
               QStringLiteral("        NVL(CEP.VOLUME_CONTAGEM,0) VOLUME_CONTAGEM, NVL(CEP.PESO_CONTAGEM,0) PESO_CONTAGEM"),
           }
           + kSnapshotOfCount
           + QStringList{
               QStringLiteral("        ) K"),
               QStringLiteral("  GROUP BY ") + keys + QStringLiteral(") TMP"),
               QStringLiteral("  JOIN KORVA_VEN.PRODUTO PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = TMP.SEQUENCIAL_PRODUTO"),
               QStringLiteral("  LEFT JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO EE ON EE.ID_ENDERECO_ALMOXARIFADO = TMP.ID_END_ALMOXARIFADO_ESTOQUE"),
               QStringLiteral("  LEFT JOIN KORVA_MAT.CAMARA CE ON CE.ID_CAMARA = TMP.ID_CAMARA_ESTOQUE"),
               QStringLiteral(" WHERE") + chamberFilter(),
               QStringLiteral("   AND TMP.PESO_CONTAGEM + TMP.PESO_ESTOQUE > 0"),
           }
           + kLineOrder;
}

// Returns one row for each snapshot row, without grouping, and shows empty stock ids as 0 just as
// palletLines does, so the labels can be matched to their pallet line. The stock columns are
// filled when the row has a stock weight; the counted ones depend on a counting record, not on the
// counted weight. The left join keeps a label whose lot entry is not found, with its box number
// and dates empty.
QStringList labels()
{
    // Counted in this row's count: a label read only in an earlier count is not counted in a recount.
    const QString counted = QStringLiteral(
        "CASE WHEN EXISTS (SELECT 1 FROM KORVA_PCP.INVENTARIO_CONTAGEM IC"
        " WHERE IC.ID_INVENTARIO_PRODUTO = TMP.ID_INVENTARIO_PRODUTO AND IC.ID_LOTE_ENTRADA = TMP.ID_LOTE_ENTRADA"
        " AND NVL(IC.NUMERO_CONTAGEM,1) = NVL(TMP.NUMERO_CONTAGEM,1))");
    // `counted` is an unfinished CASE, so each use must add its own THEN and END. The final ORDER
    // BY goes by column position: chamber, address, pallet, product, warehouse, then the row id. A
    // column inserted among the first six would silently change the sorting. The NVL around both
    // weights matters because a label found on one side only has the other empty, and an empty sum
    // would drop it.
    return {
        QStringLiteral("SELECT TMP.ID_TEMP_CONTAGEM_ENDERECO, TMP.SEQUENCIAL_PRODUTO, TMP.CODIGO_ALMOXARIFADO,"),
        QStringLiteral("       NVL(TMP.ID_END_ALMOXARIFADO_ESTOQUE,0) ID_END_ALMOXARIFADO_ESTOQUE,"),
        QStringLiteral("       NVL(TMP.ID_CAMARA_ESTOQUE,0) ID_CAMARA_ESTOQUE, NVL(TMP.ID_PALLET_ESTOQUE,0) ID_PALLET_ESTOQUE,"),
        QStringLiteral("       CASE WHEN TMP.PESO_ESTOQUE IS NOT NULL THEN LE.NUMERO_CAIXA END NUMERO_CAIXA_ESTOQUE,"),
        QStringLiteral("       CASE WHEN TMP.PESO_ESTOQUE IS NOT NULL THEN LE.DATA_PRODUCAO END DATA_PRODUCAO_ESTOQUE,"),
        QStringLiteral("       CASE WHEN TMP.PESO_ESTOQUE IS NOT NULL THEN LE.DATA_VALIDADE END DATA_VALIDADE_ESTOQUE,"),
        QStringLiteral("       TMP.PESO_ESTOQUE,"),
        QStringLiteral("       ") + counted + QStringLiteral(" THEN LE.NUMERO_CAIXA END NUMERO_CAIXA_CONTAGEM,"),
        QStringLiteral("       ") + counted + QStringLiteral(" THEN LE.DATA_PRODUCAO END DATA_PRODUCAO_CONTAGEM,"),
        QStringLiteral("       ") + counted + QStringLiteral(" THEN LE.DATA_VALIDADE END DATA_VALIDADE_CONTAGEM,"),
        QStringLiteral("       TMP.PESO_CONTAGEM,"),
        QStringLiteral("       CASE WHEN TMP.PESO_ESTOQUE IS NOT NULL THEN 1 ELSE 0 END QTDE_DATA_PRODUCAO_ESTOQUE,"),
        QStringLiteral("       ") + counted + QStringLiteral(" THEN 1 ELSE 0 END QTDE_DATA_PRODUCAO_CONTAGEM"),
        QStringLiteral("  FROM KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET TMP"),
        QStringLiteral("  LEFT JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = TMP.ID_LOTE_ENTRADA"),
        QStringLiteral(" WHERE TMP.ID_INVENTARIO = :ID_INVENTARIO"),
        QStringLiteral("   AND NVL(TMP.NUMERO_CONTAGEM,1) = DECODE(:NUMERO_CONTAGEM,0,NVL(TMP.NUMERO_CONTAGEM,1), :NUMERO_CONTAGEM)"),
        QStringLiteral("   AND") + chamberFilter(),
        QStringLiteral("   AND NVL(TMP.PESO_CONTAGEM,0) + NVL(TMP.PESO_ESTOQUE,0) > 0"),
        QStringLiteral(" ORDER BY 5, 4, 6, 2, 3, 1"),
    };
}

// The answer lies in whether a row comes back, not in its value; ROWNUM ends the search at the
// first match, since one record is enough.
QStringList countRecord()
{
    return {
        QStringLiteral("SELECT 1 EXISTE"),
        QStringLiteral("  FROM KORVA_PCP.INVENTARIO_PRODUTO P"),
        QStringLiteral("  JOIN KORVA_PCP.INVENTARIO_CONTAGEM I ON I.ID_INVENTARIO_PRODUTO = P.ID_INVENTARIO_PRODUTO"),
        QStringLiteral(" WHERE I.NUMERO_CONTAGEM = :NUMERO_CONTAGEM"),
        QStringLiteral("   AND P.ID_INVENTARIO = :ID_INVENTARIO"),
        QStringLiteral("   AND ROWNUM            = 1"),
    };
}

// Lines are formed by place alone: the product is not part of the key, so all products at one
// address and pallet are added together before the comparison. No chamber bind is needed, as the
// whole count is examined.
QStringList divergences()
{
    const QString keys = QStringLiteral(
        "K.ID_END_ALMOXARIFADO_ESTOQUE, K.ID_CAMARA_ESTOQUE, K.ID_PALLET_ESTOQUE, K.ID_END_ALMOXARIFADO_CONTAGEM,"
        " K.ID_CAMARA_CONTAGEM, K.ID_PALLET_CONTAGEM, K.VOLUME_CONTAGEM_PALLET, K.PESO_CONTAGEM_PALLET");
    // An unfinished CASE that each use completes with a column, END and an alias. It keeps the
    // counted place for count 1 of a pallet counting only. In a later count the counted place is
    // empty, comparisons with it find no difference, and the amounts alone decide.
    const QString counted = QStringLiteral("CASE WHEN CEP.REALIZAR_CONTAGEM_PALLET = 1 AND NVL(CEP.NUMERO_CONTAGEM,1) = 1 THEN ");
    return QStringList{
               QStringLiteral("SELECT * FROM ("),
               QStringLiteral(" SELECT TMP.*, EE.BUSCA CODIGO_ENDERECO_ESTOQUE,"),
           }
           + difference(QStringLiteral(" DIFERENCA"))
           + QStringList{
               QStringLiteral("   FROM (SELECT ") + keys + QStringLiteral(","),
               QStringLiteral("        SUM(NVL(K.VOLUME_ESTOQUE,0)) VOLUME_ESTOQUE, SUM(NVL(K.PESO_ESTOQUE,0)) PESO_ESTOQUE,"),
           }
           + kCountedAmounts
           + QStringList{
               QStringLiteral("  FROM (SELECT"),
               QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_ENDERECO = 1 THEN CEP.ID_END_ALMOXARIFADO_ESTOQUE END ID_END_ALMOXARIFADO_ESTOQUE,"),
               QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_ENDERECO = 1 THEN CEP.ID_CAMARA_ESTOQUE END ID_CAMARA_ESTOQUE,"),
               QStringLiteral("        CASE WHEN CEP.REALIZAR_CONTAGEM_ENDERECO = 1 THEN CEP.ID_PALLET_ESTOQUE END ID_PALLET_ESTOQUE,"),
               QStringLiteral("        ") + counted + QStringLiteral("CEP.ID_END_ALMOXARIFADO_CONTAGEM END ID_END_ALMOXARIFADO_CONTAGEM,"),
               QStringLiteral("        ") + counted + QStringLiteral("CEP.ID_CAMARA_CONTAGEM END ID_CAMARA_CONTAGEM,"),
               QStringLiteral("        ") + counted + QStringLiteral("CEP.ID_PALLET_CONTAGEM END ID_PALLET_CONTAGEM,"),
               QStringLiteral("        DECODE(NVL(CEP.NUMERO_CONTAGEM,1),1,NVL(CEP.VOLUME_CONTAGEM_PALLET,0),0) VOLUME_CONTAGEM_PALLET,"),
               QStringLiteral("        DECODE(NVL(CEP.NUMERO_CONTAGEM,1),1,NVL(CEP.PESO_CONTAGEM_PALLET,0),0) PESO_CONTAGEM_PALLET,"),
               QStringLiteral("        CEP.VOLUME_ESTOQUE, CEP.PESO_ESTOQUE, CEP.VOLUME_CONTAGEM, CEP.PESO_CONTAGEM"),
           }
           + kSnapshotOfCount
           + QStringList{
               QStringLiteral("        ) K"),
               QStringLiteral("  GROUP BY ") + keys + QStringLiteral(") TMP"),
               QStringLiteral("   LEFT JOIN KORVA_MAT.ENDERECO_ALMOXARIFADO EE ON EE.ID_ENDERECO_ALMOXARIFADO = TMP.ID_END_ALMOXARIFADO_ESTOQUE"),
               QStringLiteral("  WHERE TMP.PESO_CONTAGEM + TMP.PESO_ESTOQUE > 0) LINHA"),
               QStringLiteral(" WHERE LINHA.DIFERENCA = 'S'"),
           };
}

// The COMMIT inside the block ends the transaction of the session, so pending changes on the same
// connection are committed with it.
QStringList snapshotBlock()
{
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  KORVA_PCP.PKG_INVENTARIO.GERA_TEMP_CONTAGEM_ENDERECO(:P_ID_INVENTARIO,    "),
        QStringLiteral(":P_NUMERO_CONTAGEM); "),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END;"),
    };
}

// Without palletCorrection the mark reaches all rows of the product in the inventory, whatever
// their count, chamber or pallet. Each marked row also loses its readdressing flag, so
// readdressCount no longer includes it. The chamber and pallet placeholders exist only when
// palletCorrection is true, and the caller must bind to match.
QStringList markProduct(bool palletCorrection)
{
    QStringList lines = {
        QStringLiteral("update korva_pcp.temp_contagem_endereco_pallet"),
        QStringLiteral("   set atualizar_conforme_contagem = :atualizar_conforme_contagem,"),
        QStringLiteral("       reenderecar = 0"),
        QStringLiteral(" where id_inventario = :id_inventario"),
        QStringLiteral("   and sequencial_produto = :sequencial_produto"),
    };
    // A key that is empty or 0 makes its whole condition true and so restricts nothing. With
    // chamber 4 and an empty pallet, the mark takes every row of the product in chamber 4, on
    // whichever pallet. This differs from markPallet, where an empty key selects only the rows
    // whose column is empty.
    if (palletCorrection) {
        // An empty key must take the rows whose column is empty too, which the equality alone never matches.
        lines << QStringLiteral("   and (nvl(:id_camara_estoque,0) = 0 or ")
                     + QStringLiteral("id_camara_estoque           = decode(nvl(:id_camara_estoque,0),0,id_camara_estoque,:id_camara_estoque) ")
                     + QStringLiteral(")")
              << QStringLiteral("   and (nvl(:id_pallet_estoque,0) = 0 or ")
                     + QStringLiteral("id_pallet_estoque           = decode(nvl(:id_pallet_estoque,0),0,id_pallet_estoque,:id_pallet_estoque) ")
                     + QStringLiteral(")");
    }
    return lines;
}

// Marks exactly one combination of address, pallet and chamber. A comparison with an empty bind
// matches no row in Oracle, so an empty key has to become "is null" in the text itself. The flags
// are three adjacent booleans in the order address, pallet, chamber, which the compiler cannot
// tell apart if swapped.
QStringList markPallet(bool addressEmpty, bool palletEmpty, bool chamberEmpty)
{
    const auto key = [](const QString &column, bool empty) {
        // The placeholder carries the name of its column and vanishes when the key is empty. With
        // only palletEmpty set, the statement has "id_pallet_estoque is null" and still expects
        // binds for the address and the chamber.
        return QStringLiteral("   and ") + column + (empty ? QStringLiteral(" is null") : QStringLiteral(" = :") + column);
    };
    return {
        QStringLiteral("update korva_pcp.temp_contagem_endereco_pallet"),
        QStringLiteral("   set atualizar_conforme_contagem = :atualizar_conforme_contagem,"),
        QStringLiteral("       reenderecar = 0"),
        QStringLiteral(" where id_inventario = :id_inventario"),
        QStringLiteral("   and sequencial_produto = :sequencial_produto"),
        key(QStringLiteral("id_end_almoxarifado_estoque"), addressEmpty),
        key(QStringLiteral("id_pallet_estoque"), palletEmpty),
        key(QStringLiteral("id_camara_estoque"), chamberEmpty),
    };
}

// An aggregate without GROUP BY returns one row in every case, so an inventory with nothing to
// readdress gives 0 and not an empty result.
QStringList readdressCount()
{
    return {
        QStringLiteral("select count(1)reenderecar"),
        QStringLiteral("  from korva_pcp.temp_contagem_endereco_pallet"),
        QStringLiteral(" where reenderecar > 0"),
        QStringLiteral("   and id_inventario = :id_inventario"),
    };
}

// Unlike snapshotBlock and addProductsBlock, this text has no COMMIT of its own, so the caller
// should not count on the release being permanent once the block has run.
QStringList releaseBlock()
{
    return {
        QStringLiteral("BEGIN"),
        QStringLiteral("  korva_pcp.pkg_controle_cont_inventario.insere_controle_contagem(:p_id_inventario,"),
        QStringLiteral("    :p_numero_contagem_liberada, :p_data_liberacao, :p_usuario_liberacao, :p_reenderecar);"),
        QStringLiteral("END;"),
    };
}

// Commits as snapshotBlock does: a later rollback by the caller cannot undo the inserted products
// or anything else pending in the session.
QStringList addProductsBlock()
{
    return {
        QStringLiteral(" BEGIN"),
        QStringLiteral("   korva_pcp.pkg_controle_cont_inventario.insere_inventario_produto(:id_inventario); "),
        QStringLiteral(" COMMIT;"),
        QStringLiteral(" END;"),
    };
}

} // namespace inventory::closing_sql
