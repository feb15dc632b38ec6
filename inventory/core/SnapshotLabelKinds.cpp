#include "SnapshotLabelKinds.h"

namespace inventory::snapshot_labels {

namespace {

const QString kReadOutsideScope = QStringLiteral("T.VOLUME_ESTOQUE IS NULL AND T.VOLUME_CONTAGEM IS NOT NULL");
// Looked up only for the labels read outside the scope, which the condition above tests first.
const QString kBookedInWarehouse = QStringLiteral(
    "EXISTS (SELECT 1 FROM KORVA_PCP.LOTE_ENTRADA L WHERE L.ID_LOTE_ENTRADA = T.ID_LOTE_ENTRADA"
    " AND L.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO AND L.CANCELADO = 0 AND L.EXPEDIDO = 0)");

} // namespace

QString missing() { return QStringLiteral("T.VOLUME_ESTOQUE IS NOT NULL AND T.VOLUME_CONTAGEM IS NULL"); }

QString misplaced() { return kReadOutsideScope + QStringLiteral(" AND ") + kBookedInWarehouse; }

// EXISTS is either true or false, so a label read outside the scope is either misplaced or not in
// stock, never both.
QString notInStock() { return kReadOutsideScope + QStringLiteral(" AND NOT ") + kBookedInWarehouse; }

QString bookedAddress()
{
    return QStringLiteral("(SELECT E.DESCRICAO FROM KORVA_PCP.LOTE_ENTRADA L, KORVA_MAT.ENDERECO_ALMOXARIFADO E"
                          " WHERE L.ID_LOTE_ENTRADA = T.ID_LOTE_ENTRADA"
                          " AND E.ID_ENDERECO_ALMOXARIFADO = L.ID_ENDERECO_ALMOXARIFADO)");
}

} // namespace inventory::snapshot_labels
