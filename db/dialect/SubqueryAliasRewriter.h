#pragma once

#include <QString>

namespace db::dialect {

// Oracle reads "FROM (SELECT ...)" without a name; PostgreSQL wants one for every subquery of a FROM list.
// Such a subquery gets the name subquery_1, subquery_2 ...; named subqueries are left as they are.
QString nameFromSubqueries(const QString &sql);

} // namespace db::dialect
