#pragma once

#include <QStringList>

namespace db {
class Query;
}

namespace inventory {

// The two statements of the count-closing report, both with the one parameter ID_INVENTARIO. They take the
// readings of every count together and compare with the EAN codes of any company. The synthetic one gives
// one line per product and case (at most one line of case 4); the analytic one a line per reading.
QStringList relFechamentoSinteticoSql();
QStringList relFechamentoAnaliticoSql();

// The display formats the report's queries give their quantities and weights when they open.
void applyRelFechamentoFormats(db::Query &query);

} // namespace inventory
