#pragma once

#include <QString>

namespace db::dialect {

// Oracle turns a text into a number where it meets one: "'10' = 10" and "10 IN ('10', '11')" are true,
// "'5' < 10" compares numbers, "'10' + 1" is 11 and "'abc' + 1" raises ORA-01722. Neither SQLite (which
// compares a text with a number as unequal, and reads 'abc' as 0) nor PostgreSQL (which refuses '1.5' * 2)
// does so with literals, so a text literal that is an operand of arithmetic, or is compared with a number
// literal or an arithmetic expression, becomes oracle_to_number('...'). Texts compared with columns keep
// the column's own conversion.
QString rewriteImplicitConversions(const QString &sql);

} // namespace db::dialect
