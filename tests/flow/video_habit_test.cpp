/*
 * Checks how VideoHabit turns a policy and a gap into yes-or-no answers about watching a video on
 * a given popup. Parsing is strict, the policy then decides per screen, and the gap is measured on
 * the shared FrameClock, so each test that builds a habit resets that clock first.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/video_habit.h"
#include "platform/frame_clock.h"

namespace korvanta {
namespace {

using Policy = VideoHabit::Policy;

TEST(VideoHabitTest, ReadsOnlyTheThreePolicies) {
    EXPECT_EQ(VideoHabit::Parse("none"), Policy::NONE);
    EXPECT_EQ(VideoHabit::Parse("offered"), Policy::OFFERED);
    EXPECT_EQ(VideoHabit::Parse("all"), Policy::ALL);
    for (const char* bad : {"", "All", "some", "offered "}) EXPECT_FALSE(VideoHabit::Parse(bad)) << bad;
}

TEST(VideoHabitTest, ATypicalPlayerWatchesBoostsIncomeLevelUpsAndPrestigeOnly) {
    FrameClock::Instance().Reset();
    const VideoHabit typical(Policy::OFFERED, 0);
    for (const UIID screen : {UIID::POPUP_DOUBLE_SPEED, UIID::POPUP_DOUBLE_GOLD, UIID::POPUP_AUTO_TAP,
                              UIID::POPUP_OFFLINE_INCOME, UIID::POPUP_LEVELUP, UIID::POPUP_GUN_CARD}) {
        EXPECT_TRUE(typical.MayWatch(screen)) << static_cast<int>(screen);
    }
    for (const UIID screen : {UIID::POPUP_BONUS, UIID::POPUP_LOSING_BONUS, UIID::POPUP_REDUCE_BOSS}) {
        EXPECT_FALSE(typical.MayWatch(screen)) << static_cast<int>(screen);
        EXPECT_TRUE(VideoHabit(Policy::ALL, 0).MayWatch(screen)) << static_cast<int>(screen);
    }
    EXPECT_FALSE(VideoHabit(Policy::NONE, 0).MayWatch(UIID::POPUP_DOUBLE_SPEED));
    EXPECT_FALSE(VideoHabit(Policy::NONE, 0).IsRested());
}

TEST(VideoHabitTest, AfterAVideoTheNextWaitsForTheGapOfGameTime) {
    FrameClock& clock = FrameClock::Instance();
    clock.Reset();
    VideoHabit habit(Policy::OFFERED, 240);
    EXPECT_TRUE(habit.IsRested()) << "the first video needs no wait";
    habit.Watched();
    // 239.5 plus 0.5 lands exactly on the gap of 240, so reaching the gap already counts as
    // rested. Both steps are exact in binary floating point, so rounding cannot blur the boundary.
    clock.BeginFrame(239.5f);
    EXPECT_FALSE(habit.MayWatch(UIID::POPUP_DOUBLE_SPEED));
    clock.BeginFrame(0.5f);
    EXPECT_TRUE(habit.MayWatch(UIID::POPUP_DOUBLE_SPEED));
    // The clock is a singleton, so the time added here would otherwise leak into later tests.
    clock.Reset();
}

}  // namespace
}  // namespace korvanta
