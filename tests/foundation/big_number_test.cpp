/*
 * Pins down BigNumber, a number held as a mantissa v and an exponent m that counts thousands, so
 * (1.5, 2) is 1.5 million. The same value can be held in several forms, and much here fixes which
 * form a call returns: constructors keep what they are given, while the arithmetic operators
 * normalise. Results are therefore checked by Same on both fields and not with the class's own
 * equality. Later tests cover the texts in their several styles, reading them back, and exponents
 * at the limits of int.
 */
#include "foundation/big_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvanta {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

::testing::AssertionResult Same(const BigNumber& actual, double v, int m) {
    // NaN is matched by hand because it equals nothing. The direct comparison is needed for
    // infinities, whose difference is NaN and would fail the tolerance. The tolerance is relative,
    // so an expected 0 must be met exactly.
    const bool mantissaMatches = (std::isnan(v) && std::isnan(actual.v)) || actual.v == v ||
                                 std::fabs(actual.v - v) <= 1e-12 * std::fabs(v);
    // The exponent must match exactly: (1000, 0) and (1, 1) are the same amount but count as
    // different here.
    if (mantissaMatches && actual.m == m) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.v << ", " << actual.m << "), expected (" << v << ", "
                                         << m << ")";
}

TEST(BigNumber, ConstructorsAndConversionsStoreWhatTheyAreGiven) {
    EXPECT_TRUE(Same(BigNumber(1000), 1000, 0));
    EXPECT_TRUE(Same(BigNumber(5000000000LL), 5e9, 0));
    // The largest 64-bit value has no exact double; the argument and the expected literal both
    // round to the nearest one.
    EXPECT_TRUE(Same(BigNumber(18446744073709551615ULL), 18446744073709551615.0, 0));
    EXPECT_TRUE(Same(BigNumber(2.5f), 2.5, 0));
    EXPECT_TRUE(Same(BigNumber(0.25, 7), 0.25, 7));
    EXPECT_TRUE(Same(BigNumber("1.5K"), 1.5, 1));
    // The exponent comes from the suffix: aa stands for 5, after K, M, B and one more step.
    EXPECT_TRUE(Same(BigNumber("4aa", 16), 4, 5));
    EXPECT_TRUE(Same(BigNumber::ParseFromDouble(1e6), 1e6, 0));
    EXPECT_TRUE(Same(BigNumber::ZERO(), 0, 0));
    BigNumber implicitFromInt = 42;
    EXPECT_TRUE(Same(implicitFromInt, 42, 0));
    BigNumber fromInit(3, 4);
    // Init must replace the exponent too, or the old 4 would make this 77 followed by twelve
    // zeros.
    fromInit.Init(77);
    EXPECT_TRUE(Same(fromInit, 77, 0));
}

TEST(BigNumber, NormalizeBringsTheMantissaIntoRange) {
    struct Case {
        BigNumber in;
        double v;
        int m;
    };
    // Positive mantissas end in [1, 1000) where the exponent allows: (0.0005, 2) goes to (0.5, 1)
    // and then (500, 0). The exponent is not lowered below 0, and one already negative stays, as
    // in (5, -1). Negative mantissas are instead spread out to exponent 0, so (-2, 1) becomes
    // (-2000, 0).
    const std::vector<Case> cases = {
        {{1000, 0}, 1, 1},       {{1e6, 0}, 1, 2},     {{0.5, 1}, 500, 0},       {{0.0005, 2}, 500, 0},
        {{0.5, 2}, 500, 1},      {{0, 3}, 0, 0},       {{-2, 1}, -2000, 0},      {{-0.001, 2}, -1000, 0},
        {{5, -1}, 5, -1},        {{5000, -1}, 5, 0},   {{999.5, 0}, 999.5, 0},   {{kInf, 2}, kInf, 2},
        {{kNaN, 2}, kNaN, 2},    {{-kInf, 2}, -kInf, 0},
    };
    for (const Case& c : cases) {
        const BigNumber before = c.in;
        EXPECT_TRUE(Same(c.in.Normalize(), c.v, c.m)) << "normalising (" << c.in.v << ", " << c.in.m << ")";
        EXPECT_TRUE(Same(c.in, before.v, before.m)) << "Normalize changed its operand";
    }
}

