#include "foundation/big_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace korvanta {

const std::array<std::string_view, BigNumber::kRankCount> BigNumber::sRank = {
    "",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
    "ll", "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};

namespace {

constexpr double kStep = 1000.0;
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kSteppedPowLimit = 4096;
constexpr int kGeneralDigits = 15;

int SaturateInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, kIntMin, kIntMax));
}

// Moves steps of 1000 from the exponent into a mantissa below 1. A zero mantissa, or a
// negative one that has overflowed, takes the rest of the exponent at once.
void LiftMantissa(double& d, int& e) {
    while (e > 0 && d < 1.0) {
        if (d == 0.0 || !std::isfinite(d)) {
            e = 0;
            return;
        }
        d *= kStep;
        --e;
    }
}

// Moves steps of 1000 from a mantissa of 1000 or more into the exponent.
void ShrinkMantissa(double& d, int& e) {
    while (d >= kStep && std::isfinite(d) && e < kIntMax) {
        d /= kStep;
        ++e;
    }
}

BigNumber Normalized(double d, int e) {
    LiftMantissa(d, e);
    ShrinkMantissa(d, e);
    return BigNumber(d, e);
}

// a / 1000^steps, one step at a time; stops once nothing more can change.
double DivideSteps(double a, std::int64_t steps) {
    for (std::int64_t k = 0; k < steps && a != 0.0 && std::isfinite(a); ++k) a /= kStep;
    return a;
}

struct Aligned {
    double a1;
    double a2;
    int e;
};

Aligned Align(const BigNumber& bi1, const BigNumber& bi2) {
    const int e = std::max(bi1.m, bi2.m);
    return {DivideSteps(bi1.v, static_cast<std::int64_t>(e) - bi1.m),
            DivideSteps(bi2.v, static_cast<std::int64_t>(e) - bi2.m), e};
}

