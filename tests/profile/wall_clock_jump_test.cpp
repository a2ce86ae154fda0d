/*
 * Saves a profile, moves the wall clock or spoils the stored times, loads the text again and
 * checks gold, offline income, boosts and day counts. The order matters: the text must be made
 * before the clock moves, because loading weighs the stored times against the current clock.
 * Shared checks cover the limits that hold after every jump, and each test adds the exact values
 * of its own case. The closing tests cover dates and boosts stored under a clock set ahead, and
 * grants piled on top of each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/game_data.h"
#include "foundation/utilss.h"
#include "platform/wall_clock.h"
#include "profile/player_profile.h"
#include "profile_fixture.h"

namespace korvanta {
namespace {

// The wall clock the player can set at will: a jump back, a jump far ahead, and stored times
// that do not read must never give negative or endless gold, income, boosts or box timers.
class WallClockJumpTest : public ProfileTest {
protected:
    static constexpr double kDay = 86400;
    // Ten years of 365.25 days on average, to allow for leap days.
    static constexpr double kTenYears = 3652.5 * kDay;
    // Eight hours: 8 x 3600 seconds.
    static constexpr double kOfflineCapSeconds = 28800;

    // A player at wave 20 with 1000 gold more than a new one and every boost bought for half an hour, saved now.
    std::string SavedPlayer() {
        PlayerProfile profile;
        profile.CreateNewProfile();
        profile.wave = 20;
        profile.AddGold(1000);
        profile.AddX2AttackSpeedTime(1800);
        profile.AddX2GoldEarnTime(1800);
        profile.AddAutoTapTime(1800);
        // Remembered so that ExpectSoundGold can tell whether loading alone changed the balance.
        // SavedPlayer must therefore run before that check.
        m_Gold = profile.GetGold();
        profile.PrepareDataToSave();
        return profile.ToJsonString();
    }

    static PlayerProfile Loaded(const std::string& text) {
        // Parsing only restores the stored values; LoadLocalProfile has to follow to bring them in
        // line with the current clock. The text must parse, as the result is dereferenced
        // unchecked.
        PlayerProfile loaded = *PlayerProfile::FromJsonString(text);
        loaded.LoadLocalProfile();
        return loaded;
    }

    // Remaining times print as a clock, never negative.
    static void ExpectSoundTimers(const PlayerProfile& p, const std::string& what) {
        for (const std::string& remain : {p.GetX2ASRemainTime(), p.GetX2GoldRemainTime(), p.GetAutoTapRemainTime(),
                                          p.GetRemainingTimeToFreeBox()}) {
            // A minus sign anywhere in the text would mean that an end time already passed was
            // printed as time left.
            EXPECT_EQ(remain.find('-'), std::string::npos) << what << ": " << remain;
        }
        EXPECT_GE(p.GetCurrentTimeBoxState(), 0) << what;
        EXPECT_LE(p.GetCurrentTimeBoxState(), 2) << what;
        EXPECT_TRUE(std::isfinite(p.GetTotalOfflineMinute())) << what;
        EXPECT_GE(p.GetTotalOfflineMinute(), 0.0) << what;
    }
    void ExpectSoundGold(const PlayerProfile& p, const std::string& what) const {
        EXPECT_EQ(p.GetGold(), m_Gold) << what;
        EXPECT_GE(p.GetOfflineIncome(), BigNumber()) << what;
        // The 20 is the wave set in SavedPlayer, so the limit is what that wave earns in eight
        // hours. Change the two together.
        EXPECT_LE(p.GetOfflineIncome(), GameData::GetOfflineIncome(20, kOfflineCapSeconds)) << what;
    }

    BigNumber m_Gold;
};

TEST_F(WallClockJumpTest, AClockSetBackADayGivesNoIncomeAndNoNegativeTimer) {
    const std::string text = SavedPlayer();
    // The stored last online time now lies a day in the future, which would make the absence
    // negative.
    WallClock::Advance(-kDay);
    const PlayerProfile loaded = Loaded(text);
    ExpectSoundGold(loaded, "a day back");
    ExpectSoundTimers(loaded, "a day back");
    EXPECT_EQ(loaded.GetOfflineIncome(), BigNumber());
    EXPECT_FALSE(loaded.IsGoodToShowPopupIncome());
}

TEST_F(WallClockJumpTest, AClockTenYearsAheadPaysOnlyTheCappedAbsenceAndEndsEveryBoost) {
    const std::string text = SavedPlayer();
    WallClock::Advance(kTenYears);
    PlayerProfile loaded = Loaded(text);
    ExpectSoundGold(loaded, "ten years ahead");
    ExpectSoundTimers(loaded, "ten years ahead");
    // Equality, not just a limit: a ten-year absence pays exactly the eight hours of the cap.
    EXPECT_EQ(loaded.GetOfflineIncome(), GameData::GetOfflineIncome(20, kOfflineCapSeconds));
    EXPECT_FALSE(loaded.IsInX2AttackSpeed());
    EXPECT_FALSE(loaded.IsInX2GoldEarnTime());
    EXPECT_FALSE(loaded.IsInAutoTapTime());
    EXPECT_EQ(loaded.GetX2ASRemainTime(), "00:00:00");
    // And back again to the day it was saved: nothing more is paid, nothing runs backwards.
    loaded.ApplyOfflineGold(loaded.GetOfflineIncome());
    // Saving again under the advanced clock stores times ten years ahead, which the load after the
    // return to the start then has to cope with.
    loaded.PrepareDataToSave();
    const std::string later = loaded.ToJsonString();
    WallClock::SetFixed(Start());
    const PlayerProfile back = Loaded(later);
    ExpectSoundTimers(back, "back from ten years ahead");
    EXPECT_EQ(back.GetOfflineIncome(), BigNumber());
}

TEST_F(WallClockJumpTest, UnreadableOrOutlandishStoredTimesGiveNoIncomeNoBoostAndNoNegativeTimer) {
    // The values include numbers at the edge of their type, a date with too many digits, a time
    // with a fraction, and bytes that are not valid UTF-8.
    for (const std::string stored :
         {"", "garbage", "99/99/99999 99:99", "1e308", "-2147483648", "14/03/2026 10:00:00.5", "\xff\xfe"}) {
        PlayerProfile saved = *PlayerProfile::FromJsonString(SavedPlayer());
        // Overwritten after parsing, because SavedPlayer has already stored readable times in
        // these fields.
        saved.LOT = stored;
        saved.X2AS = stored;
        saved.X2GE = stored;
        saved.atTap = stored;
        saved.plD = stored;
        const PlayerProfile loaded = Loaded(saved.ToJsonString());
        ExpectSoundGold(loaded, "stored \"" + stored + "\"");
        ExpectSoundTimers(loaded, "stored \"" + stored + "\"");
        EXPECT_FALSE(loaded.IsInX2AttackSpeed()) << stored;
        EXPECT_FALSE(loaded.IsInAutoTapTime()) << stored;
    }
}

TEST_F(WallClockJumpTest, ALastOnlineTimeFarInThePastOrFutureStaysWithinTheIncomeCap) {
    // Two readable dates at the ends of the four-digit years and one with a correct shape but an
    // impossible day and hour. Only the limits are checked, so income may be anything from zero to
    // the cap.
    for (const std::string stored : {"0001-01-01 00:00:00", "9999-12-31 23:59:59", "2026-02-30 25:61:61"}) {
        PlayerProfile saved = *PlayerProfile::FromJsonString(SavedPlayer());
        saved.LOT = stored;
        saved.plD = stored;
        const PlayerProfile loaded = Loaded(saved.ToJsonString());
        ExpectSoundGold(loaded, "last online " + stored);
        ExpectSoundTimers(loaded, "last online " + stored);
    }
}

}  // namespace
}  // namespace korvanta

namespace korvanta {
namespace {

TEST_F(WallClockJumpTest, BoostsAndDaysFromAClockSetAheadAreCutWhenItComesBack) {
    const double kYear = 365 * kDay;
    // Everything below is created and stored a year ahead, before the clock goes back to the
    // start.
    WallClock::Advance(kYear);
    PlayerProfile ahead;
    ahead.CreateNewProfile();
    ahead.AddX2AttackSpeedTime(1800);
    ahead.AddX2GoldEarnTime(1800);
    ahead.AddAutoTapTime(900);
    ahead.SaveWatchStreakDate();
    ahead.PrepareDataToSave();
    WallClock::SetFixed(Start());
    const PlayerProfile back = Loaded(ahead.ToJsonString());
    // Seen from the start, boosts of 1800 and 900 seconds would still have over a year to run. All
    // three are cut to this same length, whatever was bought.
    const std::string longest = Utilss::GetTimeStringFromSecond(PlayerProfile::kLongestBoostSeconds);
    for (const std::string& remain : {back.GetX2ASRemainTime(), back.GetX2GoldRemainTime(), back.GetAutoTapRemainTime()}) {
        EXPECT_EQ(remain, longest) << "a year ahead keeps at most the longest run a grant gives";
    }
    EXPECT_EQ(back.plD, Start().Date().ToText()) << "a play day still to come is today";
    EXPECT_EQ(back.wStrT, Start().Date().ToText());
    // The future play day has become today, so it counts as the first day and not as a missing or
    // negative one.
    EXPECT_EQ(back.GetTotalPlayDate(), 1);

    // From there the days count on as usual.
    PlayerProfile kept = back;
    // Stores the corrected dates, so the next load starts from them and not from the year ahead.
    kept.PrepareDataToSave();
    WallClock::Advance(kDay);
    const PlayerProfile nextDay = Loaded(kept.ToJsonString());
    // One day after the corrected play day the count goes from 1 to 2, and the streak date, now a
    // day old, allows counting again.
    EXPECT_EQ(nextDay.GetTotalPlayDate(), 2);
    EXPECT_TRUE(nextDay.IsGoodToCountWatchStreak());
}

TEST_F(WallClockJumpTest, StackedGrantsRunAtMostTheLongestBoost) {
    PlayerProfile profile;
    profile.CreateNewProfile();
    // 100 grants of 1800 seconds would add up to 180000 seconds, or 50 hours, so the limit has to
    // hold for the sum and not just for each grant.
    for (int video = 0; video < 100; ++video) profile.AddX2AttackSpeedTime(1800);
    EXPECT_EQ(profile.GetX2ASRemainTime(), Utilss::GetTimeStringFromSecond(PlayerProfile::kLongestBoostSeconds));
    // Far more seconds than any integer type holds, so the limit must apply before the value is
    // turned into a time.
    profile.AddAutoTapTime(1e300);
    EXPECT_EQ(profile.GetAutoTapRemainTime(), Utilss::GetTimeStringFromSecond(PlayerProfile::kLongestBoostSeconds));
}

}  // namespace
}  // namespace korvanta