TEST(BigNumber, ArithmeticAlignsExponentsAndNormalises) {
    struct Case {
        const char* what;
        BigNumber result;
        double v;
        int m;
    };
    // For a sum the smaller exponent is raised to the larger: (1, 1) is 0.000001 at exponent 3. A
    // carry moves up, as 999 + 1 at exponent 1 gives (1, 2), and a borrow moves down, as 1000 - 1
    // gives (999, 1). Dividing by zero yields 0 instead of infinity. multiplyWithFloat leaves its
    // result unnormalised, hence (1800, 1).
    const std::vector<Case> cases = {
        {"1000 + 0", BigNumber(1000) + BigNumber(0), 1, 1},
        {"(1.5, 1) + 500", BigNumber(1.5, 1) + BigNumber(500), 2, 1},
        {"(1, 1) + (1, 3)", BigNumber(1, 1) + BigNumber(1, 3), 1.000001, 3},
        {"(999, 1) + (1, 1)", BigNumber(999, 1) + BigNumber(1, 1), 1, 2},
        {"(1, 2) - (1, 2)", BigNumber(1, 2) - BigNumber(1, 2), 0, 0},
        {"(1, 2) - (1, 1)", BigNumber(1, 2) - BigNumber(1, 1), 999, 1},
        {"(1, 1) - (2, 1)", BigNumber(1, 1) - BigNumber(2, 1), -1000, 0},
        {"(3, 1) * (2, 2)", BigNumber(3, 1) * BigNumber(2, 2), 6, 3},
        {"(500, 1) * (4, 0)", BigNumber(500, 1) * BigNumber(4), 2, 2},
        {"(6, 3) / (2, 1)", BigNumber(6, 3) / BigNumber(2, 1), 3, 2},
        {"(1, 1) / (4, 1)", BigNumber(1, 1) / BigNumber(4, 1), 0.25, 0},
        {"100 / 0", BigNumber(100) / BigNumber(0), 0, 0},
        {"(0, 5) / (0, 2)", BigNumber(0, 5) / BigNumber(0, 2), 0, 0},
        {"multiplyWithFloat", BigNumber(900, 1).multiplyWithFloat(2.0f), 1800, 1},
        {"multiplyInt", BigNumber(0.5, 2).multiplyInt(3), 1.5, 2},
        {"add", BigNumber(2, 1).add(BigNumber(1, 1), true), 3, 1},
        {"subtract", BigNumber(2, 1).subtract(BigNumber(1, 1)), 1, 1},
        {"multiply", BigNumber(2, 1).multiply(BigNumber(1, 1)), 2, 2},
        {"divide", BigNumber(2, 1).divide(BigNumber(1, 1)), 2, 0},
    };
    for (const Case& c : cases) EXPECT_TRUE(Same(c.result, c.v, c.m)) << c.what;
}

