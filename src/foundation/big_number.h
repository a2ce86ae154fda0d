#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvanta {

// The number type of everything that grows with the level: gold, prices, hit points,
// damage. The value is v x 1000^m. A small value type, copied, never shared; arithmetic
// and comparison allocate nothing, only the text forms do.
//
// Values are not kept in normal form (v < 1000, and v >= 1 whenever m > 0) by themselves:
// constructors, conversions and the float/int multiplications store what they are given;
// +, -, *, /, pow and Normalize return normal form. Comparison and text cope with either.
// Negative values are meant to be plain doubles with m = 0.
//
// Values outside the suffix table and other out-of-range inputs, chosen so that nothing
// loops, crashes or hits undefined behaviour:
//  - Exponents above 30 have no suffix: texts then end in "e" and the decimal exponent
//    (3 x m), e.g. 1.5e93, and ParseFromCharacterFormat reads that form back exactly, also
//    beyond the range of a double. A negative exponent is folded into the mantissa for
//    display (ToString of (5, -1) is 0.005); the plain-integer texts keep the rule of
//    using v unchanged.
//  - Exponent steps are counted in 64 bits and the stored exponent saturates at the int
//    bounds; aligning two values stops dividing once the smaller one has reached zero.
//  - Division by a zero value (or by one that vanishes when aligned to the dividend)
//    gives ZERO, so no infinity or NaN reaches hit-point bars or the profile.
//  - An infinite or NaN mantissa follows the floating-point rules in arithmetic and
//    comparison (NaN compares false), is kept by Normalize (a negative infinity ends with
//    m = 0, as every negative value does), converts to the bound of an integer (NaN to
//    0), and every text form shows it as 0.
//    ParseFromCharacterFormat refuses texts whose number is not finite.
//  - RoundToInt with a negative exponent rounds v to a whole number.
//  - pow above 4096 multiplies by repeated squaring instead of one step per unit of the
//    exponent (the same value up to rounding), so a huge exponent does not stall a frame.
//  - The compact texts carry a mantissa that rounds up to 1000 over to the next suffix
//    (999 996 shows as 1M, not 100K).
class BigNumber {
public:
    double v = 0.0;
    int m = 0;

    static constexpr int kRankCount = 31;
    static const std::array<std::string_view, kRankCount> sRank;

    constexpr BigNumber() = default;
    constexpr BigNumber(int value) : v(static_cast<double>(value)) {}
    constexpr BigNumber(long value) : v(static_cast<double>(value)) {}
    constexpr BigNumber(long long value) : v(static_cast<double>(value)) {}
    constexpr BigNumber(unsigned value) : v(static_cast<double>(value)) {}
    constexpr BigNumber(unsigned long value) : v(static_cast<double>(value)) {}
    constexpr BigNumber(unsigned long long value) : v(static_cast<double>(value)) {}
    constexpr BigNumber(float value) : v(static_cast<double>(value)) {}
    constexpr BigNumber(double value) : v(value) {}
    constexpr BigNumber(double _v, int _m) : v(_v), m(_m) {}
    // ParseFromCharacterFormat(value); throws std::invalid_argument like it.
    explicit BigNumber(std::string_view value);
    // The radix is ignored.
    BigNumber(std::string_view value, int radix);

    static constexpr BigNumber ZERO() { return BigNumber(); }
    static constexpr BigNumber ParseFromDouble(double d) { return BigNumber(d, 0); }
    void Init(std::uint64_t value) { CopyData(BigNumber(static_cast<double>(value), 0)); }

    // ---- conversions out ----
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    // Truncated toward zero; out of range gives the nearest bound, NaN gives 0.
    int ToInt() const;
    std::int64_t ToLong() const;
    // Same m, v rounded to 3 x min(m, 5) decimals, midpoint to even.
    BigNumber RoundToInt() const;

    // ---- arithmetic (the flag arguments have no effect) ----
    friend BigNumber operator+(const BigNumber& bi1, const BigNumber& bi2) { return bi1.add(bi2); }
    friend BigNumber operator-(const BigNumber& bi1, const BigNumber& bi2) { return bi1.subtract(bi2); }
    friend BigNumber operator*(const BigNumber& bi1, const BigNumber& bi2) { return bi1.multiply(bi2); }
    friend BigNumber operator/(const BigNumber& bi1, const BigNumber& bi2) { return bi1.divide(bi2); }

