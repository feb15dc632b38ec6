#pragma once

struct sqlite3;

namespace db::dialect {

// Registers, on one SQLite handle, what makes its arithmetic give Oracle's decimal results:
// - sum, total and avg (also as window functions) replace SQLite's own with exact decimal sums (DecimalSum);
//   a text that is no number raises ORA-01722 instead of counting as 0;
// - oracle_add, oracle_subtract, oracle_multiply and oracle_divide (DecimalArithmeticRewriter writes them
//   for + - * /) compute in decimal, convert texts as Oracle does (ORA-01722 when one is no number), keep
//   integers integers where the result is one, and raise ORA-01476 for a zero divisor where SQLite answers
//   NULL.
void registerOracleNumbers(sqlite3 *handle);

} // namespace db::dialect