TEST(BigNumber, InPlaceVariantsStoreTheSameResultAndReturnIt) {
    using Op = std::function<BigNumber&(BigNumber&)>;
    using Pure = std::function<BigNumber(const BigNumber&)>;
    const BigNumber amount(4, 1);
    // Each pair holds the call that changes its operand and the one that returns a new value. The
    // exponents of the operand and the amount differ (2 and 1), so the sums have to align them.
    const std::vector<std::pair<Op, Pure>> ops = {
        {[&](BigNumber& b) -> BigNumber& { return b.addPermanent(amount); }, [&](const BigNumber& b) { return b.add(amount); }},
        {[&](BigNumber& b) -> BigNumber& { return b.subtractPermanent(amount, true); },
         [&](const BigNumber& b) { return b.subtract(amount); }},
        {[&](BigNumber& b) -> BigNumber& { return b.multiplyPermanent(amount); },
         [&](const BigNumber& b) { return b.multiply(amount); }},
        {[&](BigNumber& b) -> BigNumber& { return b.dividePermanent(amount); },
         [&](const BigNumber& b) { return b.divide(amount); }},
        {[](BigNumber& b) -> BigNumber& { return b.powPernament(3); }, [](const BigNumber& b) { return b.pow(3); }},
        {[](BigNumber& b) -> BigNumber& { return b.sqrtPernament(); }, [](const BigNumber& b) { return b.sqrt(); }},
        {[](BigNumber& b) -> BigNumber& { return b.multiplyWithFloatPernament(1.5f); },
         [](const BigNumber& b) { return b.multiplyWithFloat(1.5f); }},
        {[](BigNumber& b) -> BigNumber& { return b.multiplyIntPernament(7); },
         [](const BigNumber& b) { return b.multiplyInt(7); }},
    };
    for (std::size_t i = 0; i < ops.size(); ++i) {
        BigNumber value(12.5, 2);
        // Worked out first, because the next call overwrites the operand.
        const BigNumber expected = ops[i].second(value);
        BigNumber& returned = ops[i].first(value);
        // Comparing addresses proves that a reference to the operand itself comes back, not to a
        // copy, so calls can be chained.
        EXPECT_EQ(&returned, &value) << "operation " << i;
        EXPECT_TRUE(Same(value, expected.v, expected.m)) << "operation " << i;
    }
}

TEST(BigNumber, PowAndSqrt) {
    EXPECT_TRUE(Same(BigNumber(2, 1).pow(3), 8, 3));
    EXPECT_TRUE(Same(BigNumber(1).pow(0), 1, 0));
    EXPECT_TRUE(Same(BigNumber(0, 4).pow(0), 1, 0));
    EXPECT_TRUE(Same(BigNumber(0).pow(5), 0, 0));
    // Even the first power normalises: 5000 comes back as (5, 1).
    EXPECT_TRUE(Same(BigNumber(5000).pow(1), 5, 1));
    EXPECT_TRUE(Same(BigNumber(10).pow(4), 10, 1));
    // The power is about 1.4e12, and 1e12 is 1000 to the fourth, which gives exponent 4.
    EXPECT_TRUE(Same(BigNumber(1.15).pow(200), std::pow(1.15, 200) / 1e12, 4));
    const BigNumber big = BigNumber(1.001).pow(10000);
    EXPECT_EQ(big.m, 1);
    // Rounding errors add up over so high a power, so the tolerance is wider than the one in Same.
    EXPECT_NEAR(big.v, std::pow(1.001, 10000) / 1000, 1e-6);

    EXPECT_TRUE(Same(BigNumber(4, 2).sqrt(), 2, 1));
    // An odd exponent cannot be halved, so one thousand goes into the mantissa first: (4, 1)
    // becomes the root of 4000 at exponent 0.
    EXPECT_TRUE(Same(BigNumber(4, 1).sqrt(), std::sqrt(4000.0), 0));
    // Likewise (9, -1) is taken as (9000, -2), and half of -2 is -1.
    EXPECT_TRUE(Same(BigNumber(9, -1).sqrt(), std::sqrt(9000.0), -1));
    EXPECT_TRUE(std::isnan(BigNumber(-4).sqrt().v));
}

TEST(BigNumber, PowOfANegativeExponentFails) {
    try {
        (void)BigNumber(2).pow(-1);
        // Reached only if pow did not throw. The try block is used instead of EXPECT_THROW to
        // check the message as well.
        FAIL() << "no error";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "Negative exponent");
    }
    BigNumber value(2);
    EXPECT_THROW(value.powPernament(-3), std::domain_error);
    // The in-place form must fail before it writes anything, so the operand keeps its value.
    EXPECT_TRUE(Same(value, 2, 0));
}

