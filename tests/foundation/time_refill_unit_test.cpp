/*
 * Exercises a counter that regains one unit per period of wall-clock time, up to a maximum, and
 * keeps its count and the time of its last change in the preferences, under "tmb" and
 * "LastTimeAddtmb". The clock is fixed and moves only through WallClock::Advance, so a closed game
 * is played by advancing it and loading a second unit on the same key. The tests call Load on a
 * unit before anything else. Loading is expected to be silent, while consuming and refilling raise
 * "UpdateLife", which the fixture counts in lifeEvents.
 */
#include "foundation/time_refill_unit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "foundation/event_manager.h"
#include "platform/data_folder.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/wall_clock.h"

namespace korvanta {
namespace {

// A data folder of its own, a fixed wall clock and an event bus counting "UpdateLife".
class TimeRefillUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvanta-refill-XXXXXX").string();
        // mkdtemp fills in the X's inside the buffer it is given, so pattern names the real folder
        // only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        Preferences::ResetForTests();
        DataFolder::Set(m_Folder);
        Log::SetQuiet(true);
        WallClock::SetFixed(*LocalDateTime::FromParts(2026, 3, 1, 12, 0, 0));
        GameObject::Create("EventManager")->AddComponent<EventManager>();
        EventManager::StartListening("UpdateLife", EventListener([this] { ++lifeEvents; }));
    }
    void TearDown() override {
        Preferences::ResetForTests();
        DataFolder::ResetForTests();
        std::filesystem::remove_all(m_Folder);
    }

    // A free-box style counter (1200 s, max 2) consumed from 2 to 0 and then closed.
    static void ConsumeAllAndClose() {
        // The unit is a local: its end at the closing brace plays the game being closed, and only
        // the preferences outlive it.
        TimeRefillUnit unit(1200, 2, 2, "tmb");
        unit.Load();
        unit.Consume(2);
    }

    std::string m_Folder;
    int lifeEvents = 0;
};

TEST_F(TimeRefillUnitTest, LoadCatchesUpEveryUnitThatFellDueWhileClosed) {
    struct Case {
        double closedSeconds;
        int count;
        int timeToNextAdd;
    };
    // At 1200 s a unit, starting from 0: 2500 s cover two periods and fill the counter; 1500 s
    // give one unit and 300 s of the next, leaving 900; 100 s give none and leave 1100; 999999 s
    // cover 833 periods but stop at 2.
    for (const Case& c : {Case{2500, 2, 0}, Case{1500, 1, 900}, Case{100, 0, 1100}, Case{999999, 2, 0}}) {
        // Both keys go, or the count and time left by the previous case would be loaded by
        // ConsumeAllAndClose.
        Preferences::Shared().DeleteKey("tmb");
        Preferences::Shared().DeleteKey("LastTimeAddtmb");
        ConsumeAllAndClose();
        WallClock::Advance(c.closedSeconds);
        TimeRefillUnit unit(1200, 2, 2, "tmb");
        // Consuming raises events too, so the count is cleared between it and the Load under test.
        lifeEvents = 0;
        unit.Load();
        EXPECT_EQ(unit.GetCurrentValue(), c.count) << c.closedSeconds;
        if (c.count < 2) {
            EXPECT_EQ(unit.m_TimeToNextAdd, c.timeToNextAdd) << c.closedSeconds;
        }
        EXPECT_EQ(lifeEvents, 0) << "Load raises no events";
    }
}

TEST_F(TimeRefillUnitTest, UpdateKeepsThePhaseRaisesEventsAndSaves) {
    TimeRefillUnit unit(1200, 2, 2, "tmb");
    unit.Load();
    unit.Consume(1);
    EXPECT_EQ(lifeEvents, 1);
    const LocalDateTime consumedAt = unit.m_LastTimeChange;
    WallClock::Advance(1250);
    unit.Update();
    EXPECT_EQ(unit.GetCurrentValue(), 2);
    EXPECT_EQ(lifeEvents, 2);
    // 1250 s hold one period of 1200 and 50 s more. The stamp moves by 1200 only, so those 50 s
    // would already count towards a further unit.
    EXPECT_EQ(unit.m_LastTimeChange, consumedAt.AddSeconds(1200)) << "the next unit counts from the due time, not now";
    EXPECT_EQ(unit.m_TimeToNextAdd, 0);
    EXPECT_EQ(Preferences::Shared().GetInt("tmb", -1), 2);
    EXPECT_EQ(Preferences::Shared().GetString("LastTimeAddtmb", ""), consumedAt.AddSeconds(1200).ToText());
    WallClock::Advance(5000);
    unit.Update();
    EXPECT_EQ(lifeEvents, 2) << "a full counter stays as it is";
}

