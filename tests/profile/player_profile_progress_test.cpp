/*
 * Checks the parts of a profile that depend on waves and on time: winning and losing waves,
 * boosts, offline income, play days, the video streak, the free box and the save cooldown. The
 * wall clock is stopped and moves when a test moves it, while the save cooldown follows the frame
 * time handed to Update. Closing and reopening the app is acted out by turning the profile into
 * text and loading that text into a new profile, with the clock moved in between where an absence
 * matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/game_data.h"
#include "foundation/event_manager.h"
#include "platform/game_object.h"
#include "platform/wall_clock.h"
#include "profile/player_profile.h"
#include "profile_fixture.h"

namespace korvanta {
namespace {

class PlayerProfileProgressTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        GameObject::Create("Events")->AddComponent<EventManager>();
        for (const char* name : {"WaveUp", "UpdateFightBoss"}) {
            // name points to a string literal, so copying the pointer into the listener is enough;
            // the map key is built from it at each event.
            EventManager::StartListening(name, EventListener([this, name] { ++events[name]; }));
        }
        // Created once the listeners are in place, so an event raised by the creation itself would
        // show up in the counts.
        profile.CreateNewProfile();
    }

    // The text the profile is saved as now.
    static std::string Saved(PlayerProfile profile) {
        // The profile came in by value, so preparing it leaves the caller's object as it was. This
        // has to run before the text is made: it stamps LOT, which a new profile leaves empty and
        // from which the next load measures the absence.
        profile.PrepareDataToSave();
        return profile.ToJsonString();
    }
    // A start that reads the text back now.
    static PlayerProfile Loaded(const std::string& text) {
        // Expects a text that parses, since the optional is dereferenced without a check.
        // LoadLocalProfile must follow, because it works out the offline income and the play day
        // from the saved times.
        PlayerProfile loaded = *PlayerProfile::FromJsonString(text);
        loaded.LoadLocalProfile();
        return loaded;
    }
    // Saved now and read back at once.
    static PlayerProfile Reloaded(const PlayerProfile& profile) { return Loaded(Saved(profile)); }

    PlayerProfile profile;
    std::map<std::string, int> events;
};

TEST_F(PlayerProfileProgressTest, LosingNeverGoesBelowTheFirstLevelAfterTheLastBoss) {
    struct Case {
        int wave;
        int expected;
    };
    // The floor is the wave after the last multiple of 5: 1, 6, 11, 16, 21. So 7 falls to 6, but 6
    // stays, as 5 would put the player back on a boss already beaten. None of these waves is a
    // boss wave, hence stuckB stays false.
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{6, 6}, Case{7, 6}, Case{11, 11}, Case{12, 11}, Case{21, 21}}) {
        profile.wave = c.wave;
        profile.stuckB = false;
        profile.WaveDown(1);
        EXPECT_EQ(profile.wave, c.expected) << "lost at " << c.wave;
        EXPECT_FALSE(profile.stuckB) << "lost at " << c.wave;
    }
    profile.wave = 14;
    // The argument is the number of waves to fall: 14 - 3 = 11, which is just on the floor.
    profile.WaveDown(3);
    EXPECT_EQ(profile.wave, 11);
}

TEST_F(PlayerProfileProgressTest, ALostBossHoldsThePlayerOnTheWaveBeforeIt) {
    profile.wave = 4;
    EXPECT_EQ(profile.WaveUp(), 5);
    EXPECT_EQ(profile.GetReachedLevel(), 5);
    // Wave 5 is a boss wave. Losing it steps back to 4 and sets the stuck state, which is
    // announced through UpdateFightBoss.
    profile.WaveDown(1);
    EXPECT_EQ(profile.wave, 4);
    EXPECT_TRUE(profile.IsStuckBoss());
    EXPECT_EQ(events["UpdateFightBoss"], 1);
    EXPECT_EQ(profile.WaveUp(), 4);  // held, but the wave still counts as won
    EXPECT_EQ(profile.WaveUp(), 4);
    // One win that advanced plus two that were held make 3 events. The reached level stays 5
    // although the player stands on 4.
    EXPECT_EQ(events["WaveUp"], 3);
    EXPECT_EQ(profile.GetReachedLevel(), 5);
    // Release announces itself with a second UpdateFightBoss but does not move the player; it is
    // the next win that goes from 4 to 5.
    profile.UnStuckBoss();
    EXPECT_FALSE(profile.IsStuckBoss());
    EXPECT_EQ(events["UpdateFightBoss"], 2);
    EXPECT_EQ(profile.WaveUp(), 5);
}

TEST_F(PlayerProfileProgressTest, TheHighestLevelNeverFalls) {
    profile.wave = 12;
    profile.reLv = 30;
    // Wave 12 becomes 13, still under the record of 30, so reLv must not follow it.
    profile.WaveUp();
    EXPECT_EQ(profile.reLv, 30);
    profile.WaveDown(1);
    EXPECT_EQ(profile.reLv, 30);
    profile.wave = 30;
    // Here 30 becomes 31 and passes the record, so reLv rises with it.
    profile.WaveUp();
    EXPECT_EQ(profile.reLv, 31);
    EXPECT_EQ(profile.GetCurrentWorld(), 2);
}

TEST_F(PlayerProfileProgressTest, ABoostBoughtWhileRunningExtendsItAndOneBoughtLaterStartsFromNow) {
    profile.AddX2AttackSpeedTime(20 * 60);
    WallClock::Advance(10 * 60);  // 10 minutes left
    profile.AddX2AttackSpeedTime(30 * 60);
    // The end moves from 10:20 to 10:50 because the 30 minutes are added to the running end. At
    // 10:10 that leaves 40 minutes.
    EXPECT_EQ(profile.X2AS, Start().AddSeconds(50 * 60).ToText());  // 40 minutes from now
    EXPECT_TRUE(profile.IsInX2AttackSpeed());
    EXPECT_EQ(profile.GetX2ASRemainTime(), "00:40:00");
    WallClock::Advance(40 * 60 + 3600);  // an hour after it ended
    EXPECT_FALSE(profile.IsInX2AttackSpeed());
    // It is 11:50 now and the old end was 10:50. Adding to that end would give 11:20, a boost that
    // is over before it begins, so a lapsed boost has to count from now.
    profile.AddX2AttackSpeedTime(30 * 60);
    EXPECT_EQ(profile.GetX2ASRemainTime(), "00:30:00");
}

TEST_F(PlayerProfileProgressTest, TheThreeBoostsRunIndependently) {
    EXPECT_FALSE(profile.IsInX2AttackSpeed());
    EXPECT_FALSE(profile.IsInX2GoldEarnTime());
    EXPECT_FALSE(profile.IsInAutoTapTime());
    profile.AddX2GoldEarnTime(1800);
    profile.AddAutoTapTime(900);
    EXPECT_FALSE(profile.IsInX2AttackSpeed());
    EXPECT_TRUE(profile.IsInX2GoldEarnTime());
    EXPECT_TRUE(profile.IsInAutoTapTime());
    EXPECT_EQ(profile.GetAutoTapRemainTime(), "00:15:00");
    EXPECT_EQ(profile.GetX2GoldRemainTime(), "00:30:00");
    // Exactly the 900 seconds of the auto tap: a boost is over at its end time, not one second
    // later. The gold boost still has 900 of its 1800 seconds.
    WallClock::Advance(900);
    EXPECT_FALSE(profile.IsInAutoTapTime());
    EXPECT_TRUE(profile.IsInX2GoldEarnTime());
}

TEST_F(PlayerProfileProgressTest, BoostsKeepRunningAndRunOutWhileTheAppIsClosed) {
    profile.AddX2AttackSpeedTime(1800);
    profile.AddAutoTapTime(900);
    WallClock::Advance(600);
    // The text holds the moment a boost ends, not the time left, so nothing has to count down
    // while the app is closed. Ten minutes in, 30 and 15 minutes have become 20 and 5.
    PlayerProfile next = Reloaded(profile);
    EXPECT_TRUE(next.IsInX2AttackSpeed());
    EXPECT_EQ(next.GetX2ASRemainTime(), "00:20:00");
    EXPECT_EQ(next.GetAutoTapRemainTime(), "00:05:00");
    // Twenty minutes in, the attack speed boost has 10 minutes left. The auto tap ended 5 minutes
    // ago and must read zero, not a negative time.
    WallClock::Advance(600);
    next = Reloaded(next);
    EXPECT_TRUE(next.IsInX2AttackSpeed());
    EXPECT_FALSE(next.IsInAutoTapTime());
    EXPECT_EQ(next.GetAutoTapRemainTime(), "00:00:00");
}

TEST_F(PlayerProfileProgressTest, AClockSetBackGivesNoNegativeTimesOrIncome) {
    profile.AddX2AttackSpeedTime(60);
    WallClock::Advance(120);
    // A boost of 60 seconds is 60 seconds past its end here; the time left stops at zero.
    EXPECT_EQ(profile.GetX2ASRemainTime(), "00:00:00");
    profile.wave = 10;
    const std::string text = Saved(profile);
    WallClock::Advance(-7200);  // the clock goes back two hours
    // The text was saved at 10:02 and is read at 08:02, an absence of minus two hours. It has to
    // count as none, or the income would come out negative.
    const PlayerProfile loaded = Loaded(text);
    EXPECT_EQ(loaded.GetOfflineIncome(), BigNumber());
    EXPECT_EQ(loaded.OG, "0");
    EXPECT_EQ(loaded.GetTotalOfflineMinute(), 0.0);
    EXPECT_FALSE(loaded.IsGoodToShowPopupIncome());
}

TEST_F(PlayerProfileProgressTest, EmptyOrUnreadableTimesMeanNoBoostAndDoNotBlockLoading) {
    PlayerProfile saved;
    saved.X2AS = "";
    saved.X2GE = "14/03/2026 10:00";
    saved.atTap = "garbage";
    saved.LOT = "yesterday";
    saved.plD = "";
    saved.wStrT = "";
    // Written without PrepareDataToSave, which would replace the unreadable LOT with the current
    // time and hide the case.
    PlayerProfile loaded = *PlayerProfile::FromJsonString(saved.ToJsonString());
    loaded.LoadLocalProfile();
    EXPECT_FALSE(loaded.IsInX2AttackSpeed());
    EXPECT_FALSE(loaded.IsInX2GoldEarnTime());
    EXPECT_FALSE(loaded.IsInAutoTapTime());
    // An end time that cannot be read becomes the current moment, which already counts as over, so
    // no boost starts by accident. The play date falls back to today at midnight in the same way.
    EXPECT_EQ(loaded.X2AS, Start().ToText());
    EXPECT_EQ(loaded.X2GE, Start().ToText());
    EXPECT_EQ(loaded.plD, Start().Date().ToText());
    EXPECT_EQ(loaded.GetTotalOfflineMinute(), 0.0);
    EXPECT_FALSE(loaded.IsGoodToCountWatchStreak());  // an empty streak date is "now"
}

TEST_F(PlayerProfileProgressTest, OfflineIncomeAtChosenAbsences) {
    struct Case {
        double minutes;
        int wave;
        bool popup;
    };
    // 500 gold wait unclaimed from an earlier absence, so the income is above 100 in every case.
    for (const Case c : {Case{4, 10, false}, Case{6, 6, true}, Case{6, 5, false}, Case{600, 30, true}}) {
        // The case before moved the clock, so each one starts again from the same moment.
        WallClock::SetFixed(Start());
        PlayerProfile saved;
        saved.CreateNewProfile();
        saved.wave = c.wave;
        saved.OG = "500";
        const std::string text = Saved(saved);
        WallClock::Advance(c.minutes * 60);
        const PlayerProfile loaded = Loaded(text);
        // Paid time stops at 28800 seconds, which is eight hours. The absence of 600 minutes is
        // 36000 seconds, so 28800 are paid while GetTotalOfflineMinute still reports the full 600.
        const double counted = std::min(c.minutes * 60, 28800.0);
        EXPECT_EQ(loaded.GetOfflineIncome(), BigNumber(500) + GameData::GetOfflineIncome(c.wave, counted)) << c.minutes;
        EXPECT_EQ(loaded.OG, loaded.GetOfflineIncome().ToString());
        EXPECT_DOUBLE_EQ(loaded.GetTotalOfflineMinute(), c.minutes);
        // Both the absence and the wave must be high enough: 4 minutes at wave 10 and 6 minutes at
        // wave 5 show nothing, 6 minutes at wave 6 does.
        EXPECT_EQ(loaded.IsGoodToShowPopupIncome(), c.popup) << c.minutes << " min at wave " << c.wave;
    }
}

TEST_F(PlayerProfileProgressTest, UnclaimedIncomeAccumulatesUntilApplied) {
    profile.wave = 20;
    std::string text = Saved(profile);
    WallClock::Advance(3600);
    const PlayerProfile first = Loaded(text);
    const BigNumber hour = GameData::GetOfflineIncome(20, 3600);
    EXPECT_EQ(first.GetOfflineIncome(), hour);
    // Saving again stamps the current time, so the second absence is one hour and not two. The
    // hour not yet claimed travels along in the text and is added to the new one.
    text = Saved(first);
    WallClock::Advance(3600);
    PlayerProfile second = Loaded(text);
    // The waiting amount went through its text once: equal up to rounding.
    EXPECT_NEAR(second.GetOfflineIncome().ToDouble(), 2 * hour.ToDouble(), 1e-9 * hour.ToDouble());
    // Both amounts are taken before the claim, because ApplyOfflineGold sets the waiting income to
    // zero.
    const BigNumber before = second.GetGold();
    const BigNumber waiting = second.GetOfflineIncome();
    second.ApplyOfflineGold(waiting);
    EXPECT_EQ(second.GetGold(), before + waiting);
    EXPECT_EQ(second.GetOfflineIncome(), BigNumber());
    EXPECT_EQ(second.OG, "0");
    // The claim also moves LOT to now, so the hour just paid is not measured again.
    EXPECT_EQ(second.LOT, WallClock::Now().ToText());
}

TEST_F(PlayerProfileProgressTest, PlayDaysCountOncePerCalendarDay) {
    PlayerProfile day = Reloaded(profile);
    EXPECT_EQ(day.GetTotalPlayDate(), 1);
    WallClock::SetFixed(At(2026, 3, 14, 23, 59, 0));
    day = Reloaded(day);
    EXPECT_EQ(day.GetTotalPlayDate(), 1);
    WallClock::SetFixed(At(2026, 3, 15, 0, 1, 0));
    // Two minutes after the last load, but past midnight: calendar dates are compared, not spans
    // of 24 hours.
    day = Reloaded(day);
    EXPECT_EQ(day.GetTotalPlayDate(), 2);
    day = Reloaded(day);
    EXPECT_EQ(day.GetTotalPlayDate(), 2);
    WallClock::SetFixed(At(2026, 3, 20, 8, 0, 0));
    day = Reloaded(day);
    // Five days lie between the two loads, yet the count rises by one, from 2 to 3: it counts days
    // played, not days passed.
    EXPECT_EQ(day.GetTotalPlayDate(), 3);
    EXPECT_EQ(day.plD, "2026-03-20 00:00:00");
}

TEST_F(PlayerProfileProgressTest, TheStreakCountsAtMostOnceADayAfterAClaim) {
    for (int i = 0; i < 7; ++i) profile.AddWatchVideoStreak();
    // Seven videos were added and the count stops at 5, where the streak is full.
    EXPECT_EQ(profile.GetWatchVideoStreak(), 5);
    EXPECT_TRUE(profile.IsFullWatchVideoStreak());
    EXPECT_TRUE(profile.IsGoodToCountWatchStreak());  // never claimed
    profile.ResetWatchVideoStreak();
    profile.SaveWatchStreakDate();
    EXPECT_EQ(profile.GetWatchVideoStreak(), 0);
    // One second before midnight is still the day of the claim; the next second opens the count
    // again, however short the wait was.
    WallClock::SetFixed(At(2026, 3, 14, 23, 59, 59));
    EXPECT_FALSE(profile.IsGoodToCountWatchStreak());
    WallClock::SetFixed(At(2026, 3, 15, 0, 0, 0));
    EXPECT_TRUE(profile.IsGoodToCountWatchStreak());
    EXPECT_TRUE(Reloaded(profile).IsGoodToCountWatchStreak());
}

TEST_F(PlayerProfileProgressTest, ATakenFreeBoxRefillsInEightHoursAlsoWhileClosed) {
    EXPECT_TRUE(profile.IsGoodToGetFreeBox());
    EXPECT_EQ(profile.GetRemainingTimeToFreeBox(), "");
    profile.ConsumeTimeBox();
    profile.Update(0.0f);  // the next frame
    EXPECT_TRUE(profile.IsGoodToGetAdsBox());
    EXPECT_EQ(profile.GetRemainingTimeToFreeBox(), "08:00:00");
    WallClock::Advance(3 * 3600);
    // Three of the eight hours have passed, leaving five; the wait runs on the wall clock, so a
    // frame time of zero does not hold it back.
    profile.Update(0.0f);
    EXPECT_EQ(profile.GetRemainingTimeToFreeBox(), "05:00:00");
    WallClock::Advance(5 * 3600);
    // 3 + 5 hours reach the eight exactly. The profile is reloaded here without an Update first,
    // so loading alone must find the box refilled.
    EXPECT_EQ(Reloaded(profile).GetCurrentTimeBoxState(), 2);
}

TEST_F(PlayerProfileProgressTest, TheSaveCooldownRunsOnFrameTime) {
    profile.SaveDataToLocal(true);
    EXPECT_FLOAT_EQ(profile.GetSaveCooldownTime(), 5.0f);
    // LOT serves as the witness of a save: it changes when one runs and stays put when one is
    // skipped.
    const std::string lot = profile.LOT;
    EXPECT_EQ(lot, Start().ToText());
    // Ten seconds of wall time exceed the 5-second cooldown and still do not end it; just the
    // seconds passed to Update do.
    WallClock::Advance(10);
    profile.SaveDataToLocal(true);  // skipped: the cooldown runs
    EXPECT_EQ(profile.LOT, lot);
    profile.Update(5.0f);
    profile.SaveDataToLocal(true);
    EXPECT_EQ(profile.LOT, WallClock::Now().ToText());
}

}  // namespace
}  // namespace korvanta