// >= and <= align as > and < do: the same value in two forms is both.
TEST(BigNumber, ComparisonsAlignButEqualityIsFieldByField) {
    struct Case {
        BigNumber a;
        BigNumber b;
        bool eq, gt, lt, ge, le;
    };
    // The columns are ==, >, <, >= and <=. For (1000, 0) and (1, 1) both >= and <= hold while ==
    // does not, so code must not take "neither greater nor less" to mean ==. Comparing exponents
    // first would fail on (1.5, 1) against (5000, 0), as 1500 is less than 5000. With NaN all five
    // are false.
    const std::vector<Case> cases = {
        {{1000, 0}, {1, 1}, false, false, false, true, true},
        {{1, 1}, {1000, 0}, false, false, false, true, true},
        {{2500, 1}, {2.5, 2}, false, false, false, true, true},
        {{1, 1}, {1, 1}, true, false, false, true, true},
        {{2, 1}, {999, 0}, false, true, false, true, false},
        {{999, 0}, {2, 1}, false, false, true, false, true},
        {{1, 3}, {999, 2}, false, true, false, true, false},
        {{0, 5}, {0, 0}, false, false, false, true, true},
        {{-5, 0}, {1, 2}, false, false, true, false, true},
        {{kNaN, 0}, {1, 0}, false, false, false, false, false},
        {{kInf, 0}, {999, 30}, false, true, false, true, false},
        {{1.25, 7}, {999.5, 6}, false, true, false, true, false},
        {{1.5, 1}, {5000, 0}, false, false, true, false, true},
        {{0.5, 2}, {900, 1}, false, false, true, false, true},
        {{-3, 2}, {5, 1}, false, false, true, false, true},
        {{7, 4}, {kNaN, 1}, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.v << ", " << c.a.m << ") vs (" << c.b.v << ", " << c.b.m << ")");
        EXPECT_EQ(c.a == c.b, c.eq);
        // Must be the exact opposite of ==, which makes it true for NaN.
        EXPECT_EQ(c.a != c.b, !c.eq);
        EXPECT_EQ(c.a.Equals(c.b), c.eq);
        EXPECT_EQ(c.a > c.b, c.gt);
        EXPECT_EQ(c.a < c.b, c.lt);
        EXPECT_EQ(c.a >= c.b, c.ge);
        EXPECT_EQ(c.a <= c.b, c.le);
    }
}

TEST(BigNumber, MaxMinAndClampPreferTheArgumentOnTies) {
    const BigNumber raw(1000, 0);
    const BigNumber normal(1, 1);
    // Both hold one thousand, so only the form returned tells which was picked: (1, 1) is the
    // argument.
    EXPECT_TRUE(Same(raw.max(normal), 1, 1));
    EXPECT_TRUE(Same(raw.min(normal), 1, 1));
    EXPECT_TRUE(Same(BigNumber(5, 1).max(BigNumber(4, 1)), 5, 1));
    EXPECT_TRUE(Same(BigNumber(5, 1).min(BigNumber(4, 1)), 4, 1));
    EXPECT_TRUE(Same(BigNumber::Clamp(BigNumber(7, 2), BigNumber(1, 1), BigNumber(3, 2)), 3, 2));
    // 7 lies below the lower bound of 1000, so the bound itself is returned in its own form.
    EXPECT_TRUE(Same(BigNumber::Clamp(BigNumber(7), BigNumber(1, 1), BigNumber(3, 2)), 1, 1));
    EXPECT_TRUE(Same(BigNumber::Clamp(BigNumber(7, 1), BigNumber(1, 1), BigNumber(3, 2)), 7, 1));
}