    BigNumber add(const BigNumber& amount, bool /*isReleaseVal*/ = false) const;
    BigNumber subtract(const BigNumber& amount, bool /*isReleaseVal*/ = false) const;
    // A product that lands in normal form with its exponent in range is returned as it is;
    // the rest are normalised out of line.
    BigNumber multiply(const BigNumber& amount, bool /*isReleaseVal*/ = false) const {
        const double d = v * amount.v;
        const long long e = static_cast<long long>(m) + amount.m;
        if (d >= 1.0 && d < 1000.0 && e >= 0 && e <= kMaxExponent) return BigNumber(d, static_cast<int>(e));
        return NormalizedProduct(d, e);
    }
    BigNumber divide(const BigNumber& amount, bool /*isReleaseVal*/ = false) const;
    // Not normalised.
    BigNumber multiplyWithFloat(float f) const { return BigNumber(v * static_cast<double>(f), m); }
    BigNumber multiplyInt(int i) const { return BigNumber(v * i, m); }
    // Throws std::domain_error("Negative exponent") for exp < 0.
    BigNumber pow(int exp) const;
    // Not normalised; a negative mantissa gives NaN.
    BigNumber sqrt() const;
    BigNumber max(const BigNumber& bi) const { return *this > bi ? *this : bi; }
    BigNumber min(const BigNumber& bi) const { return *this < bi ? *this : bi; }
    static BigNumber Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max);
    BigNumber Normalize() const;

    // In place: the same results, stored into this value.
    BigNumber& addPermanent(const BigNumber& amount, bool /*isRelease*/ = false) { return CopyData(add(amount)); }
    BigNumber& subtractPermanent(const BigNumber& amount, bool /*isRelease*/ = false) { return CopyData(subtract(amount)); }
    BigNumber& multiplyPermanent(const BigNumber& amount, bool /*isRelease*/ = false) { return CopyData(multiply(amount)); }
    BigNumber& dividePermanent(const BigNumber& amount, bool /*isRelease*/ = false) { return CopyData(divide(amount)); }
    BigNumber& powPernament(int exp) { return CopyData(pow(exp)); }
    BigNumber& sqrtPernament() { return CopyData(sqrt()); }
    BigNumber& multiplyWithFloatPernament(float f) { return CopyData(multiplyWithFloat(f)); }
    BigNumber& multiplyIntPernament(int i) { return CopyData(multiplyInt(i)); }

    // ---- comparison ----
    // Field by field: (1000, 0) and (1, 1) are not equal.
    friend bool operator==(const BigNumber& bi1, const BigNumber& bi2) { return bi1.v == bi2.v && bi1.m == bi2.m; }
    bool Equals(const BigNumber& o) const { return *this == o; }
    // After aligning the exponents.
    friend bool operator>(const BigNumber& bi1, const BigNumber& bi2) {
        // Aligning divides the mantissa of the smaller exponent by 1000 at least once: one
        // below 1000 then ends at 1 or less, so a mantissa above 1 on the other side decides.
        if (bi1.m == bi2.m) return bi1.v > bi2.v;
        if (bi1.m > bi2.m && bi1.v > 1.0 && std::fabs(bi2.v) < 1000.0) return true;
        if (bi2.m > bi1.m && bi2.v > 1.0 && std::fabs(bi1.v) < 1000.0) return false;
        return GreaterAligned(bi1, bi2);
    }
    friend bool operator<(const BigNumber& bi1, const BigNumber& bi2) { return bi2 > bi1; }
    // The same value in two forms (1000 and 1K) is both >= and <= the other, so a price of
    // exactly the gold held can be paid whichever form each number is in.
    friend bool operator>=(const BigNumber& bi1, const BigNumber& bi2) {
        return bi1 == bi2 || bi1 > bi2 || EqualAligned(bi1, bi2);
    }
    friend bool operator<=(const BigNumber& bi1, const BigNumber& bi2) {
        return bi1 == bi2 || bi1 < bi2 || EqualAligned(bi1, bi2);
    }
    // The hash of ToString().
    std::size_t GetHashCode() const;

    // ---- text ----
    // Full precision and suffix, e.g. 1.23456789K: how the profile stores amounts.
    std::string ToString() const;
    // Plain integer below 10 000 000, else compact with 3 decimals (12.34M).
    std::string ToString2() const;
    // Plain integer below 1000, else compact with 2 decimals (1.5K).
    std::string ToString3() const;
    // Plain integer below maxConvert, else compact with 3 decimals.
    std::string ToString(double maxConvert) const;
    // Compact with 2 decimals, at most 4 characters, a space and the suffix (1.5 K).
    std::string ToCharacterFormat() const;
    // Reads the suffix forms back ("1.5K", "1.5 K", "250", "3.2aa"). Throws
    // std::invalid_argument naming the text when its number part does not read.
    static BigNumber ParseFromCharacterFormat(std::string_view s);

private:
    static constexpr long long kMaxExponent = 2147483647LL;
    // d x 1000^e in normal form, e saturated at the int bounds.
    static BigNumber NormalizedProduct(double d, long long e);
    // bi1 > bi2 once both stand at the larger exponent.
    static bool GreaterAligned(const BigNumber& bi1, const BigNumber& bi2);
    // bi1 and bi2 equal once both stand at the larger exponent.
    static bool EqualAligned(const BigNumber& bi1, const BigNumber& bi2);
    BigNumber& CopyData(const BigNumber& val) {
        v = val.v;
        m = val.m;
        return *this;
    }
};

}  // namespace korvanta
