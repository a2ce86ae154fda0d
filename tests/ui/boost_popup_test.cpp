/*
 * Checks what the boost, offline-income, auto-tap and rating popups pay and remember, by calling
 * their handlers directly on the main scene. Apart from the rating popup they are opened through
 * Open(), then given half a second before their state is read. Videos go through WatchVideo(),
 * which waits for a loaded ad, presses, and pumps frames of no game time until the given condition
 * holds. The fixture's wall clock stands still, so remaining times compare as exact strings and
 * only NextDay() turns the day.
 */
#include <gtest/gtest.h>

#include <string>

#include "boost_popup_fixture.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "platform/preferences.h"
#include "platform/text.h"
#include "ui/popup_auto_tap.h"
#include "ui/popup_offline_income.h"
#include "ui/popup_rate.h"
#include "ui/popup_x2_gold.h"
#include "ui/popup_x2_gun_speed.h"
#include "ui/ui_watch_video_streak.h"

namespace korvanta {
namespace {

// One boost popup and where its effects can be read: the preference that records the free boost as
// taken, and the profile getter for the time left, called through the member pointer.
struct BoostCase {
    const char* name;
    const char* request;
    UIID id;
    const char* freeKey;
    std::string (PlayerProfile::*remain)() const;
};

const BoostCase kBoosts[] = {
    {"gold", "POPUP_DOUBLE_GOLD", UIID::POPUP_DOUBLE_GOLD, "wewewewe", &PlayerProfile::GetX2GoldRemainTime},
    {"speed", "POPUP_DOUBLE_SPEED", UIID::POPUP_DOUBLE_SPEED, "asasasas", &PlayerProfile::GetX2ASRemainTime},
};

// An unset reference counts as not shown, and so does a button whose own object is active under a
// hidden parent.
bool Shown(const Ref<Button>& button) { return button && button->gameObject().IsActiveInHierarchy(); }

TEST_F(BoostPopupTest, TheFreeFiveMinuteBoostIsGivenOnceThenOnlyVideos) {
    StartGame();
    for (const BoostCase& boost : kBoosts) {
        SCOPED_TRACE(boost.name);
        auto* popup = Popup<PopupBoostOffer>(boost.id);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Open(boost.request));
        Run(0.5f);
        EXPECT_TRUE(Shown(popup->m_ButtonFree));
        EXPECT_FALSE(Shown(popup->m_ButtonWatch));
        // Two calls in a row must pay once: the time left is five minutes afterwards, not ten.
        popup->OnFree();
        popup->OnFree();  // a second press while it closes
        Run(0.5f);
        EXPECT_FALSE(IsUp(*popup));
        EXPECT_EQ((m_Profile->*boost.remain)(), "00:05:00");
        EXPECT_EQ(Preferences::Shared().GetInt(boost.freeKey, 0), 1);

        ASSERT_TRUE(Open(boost.request));
        Run(0.5f);
        EXPECT_FALSE(Shown(popup->m_ButtonFree));
        EXPECT_TRUE(Shown(popup->m_ButtonWatch));
        // The free button is hidden by now, so calling the handler directly shows that it refuses
        // by itself and does not rely on the button being out of reach.
        popup->OnFree();
        EXPECT_EQ((m_Profile->*boost.remain)(), "00:05:00") << "the free boost pays once per installation";
        popup->OnClose();
        Run(0.5f);
    }
}

TEST_F(BoostPopupTest, AVideoBoostAddsThirtyMinutesAndClosesOnlyAfterTheVideo) {
    StartGame();
    for (const BoostCase& boost : kBoosts) {
        SCOPED_TRACE(boost.name);
        // With the free boost recorded as taken, the popup offers the video. No boost time is
        // running yet, so one video leaves exactly 30 minutes.
        Preferences::Shared().SetInt(boost.freeKey, 1);
        auto* popup = Popup<PopupBoostOffer>(boost.id);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Open(boost.request));
        Run(0.5f);
        const int streak = m_Profile->GetWatchVideoStreak();
        ASSERT_TRUE(WatchVideo([popup] { popup->OnWatch(); },
                               [&] { return (m_Profile->*boost.remain)() == "00:30:00"; }));
        Run(0.5f);
        EXPECT_FALSE(IsUp(*popup));
        EXPECT_EQ(m_Profile->GetWatchVideoStreak(), streak + 1);
    }
    EXPECT_TRUE(m_Profile->IsInX2GoldEarnTime());
    EXPECT_TRUE(m_Profile->IsInX2AttackSpeed());
}