TEST_F(TimeRefillUnitTest, ConsumeNeverGoesBelowZeroAndRestartsTheTimerOnlyWhenFull) {
    TimeRefillUnit unit(1200, 2, 2, "tmb");
    unit.Load();
    WallClock::Advance(600);
    // The counter was full for these 600 s, so they earn nothing and the timer starts now. The
    // second Consume finds it below the maximum and leaves the running timer's stamp 600 s back.
    unit.Consume(5);
    EXPECT_EQ(unit.GetCurrentValue(), 0);
    EXPECT_EQ(unit.m_LastTimeChange, WallClock::Now());
    WallClock::Advance(600);
    unit.Consume(1);
    EXPECT_EQ(unit.m_LastTimeChange, WallClock::Now().AddSeconds(-600));
    EXPECT_EQ(Preferences::Shared().GetInt("tmb", -1), 0);
}

TEST_F(TimeRefillUnitTest, ADamagedStoredStateIsWrittenBackSoTheCounterRefillsAcrossStarts) {
    struct Case {
        const char* what;
        int storedCount;
        std::string storedTime;
        int loadedCount;
    };
    const std::string now = WallClock::Now().ToText();
    const std::vector<Case> cases{
        {"an unreadable time", 0, "31/02/2026 25:61", 0},
        {"a time a year ahead (the clock was set back)", 0, WallClock::Now().AddDays(365).ToText(), 0},
        {"a time a day ahead (time zone UTC+14 to UTC-12)", 1, WallClock::Now().AddSeconds(26 * 3600).ToText(), 1},
        {"the lowest int as count", std::numeric_limits<int>::min(), now, 0},
        {"a count above the maximum", 7, now, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Preferences::Shared().SetInt("tmb", c.storedCount);
        Preferences::Shared().SetString("LastTimeAddtmb", c.storedTime);
        TimeRefillUnit unit(1200, 2, 2, "tmb");
        unit.Load();
        EXPECT_EQ(unit.GetCurrentValue(), c.loadedCount);
        EXPECT_EQ(Preferences::Shared().GetInt("tmb", -1), c.loadedCount) << "the count is written back";
        if (c.loadedCount < 2) {
            EXPECT_EQ(unit.m_TimeToNextAdd, 1200);
            EXPECT_EQ(Preferences::Shared().GetString("LastTimeAddtmb", ""), now) << "the time is written back";
        }
        // Closed for one refill period: the next start has gained a unit.
        WallClock::Advance(1200);
        // A time that stayed ahead of the clock, or a count that stayed out of range, would keep
        // this second start from gaining its unit.
        TimeRefillUnit later(1200, 2, 2, "tmb");
        later.Load();
        EXPECT_EQ(later.GetCurrentValue(), std::min(c.loadedCount + 1, 2));
        // The clock goes back because now was taken once, before the loop, and the next case
        // compares with it.
        WallClock::Advance(-1200);
    }
}

TEST_F(TimeRefillUnitTest, AClockSetBackWhilePlayingDoesNotFreezeTheRefill) {
    TimeRefillUnit unit(28800, 2, 2, "tmb");
    unit.Load();
    unit.Consume(1);
    // UTC+14 to UTC-12 just after the box was taken: local time goes back 26 hours.
    WallClock::Advance(-26 * 3600);
    // The stamp now lies 26 hours ahead. Update has to pull it back to the current time, or the
    // next unit would take 26 + 8 = 34 hours.
    unit.Update();
    EXPECT_EQ(unit.m_LastTimeChange, WallClock::Now());
    WallClock::Advance(28800);
    unit.Update();
    EXPECT_EQ(unit.GetCurrentValue(), 2) << "a box eight hours later, not 34";
}

TEST_F(TimeRefillUnitTest, TimeToNextAddTexts) {
    TimeRefillUnit unit(3600, 2, 2, "tmb");
    unit.Load();
    // Form 3 is hours, minutes and seconds, form 2 minutes and seconds; other numbers give no
    // text, whether the counter is full or not.
    EXPECT_EQ(unit.GetTimeToNextAdd(3, "Free"), "Free");
    EXPECT_EQ(unit.GetTimeToNextAdd(2, "Free"), "Free");
    EXPECT_EQ(unit.GetTimeToNextAdd(4, "Free"), std::nullopt);
    unit.Consume(1);
    WallClock::Advance(3600 - 65);
    unit.Update();
    EXPECT_EQ(unit.GetTimeToNextAdd(3, "Free"), "00:01:05");
    EXPECT_EQ(unit.GetTimeToNextAdd(2, "Free"), "01:05");
    EXPECT_EQ(unit.GetTimeToNextAdd(1, "Free"), std::nullopt);
    // The clock is now 3535 - 2000 = 1535 s past the Consume, still not before the stamp, so the
    // timer runs on: 3600 - 1535 = 2065 s, or 34:25.
    WallClock::Advance(-2000);
    unit.Update();
    EXPECT_EQ(unit.GetTimeToNextAdd(2, "Free"), "34:25");
}

}  // namespace
}  // namespace korvanta
