/*
 * Plays the gun upgrade tutorial from start to end in one test, by touches on the real main scene.
 * A won wave starts it, the gun card button takes it from step 0 to step 1, and the level-up
 * button ends it. Between touches the test checks that the game stays paused, that the hand and
 * hint cover nothing the player needs, and that the next wave waits for the end.
 */
#include "tutorial_fixture.h"
#include "ui/popup_gun_card.h"
#include "ui/ui_gun_detail.h"

namespace korvanta {
namespace {

class UpgradeTutorialTest : public TutorialTest {
protected:
    // The cast gives null when no popup is up or another kind is on top, so a non-null result also
    // proves that the cards are the current popup.
    PopupGunCard* Cards() const { return dynamic_cast<PopupGunCard*>(GUIManager::Instance()->GetCurrentPopup()); }
    const Button* LevelUpButton() const {
        const PopupGunCard* cards = Cards();
        return cards != nullptr && cards->m_UIGunDetail ? cards->m_UIGunDetail->m_ButtonLevelUp.Get() : nullptr;
    }
};

TEST_F(UpgradeTutorialTest, GunCardsThenALevelUpThroughTouchesThenTheWaveComes) {
    StartDrawing();
    // With both other tutorials stored as passed before the scene starts, the won wave brings up
    // this one.
    SetPassed(TutorialType::BIG_GUN_FIRE);
    SetPassed(TutorialType::MERGE_GUN);
    StartMainScene(2, 0.0);
    WinCurrentWave();
    ASSERT_EQ(Current(), TutorialType::UPGRADE_GUN);
    EXPECT_TRUE(m_Game->IsPauseGame());
    // The third level opens a waiting slot too: its notice comes first.
    ASSERT_NE(GUIManager::Instance()->GetCurrentPopup(), nullptr);
    Shot("upgrade_0_slot_notice");
    TapOkOfTopPopup();
    EXPECT_EQ(Step(), 0);
    EXPECT_LT(Vec2::Distance(HandPosition(), ButtonCentre(Panel()->m_ButtonGunCard.Get())), 0.05f);
    Shot("upgrade_0_cards");
    // Longer than the 5 seconds the last check allows for the wave to come, so a wave that was not
    // held would show here.
    Run(6.0f);
    EXPECT_EQ(Enemies(), 0u) << "no wave starts by itself while the tutorial runs";

    TapButton(Panel()->m_ButtonGunCard.Get());
    ASSERT_TRUE(RunUntil([] { return Step() == 1; }, 2.0f)) << "the cards opened";
    ASSERT_NE(LevelUpButton(), nullptr);
    Frames(2);
    // The hand points at the level-up button and leaves its price in sight; the hint leaves
    // the card's stars and the button in sight.
    const auto button = WorldRect(LevelUpButton()->gameObject());
    EXPECT_TRUE(HandPosition().x > button.first.x && HandPosition().x < button.second.x &&
                HandPosition().y > button.first.y && HandPosition().y < button.second.y);
    const GameObject* price = LevelUpButton()->gameObject().FindDeep("Price");
    const GameObject* handPicture = Manager().CurrentTutorial()->gameObject().FindDeep("Hand/Picture");
    ASSERT_TRUE(price && handPicture);
    EXPECT_FALSE(Overlap(WorldRect(*handPicture), WorldRect(*price))) << "the hand covers the price";
    const GameObject* hint = Manager().CurrentTutorial()->gameObject().FindDeep("Hint");
    ASSERT_NE(hint, nullptr);
    const GameObject* stars = Cards()->m_UIGunDetail->m_PanelLowerStars.Get();
    ASSERT_NE(stars, nullptr);
    EXPECT_FALSE(Overlap(WorldRect(*hint), WorldRect(*stars))) << "the hint covers the stars";
    EXPECT_FALSE(Overlap(WorldRect(*hint), WorldRect(LevelUpButton()->gameObject())));
    Shot("upgrade_1_level_up");

    Input::Instance().PressBack();
    Frames(30);
    EXPECT_NE(Cards(), nullptr) << "the cards stay up until the level-up";
    EXPECT_EQ(Step(), 1);

    // Read before the tap, which changes it; -1 stands for a gun 1 without data.
    const int levelBefore = m_Profile->GetGunData(1) != nullptr ? m_Profile->GetGunData(1)->level : -1;
    TapButton(LevelUpButton());
    EXPECT_EQ(Current(), TutorialType::NONE);
    // The step was already 1 when the cards opened, so the end itself shows in Current() turning
    // to NONE.
    EXPECT_EQ(Stored(TutorialType::UPGRADE_GUN), 1);
    ASSERT_NE(m_Profile->GetGunData(1), nullptr);
    EXPECT_EQ(m_Profile->GetGunData(1)->level, levelBefore + 1) << "the first level-up costs no gold";
    EXPECT_FALSE(m_Game->IsPauseGame());
    EXPECT_TRUE(RunUntil([] { return Enemies() > 0; }, 5.0f)) << "the wave of the level starts";
}

}  // namespace
}  // namespace korvanta
