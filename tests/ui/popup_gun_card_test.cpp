/*
 * Drives the gun card, big gun and skill popups through their handlers or real taps, then compares
 * what they show with the player profile. Tests write the profile first and open or set up the
 * popup afterwards, so the screen is built from the values under test. Rank-ups and prestige also
 * fill a second popup, the celebration held in m_UpGun, which is read after the handler returns.
 * Two handler calls in a row fall in one frame; Frames(1) puts the next call in a later one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/reward_ads_manager.h"
#include "config/game_data.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/presentation_system.h"
#include "platform/text.h"
#include "popup_fixture.h"
#include "ui/popup_gun_card.h"
#include "ui/popup_up_gun.h"
#include "ui/popup_upgrade_big_gun.h"
#include "ui/popup_upgrade_skill.h"
#include "ui/ui_gun_detail.h"
#include "ui/ui_panel_skill_detail.h"
#include "ui/ui_progress_bar.h"
#include "ui/ui_rankup_gun_anim.h"
#include "ui/ui_skill.h"
#include "ui/ui_statistic.h"

namespace korvanta {
namespace {

class PopupGunCardTest : public testing::PopupFixture {
protected:
    // A fatal failure in SetUp keeps googletest from running the test body, so the tests use both
    // pointers without checking them. Gold is emptied here, so a test that needs some must grant
    // it.
    void SetUp() override {
        PopupFixture::SetUp();
        m_Card = Popup<PopupGunCard>(UIID::POPUP_GUN_CARD);
        m_UpGun = Popup<PopupUpGun>(UIID::POPUP_UP_GUN);
        ASSERT_TRUE(m_Card && m_UpGun);
        SetGold(BigNumber(0));
    }
    // Spends the whole balance before adding, so the result is exactly the given amount whatever
    // the profile held before.
    static void SetGold(const BigNumber& gold) {
        Profile().ConsumeGold(Profile().GetGold());
        Profile().AddGold(gold);
    }
    static std::string Gold() { return Profile().GetGold().ToString(); }
    // Opens the gun cards with the tile of that gun selected.
    UIGunDetail& Show(int gunID) {
        m_Card->Setup();
        m_Manager->ShowUIPopup(m_Card, true);
        Settle();
        const std::vector<int>& ids = GameData::Instance().GetActiveGunIDs();
        // Tile i of the selector pool belongs to entry i of the active gun IDs, so the ID is
        // turned into an index first. An ID missing from that list selects nothing, and the detail
        // stays as the popup's set-up left it.
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == gunID) m_Card->OnSelect(m_Card->m_UIGunSelectorPool.At(i));
        }
        return *m_Card->m_UIGunDetail;
    }
    // The level is the one the gun has now: PriceAt(2, 3) is what gun 2 pays to go from level 3 to
    // 4.
    static BigNumber PriceAt(int gunID, int level) {
        return GameData::GetUpgradeGunPrice(level, BigNumber(GameData::Instance().GetGunPrice(gunID)));
    }
    // Looks at the whole parent chain, so a button that is active itself but sits in a hidden
    // panel counts as not shown. Null counts as not shown too.
    static bool Shown(const Component* c) { return c != nullptr && c->gameObject().IsActiveInHierarchy(); }
    static bool Shown(const Ref<GameObject>& o) { return o && o->IsActiveInHierarchy(); }

    PopupGunCard* m_Card = nullptr;
    PopupUpGun* m_UpGun = nullptr;
};

TEST_F(PopupGunCardTest, ALevelUpSpendsExactlyItsPriceAndRefusesWhenGoldIsShort) {
    GunData& gun = Profile().UnlockGun(2);
    gun.level = 3;
    const BigNumber price = PriceAt(2, 3);
    // Enough for the step from 3 to 4, and one gold short of the step from 4 to 5. The first call
    // must pass and leave PriceAt(2, 4) - 1, which the later calls must not touch.
    SetGold(price + PriceAt(2, 4) - BigNumber(1));
    UIGunDetail& detail = Show(2);
    EXPECT_EQ(detail.m_TextLevelUpPrice->text(), price.ToString3());
    EXPECT_TRUE(detail.m_ButtonLevelUp->interactable());

    detail.OnUpgradeLevel();
    detail.OnUpgradeLevel();  // the same tap twice
    EXPECT_EQ(Profile().GetGunData(2)->level, 4);
    EXPECT_EQ(Gold(), (PriceAt(2, 4) - BigNumber(1)).ToString());
    EXPECT_EQ(detail.m_TextLevel->text(), "4");

    Frames(1);
    detail.OnUpgradeLevel();  // one gold short of level 5
    EXPECT_EQ(Profile().GetGunData(2)->level, 4);
    EXPECT_EQ(Gold(), (PriceAt(2, 4) - BigNumber(1)).ToString());
    EXPECT_FALSE(detail.m_ButtonLevelUp->interactable());
}

TEST_F(PopupGunCardTest, TheFirstGunsFirstLevelsAreFree) {
    // Gold is still zero from SetUp, so two level-ups ending at level 3 prove that nothing was
    // charged.
    UIGunDetail& detail = Show(1);
    EXPECT_EQ(detail.m_TextLevelUpPrice->text(), "Free");
    detail.OnUpgradeLevel();
    Frames(1);
    detail.OnUpgradeLevel();
    EXPECT_EQ(Profile().GetGunData(1)->level, 3);
    EXPECT_EQ(Gold(), "0");
    EXPECT_NE(detail.m_TextLevelUpPrice->text(), "Free");
    Frames(1);
    // The price is no longer "Free" and the balance is zero, so this call must leave the level at
    // 3.
    detail.OnUpgradeLevel();
    EXPECT_EQ(Profile().GetGunData(1)->level, 3);
}

TEST_F(PopupGunCardTest, TheBigGunCapsTheLevel) {
    struct Case {
        int bigGunLevel, gunLevel;
        bool capped;
        std::string cap;
    };
    // Each big gun level is tried one level below its cap and exactly on it: with big gun 7, a gun
    // at 9 may still reach 10, while a gun at 10 is stopped.
    const std::vector<Case> cases = {{7, 9, false, "10"}, {7, 10, true, "10"}, {12, 14, false, "15"}, {12, 15, true, "15"}};
    Profile().UnlockGun(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bigGunLevel) + "/" + std::to_string(c.gunLevel));
        Profile().bl = c.bigGunLevel;
        Profile().GetGunData(2)->level = c.gunLevel;
        // Far more gold than a level costs here, so a refusal can come only from the cap.
        SetGold(BigNumber(1e12));
        UIGunDetail& detail = Show(2);
        EXPECT_EQ(Shown(detail.m_PanelRequireBowLevel), c.capped);
        EXPECT_EQ(Shown(detail.m_PanelUpgradeButton), !c.capped);
        EXPECT_EQ(detail.m_TextRequireBowLevel->text(), c.cap);
        Frames(1);
        detail.OnUpgradeLevel();
        EXPECT_EQ(Profile().GetGunData(2)->level, c.gunLevel + (c.capped ? 0 : 1));
    }
}

TEST_F(PopupGunCardTest, ARankUpSpendsTheCardsAndCelebrates) {
    GunData& gun = Profile().UnlockGun(3);
    const int cost = GameData::GetCardToUpgradeRank(1);
    // One card more than the price, so the remainder of 1 shows that the cost was taken once,
    // although the handler runs twice.
    gun.card = cost + 1;
    UIGunDetail& detail = Show(3);
    ASSERT_TRUE(Shown(detail.m_ButtonUpgradeRank.Get()));
    detail.OnUpgradeRank();
    detail.OnUpgradeRank();
    EXPECT_EQ(Profile().GetGunData(3)->rank, 2);
    EXPECT_EQ(Profile().GetGunData(3)->card, 1);
    EXPECT_EQ(detail.m_ImageGun->Sprite(), "guns/gun_3_2");
    EXPECT_FALSE(Shown(detail.m_ButtonUpgradeRank.Get()));
    Frames(1);
    detail.OnUpgradeRank();  // too few cards now
    EXPECT_EQ(Profile().GetGunData(3)->rank, 2);

    // The celebration turns the rank-1 picture into the rank-2 one at the animation's change.
    EXPECT_EQ(m_Manager->GetCurrentPopup(), m_UpGun);
    // The rank text already holds the new rank while the picture still shows the old one; only the
    // animation swaps the picture.
    EXPECT_EQ(m_UpGun->m_TextGunRank->text(), "2");
    EXPECT_EQ(m_UpGun->m_ImageGunRank->Sprite(), "guns/gun_3_1");
    Settle();
    // With the 30 frames of Settle this makes 90 frames, 1.5 s at 60 frames a second, by which
    // time the picture must have changed.
    Frames(60);
    EXPECT_EQ(m_UpGun->m_ImageGunRank->Sprite(), "guns/gun_3_2");
}

TEST_F(PopupGunCardTest, PrestigeComesOnlyWithTheVideosReward) {
    GunData& gun = Profile().UnlockGun(2);
    gun.level = gun.getPrestigeLevel();
    // The level cap rises with the big gun's level, so a high one keeps the cap panel from taking
    // the place of the prestige button.
    Profile().bl = 100;
    UIGunDetail& detail = Show(2);
    ASSERT_TRUE(Shown(detail.m_ButtonPrestige.Get()));
    EXPECT_FALSE(Shown(detail.m_ButtonLevelUp.Get()));
    EXPECT_EQ(detail.m_TextBonusPrestigeDamage->text(), "Damage +25%");
    detail.OnWatchToPrestige();  // no video loaded: nothing
    EXPECT_EQ(Profile().GetGunData(2)->pres, 0);
    // Calls the reward's handler directly, so the prestige is tested without a video being played.
    detail.OnPrestige();
    detail.OnPrestige();  // a second reward finds the gun no longer due
    EXPECT_EQ(Profile().GetGunData(2)->pres, 1);
    EXPECT_EQ(Profile().GetGunData(2)->level, 1);
    EXPECT_TRUE(m_UpGun->IsStarUp);
    EXPECT_EQ(m_UpGun->m_GunStar, 1);
    Settle();
    Frames(90);
    // Stars are indexed from zero: the first prestige lights entry 0 with its glow and leaves
    // entry 1 off.
    EXPECT_TRUE(m_UpGun->m_LowStars[0]->IsActiveSelf());
    EXPECT_TRUE(m_UpGun->m_StarGlows[0]->IsActiveSelf());
    EXPECT_FALSE(m_UpGun->m_LowStars[1]->IsActiveSelf());
}

// The tap after the last level-up lands where the prestige button has just come up: it
// asks for no video until the button has stood for half a second.
TEST_F(PopupGunCardTest, ThePrestigeButtonTakesNoTapJustAfterItReplacesTheLevelUp) {
    GunData& gun = Profile().UnlockGun(2);
    // One level below prestige, so a single tap on the level-up button brings the prestige button
    // up.
    gun.level = gun.getPrestigeLevel() - 1;
    Profile().bl = 100;
    SetGold(BigNumber(1e12));
    RewardAdsManager::Instance().Init();
    // Taps reach the screens only while a PresentationSystem exists, so this otherwise unused
    // local has to live until the test ends.
    const PresentationSystem taps(nullptr);
    UIGunDetail& detail = Show(2);
    Settle();
    ASSERT_TRUE(Shown(detail.m_ButtonLevelUp.Get()));
    TapOn(*detail.m_ButtonLevelUp);
    ASSERT_TRUE(Shown(detail.m_ButtonPrestige.Get()));
    EXPECT_FALSE(Shown(detail.m_ButtonLevelUp.Get()));
    for (int tap = 0; tap < 5; ++tap) {  // quick taps over 0.4 s
        TapOn(*detail.m_ButtonPrestige);
        // TapOn runs two frames itself, so a pass takes five and the loop 25, about 0.42 s, still
        // inside the half second.
        Frames(3);
        EXPECT_EQ(m_Manager->GetCurrentPopup(), m_Card) << "tap " << tap;
    }
    // Brings the count to 37 frames, about 0.62 s after the button came up but only 15 frames
    // after the last ignored tap. The tap below therefore also shows that ignored taps do not
    // start the wait again.
    Frames(12);
    TapOn(*detail.m_ButtonPrestige);  // no video is loaded: the notice answers
    ASSERT_NE(m_Manager->GetCurrentPopup(), nullptr);
    EXPECT_EQ(m_Manager->GetCurrentPopup()->ID(), UIID::POPUP_NO_ADS);
    EXPECT_EQ(Profile().GetGunData(2)->pres, 0);
}

TEST_F(PopupGunCardTest, HighRanksAndManyStarsOpenWithoutFault) {
    GunData& gun = Profile().UnlockGun(4);
    // Rank 7 lies past the last picture, so the sprite stays at gun_4_4, and six stars are shown
    // as a number instead of a row.
    gun.rank = 7;
    gun.pres = 6;
    gun.level = 3;
    UIGunDetail& detail = Show(4);
    EXPECT_EQ(detail.m_ImageGun->Sprite(), "guns/gun_4_4");
    EXPECT_TRUE(Shown(detail.m_PanelHighStars));
    EXPECT_FALSE(Shown(detail.m_PanelLowerStars));
    EXPECT_EQ(detail.m_TextPrestige->text(), "6");
    const CharacterInfo* info = GameData::Instance().GetGunConfig(4);
    ASSERT_NE(info, nullptr);
    // Row 0 of the pool is not an ability; ability i sits in row i + 1, hence the extra one.
    ASSERT_GE(detail.m_UIStatisticPool.Count(), info->abilityConfigs.size() + 1);
    for (std::size_t i = 0; i < info->abilityConfigs.size(); ++i) {
        // A rank beyond the configured values shows the last value of the list.
        EXPECT_EQ(detail.m_UIStatisticPool.At(i + 1)->m_TextValue->text(),
                  info->abilityConfigs[i].values.back().ToString3());
    }
    m_UpGun->SetupUpgradePrestige("guns/gun_4_4", 7);
    // This test never opens the celebration popup, so the panel's own active flag is read rather
    // than its visibility in the hierarchy.
    EXPECT_TRUE(m_UpGun->m_PanelHighStars->IsActiveSelf());
    EXPECT_EQ(m_UpGun->m_TextHighStars->text(), "7");
}

TEST_F(PopupGunCardTest, AGunNotOwnedShowsItsUnlockLevel) {
    UIGunDetail& detail = Show(5);
    const int unlock = GameData::Instance().GetUnlockGunLevel(5);
    EXPECT_EQ(detail.m_TextRequiredUnlockLevel->text(), "Unlock at level " + std::to_string(unlock));
    EXPECT_TRUE(Shown(detail.m_PanelUnlockCondition));
    EXPECT_EQ(detail.m_UICardProgress->m_TextProgress->text(), "0/10");
    EXPECT_FALSE(Shown(detail.m_ButtonLevelUp.Get()));
    EXPECT_FALSE(Shown(detail.m_ButtonUpgradeRank.Get()));
    // With gold in plenty, the missing ownership alone must stop the upgrades, and they must not
    // create an entry for the gun.
    SetGold(BigNumber(1e12));
    detail.OnUpgradeLevel();
    detail.OnUpgradeRank();
    EXPECT_EQ(Profile().GetGunData(5), nullptr);
    Profile().wave = unlock;
    // The empty first argument means the gun is still not owned; reaching the unlock wave is
    // enough to hide the condition.
    detail.Setup(std::nullopt, GameData::Instance().GetGunConfig(5));
    EXPECT_FALSE(Shown(detail.m_PanelUnlockCondition));
}

TEST_F(PopupGunCardTest, TheBigGunLevelsUpWithGoldAndRanksUpWithCards) {
    auto* bigGun = Popup<PopupUpgradeBigGun>(UIID::POPUP_UPGRADE_BIG_GUN);
    ASSERT_NE(bigGun, nullptr);
    Profile().bl = 4;
    const BigNumber price = GameData::GetUpgradeBigGunPrice(4);
    // Exactly the price, so a balance equal to the cost must be accepted and end at zero.
    SetGold(price);
    bigGun->Setup();
    m_Manager->ShowUIPopup(bigGun, true);
    Settle();
    EXPECT_EQ(bigGun->m_TextUpgradeCost->text(), price.ToString2());
    bigGun->OnUpgradeLevel();
    bigGun->OnUpgradeLevel();
    EXPECT_EQ(Profile().bl, 5);
    EXPECT_EQ(Gold(), "0");
    Frames(1);
    bigGun->OnUpgradeLevel();
    EXPECT_EQ(Profile().bl, 5);

    Profile().bb.card = GameData::GetCardToUpgradeRank(1);
    // The cards were written straight into the profile, so the popup is set up again before the
    // rank-up.
    bigGun->Setup();
    bigGun->OnUpgradeRank();
    EXPECT_EQ(Profile().GetBigGunRank(), 2);
    EXPECT_EQ(bigGun->m_ImageBigGun->Sprite(), "bigun/bigun_2");
    // No frame has run since the rank-up, so the celebration still shows the old picture and the
    // animation holds the next one.
    EXPECT_EQ(m_UpGun->m_ImageGunRank->Sprite(), "bigun/bigun_1");
    EXPECT_EQ(m_UpGun->m_UIRankUpGunAnim->m_NextSprite, "bigun/bigun_2");

    Profile().bb.rank = 7;  // past the last picture and the star row
    bigGun->Setup();
    EXPECT_EQ(bigGun->m_ImageBigGun->Sprite(), "bigun/bigun_5");
    EXPECT_TRUE(bigGun->m_PanelHighRank->IsActiveSelf());
    EXPECT_EQ(bigGun->m_TextHighRank->text(), "7");
}

TEST_F(PopupGunCardTest, TheSkillsShowTheirLevels) {
    auto* skills = Popup<PopupUpgradeSkill>(UIID::POPUP_UPGRADE_SKILL);
    ASSERT_NE(skills, nullptr);
    const std::vector<SkillConfig>& configs = GameData::Instance().GetAllSkillConfig();
    ASSERT_GE(configs.size(), 2u);
    // Only the second skill gets a build, so the first must read as level 0 rather than be left
    // out.
    Profile().AddSkillBuild(SkillBuild(configs[1].id, 4));
    skills->Setup();
    EXPECT_EQ(skills->m_UISkillPools.At(0)->m_TextLevel->text(), "0/10");
    EXPECT_EQ(skills->m_UISkillPools.At(1)->m_TextLevel->text(), "4/10");
    skills->m_UISkillPools.At(1)->OnClick();
    const UIPanelSkillDetail& detail = *skills->m_UIPanelSkillDetail;
    EXPECT_EQ(detail.m_UICurrentSkill->m_SkillID, configs[1].id);
    EXPECT_EQ(detail.m_UISkillProgressBar->m_TextProgress->text(), "4/10");
    // The bar is filled by level over maximum: 4 / 10 = 0.4.
    EXPECT_FLOAT_EQ(detail.m_UISkillProgressBar->m_CurrentProgress, 0.4f);
}

}  // namespace
}  // namespace korvanta
