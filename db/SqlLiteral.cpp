/*
 * Doubles inner quotes before adding the outer ones: it's becomes 'it''s'.
 */
#include "SqlLiteral.h"

namespace db {

QString quotedLiteral(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

} // namespace db
