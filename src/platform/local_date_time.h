#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvanta {

// A local calendar date and time (no time zone), microsecond resolution, proleptic Gregorian
// calendar from 0001-01-01 00:00:00 (MinValue, "the earliest date-time") to
// 9999-12-31 23:59:59.999999 (MaxValue). Arithmetic past either end stops at that end.
// The one text form is "yyyy-MM-dd HH:mm:ss" (whole seconds), the same in every locale.
class LocalDateTime {
public:
    // MinValue.
    LocalDateTime() = default;

    static LocalDateTime MinValue();
    static LocalDateTime MaxValue();
    // The wall clock (WallClock::Now) and midnight of its day.
    static LocalDateTime Now();
    static LocalDateTime Today();
    // nullopt unless every part is in range (day within its month, leap years counted).
    static std::optional<LocalDateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                                  int second = 0);
    // Reads the text form back; anything else (other layout, out-of-range part, extra
    // characters) gives nullopt.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    std::string ToText() const;

    // Midnight of this day.
    LocalDateTime Date() const;
    LocalDateTime AddDays(double days) const;
    LocalDateTime AddSeconds(double seconds) const;
    // (this - earlier) in seconds; negative when earlier is later.
    double SecondsSince(const LocalDateTime& earlier) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    auto operator<=>(const LocalDateTime&) const = default;

private:
    explicit LocalDateTime(std::int64_t micros) : m_Micros(micros) {}
    static LocalDateTime Clamped(long double micros);

    // Microseconds since 0001-01-01 00:00:00.
    std::int64_t m_Micros = 0;
};

}  // namespace korvanta