TEST(BigNumber, ConversionsOut) {
    EXPECT_EQ(BigNumber(2.5, 1).ToInt(), 2500);
    // 5e12 does not fit an int, so the conversion stops at the limit instead of overflowing;
    // below, 1e27 does the same for the 64-bit form.
    EXPECT_EQ(BigNumber(5, 4).ToInt(), INT_MAX);
    EXPECT_EQ(BigNumber(-5, 4).ToInt(), INT_MIN);
    // The fraction is cut off towards zero, not rounded down to -3.
    EXPECT_EQ(BigNumber(-2.7).ToInt(), -2);
    EXPECT_EQ(BigNumber(kNaN).ToInt(), 0);
    EXPECT_EQ(BigNumber(5, 4).ToLong(), 5000000000000LL);
    EXPECT_EQ(BigNumber(1, 9).ToLong(), std::numeric_limits<std::int64_t>::max());
    EXPECT_DOUBLE_EQ(BigNumber(1.5, 2).ToDouble(), 1.5e6);
    // A negative exponent is not applied here: the mantissa comes back as it is.
    EXPECT_DOUBLE_EQ(BigNumber(7, -2).ToDouble(), 7);
    EXPECT_EQ(BigNumber(1, INT_MAX).ToDouble(), kInf);
    EXPECT_FLOAT_EQ(BigNumber(1.5, 1).ToFloat(), 1500.0f);

    // Rounds to whole units, not whole mantissas: (1.23456, 1) is 1234.56, which rounds to 1235
    // and is held as (1.235, 1).
    EXPECT_TRUE(Same(BigNumber(1.23456, 1).RoundToInt(), 1.235, 1));
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_TRUE(Same(BigNumber(2.5).RoundToInt(), 2, 0));
    EXPECT_TRUE(Same(BigNumber(3.5).RoundToInt(), 4, 0));
    EXPECT_TRUE(Same(BigNumber(1.2345678, 2).RoundToInt(), 1.234568, 2));
    EXPECT_TRUE(Same(BigNumber(0.5, -2).RoundToInt(), 0, -2));
}

struct TextCase {
    BigNumber value;
    const char* text;
};

// The text method is passed in as a function, so one loop serves all the styles and a failure
// shows the fields behind the text.
void ExpectTexts(const std::vector<TextCase>& cases, const std::function<std::string(const BigNumber&)>& form) {
    for (const TextCase& c : cases) {
        EXPECT_EQ(form(c.value), c.text) << "for (" << c.value.v << ", " << c.value.m << ")";
    }
}

TEST(BigNumber, ToStringKeepsFullPrecision) {
    // The value is normalised first, so (1500, 1) reads 1.5M, and up to 15 significant digits are
    // kept. The doubled letters run from aa at 5 to zz at 5 + 25 = 30.
    ExpectTexts({{{1.5, 1}, "1.5K"},
                 {{0, 0}, "0"},
                 {{0, 3}, "0"},
                 {{1.23456789, 1}, "1.23456789K"},
                 {{123.456789012345678, 0}, "123.456789012346"},
                 {{1500, 1}, "1.5M"},
                 {{0.5, 2}, "500K"},
                 {{4.07, 5}, "4.07aa"},
                 {{1, 30}, "1zz"},
                 {{-12.5, 0}, "-12.5"}},
                [](const BigNumber& b) { return b.ToString(); });
}

TEST(BigNumber, CompactTexts) {
    // The mantissa is rounded to two decimals, and from 100 up the decimals are then cut: 999.99
    // gives 999K. A mantissa of 999.996 first rounds to 1000.00, so it carries to 1M. Negative
    // amounts normalise to exponent 0 and so are written out in full, as -1500.
    ExpectTexts({{999, "999"},
                 {1500, "1.5K"},
                 {12345678, "12.35M"},
                 {123456, "123K"},
                 {{1, 5}, "1aa"},
                 {{0.5, 1}, "500"},
                 {{0.999, 1}, "999"},
                 {{1, 1}, "1K"},
                 {{10.1, 2}, "10.1M"},
                 {{-5, 0}, "-5"},
                 {999996, "1M"},
                 // rounding carries, truncation of three whole digits, trimmed zeros
                 {{999.99, 1}, "999K"},
                 {{99.995, 1}, "100K"},
                 {{9.995, 1}, "9.99K"},
                 {{100.5, 1}, "100K"},
                 {{1.05, 1}, "1.05K"},
                 {{12.304, 2}, "12.3M"},
                 {{1.0005, 2}, "1M"},
                 // the last suffix and the carry past it
                 {{1, 30}, "1zz"},
                 {{999.999, 30}, "1e93"},
                 {{0, 3}, "0"},
                 {-0.0, "0"},
                 {{-1.5, 1}, "-1500"}},
                [](const BigNumber& b) { return b.ToString3(); });
    // Seven digits are still written out in full. Above that, mantissas below 10 round to three
    // decimals, those from 10 are cut to two, and zeros stay unless the number is whole: 12.30M
    // but 10M.
    ExpectTexts({{9999999, "9999999"}, {12345678, "12.34M"}, {{10, 2}, "10M"}, {{1.23456, 3}, "1.235B"},
                 {{12.304, 2}, "12.30M"}, {{999.999, 30}, "999zz"}},
                [](const BigNumber& b) { return b.ToString2(); });
    // With 1000.0 passed, 999 stays plain and 1000 is already shortened, far earlier than in the
    // style above.
    ExpectTexts({{999, "999"}, {1000, "1K"}, {{2.3456, 1}, "2.346K"}, {{23.4564, 1}, "23.45K"}, {{999.9996, 1}, "1M"},
                 {{99.995, 1}, "99.99K"}},
                [](const BigNumber& b) { return b.ToString(1000.0); });
    // Keeps three significant digits and puts a space before the suffix, even when there is no
    // suffix: "999 " ends in one. Code that compares or joins these texts has to allow for it.
    ExpectTexts({{1500, "1.5 K"}, {12345678, "12.3 M"}, {999, "999 "}, {{4.567, 5}, "4.57 aa"}, {{999.996, 1}, "1 M"},
                 {0.5, "0.5 "}, {0, "0 "}, {{999.999, 30}, "1 e93"},
                 // a minus stands before the compact size, and -0 is 0
                 {-2500, "-2.5 K"}, {{-1.5, 2}, "-1.5 M"}, {-0.0, "0 "}},
                [](const BigNumber& b) { return b.ToCharacterFormat(); });
}