std::int64_t TruncateToLong(double d) {
    constexpr double kTwo63 = 9223372036854775808.0;
    if (std::isnan(d)) return 0;
    if (d >= kTwo63) return std::numeric_limits<std::int64_t>::max();
    if (d <= -kTwo63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

// 10^k for every count of decimals a text rounds to (RoundToInt goes up to 15).
constexpr std::array<double, 16> kPowersOfTen = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Rounds to the given decimals, midpoint to even; values too large to carry decimals stay.
double RoundDecimals(double d, int decimals) {
    if (!(std::fabs(d) < 1e16)) return d;
    const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    return std::nearbyint(d * scale) / scale;
}

// The shortest ordinary form with at most 15 significant digits, '.' as the point, written
// at out; returns the end.
char* WriteGeneral(char* out, char* end, double d) {
    return std::to_chars(out, end, d, std::chars_format::general, kGeneralDigits).ptr;
}

std::string GeneralText(double d) {
    char buffer[64];
    return std::string(buffer, WriteGeneral(buffer, buffer + sizeof buffer, d));
}

// The suffix of exponent e written at out (room for 24 characters); returns the end.
char* WriteSuffix(char* out, int e) {
    if (e >= 0 && e < BigNumber::kRankCount) {
        for (const char c : BigNumber::sRank[e]) *out++ = c;
        return out;
    }
    *out++ = 'e';
    return std::to_chars(out, out + 23, static_cast<std::int64_t>(e) * 3).ptr;
}

std::string Suffix(int e) {
    char buffer[24];
    return std::string(buffer, WriteSuffix(buffer, e));
}

// Writes digits / 10^Decimals (below 1000) as the general form would, trailing zeros of the
// fraction dropped: the same text, without going through a double.
template <int Decimals>
char* WriteScaled(char* out, std::uint32_t digits) {
    constexpr auto kScale = static_cast<std::uint32_t>(kPowersOfTen[Decimals]);
    const std::uint32_t whole = digits / kScale;
    if (whole >= 100) *out++ = static_cast<char>('0' + whole / 100);
    if (whole >= 10) *out++ = static_cast<char>('0' + whole / 10 % 10);
    *out++ = static_cast<char>('0' + whole % 10);
    std::uint32_t fraction = digits % kScale;
    if (fraction == 0) return out;
    *out++ = '.';
    for (std::uint32_t place = kScale / 10; fraction != 0; place /= 10) {
        *out++ = static_cast<char>('0' + fraction / place);
        fraction %= place;
    }
    return out;
}

// The display mantissa and exponent: lifted, shrunk, a negative exponent folded away.
void DisplayParts(double& d, int& e) {
    LiftMantissa(d, e);
    ShrinkMantissa(d, e);
    if (e < 0) {
        d = DivideSteps(d, -static_cast<std::int64_t>(e));
        e = 0;
    }
}

// Rounded to decimals, trimmed, cut to cutWithPoint characters when the point stands at
// position 2 or before (3 otherwise), then the separator and the suffix.
// A display mantissa below 1000 is rounded and written as whole digits; one the saturated
// exponent left large goes through the general form.
template <int Decimals>
std::string CompactText(double d, int e, std::size_t cutWithPoint, std::string_view separator) {
    // The sign stands before the compact form of the size, and -0 is 0.
    if (d < 0) return "-" + CompactText<Decimals>(-d, e, cutWithPoint, separator);
    d = std::fabs(d);
    DisplayParts(d, e);
    char buffer[96];
    char* end = buffer;
    if (d < kStep && e < kIntMax) {
        constexpr double kScale = kPowersOfTen[Decimals];
        auto digits = static_cast<std::uint32_t>(std::nearbyint(d * kScale));
        if (digits >= static_cast<std::uint32_t>(kStep * kScale)) {
            digits = static_cast<std::uint32_t>(kScale);
            ++e;
        }
        end = WriteScaled<Decimals>(buffer, digits);
    } else {
        d = RoundDecimals(d, Decimals);
        if (d >= kStep && e < kIntMax) {
            d /= kStep;
            ++e;
        }
        end = WriteGeneral(buffer, buffer + 64, d);
        if (std::find(buffer, end, '.') != end) {
            while (end - buffer >= 2 && end[-1] == '0') --end;
            if (end - buffer >= 2 && end[-1] == '.') --end;
        }
    }
    const char* point = std::find(buffer, end, '.');
    const std::size_t cut = point != end && point - buffer <= 2 ? cutWithPoint : std::size_t{3};
    end = std::min(end, buffer + cut);
    for (const char c : separator) *end++ = c;
    return std::string(buffer, WriteSuffix(end, e));
}

template <int Decimals>
std::string PlainOrCompact(const BigNumber& n, double threshold) {
    if (!std::isfinite(n.v)) return "0";
    double full = n.v;
    if (n.m >= 1) {
        for (int k = 0; k < n.m; ++k) {
            full *= kStep;
            if (full >= threshold) return CompactText<Decimals>(n.v, n.m, 5, "");
            if (full == 0.0 || !std::isfinite(full)) break;
        }
    } else if (n.m == 0 && full >= threshold) {
        return CompactText<Decimals>(n.v, n.m, 5, "");
    }
    return std::to_string(TruncateToLong(full));
}

std::string_view Trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

template <class T>
std::optional<T> ReadWhole(std::string_view text) {
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

struct NumberParts {
    double v;
    std::int64_t steps;
};

// A decimal number; a non-negative decimal exponent (1.5e93) is read as steps of 1000
// so that texts beyond the suffix table and the range of a double read back exactly.
std::optional<NumberParts> ReadNumber(std::string_view text) {
    text = Trim(text);
    const std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view exponentText = text.substr(e + 1);
        if (exponentText.size() > 1 && exponentText.front() == '+' && exponentText[1] != '-') {
            exponentText.remove_prefix(1);
        }
        const auto exponent = ReadWhole<std::int64_t>(exponentText);
        if (!exponent) return std::nullopt;
        if (*exponent >= 0) {
            static constexpr double kTens[] = {1.0, 10.0, 100.0};
            const auto mantissa = ReadWhole<double>(Trim(text.substr(0, e)));
            if (!mantissa || !std::isfinite(*mantissa)) return std::nullopt;
            return NumberParts{*mantissa * kTens[*exponent % 3], *exponent / 3};
        }
    }
    const auto value = ReadWhole<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return NumberParts{*value, 0};
}

}  // namespace

BigNumber::BigNumber(std::string_view value) : BigNumber(ParseFromCharacterFormat(value)) {}

BigNumber::BigNumber(std::string_view value, int /*radix*/) : BigNumber(ParseFromCharacterFormat(value)) {}

double BigNumber::ToDouble() const {
    double d = v;
    for (int k = 0; k < m && d != 0.0 && std::isfinite(d); ++k) d *= kStep;
    return d;
}

int BigNumber::ToInt() const {
    return SaturateInt(TruncateToLong(ToDouble()));
}

std::int64_t BigNumber::ToLong() const {
    return TruncateToLong(ToDouble());
}

BigNumber BigNumber::RoundToInt() const {
    return BigNumber(RoundDecimals(v, 3 * std::clamp(m, 0, 5)), m);
}

BigNumber BigNumber::add(const BigNumber& amount, bool) const {
    const Aligned a = Align(*this, amount);
    return Normalized(a.a1 + a.a2, a.e);
}

BigNumber BigNumber::subtract(const BigNumber& amount, bool) const {
    const Aligned a = Align(*this, amount);
    return Normalized(a.a1 - a.a2, a.e);
}

BigNumber BigNumber::NormalizedProduct(double d, long long e) {
    return Normalized(d, SaturateInt(e));
}

BigNumber BigNumber::divide(const BigNumber& amount, bool) const {
    const Aligned a = Align(*this, amount);
    if (a.a2 == 0.0) return ZERO();
    return Normalized(a.a1 / a.a2, 0);
}

BigNumber BigNumber::pow(int exp) const {
    if (exp < 0) throw std::domain_error("Negative exponent");
    if (exp == 0) return BigNumber(1.0, 0);
    if (v == 0.0 && m == 0) return *this;
    if (exp == 1) return Normalize();
    if (exp > kSteppedPowLimit) {
        BigNumber result(1.0, 0);
        for (BigNumber base = Normalize(); exp > 0; exp >>= 1) {
            if ((exp & 1) != 0) result = result * base;
            base = base * base;
        }
        return result;
    }
    double d = v;
    std::int64_t e = m;
    for (int k = 1; k < exp; ++k) {
        d *= v;
        e += m;
        while (d >= kStep && std::isfinite(d)) {
            d /= kStep;
            ++e;
        }
    }
    return Normalized(d, SaturateInt(e));
}

BigNumber BigNumber::sqrt() const {
    if (m % 2 == 0) return BigNumber(std::sqrt(v), m / 2);
    return BigNumber(std::sqrt(v * kStep), (m - 1) / 2);
}

BigNumber BigNumber::Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max) {
    if (value > max) return max;
    if (value < min) return min;
    return value;
}

