#pragma once

#include "db/Query.h"
#include "db/UpdateSql.h"

namespace framework {

// The in-memory table of filter criteria (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2): a query on
// "Data_Base" that returns no row, with cached updates whose update statements are only comments, so that
// rows can be inserted, changed and deleted in memory and are never written. Opening it empties it.
class CriteriaTable : public db::Query {
    Q_OBJECT
public:
    explicit CriteriaTable(QObject *parent = nullptr);

private:
    db::UpdateSql updates_;
};

// Empties the destination (close and reopen) and appends a copy of every source row, field by position.
void CopiaCriterios(db::Query &source, db::Query &destination);

} // namespace framework
