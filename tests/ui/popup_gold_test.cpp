/*
 * Checks that the gold popups pay the right amount exactly once, whichever way they are closed or
 * claimed. Setup gives a popup its income and arms one payout; a claim, a finished video or, for
 * the offline income, being covered by another popup then uses it up. Purses are emptied first, so
 * the gold text afterwards is the payout itself. Rewards for a video are triggered by calling the
 * handler directly, because no video is loaded in these tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/reward_ads_manager.h"
#include "platform/button.h"
#include "platform/text.h"
#include "popup_fixture.h"
#include "ui/popup_bonus.h"
#include "ui/popup_level_up.h"
#include "ui/popup_losing_bonus.h"
#include "ui/popup_offline_income.h"
#include "ui/popup_x2_gold.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/presentation_system.h"
#include "platform/rect_transform.h"

namespace korvanta {
namespace {

// Counts "CheckBonus" events for the whole test and empties the purse, so that a later gold
// reading needs no subtraction. Amounts are compared as full text, not in the shortened form used
// on labels.
class PopupGoldTest : public testing::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        EventManager::StartListening("CheckBonus", EventListener([this] { ++m_CheckBonus; }));
        Profile().ConsumeGold(Profile().GetGold());
    }
    static std::string Gold() { return Profile().GetGold().ToString(); }
    static std::string Text(const BigNumber& n) { return n.ToString(); }
    int m_CheckBonus = 0;
};

// The plain claim, the video's reward, and taps after either: each opening pays once.
TEST_F(PopupGoldTest, EachOpeningPaysOnceWhateverIsTapped) {
    // One row describes a popup by its actions, so the same sequence can run over all three. A
    // null claim marks the losing bonus, which pays only through its video, and the plain-claim
    // half is skipped for it.
    struct Case {
        std::string name;
        std::function<void(BigNumber)> setup;
        std::function<void()> claim;  // the plain claim (or nothing)
        std::function<void()> watch;
        std::function<void()> videoReward;
        int videoMultiplier;
    };
    auto* bonus = Popup<PopupBonus>(UIID::POPUP_BONUS);
    auto* levelUp = Popup<PopupLevelUp>(UIID::POPUP_LEVELUP);
    auto* losing = Popup<PopupLosingBonus>(UIID::POPUP_LOSING_BONUS);
    ASSERT_TRUE(bonus && levelUp && losing);
    const std::vector<Case> cases = {
        {"bonus", [&](BigNumber g) { bonus->Setup(g); }, [&] { bonus->OnClaim(); }, [&] { bonus->OnWatch(); },
         [&] { bonus->OnClaimX3(); }, 5},
        {"level up", [&](BigNumber g) { levelUp->Setup(g); }, [&] { levelUp->OnClaim(); }, [&] { levelUp->OnWatch(); },
         [&] { levelUp->OnClaimX3(); }, 3},
        {"losing bonus", [&](BigNumber g) { losing->Setup(g); }, nullptr, [&] { losing->OnWatch(); },
         [&] { losing->OnClaimVideo(); }, 1},
    };
    const BigNumber income(1500);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UICanvas* popup = c.name == "bonus" ? static_cast<UICanvas*>(bonus)
                          : c.name == "level up" ? static_cast<UICanvas*>(levelUp) : static_cast<UICanvas*>(losing);
        if (c.claim) {
            Profile().ConsumeGold(Profile().GetGold());
            c.setup(income);
            m_Manager->ShowUIPopup(popup, false);
            Settle();
            c.claim();
            c.claim();
            c.videoReward();  // a video that comes back after the plain claim pays nothing more
            EXPECT_EQ(Gold(), Text(income));
            Settle();
            EXPECT_FALSE(popup->gameObject().IsActiveSelf());
        }
        // The second half reuses the same popup object. Setup has to arm a new payout here, or
        // nothing would be paid after the first half.
        Profile().ConsumeGold(Profile().GetGold());
        c.setup(income);
        m_Manager->ShowUIPopup(popup, false);
        Settle();
        c.watch();  // no video is loaded: the notice, no gold
        EXPECT_EQ(Gold(), "0");
        // The failed watch must not have used up the payout, so the first of these calls pays and
        // the second does not. An income of 1500 gives 7500 for the bonus, 4500 for the level up
        // and 1500 for the losing bonus.
        c.videoReward();
        c.videoReward();
        if (c.claim) c.claim();
        EXPECT_EQ(Gold(), Text(income * BigNumber(c.videoMultiplier)));
        Settle();
        EXPECT_FALSE(popup->gameObject().IsActiveSelf());
    }
    // Every paid video raised "CheckBonus" once, and so did the bonus's plain claim.
    EXPECT_EQ(m_CheckBonus, 4);
}

// An offer opened over the offline income just as the player taps: the tap starts nothing,
// the income the covered popup held is paid once, and it does not come back.
TEST_F(PopupGoldTest, AnOfferOpeningOverTheOfflineIncomeTakesNoTapAndTheIncomeIsPaidOnce) {
    auto* offline = Popup<PopupOfflineIncome>(UIID::POPUP_OFFLINE_INCOME);
    auto* offer = Popup<PopupX2Gold>(UIID::POPUP_DOUBLE_GOLD);
    ASSERT_TRUE(offline && offer);
    const PresentationSystem taps(nullptr);  // the screens' hit tests, as the frame loop has them
    offline->Setup(BigNumber(1500));
    m_Manager->ShowUIPopup(offline, true);
    Settle();
    offer->Setup();
    Button* watch = offer->m_ButtonWatch.Get();
    Button* free = offer->m_ButtonFree.Get();
    // Which of the offer's two buttons is visible depends on its Setup, so the test taps whichever
    // one the player would see.
    Button* shown = watch != nullptr && watch->gameObject().IsActiveInHierarchy() ? watch : free;
    ASSERT_NE(shown, nullptr);
    int clicks = 0;
    shown->AddListener([&clicks] { ++clicks; });
    // Covering the offline income pays it immediately; the check that follows runs before any
    // frame.
    m_Manager->ShowUIPopup(offer, true);
    EXPECT_EQ(Gold(), Text(BigNumber(1500))) << "covered, the offline income is paid";
    TapOn(*shown);
    // Six frames are still within the opening movement, so the tap has been processed but must not
    // reach the button. The same tap after settling counts once.
    Frames(6);
    EXPECT_EQ(clicks, 0) << "a tap while the offer opens";
    Settle();
    TapOn(*shown);
    EXPECT_EQ(clicks, 1) << "a tap once it is open";

    offer->OnClose();
    Settle();
    EXPECT_FALSE(offline->gameObject().IsActiveSelf()) << "the paid popup does not come back";
    // Closing a popup that has already paid must not pay again, which would make the total 3000.
    offline->OnClose();
    EXPECT_EQ(Gold(), Text(BigNumber(1500)));
}

TEST_F(PopupGoldTest, ClosingTheLosingBonusGivesNothing) {
    auto* losing = Popup<PopupLosingBonus>(UIID::POPUP_LOSING_BONUS);
    ASSERT_NE(losing, nullptr);
    losing->Setup(BigNumber(900));
    m_Manager->ShowUIPopup(losing, true);
    Settle();
    EXPECT_EQ(losing->m_TextIncome->text(), "900");
    // Closing is a refusal here: the offered 900 is shown but never credited, and no "CheckBonus"
    // is raised.
    losing->OnClose();
    Settle();
    EXPECT_EQ(Gold(), "0");
    EXPECT_EQ(m_CheckBonus, 0);
}

TEST_F(PopupGoldTest, ThePlainBonusClaimCountsAsAnOfferPassedOver) {
    auto* bonus = Popup<PopupBonus>(UIID::POPUP_BONUS);
    ASSERT_NE(bonus, nullptr);
    RewardAdsManager& rewards = RewardAdsManager::Instance();
    rewards.Init();
    // Starts the cooldown at a value of its own, so the final comparison shows that the claim set
    // it back to the full length.
    rewards.m_CurrentCooldownTime = 3;
    bonus->Setup(BigNumber(10));
    m_Manager->ShowUIPopup(bonus, false);
    Frames(1);
    EXPECT_FALSE(bonus->m_ButtonWatch->interactable());  // no video loaded
    bonus->OnClaim();
    EXPECT_EQ(rewards.GetIgnoreRewardTime(), 1);
    EXPECT_DOUBLE_EQ(rewards.m_CurrentCooldownTime, rewards.m_RewardCooldownTime);
}

// With no video loaded, the level-up and losing-bonus watch buttons still take a tap and the
// tap brings the no-video notice; only the bonus offer waits for a loaded video.
TEST_F(PopupGoldTest, WithNoVideoTheWatchButtonsBringTheNotice) {
    struct Case {
        const char* name;
        UIID id;
        std::function<void()> setup;
        Button* watch;
        bool pressable;
    };
    auto* bonus = Popup<PopupBonus>(UIID::POPUP_BONUS);
    auto* levelUp = Popup<PopupLevelUp>(UIID::POPUP_LEVELUP);
    auto* losing = Popup<PopupLosingBonus>(UIID::POPUP_LOSING_BONUS);
    ASSERT_TRUE(bonus && levelUp && losing);
    RewardAdsManager::Instance().Init();
    const PresentationSystem taps(nullptr);
    // Finds the button by its place in the template. A missing object gives null, which the loop
    // asserts on before using it.
    const auto watchOf = [](const UICanvas& popup) {
        const GameObject* watch = popup.gameObject().FindDeep("Frame/ButtonWatch");
        return watch != nullptr ? watch->GetComponent<Button>() : nullptr;
    };
    const std::vector<Case> cases = {
        {"bonus", UIID::POPUP_BONUS, [&] { bonus->Setup(BigNumber(10)); }, watchOf(*bonus), false},
        {"level up", UIID::POPUP_LEVELUP, [&] { levelUp->Setup(BigNumber(10)); }, watchOf(*levelUp), true},
        {"losing bonus", UIID::POPUP_LOSING_BONUS, [&] { losing->Setup(BigNumber(10)); }, watchOf(*losing), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.watch, nullptr);
        c.setup();
        m_Manager->ShowUIPopup(m_Manager->GetUICanvasByID(c.id), true);
        Settle();
        EXPECT_EQ(c.watch->interactable(), c.pressable);
        TapOn(*c.watch);
        Settle();
        ASSERT_NE(m_Manager->GetCurrentPopup(), nullptr);
        // For the pressable buttons the notice is now on top. The bonus button is disabled, so the
        // tap does nothing and the bonus itself remains the current popup.
        EXPECT_EQ(m_Manager->GetCurrentPopup()->ID(), c.pressable ? UIID::POPUP_NO_ADS : c.id);
        EXPECT_EQ(Gold(), "0");
        m_Manager->GetCurrentPopup()->OnClose();
        Settle();
        // After the notice closes, the popup beneath it may be current again and has to be closed
        // too. For the bonus the first close was already enough, hence the null check.
        if (m_Manager->GetCurrentPopup() != nullptr) m_Manager->GetCurrentPopup()->OnClose();
        Settle();
    }
}

}  // namespace
}  // namespace korvanta
