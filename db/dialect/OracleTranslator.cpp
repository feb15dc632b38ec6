#include "OracleTranslator.h"

namespace db::dialect {

QString translateToSqlite(const QString &oracleSql, const FunctionLookup &)
{
    return oracleSql;
}

} // namespace db::dialect
