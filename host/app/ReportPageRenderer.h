#pragma once

#include <QStringList>

namespace korvahost {

// Saves the first page of the printed reports as a user reaches them from the inventory list:
// "Listagem.png" (the list's "&Imprime"), "CorrecoesInventario.png" (the corrections report of the first
// listed finalized inventory, from its detail window's "Co&rreções"), and "RelFechamentoSintetico.png" and
// "RelFechamentoAnalitico.png" (the count-closing report of the first listed inventory with barcode reads,
// from its detail window's "&Imprimir"). Returns the files written.
QStringList renderReportPages(const QString &folder);

} // namespace korvahost