TEST_F(BoostPopupTest, TheStreakPaysARareBoxOnTheFifthVideoOfADayAndCountsAgainTheNextDay) {
    StartGame();
    Preferences::Shared().SetInt("wewewewe", 1);
    auto* popup = Popup<PopupX2Gold>(UIID::POPUP_DOUBLE_GOLD);
    ASSERT_NE(popup, nullptr);
    auto* streak = popup->m_PanelWatchStreak->GetComponent<UIWatchVideoStreak>();
    ASSERT_NE(streak, nullptr);
    ASSERT_EQ(streak->m_PieceWatchStreaks.size(), 5u);
    // Any change in the time left counts as paid, which works because the fixed clock never counts
    // it down between the two readings. A failed ASSERT in here leaves only the lambda, not the
    // test.
    const auto watchOnce = [&] {
        const std::string before = m_Profile->GetX2GoldRemainTime();
        ASSERT_TRUE(Open("POPUP_DOUBLE_GOLD"));
        Run(0.5f);
        ASSERT_TRUE(WatchVideo([popup] { popup->OnWatch(); },
                               [&] { return m_Profile->GetX2GoldRemainTime() != before; }));
        Run(0.5f);
    };
    // The streak reads 1, 2, 3, 4, 5, 5: the sixth video still pays its gold time but does not
    // push the count past the five pieces.
    for (int video = 1; video <= 6; ++video) {
        watchOnce();
        EXPECT_EQ(m_Profile->GetWatchVideoStreak(), std::min(video, 5));
    }
    ASSERT_TRUE(Open("POPUP_DOUBLE_GOLD"));
    Run(1.5f);
    EXPECT_TRUE(popup->m_PanelWatchStreak->IsActiveInHierarchy());
    for (const Ref<GameObject>& piece : streak->m_PieceWatchStreaks) EXPECT_TRUE(piece->IsActiveInHierarchy());
    EXPECT_TRUE(streak->m_ButtonClaim->interactable());

    const int rareBoxes = m_Profile->rrBx;
    streak->OnClaimBox();
    streak->OnClaimBox();  // the button is off now: nothing more
    EXPECT_EQ(m_Profile->rrBx, rareBoxes + 1);
    EXPECT_EQ(m_Profile->GetWatchVideoStreak(), 0);
    EXPECT_FALSE(streak->m_ButtonClaim->interactable());
    EXPECT_FALSE(popup->m_PanelWatchStreak->IsActiveInHierarchy()) << "hidden until the next day";
    popup->OnClose();
    Run(0.5f);

    // The boost itself is still paid, since watchOnce waits for the time left to change; only the
    // streak stands still.
    watchOnce();
    EXPECT_EQ(m_Profile->GetWatchVideoStreak(), 0) << "no counting on the day of the claim";

    NextDay();
    watchOnce();
    EXPECT_EQ(m_Profile->GetWatchVideoStreak(), 1);
}

TEST_F(BoostPopupTest, OfflineIncomeIsPaidOnceAndTripledOnlyAfterACompletedVideo) {
    StartGame();
    auto* popup = Popup<PopupOfflineIncome>(UIID::POPUP_OFFLINE_INCOME);
    ASSERT_NE(popup, nullptr);
    const BigNumber start = m_Profile->GetGold();

    // Closing pays the plain 100 and the second close adds nothing. The video then pays the
    // tripled 300 in place of the 100, not on top of it, so the total gain is 100 + 300 = 400.
    ASSERT_TRUE(Open("POPUP_OFFLINE_INCOME", BigNumber(100)));
    Run(0.5f);
    EXPECT_EQ(popup->m_TextBaseIncome->text(), "100");
    EXPECT_EQ(popup->m_TextDoubleIncome->text(), "300");
    popup->OnClose();
    popup->OnClose();
    Run(0.5f);
    EXPECT_EQ(m_Profile->GetGold(), start + BigNumber(100));

    ASSERT_TRUE(Open("POPUP_OFFLINE_INCOME", BigNumber(100)));
    Run(0.5f);
    // The popup going down is the signal here, not the gold, which is read only after two more
    // seconds of frames.
    ASSERT_TRUE(WatchVideo([popup] { popup->OnWatch(); }, [&] { return !IsUp(*popup); }));
    Run(2.0f);
    EXPECT_EQ(m_Profile->GetGold(), start + BigNumber(400));
}

TEST_F(BoostPopupTest, AutoTapTwiceInARowLeavesThirtyMinutes) {
    StartGame();
    auto* popup = Popup<PopupAutoTap>(UIID::POPUP_AUTO_TAP);
    ASSERT_NE(popup, nullptr);
    // The second video comes while 15 minutes are still left and adds its own 15 to them; a timer
    // that merely restarted would read 00:15:00 again.
    for (const char* expected : {"00:15:00", "00:30:00"}) {
        ASSERT_TRUE(Open("POPUP_AUTO_TAP"));
        Run(0.5f);
        ASSERT_TRUE(WatchVideo([popup] { popup->OnWatch(); },
                               [&] { return m_Profile->GetAutoTapRemainTime() == expected; }));
        Run(0.5f);
        EXPECT_FALSE(IsUp(*popup));
    }
}

TEST_F(BoostPopupTest, TheRatingAnswerIsRememberedAndTheCloseHasTheLastWord) {
    StartGame();
    // Nothing in the game opens it, so it has no template name of its own.
    GameObject* object = GameObject::Instantiate(Resources::Instance().LoadTemplate("UI/PopupRate"),
                                                 &GUIManager::Instance()->GetMainCanvas()->transform());
    ASSERT_NE(object, nullptr) << Resources::Instance().LastError();
    auto* popup = object->GetComponent<PopupRate>();
    ASSERT_NE(popup, nullptr);
    GUIManager::Instance()->ShowUIPopup(popup, false);
    popup->OnRate();
    EXPECT_EQ(Preferences::Shared().GetInt("rate", 0), 1);
    // The close writes 2 over the 1 that the rating has just stored under the same key, so the
    // order of the two calls decides what is kept.
    popup->OnClose();
    EXPECT_EQ(Preferences::Shared().GetInt("rate", 0), 2);
}

}  // namespace
}  // namespace korvanta