BigNumber BigNumber::Normalize() const {
    return Normalized(v, m);
}

bool BigNumber::GreaterAligned(const BigNumber& bi1, const BigNumber& bi2) {
    const Aligned a = Align(bi1, bi2);
    return a.a1 > a.a2;
}

bool BigNumber::EqualAligned(const BigNumber& bi1, const BigNumber& bi2) {
    const Aligned a = Align(bi1, bi2);
    return a.a1 == a.a2;
}

std::size_t BigNumber::GetHashCode() const {
    return std::hash<std::string>{}(ToString());
}

std::string BigNumber::ToString() const {
    if (!std::isfinite(v)) return "0";
    double d = v;
    int e = m;
    DisplayParts(d, e);
    return GeneralText(d) + Suffix(e);
}

std::string BigNumber::ToString2() const {
    return PlainOrCompact<3>(*this, 10000000.0);
}

std::string BigNumber::ToString3() const {
    return PlainOrCompact<2>(*this, 1000.0);
}

std::string BigNumber::ToString(double maxConvert) const {
    return PlainOrCompact<3>(*this, maxConvert);
}

std::string BigNumber::ToCharacterFormat() const {
    if (!std::isfinite(v)) return "0";
    return CompactText<2>(v, m, 4, " ");
}

BigNumber BigNumber::ParseFromCharacterFormat(std::string_view s) {
    int rank = 0;
    for (int i = 1; i < kRankCount && rank == 0; ++i) {
        if (s.find(sRank[i]) != std::string_view::npos) rank = i;
    }
    const auto number = ReadNumber(s.substr(0, s.size() - sRank[rank].size()));
    if (!number) throw std::invalid_argument("Not a number: \"" + std::string(s) + "\"");
    return BigNumber(number->v, SaturateInt(rank + number->steps));
}

}  // namespace korvanta
