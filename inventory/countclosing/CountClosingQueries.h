#pragma once

#include <QStringList>

// The statements of the count-closing window, in the Oracle dialect, as lists of lines. The grid queries take
// :ID_INVENTARIO, :NUMERO_CONTAGEM and :CODIGO_EMPRESA; readings without a count number belong to count 1, and a
// product sold by weight or volume ("KG", "LT") counts only the codes that are not its company's EAN codes.
namespace inventory::count_closing_sql {

// The inventory row with its warehouse name, planned counts (NUMERO_CONTAGEM), latest released count
// (NUMERO_CONTAGEM_LIBERADA), latest count read for its products (ULTIMA_CONTAGEM) and company; :id_inventario.
QStringList inventory();

// Cases 0 and 1 with the balance and the grid's total differences.
QStringList upperProducts();
// The valid readings of the inventory's products, and one blank line per product not read in the count.
QStringList upperReadings();
// Cases 2, 3 and 5 with the balance, and the one case 4 row when unmatched codes were read.
QStringList lowerProblems();
// The readings behind each problem row, and one blank line per unread direct-application product.
QStringList lowerReadings();

// The Atualizar mark of one product: :atualizar, :id_inventario, :sequencial_produto.
QStringList markUpdate();
// The release of a count: :p_id_inventario, :p_numero_contagem_liberada, :p_data_liberacao,
// :p_usuario_liberacao, :p_reenderecar.
QStringList countRelease();
// The host package's closing and reopening of a count: :id_inventario, :numero_contagem.
QStringList closing();
QStringList reopening();

} // namespace inventory::count_closing_sql
