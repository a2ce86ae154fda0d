/*
 * Keeps a date-time as one count of microseconds from 0001-01-01 and derives the calendar fields
 * on demand. FromParts checks the fields and turns them into days through DaysFromCivil; Year,
 * Month and Day go back through CivilFromDays, while the clock fields are remainders of the count.
 * Parse hands its digits to FromParts, so both accept the same ranges. Additions pass through
 * Clamped, which holds the count between zero and kMaxMicros; the remainder arithmetic relies on
 * the count not being negative.
 */
#include "platform/local_date_time.h"

#include <cmath>
#include <cstdio>

#include "platform/wall_clock.h"

namespace korvanta {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
// The 64-bit type matters: a day is 86,400,000,000 microseconds, more than 32 bits can hold.
constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
constexpr std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day is the last day of its year.
    year -= month <= 2 ? 1 : 0;
    // Division truncates towards zero; subtracting 399 first makes negative years round down, so
    // yearOfEra stays in 0..399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // Zero-based day counted from 1 March: 1 March gives 2 / 5 + 0 = 0, and 29 February gives 1685
    // / 5 + 28 = 365.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 146097 is the number of days in 400 years, and 719468 moves the zero point from 0000-03-01
    // to 1970-01-01.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil (H. Hinnant's civil_from_days).
constexpr CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes the leap days out before dividing by 365. On the last day of an era, 146096 - 100 + 4
    // - 1 = 145999 gives year 399; without the last term it would give 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Day 306 gives month index 10, which becomes January, and the next line gives day 306 - 306 +
    // 1 = 1.
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const unsigned month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

// Negative, as it counts from 1970: 306 - 719468 = -719162. Subtracting it rebases day numbers to
// year one.
constexpr std::int64_t kDayOfYearOne = DaysFromCivil(1, 1, 1);
// One microsecond before the year 10000 begins.
constexpr std::int64_t kMaxMicros = (DaysFromCivil(10000, 1, 1) - kDayOfYearOne) * kMicrosPerDay - 1;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be in 1..12, as it indexes the table.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads count decimal digits at text[at]; -1 if any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return -1;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

LocalDateTime LocalDateTime::MinValue() {
    return LocalDateTime(0);
}

LocalDateTime LocalDateTime::MaxValue() {
    return LocalDateTime(kMaxMicros);
}

LocalDateTime LocalDateTime::Now() {
    return WallClock::Now();
}

LocalDateTime LocalDateTime::Today() {
    return Now().Date();
}

std::optional<LocalDateTime> LocalDateTime::FromParts(int year, int month, int day, int hour, int minute,
                                                      int second) {
    // The month is tested before the day because DaysInMonth needs a valid month; the
    // short-circuit keeps a bad one from reaching it.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                              kDayOfYearOne;
    const std::int64_t seconds = (hour * 60 + minute) * 60 + second;
    return LocalDateTime(days * kMicrosPerDay + seconds * kMicrosPerSecond);
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // "yyyy-MM-dd HH:mm:ss"
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    // A part with a non-digit becomes -1, which is outside every range FromParts accepts, so no
    // separate check is needed.
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    return FromParts(year, month, day, hour, minute, second);
}

std::string LocalDateTime::ToText() const {
    char text[96];
    // Zero padding keeps the 19-character layout Parse expects; the fraction of a second is
    // dropped.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return text;
}

LocalDateTime LocalDateTime::Date() const {
    return LocalDateTime(m_Micros - m_Micros % kMicrosPerDay);
}

LocalDateTime LocalDateTime::Clamped(long double micros) {
    // Written as a negation so that NaN, for which every comparison is false, also ends at
    // MinValue.
    if (!(micros > 0)) {
        return MinValue();
    }
    // Tested before rounding, so huge or infinite values never reach llround, whose result would
    // not fit.
    if (micros >= static_cast<long double>(kMaxMicros)) {
        return MaxValue();
    }
    return LocalDateTime(std::llround(micros));
}

LocalDateTime LocalDateTime::AddDays(double days) const {
    return Clamped(static_cast<long double>(m_Micros) + static_cast<long double>(days) * kMicrosPerDay);
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
    return Clamped(static_cast<long double>(m_Micros) + static_cast<long double>(seconds) * kMicrosPerSecond);
}

double LocalDateTime::SecondsSince(const LocalDateTime& earlier) const {
    return static_cast<double>(m_Micros - earlier.m_Micros) / kMicrosPerSecond;
}

int LocalDateTime::Year() const {
    return CivilFromDays(m_Micros / kMicrosPerDay + kDayOfYearOne).year;
}

int LocalDateTime::Month() const {
    return CivilFromDays(m_Micros / kMicrosPerDay + kDayOfYearOne).month;
}

int LocalDateTime::Day() const {
    return CivilFromDays(m_Micros / kMicrosPerDay + kDayOfYearOne).day;
}

int LocalDateTime::Hour() const {
    return static_cast<int>(m_Micros % kMicrosPerDay / (3600 * kMicrosPerSecond));
}

int LocalDateTime::Minute() const {
    // At 13:45:10 the remainder within the hour is 2710 seconds, and 2710 / 60 gives 45.
    return static_cast<int>(m_Micros % (3600 * kMicrosPerSecond) / (60 * kMicrosPerSecond));
}

int LocalDateTime::Second() const {
    return static_cast<int>(m_Micros % (60 * kMicrosPerSecond) / kMicrosPerSecond);
}

}  // namespace korvanta
