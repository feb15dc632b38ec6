/*
 * Builds the SQL that groups the one-sided lines of a count's snapshot by product and chamber and
 * sums them by cause. The inner query X makes one row per group, with the label conditions
 * supplied by snapshot_labels; the outer query adds the captions and the explained weight, drops
 * groups without volume and sorts by chamber, with those that have none last.
 */
#include "DivergenceSplitQuery.h"

#include "SnapshotLabelKinds.h"

namespace inventory::divergence_split_sql {

namespace {

// The text ends in a comma, so another column must follow each call. All three values go into one
// arg() call, so a %1 inside the condition would not be taken for a placeholder.
QString sumWhen(const QString &condition, const char *value, const char *alias)
{
    return QStringLiteral("              SUM(CASE WHEN %1 THEN NVL(T.%2,0) ELSE 0 END) %3,")
        .arg(condition, QLatin1String(value), QLatin1String(alias));
}

} // namespace

QStringList byChamber()
{
    using namespace snapshot_labels;
    // A null NUMERO_CONTAGEM is read as count 1. PESO_EXPLICADO is signed: 10 kilos misplaced, 5
    // not in stock and 8 missing give 10 + 5 - 8 = 7, and more missing than found gives a negative
    // value.
    return {
        QStringLiteral("SELECT NVL(C.DESCRICAO, :SEM_CAMARA) DESCRICAO_CAMARA, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO,"),
        QStringLiteral("       X.FALTA_VOLUME, X.FALTA_PESO, X.FORA_VOLUME, X.FORA_PESO, X.REGISTRADA_EM, X.ENDERECOS,"),
        QStringLiteral("       X.SEM_ESTOQUE_VOLUME, X.SEM_ESTOQUE_PESO,"),
        QStringLiteral("       X.FORA_PESO + X.SEM_ESTOQUE_PESO - X.FALTA_PESO PESO_EXPLICADO"),
        QStringLiteral("  FROM (SELECT T.SEQUENCIAL_PRODUTO, NVL(T.ID_CAMARA_ESTOQUE, T.ID_CAMARA_CONTAGEM) ID_CAMARA,"),
        sumWhen(missing(), "VOLUME_ESTOQUE", "FALTA_VOLUME"),
        sumWhen(missing(), "PESO_ESTOQUE", "FALTA_PESO"),
        sumWhen(misplaced(), "VOLUME_CONTAGEM", "FORA_VOLUME"),
        sumWhen(misplaced(), "PESO_CONTAGEM", "FORA_PESO"),
        sumWhen(notInStock(), "VOLUME_CONTAGEM", "SEM_ESTOQUE_VOLUME"),
        sumWhen(notInStock(), "PESO_CONTAGEM", "SEM_ESTOQUE_PESO"),
        QStringLiteral("              MIN(CASE WHEN %1 THEN %2 END) REGISTRADA_EM,").arg(misplaced(), bookedAddress()),
        QStringLiteral("              COUNT(DISTINCT CASE WHEN %1 THEN %2 END) ENDERECOS").arg(misplaced(), bookedAddress()),
        QStringLiteral("          FROM KORVA_PCP.TEMP_CONTAGEM_ENDERECO_PALLET T"),
        QStringLiteral("          JOIN KORVA_PCP.INVENTARIO I ON I.ID_INVENTARIO = T.ID_INVENTARIO"),
        QStringLiteral("         WHERE T.ID_INVENTARIO = :ID_INVENTARIO"),
        QStringLiteral("           AND NVL(T.NUMERO_CONTAGEM,1) = :NUMERO_CONTAGEM"),
        QStringLiteral("           AND T.SEQUENCIAL_PRODUTO IS NOT NULL"),
        QStringLiteral("           AND (T.VOLUME_ESTOQUE IS NULL OR T.VOLUME_CONTAGEM IS NULL)"),
        QStringLiteral("         GROUP BY T.SEQUENCIAL_PRODUTO, NVL(T.ID_CAMARA_ESTOQUE, T.ID_CAMARA_CONTAGEM)) X"),
        QStringLiteral("  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.CAMARA C ON C.ID_CAMARA = X.ID_CAMARA"),
        QStringLiteral(" WHERE X.FALTA_VOLUME + X.FORA_VOLUME + X.SEM_ESTOQUE_VOLUME > 0"),
        QStringLiteral(" ORDER BY C.CODIGO_CAMARA NULLS LAST, P.CODIGO_PRODUTO"),
    };
}

} // namespace inventory::divergence_split_sql