TEST(BigNumber, TextsOutsideTheSuffixTableAreSafe) {
    // No suffix exists past 30, so the power of ten is written: 31 thousands are 3 * 31 = 93
    // zeros.
    EXPECT_EQ(BigNumber(1.5, 31).ToString(), "1.5e93");
    EXPECT_EQ(BigNumber(1500, 30).ToString3(), "1.5e93");
    EXPECT_EQ(BigNumber(2, 31).ToCharacterFormat(), "2 e93");
    // ToString applies the negative exponent (5 / 1000), while ToString3 on the next line shows
    // the bare mantissa.
    EXPECT_EQ(BigNumber(5, -1).ToString(), "0.005");
    EXPECT_EQ(BigNumber(5, -1).ToString3(), "5");
    // A zero must be recognised before its exponent is used, as three times INT_MAX does not fit
    // an int.
    EXPECT_EQ(BigNumber(0, INT_MAX).ToString3(), "0");
    EXPECT_EQ(BigNumber(0, INT_MAX).ToString(), "0");
    for (const BigNumber& b : {BigNumber(kNaN), BigNumber(kInf, 3), BigNumber(-kInf)}) {
        EXPECT_EQ(b.ToString(), "0");
        EXPECT_EQ(b.ToString2(), "0");
        EXPECT_EQ(b.ToString3(), "0");
        EXPECT_EQ(b.ToString(1000.0), "0");
        // Here the text is "0" without the trailing space that this style gives an ordinary zero.
        EXPECT_EQ(b.ToCharacterFormat(), "0");
    }
}

TEST(BigNumber, ParseFromCharacterFormatReadsTheSuffixForms) {
    struct Case {
        const char* text;
        double v;
        int m;
    };
    // Spaces around the number and before the suffix are accepted. Powers of ten turn into
    // thousands, so 1.5e93 becomes exponent 93 / 3 = 31. A suffix is taken as written: "0.5 bb"
    // stays (0.5, 6) and is not normalised.
    const std::vector<Case> cases = {
        {"1.5K", 1.5, 1},    {"250", 250, 0},       {"3.2aa", 3.2, 5},  {"1.5 K", 1.5, 1},   {" 42 ", 42, 0},
        {"7zz", 7, 30},      {"-3.5", -3.5, 0},     {"1.5e93", 1.5, 31}, {"2e-3", 0.002, 0}, {"12.34M", 12.34, 2},
        {"1e+6", 1, 2},      {"0.5 bb", 0.5, 6},
    };
    for (const Case& c : cases) EXPECT_TRUE(Same(BigNumber::ParseFromCharacterFormat(c.text), c.v, c.m)) << c.text;
}

