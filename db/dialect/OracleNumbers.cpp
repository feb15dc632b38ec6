/*
 * Registers decimal-exact replacements for SQLite's sum, total and avg, plus four two-argument
 * arithmetic functions, on one handle. The aggregates share step and inverse, which add or take
 * back one term in a SumState, and differ only in how result reads that state. SQLite calls result
 * while a window moves and finalResult once at the end, which also frees the state. The arithmetic
 * functions keep nothing between calls: they try 64-bit integers first and fall back to decimal.
 * Both halves convert operands through termOf, so text is accepted or refused alike.
 */
#include "OracleNumbers.h"

#include "../DbError.h"
#include "../OracleNumber.h"

#include <QString>
#include <cmath>
#include <optional>
#include <sqlite3.h>

namespace db::dialect {

namespace {

const char kInvalidNumber[] = "ORA-01722: invalid number";
const char kZeroDivisor[] = "ORA-01476: divisor is equal to zero";

// A term of a sum as Oracle converts it: numbers as they are, text when it reads as a number.
std::optional<double> termOf(sqlite3_value *value)
{
    // Callers deal with NULL first, since here it would be read as text and end up as an invalid
    // number.
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return sqlite3_value_double(value);
    // Blanks around the text are ignored and the decimal point is a dot: " 1.5 " gives 1.5, while
    // empty text or "1,5" gives nothing.
    bool ok = false;
    const double number =
        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(value)), sqlite3_value_bytes(value))
            .trimmed()
            .toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

struct SumState {
    DecimalSum sum;
    // Non-NULL terms currently in the group or window frame; inverse lowers it, so zero means
    // there is nothing to sum.
    sqlite3_int64 terms = 0;
    bool sawNonInteger = false; // a sum of integers stays an integer, as SQLite gives it
};

// SQLite's aggregate memory is only 8-byte aligned, too little for DecimalSum's 128-bit integer, so it holds
// a pointer to the state; the final call deletes it.
SumState **slotOf(sqlite3_context *context, bool create)
{
    return static_cast<SumState **>(sqlite3_aggregate_context(context, create ? int(sizeof(SumState *)) : 0));
}

// SQLite zeroes the slot when it first allocates it, so a null pointer there means no state yet.
// Without create, a group that never saw a non-NULL term yields null and nothing is allocated.
SumState *stateOf(sqlite3_context *context, bool create)
{
    SumState **slot = slotOf(context, create);
    if (slot == nullptr)
        return nullptr;
    if (*slot == nullptr && create)
        *slot = new SumState;
    return *slot;
}

// NULL leaves both sum and count alone, so avg over 1, NULL, 2 is 3 / 2 = 1.5. A sign of -1 undoes
// an earlier call with the same value.
void addTerm(sqlite3_context *context, sqlite3_value *value, int sign)
{
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return;
    const std::optional<double> term = termOf(value);
    if (!term) {
        sqlite3_result_error(context, kInvalidNumber, -1);
        return;
    }
    SumState *state = stateOf(context, true);
    if (state == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    state->sum.add(sign * *term);
    state->terms += sign;
    // Judged by storage type, not by value: the text "5" or the float 5.0 already makes the sum a
    // double.
    state->sawNonInteger = state->sawNonInteger || sqlite3_value_type(value) != SQLITE_INTEGER;
}

void step(sqlite3_context *context, int, sqlite3_value **argv) { addTerm(context, argv[0], 1); }
void inverse(sqlite3_context *context, int, sqlite3_value **argv) { addTerm(context, argv[0], -1); }

enum class Kind { Sum, Total, Average };

template <Kind kind>
void result(sqlite3_context *context)
{
    const SumState *state = stateOf(context, false);
    // With no terms, total answers 0.0 while sum and avg answer NULL.
    if (state == nullptr || state->terms == 0) {
        if (kind == Kind::Total)
            sqlite3_result_double(context, 0.0);
        else
            sqlite3_result_null(context);
        return;
    }
    const double sum = state->sum.value();
    // An integer sum is returned as an integer only below a bound where a double still holds every
    // whole number exactly; beyond it the double itself is returned.
    if (kind == Kind::Average)
        sqlite3_result_double(context, toOracleNumber(sum / double(state->terms)));
    else if (kind == Kind::Sum && !state->sawNonInteger && std::abs(sum) < 9.0e15)
        sqlite3_result_int64(context, sqlite3_int64(sum));
    else
        sqlite3_result_double(context, sum);
}

template <Kind kind>
void finalResult(sqlite3_context *context)
{
    // The result is set before the state is deleted, because result reads it. SQLite frees only
    // the slot, not what it points to.
    result<kind>(context);
    if (SumState **slot = slotOf(context, false)) {
        delete *slot;
        *slot = nullptr;
    }
}

enum class Operation { Add, Subtract, Multiply, Divide };

// Integers stay integers where the result is one, as Oracle shows them; false when it does not fit.
bool integerResult(Operation operation, sqlite3_int64 left, sqlite3_int64 right, sqlite3_int64 &result)
{
    switch (operation) {
    case Operation::Add: return !__builtin_add_overflow(left, right, &result);
    case Operation::Subtract: return !__builtin_sub_overflow(left, right, &result);
    case Operation::Multiply: return !__builtin_mul_overflow(left, right, &result);
    case Operation::Divide:
        // The smallest 64-bit integer divided by -1 overflows, even in the remainder, so -1 is
        // left to the decimal path. Otherwise 6 / 3 gives the integer 2, and 7 / 2 is refused here
        // and becomes 3.5. The caller has already excluded a zero divisor.
        if (right == -1 || left % right != 0)
            return false;
        result = left / right;
        return true;
    }
    return false;
}

double decimalResult(Operation operation, double left, double right)
{
    switch (operation) {
    case Operation::Add: return decimalAdd(left, right);
    case Operation::Subtract: return decimalAdd(left, -right);
    case Operation::Multiply: return decimalProduct(left, right);
    case Operation::Divide: return toOracleNumber(toOracleNumber(left) / toOracleNumber(right));
    }
    return 0;
}

template <Operation operation>
void arithmetic(sqlite3_context *context, int, sqlite3_value **argv)
{
    // Tested before the divisor, so NULL / 0 is NULL and not an error.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const std::optional<double> left = termOf(argv[0]);
    const std::optional<double> right = termOf(argv[1]);
    if (!left || !right) {
        sqlite3_result_error(context, kInvalidNumber, -1);
        return;
    }
    if (operation == Operation::Divide && *right == 0) {
        sqlite3_result_error(context, kZeroDivisor, -1);
        return;
    }
    // Integers are read again as 64-bit values, because the doubles in left and right lose digits
    // beyond 2^53. On overflow the doubles are used after all.
    sqlite3_int64 integer = 0;
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER
        && integerResult(operation, sqlite3_value_int64(argv[0]), sqlite3_value_int64(argv[1]), integer))
        sqlite3_result_int64(context, integer);
    else
        sqlite3_result_double(context, decimalResult(operation, *left, *right));
}

void check(sqlite3 *handle, int result, const char *name)
{
    if (result != SQLITE_OK)
        throw DbError(QStringLiteral("Registering %1: %2")
                          .arg(QLatin1String(name), QString::fromUtf8(sqlite3_errmsg(handle))));
}

template <Kind kind>
void registerAggregate(sqlite3 *handle, const char *name)
{
    // The same callbacks serve plain aggregation and window frames; inverse is what lets SQLite
    // slide a frame without summing it again.
    check(handle,
          sqlite3_create_window_function(handle, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, step,
                                         finalResult<kind>, result<kind>, inverse, nullptr),
          name);
}

template <Operation operation>
void registerOperation(sqlite3 *handle, const char *name)
{
    check(handle,
          sqlite3_create_function_v2(handle, name, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                     arithmetic<operation>, nullptr, nullptr, nullptr),
          name);
}

} // namespace

void registerOracleNumbers(sqlite3 *handle)
{
    registerAggregate<Kind::Sum>(handle, "sum");
    registerAggregate<Kind::Total>(handle, "total");
    registerAggregate<Kind::Average>(handle, "avg");
    registerOperation<Operation::Add>(handle, "oracle_add");
    registerOperation<Operation::Subtract>(handle, "oracle_subtract");
    registerOperation<Operation::Multiply>(handle, "oracle_multiply");
    registerOperation<Operation::Divide>(handle, "oracle_divide");
}

} // namespace db::dialect
