#include <gtest/gtest.h>

#include <memory>

#include "boost_popup_fixture.h"
#include "foundation/box_type.h"
#include "game/autoplay_bot.h"
#include "platform/game_object.h"
#include "platform/preferences.h"
#include "platform/presentation_system.h"
#include "ui/popup_x2_gold.h"
#include "ui/popup_x2_gun_speed.h"

namespace korvanta {
namespace {

// The screens laid out as they are drawn, so that presses at screen points find their buttons.
class AutoplayUpgradeTest : public BoostPopupTest {
protected:
    void SetUp() override {
        BoostPopupTest::SetUp();
        m_Layout = std::make_unique<PresentationSystem>(nullptr);
    }
    void TearDown() override {
        m_Layout.reset();
        BoostPopupTest::TearDown();
    }

    std::unique_ptr<PresentationSystem> m_Layout;
};

// The bot on the real main scene with its screens, a new player with a box of each kind and
// the free boosts untaken, and gold for a few levels: everything it does goes through the
// HUD buttons and the popups' own buttons.
TEST_F(AutoplayUpgradeTest, TakesTheFreeBoostsOpensTheBoxesAndSpendsTheGoldThroughTheScreens) {
    StartGame(3);
    ASSERT_EQ(m_Profile->GetRemainBox(BoxType::COMMON) + m_Profile->GetRemainBox(BoxType::RARE) +
                  m_Profile->GetRemainBox(BoxType::EPIC),
              3);
    m_Profile->AddGold(BigNumber(600));
    const int bigGunLevel = m_Profile->bl;
    GameObject::Create("AutoplayBot")->AddComponent<AutoplayBot>();

    RunUntil([this] { return m_Profile->GetRemainBox(BoxType::COMMON) + m_Profile->GetRemainBox(BoxType::RARE) +
                                 m_Profile->GetRemainBox(BoxType::EPIC) == 0 &&
                             m_Profile->GetGunData(1)->level > 2; },
             120.0f);

    EXPECT_EQ(Preferences::Shared().GetInt(PopupX2GunSpeed::kFreeKey, 0), 1);
    EXPECT_EQ(Preferences::Shared().GetInt(PopupX2Gold::kFreeKey, 0), 1);
    EXPECT_TRUE(m_Profile->IsInX2AttackSpeed());
    EXPECT_TRUE(m_Profile->IsInX2GoldEarnTime());
    EXPECT_EQ(m_Profile->GetRemainBox(BoxType::COMMON), 0);
    EXPECT_EQ(m_Profile->GetRemainBox(BoxType::RARE), 0);
    EXPECT_EQ(m_Profile->GetRemainBox(BoxType::EPIC), 0);
    EXPECT_GT(m_Profile->GetGunData(1)->level, 2) << "gun 1's free levels and a paid one";
    EXPECT_GE(m_Profile->bl, bigGunLevel);

    // Once the plan has nothing left it can pay for, the screens are closed again.
    m_Profile->ConsumeGold(m_Profile->GetGold());
    Run(20.0f);
    EXPECT_EQ(GUIManager::Instance()->GetCurrentPopup(), nullptr);
}

}  // namespace
}  // namespace korvanta
