/*
 * Turns a search entry into the two halves of an SQL condition: the column expression and the
 * comparison with the typed value. The column goes through searchColumnExpression and the value
 * through searchValue, with the same mode for both, since Upper(column) against a lower-case value
 * would miss matching rows.
 */
#include "SearchPredicate.h"

#include "OrderByClause.h"
#include "db/SqlLiteral.h"
#include "dbservices/DatabaseRoutines.h"

namespace framework {

QString searchColumnExpression(const QString &columnName, SearchCase mode)
{
    const QString column = quotedFieldName(columnName);
    switch (mode) {
    case SearchCase::Upper:
        return QStringLiteral("Upper(") + column + QLatin1Char(')');
    case SearchCase::Lower:
        return QStringLiteral("Lower(") + column + QLatin1Char(')');
    case SearchCase::Identical:
        break;
    }
    return column;
}

QString searchValue(const QString &typed, SearchCase mode)
{
    switch (mode) {
    case SearchCase::Upper:
        return typed.toUpper();
    case SearchCase::Lower:
        return typed.toLower();
    case SearchCase::Identical:
        break;
    }
    return typed;
}

QString Predicado(const QString &entry, const QString &value)
{
    const QString trimmed = value.trimmed();
    // With the value " ana ", "Contendo" gives LIKE '%ana%', "Iniciado" LIKE 'ana%' and
    // "Finalizado" LIKE '%ana'.
    if (entry == QLatin1String("Contendo"))
        return QStringLiteral("LIKE ") + db::quotedLiteral(QLatin1Char('%') + trimmed + QLatin1Char('%'));
    if (entry == QLatin1String("Iniciado"))
        return QStringLiteral("LIKE ") + db::quotedLiteral(trimmed + QLatin1Char('%'));
    if (entry == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE ") + db::quotedLiteral(QLatin1Char('%') + trimmed);
    // Any other entry becomes the operator unchanged: ">=" with "10" gives >= '10'.
    return entry + QLatin1Char(' ') + db::quotedLiteral(trimmed);
}

} // namespace framework
