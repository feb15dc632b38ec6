#pragma once

namespace db {

// Oracle keeps NUMBER in decimal. A double holds 15 significant decimal digits faithfully, so rounding a
// computed double to 15 significant digits gives the double nearest to the decimal Oracle would hold:
// 0.1 + 0.2 becomes 0.3, and 10.581 - 2 becomes 8.581 instead of 8.580999999999999.
double toOracleNumber(double value);

// The sum of two numbers taken at 15 significant digits, computed exactly: decimalAdd(10.581, -10.58) is 0.001.
double decimalAdd(double left, double right);

// The product of two numbers taken at 15 significant digits, computed exactly and rounded as above.
double decimalProduct(double left, double right);

// A sum kept in decimal, as Oracle's SUM: every term is taken at 15 significant digits and added exactly in
// 38 digits (NUMBER's precision). Terms too far apart for 38 digits are added in extended binary precision.
class DecimalSum {
public:
    void add(double term);
    void remove(double term);
    double value() const;

private:
    void addDecimal(long long mantissa, int exponent);
    void continueApproximately(long long mantissa, int exponent);

    __int128 units_ = 0; // the sum times 10^scale_
    int scale_ = 0;
    bool inexact_ = false;
    long double approximate_ = 0; // the sum, once inexact_
};

} // namespace db
