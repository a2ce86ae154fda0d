/*
 * Checks date-times as calendar values, the wall clock that can be fixed or shifted, and the
 * seeded random generator. Date-times are built from parts, written as text, parsed back and moved
 * by seconds or days, with results held between the earliest and latest values. The clock tests
 * use the services fixture, which resets the clock around each test; the others need no such
 * state.
 */
#include "services_fixture.h"

#include "platform/local_date_time.h"
#include "platform/random.h"

namespace korvanta {
namespace {

LocalDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    const std::optional<LocalDateTime> time = LocalDateTime::FromParts(year, month, day, hour, minute, second);
    // A wrong date marks the test as failed but does not stop it, so the line below supplies a
    // fallback instead of reading an empty optional.
    EXPECT_TRUE(time.has_value());
    return time.value_or(LocalDateTime::MinValue());
}

TEST(LocalDateTimeTest, TextFormReadsBackToTheSameSecond) {
    // Takes in both ends of the range, the last second of year 1 and a leap day.
    const LocalDateTime cases[] = {
        LocalDateTime::MinValue(), At(1, 12, 31, 23, 59, 59), At(1970, 1, 1), At(2024, 2, 29, 12, 30, 5),
        At(2026, 12, 23, 17, 5, 0), At(9999, 12, 31, 23, 59, 59),
    };
    for (const LocalDateTime& time : cases) {
        const std::string text = time.ToText();
        EXPECT_EQ(LocalDateTime::Parse(text), time) << text;
    }
    EXPECT_EQ(At(2024, 2, 29, 12, 30, 5).ToText(), "2024-02-29 12:30:05");
}

TEST(LocalDateTimeTest, ParseRefusesEverythingElse) {
    // Among these are 29 February in a common year, 31 April, hour 24, year 0, a missing leading
    // zero and a trailing space. The last one has "+1" for its seconds, which a lenient number
    // reader would accept.
    for (const char* bad : {"", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-04-31 00:00:00",
                            "2024-01-01 24:00:00", "2024-01-01 00:60:00", "0000-01-01 00:00:00",
                            "2024-1-01 00:00:00", "2024-01-01T00:00:00", "2024-01-01 00:00:00 ",
                            "12/23/2026 5:05:00 PM", "2024-01-01 00:00:+1"}) {
        EXPECT_FALSE(LocalDateTime::Parse(bad).has_value()) << bad;
    }
}

TEST(LocalDateTimeTest, YearOneIsTheEarliestAndArithmeticStopsAtTheEnds) {
    const LocalDateTime earliest;
    EXPECT_EQ(earliest, LocalDateTime::MinValue());
    EXPECT_EQ(earliest.ToText(), "0001-01-01 00:00:00");
    // Steps past either end stop at that end instead of wrapping round.
    EXPECT_EQ(earliest.AddSeconds(-1), earliest);
    EXPECT_EQ(LocalDateTime::MaxValue().AddDays(1), LocalDateTime::MaxValue());
    EXPECT_LT(earliest, At(1, 1, 1, 0, 0, 1));
    // A boost that ended at the earliest date-time is long over.
    EXPECT_GT(At(2026, 1, 1).SecondsSince(earliest), 6.3e10);
}

TEST(LocalDateTimeTest, DaysMidnightsAndDifferences) {
    const LocalDateTime evening = At(2024, 2, 28, 22, 15, 30);
    // Date() keeps the day and sets the time to midnight.
    EXPECT_EQ(evening.Date(), At(2024, 2, 28));
    EXPECT_EQ(evening.AddDays(1), At(2024, 2, 29, 22, 15, 30));
    // 2024 is a leap year, so two days after 28 February is 1 March, not 2 March.
    EXPECT_EQ(evening.AddDays(2).Date(), At(2024, 3, 1));
    EXPECT_EQ(At(2023, 12, 31, 23, 59, 59).AddSeconds(1), At(2024, 1, 1));
    EXPECT_EQ(At(2024, 1, 1, 8).SecondsSince(At(2024, 1, 1)), 28800.0);
    // The difference is signed: 8 hours are 28,800 seconds, negative when the argument is the
    // later time.
    EXPECT_EQ(At(2024, 1, 1).SecondsSince(At(2024, 1, 1, 8)), -28800.0);
    // Fractions of a second are kept, although the text form shows whole seconds.
    EXPECT_EQ(evening.AddSeconds(0.25).SecondsSince(evening), 0.25);
    const LocalDateTime parts = At(2024, 2, 29, 7, 8, 9);
    EXPECT_EQ(std::vector<int>({parts.Year(), parts.Month(), parts.Day(), parts.Hour(), parts.Minute(), parts.Second()}),
              std::vector<int>({2024, 2, 29, 7, 8, 9}));
}

using WallClockTest = ServicesTest;

TEST_F(WallClockTest, AFixedClockStandsStillUntilMoved) {
    WallClock::SetFixed(At(2026, 12, 23, 17, 0, 0));
    EXPECT_EQ(WallClock::Now(), At(2026, 12, 23, 17, 0, 0));
    EXPECT_EQ(LocalDateTime::Today(), At(2026, 12, 23));
    // 17:00 plus 8 hours passes midnight, so the date moves on as well.
    WallClock::Advance(8 * 3600);
    EXPECT_EQ(LocalDateTime::Now(), At(2026, 12, 24, 1, 0, 0));
    WallClock::SetOffsetSeconds(-86400);
    EXPECT_EQ(WallClock::Now(), At(2026, 12, 24, 1, 0, 0)) << "an offset does not move a fixed clock";
}

TEST_F(WallClockTest, AnOffsetShiftsTheRealClockBothWays) {
    // Taken before an offset is set; the fixture's reset leaves the clock unshifted.
    const LocalDateTime before = WallClock::Now();
    WallClock::SetOffsetSeconds(86400);
    const double ahead = WallClock::Now().SecondsSince(before);
    // A new offset replaces the old one. If they added up, the clock would be 82,800 seconds ahead
    // instead of 3,600 behind.
    WallClock::SetOffsetSeconds(-3600);
    const double behind = WallClock::Now().SecondsSince(before);
    // Loose bounds: only the shift is checked, not how long the lines took.
    EXPECT_GE(ahead, 86400.0);
    EXPECT_LT(ahead, 86400.0 + 600);
    EXPECT_LT(behind, -3600.0 + 600);
    EXPECT_GE(behind, -3600.0 - 1);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequenceAndRangesHoldTheirEnds) {
    // Both generators must be drawn from in the same order throughout, as each draw moves its
    // sequence on.
    Random first(42);
    Random second(42);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // For whole numbers the end is excluded, so this gives 0 to 4; the float check below
        // accepts its upper end.
        const int value = first.Range(0, 5);
        ASSERT_EQ(value, second.Range(0, 5));
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 5);
        // Remembers whether both extremes turned up, since the bounds checks alone would pass for
        // a generator stuck in the middle.
        sawLow = sawLow || value == 0;
        sawHigh = sawHigh || value == 4;
        const float real = first.Range(1.5f, 2.5f);
        ASSERT_EQ(real, second.Range(1.5f, 2.5f));
        ASSERT_GE(real, 1.5f);
        ASSERT_LE(real, 2.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(first.Range(7, 7), 7) << "an empty range gives its start";
    EXPECT_EQ(first.Range(-3, -2), -3);
    // Seeding again restarts the sequence, however many values were drawn before.
    first.Seed(42);
    EXPECT_EQ(first.Range(0, 1000000), Random(42).Range(0, 1000000));
}

}  // namespace
}  // namespace korvanta
