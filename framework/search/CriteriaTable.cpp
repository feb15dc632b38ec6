/*
 * Keeps search criteria as rows of a query that selects nothing: the columns and their widths come
 * from the SELECT, while rows are added afterwards and held as cached updates.
 */
#include "CriteriaTable.h"

#include "dbservices/DatabaseRoutines.h"

namespace framework {

CriteriaTable::CriteriaTable(QObject *parent)
    : db::Query(korva::kDataBase,
                {QStringLiteral("SELECT RPAD(' ', 2) CONECTOR, RPAD(' ', 30) CAMPO, RPAD(' ', 15) OPERADOR,"),
                 QStringLiteral("       RPAD(' ', 40) VALOR1, RPAD(' ', 40) VALOR2"),
                 QStringLiteral("FROM DUAL WHERE 1 = 0")},
                parent)
{
    updates_.modifySql() = {QStringLiteral("/* inserido para permitir alterar */")};
    updates_.insertSql() = {QStringLiteral("/* inserido para permitir inserir */")};
    updates_.deleteSql() = {QStringLiteral("/* inserido para permitir excluir */")};
    setUpdateObject(&updates_);
    setCachedUpdates(true);
}

void CopiaCriterios(db::Query &source, db::Query &destination)
{
    destination.close();
    destination.open();
    source.first();
    while (!source.eof()) {
        destination.append();
        // Columns are matched by position, so the destination needs at least as many as the
        // source. The source may move on before the post, its values being copied already.
        for (int column = 0; column < source.fieldCount(); ++column)
            destination.field(column).setValue(source.field(column).value());
        source.next();
        destination.post();
    }
}

} // namespace framework
