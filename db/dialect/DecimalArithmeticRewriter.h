#pragma once

#include <QString>

namespace db::dialect {

// SQLite computes in binary floating point, where 0.1 + 0.2 <> 0.3 and 10.581 - 10.58 is not 0.001; Oracle
// computes in decimal. Every arithmetic operation becomes a call of the decimal functions of OracleNumbers.h,
// keeping Oracle's precedence and left-to-right order: "a - b + c * d" becomes
// "oracle_add(oracle_subtract(a, b), oracle_multiply(c, d))".
QString rewriteDecimalArithmetic(const QString &sql);

} // namespace db::dialect
