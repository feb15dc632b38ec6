/*
 * Does decimal arithmetic on doubles by way of their scientific text at 15 significant digits. A
 * number is split into an integer mantissa and a power of ten, sums and products run on 128-bit
 * integers, and the result goes back to a double through text and a last rounding to 15 digits.
 * DecimalSum stays exact until a non-finite term or a 128-bit overflow switches it to a long
 * double, and it does not switch back.
 */
#include "OracleNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace db {

namespace {

constexpr int kSignificantDigits = 15;

struct Decimal {
    long long mantissa; // at most 15 digits, no trailing zero
    int exponent;
};

// The value must be finite, as the text of an infinity or NaN has no exponent mark to find; both
// callers test this first.
Decimal decimalOf(double value)
{
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                       kSignificantDigits - 1);
    *written.ptr = '\0';
    char *exponentMark = std::strchr(text, 'e');
    const int exponent = std::atoi(exponentMark + 1);
    long long mantissa = 0;
    for (const char *c = text; c < exponentMark; ++c)
        if (*c >= '0' && *c <= '9')
            mantissa = mantissa * 10 + (*c - '0');
    int shift = kSignificantDigits - 1;
    // Trailing zeros go into the exponent, which keeps later scales small: 0.25 is read as
    // 250000000000000 with exponent -1, and dropping 13 zeros leaves 25 with shift 1, so 25 and
    // exponent -2.
    while (mantissa != 0 && mantissa % 10 == 0 && shift > 0) {
        mantissa /= 10;
        --shift;
    }
    return {text[0] == '-' ? -mantissa : mantissa, exponent - shift};
}

// On overflow the value is left wrapped, so callers pass a copy they can throw away.
bool timesPowerOfTen(__int128 &value, int power)
{
    for (int i = 0; i < power; ++i)
        if (__builtin_mul_overflow(value, __int128(10), &value))
            return false;
    return true;
}

std::string digitsOf(__int128 value)
{
    const bool negative = value < 0;
    // Negated as unsigned, because the lowest 128-bit value has no positive counterpart.
    unsigned __int128 magnitude = negative ? -(unsigned __int128)value : (unsigned __int128)value;
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    return negative ? '-' + digits : digits;
}

} // namespace

double toOracleNumber(double value)
{
    if (!std::isfinite(value) || value == 0)
        return value;
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                       kSignificantDigits - 1);
    // Stays in place when the text is out of range: the largest double rounds up to
    // 1.79769313486232e+308, which no double holds.
    double rounded = value;
    std::from_chars(text, written.ptr, rounded);
    return rounded;
}

double decimalAdd(double left, double right)
{
    DecimalSum sum;
    sum.add(left);
    sum.add(right);
    return sum.value();
}

double decimalProduct(double left, double right)
{
    if (!std::isfinite(left) || !std::isfinite(right) || left == 0 || right == 0)
        return left * right;
    const Decimal a = decimalOf(left);
    const Decimal b = decimalOf(right);
    // Each mantissa is below 10^15, so the product fits easily: 1.1 * 1.1 is 11 * 11 with exponent
    // -2, or 1.21.
    const std::string text = digitsOf(__int128(a.mantissa) * b.mantissa) + 'e' + std::to_string(a.exponent + b.exponent);
    double product = 0;
    std::from_chars(text.data(), text.data() + text.size(), product);
    return toOracleNumber(product);
}

void DecimalSum::add(double term)
{
    if (inexact_ || !std::isfinite(term)) {
        // The exact units can be left behind here: an infinity or NaN swallows any finite sum.
        approximate_ += term;
        inexact_ = true;
        return;
    }
    if (term == 0)
        return;
    const Decimal decimal = decimalOf(term);
    addDecimal(decimal.mantissa, decimal.exponent);
}

void DecimalSum::remove(double term) { add(-term); }

void DecimalSum::addDecimal(long long mantissa, int exponent)
{
    // Works on copies, so that the members still hold the old sum if a step overflows. Adding
    // -10.58 to 10.581 scales -1058 to -10580 and leaves 1 unit at scale 3, or 0.001.
    __int128 units = units_;
    int scale = scale_;
    if (-exponent > scale) {
        if (!timesPowerOfTen(units, -exponent - scale))
            return continueApproximately(mantissa, exponent);
        scale = -exponent;
    }
    __int128 term = mantissa;
    if (!timesPowerOfTen(term, exponent + scale) || __builtin_add_overflow(units, term, &units))
        return continueApproximately(mantissa, exponent);
    units_ = units;
    scale_ = scale;
}

void DecimalSum::continueApproximately(long long mantissa, int exponent)
{
    // Must come before the flag is set, since value() reads the exact units only while the flag is
    // off.
    approximate_ = (long double)value() + (long double)mantissa * std::pow(10.0L, exponent);
    inexact_ = true;
}

double DecimalSum::value() const
{
    if (inexact_)
        return toOracleNumber(double(approximate_));
    if (units_ == 0)
        return 0;
    const std::string text = digitsOf(units_) + 'e' + std::to_string(-scale_);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return toOracleNumber(result);
}

} // namespace db