TEST(BigNumber, ParseRefusesTextsThatAreNotNumbers) {
    // Suffixes are case-sensitive, so 1.5k is refused. The words nan and inf are refused too,
    // although the standard number readers accept them.
    for (const char* text : {"", "abc", "K", "1.5k", "1.5KK", "nan", "inf", "1,5K", "1.5 K x", "1e", "1e0.5K"}) {
        EXPECT_THROW((void)BigNumber::ParseFromCharacterFormat(text), std::invalid_argument) << '"' << text << '"';
    }
    try {
        (void)BigNumber("12gold");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        // The error carries the text that was refused, so a bad value can be traced to its source.
        EXPECT_NE(std::string(e.what()).find("12gold"), std::string::npos);
    }
}

TEST(BigNumber, StoredTextsReadBackToTheSameValue) {
    // (3, 400) is written as 3e1200, far beyond the range of a double, so reading it back works
    // only if the power is kept apart from the mantissa.
    for (const BigNumber& b : {BigNumber(0), BigNumber(1.23456789, 1), BigNumber(999.999, 7), BigNumber(7.25, 45),
                               BigNumber(123456789), BigNumber(0.001), BigNumber(3, 400)}) {
        const BigNumber back = BigNumber::ParseFromCharacterFormat(b.ToString());
        const BigNumber normal = b.Normalize();
        // Compared with the normalised form, because the text does not record which form the value
        // had.
        EXPECT_TRUE(Same(back, normal.v, normal.m)) << b.ToString();
    }
}

TEST(BigNumber, ExtremeExponentsNeitherLoopNorOverflow) {
    // The gap between these exponents does not fit an int, and aligning them one step at a time
    // would take billions of steps. The smaller number simply vanishes.
    EXPECT_TRUE(Same(BigNumber(1, INT_MAX) + BigNumber(1, INT_MIN), 1, INT_MAX));
    // An exponent that would pass the limit stays at INT_MAX and the mantissa is kept; the next
    // line shows the same at INT_MIN.
    EXPECT_TRUE(Same(BigNumber(1, INT_MAX) * BigNumber(5, 7), 5, INT_MAX));
    EXPECT_TRUE(Same(BigNumber(1, INT_MIN) * BigNumber(5, -7), 5, INT_MIN));
    EXPECT_TRUE(BigNumber(1, INT_MAX) > BigNumber(999, INT_MIN));
    EXPECT_TRUE(Same(BigNumber(5) / BigNumber(1, INT_MAX), 0, 0));
    EXPECT_TRUE(Same(BigNumber(5, INT_MAX) / BigNumber(1, INT_MIN), 0, 0));
    // The true exponent would pass INT_MAX, so it stops there. The mantissa then has no exact
    // meaning, and only its range is checked.
    const BigNumber huge = BigNumber(2, 1).pow(INT_MAX);
    EXPECT_EQ(huge.m, INT_MAX);
    EXPECT_TRUE(huge.v >= 1 && huge.v < 1000) << huge.v;
    EXPECT_TRUE(Same(BigNumber(1).pow(INT_MAX), 1, 0));
    EXPECT_TRUE(Same(BigNumber(kInf) + BigNumber(1, 3), kInf, 3));
    EXPECT_TRUE(Same((BigNumber(kInf) * BigNumber(2)).Normalize(), kInf, 0));
    EXPECT_TRUE(std::isnan((BigNumber(kNaN) + BigNumber(1)).v));
}

TEST(BigNumber, HashFollowsTheText) {
    // Both print as 1.5K and so share a hash, although == calls them different. An equal hash
    // therefore does not imply equality.
    EXPECT_EQ(BigNumber(1.5, 1).GetHashCode(), BigNumber(1500).GetHashCode());
    EXPECT_NE(BigNumber(1.5, 1).GetHashCode(), BigNumber(1.5, 2).GetHashCode());
}

}  // namespace
}  // namespace korvanta
