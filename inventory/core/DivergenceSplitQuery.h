#pragma once

#include <QStringList>

// The statement of the divergence split, in the host's dialect.
namespace inventory::divergence_split_sql {

// Per chamber and product of count :NUMERO_CONTAGEM of inventory :ID_INVENTARIO, why the counted labels
// differ from the book, over every line of the count's snapshot: the labels missing (FALTA_), misplaced
// (FORA_, with the first address where they are booked, REGISTRADA_EM, and how many addresses, ENDERECOS)
// and read but not in stock (SEM_ESTOQUE_), in units (_VOLUME) and kilos (_PESO), and the kilos these explain
// (PESO_EXPLICADO). A label's chamber is its stock chamber, or where it was counted when it has no stock side;
// a row without chamber is captioned :SEM_CAMARA. Products whose labels explain nothing are left out.
QStringList byChamber();

} // namespace inventory::divergence_split_sql
