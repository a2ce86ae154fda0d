/*
 * Plays the merge tutorial through real taps and drags: buy four pieces, merge two equal ones,
 * answer the popup, then put a gun on a gun point. Tests start by winning the first wave with the
 * big-gun tutorial already passed, and follow the step number from 0 to 2 until no tutorial is
 * running. The game stays paused meanwhile, and the wave held back must then come exactly once.
 * Two further tests leave the suggested path, by recycling the pieces and by moving a gun that
 * already stands on the board.
 */
#include <string>

#include "platform/text.h"
#include "tutorial/ui_hand_controller.h"
#include "tutorial/ui_tutorial_merge.h"
#include "tutorial_fixture.h"

namespace korvanta {
namespace {

// A player past the big-gun tutorial wins the first level; the merge tutorial comes in.
class MergeTutorialTest : public TutorialTest {
protected:
    // The preference is written before the scene loads, so the big-gun tutorial counts as passed
    // from the first frame. A failed assertion here leaves this helper but not the calling test,
    // which goes on to its own checks.
    void StartAtTheMergeTutorial() {
        SetPassed(TutorialType::BIG_GUN_FIRE);
        StartMainScene(1);
        WinCurrentWave();
        ASSERT_EQ(Current(), TutorialType::MERGE_GUN);
    }

    // Taps the button as a player would, so a purchase takes the frames of a tap and its press
    // feedback.
    void Buy() { TapButton(Panel()->m_ButtonBuyMore.Get()); }

    // The first two equal pieces of the board, merged by a drag.
    void MergeAPair() {
        // Tries each pair once and returns after the first drag, because the merge changes the
        // pieces this list points to.
        const std::vector<BaseGun*> packages = Packages();
        for (std::size_t i = 0; i < packages.size(); ++i) {
            for (std::size_t j = i + 1; j < packages.size(); ++j) {
                if (!packages[i]->IsGoodToMerge(packages[j])) continue;
                DragWorld(packages[i]->transform().Position(), packages[j]->transform().Position());
                return;
            }
        }
        FAIL() << "no two equal packages";
    }

    UICanvas* TopPopup() const { return GUIManager::Instance()->GetCurrentPopup(); }

    // The cast is unchecked, so a running tutorial must be the merge tutorial. With no tutorial or
    // no label the text is "no hint", which fails a comparison readably.
    static std::string HintText() {
        const auto* merge = static_cast<const UITutorialMerge*>(Manager().CurrentTutorial());
        return merge != nullptr && merge->m_HintLabel ? merge->m_HintLabel->text() : "no hint";
    }


    // The wave held back by the tutorial comes once it ends: one wave's enemies, one a second.
    void ExpectTheWaveComesOnce() {
        ASSERT_TRUE(RunUntil([] { return Enemies() > 0; }, 5.0f)) << "the wave of the level starts";
        EXPECT_EQ(m_Spawner->m_TargetKilledEnemy, Spawner::kNormalWaveEnemies);
        // One enemy is there already and 2.5 seconds bring two or three more, so four is the limit
        // for a single wave. Two waves at once would pass it.
        Run(2.5f);
        EXPECT_LE(Enemies(), 4u) << "one enemy a second, not two waves at once";
    }
};

TEST_F(MergeTutorialTest, BuyMergeAndPlaceThroughTouchesThenTheWaveComesOnce) {
    StartDrawing();
    StartAtTheMergeTutorial();
    EXPECT_TRUE(m_Game->IsPauseGame());
    EXPECT_TRUE(Panel()->m_PanelBuyAndRecycle->IsActiveInHierarchy()) << "the buy area opens for it";
    // The hand points at the buy button and leaves its price in sight.
    const GameObject& buy = Panel()->m_ButtonBuyMore->gameObject();
    const GameObject* price = buy.FindDeep("Cost");
    const GameObject* handPicture = Manager().CurrentTutorial()->gameObject().FindDeep("Hand/Picture");
    ASSERT_TRUE(price && handPicture);
    const auto buyRect = WorldRect(buy);
    EXPECT_TRUE(HandPosition().x > buyRect.first.x && HandPosition().x < buyRect.second.x &&
                HandPosition().y > buyRect.first.y && HandPosition().y < buyRect.second.y);
    EXPECT_FALSE(Overlap(WorldRect(*handPicture), WorldRect(*price))) << "the hand covers the price";
    Shot("merge_0_buy");
    // Long enough for several enemies at one a second, had a wave started.
    Run(6.0f);
    EXPECT_EQ(Enemies(), 0u) << "no wave starts by itself while the tutorial runs";

    // The hint counts the purchases; three are not enough.
    EXPECT_EQ(HintText(), "Buy 4 guns (0/4)");
    for (int purchase = 1; purchase <= 3; ++purchase) {
        Buy();
        EXPECT_EQ(HintText(), "Buy 4 guns (" + std::to_string(purchase) + "/4)");
    }
    EXPECT_EQ(Step(), 0) << "three purchases are not enough";
    Buy();
    ASSERT_EQ(Step(), 1);
    EXPECT_NE(HintText().find("merge"), std::string::npos) << HintText();
    // The tutorial is stored as passed once the purchases are done, before the merge and the
    // placing.
    EXPECT_EQ(Stored(TutorialType::MERGE_GUN), 1);
    // In the merge step the hand rests on the first waiting slot.
    const Cell* firstSlot = SceneBoard()->m_WaitingBoardCells.front().Get();
    EXPECT_LT(Vec2::Distance(HandPosition(), firstSlot->transform().Position()), 0.05f);
    Buy();
    EXPECT_EQ(Step(), 1) << "a fifth purchase changes nothing";
    Shot("merge_1_merge");

    MergeAPair();
    ASSERT_NE(TopPopup(), nullptr);
    EXPECT_EQ(TopPopup()->ID(), UIID::POPUP_TUTORIAL_MERGE);
    EXPECT_EQ(Step(), 1) << "the popup stands between the merge and the placing";
    Run(0.5f);
    Shot("merge_1_popup");
    const auto* merge = static_cast<const UITutorialMerge*>(Manager().CurrentTutorial());
    EXPECT_FALSE(merge->m_Hint->IsActiveSelf()) << "the hint would lie across the popup";
    EXPECT_FALSE(merge->m_Hand->IsActiveSelf());
    TapOkOfTopPopup();
    ASSERT_EQ(Step(), 2);
    // Hint and hand are checked after one more frame, not straight after the step changes.
    Frames(1);
    EXPECT_TRUE(merge->m_Hint->IsActiveSelf()) << "the hint comes back for the placing";
    EXPECT_TRUE(merge->m_Hand->IsActiveSelf());

    const BaseGun* package = Guns()->GetFreeGun();
    ASSERT_NE(package, nullptr);
    const Cell* firstPoint = SceneBoard()->m_GunPointCells.front().Get();
    const auto* hand = Manager().CurrentTutorial()->gameObject().GetComponent<UIHandController>();
    ASSERT_NE(hand, nullptr);
    // In the placing step the hand travels from a free piece to the first gun point, showing the
    // drag to make.
    EXPECT_TRUE(hand->IsMoving);
    EXPECT_LT(Vec2::Distance(hand->m_StartPos, package->transform().Position()), 0.05f);
    EXPECT_LT(Vec2::Distance(hand->m_EndPos, firstPoint->transform().Position()), 0.05f);
    Run(0.4f);
    Shot("merge_2_place");
    EXPECT_TRUE(m_Game->IsPauseGame());

    // This drop ends the tutorial within the frames of the drag, and the pause ends with it.
    DragWorld(package->transform().Position(), firstPoint->transform().Position());
    EXPECT_EQ(Current(), TutorialType::NONE);
    EXPECT_EQ(Stored(TutorialType::MERGE_GUN), 1);
    EXPECT_FALSE(m_Game->IsPauseGame());
    ExpectTheWaveComesOnce();
    Frames(2);
    EXPECT_EQ(GameObject::Find("UITutorial_MERGE_GUN"), nullptr);
}

// Whatever the player does with the packages, the tutorial ends and lets the game go on.
TEST_F(MergeTutorialTest, RecyclingEveryPackageStillEndsIt) {
    StartAtTheMergeTutorial();
    for (int purchase = 0; purchase < 4; ++purchase) Buy();
    ASSERT_EQ(Step(), 1);
    // The pieces are asked for again on each turn because recycling removes them. The guard allows
    // eight drags for four purchases, so a drag that recycles nothing cannot loop forever.
    for (int guard = 0; guard < 8 && !Packages().empty(); ++guard) {
        DragWorld(Packages().front()->transform().Position(), Panel()->m_Recycle->transform().Position());
    }
    ASSERT_TRUE(Packages().empty()) << "every package went to the recycle target";
    // The tutorial gets a few frames to notice that there is nothing left to merge.
    Frames(3);
    EXPECT_EQ(Current(), TutorialType::NONE);
    EXPECT_EQ(Stored(TutorialType::MERGE_GUN), 1);
    EXPECT_FALSE(m_Game->IsPauseGame());
    ExpectTheWaveComesOnce();
}

// The placing step ends on any gun put on a gun point: a gun moved from one gun point to another
// counts as a package turned into a gun does; a gun moved back to a waiting slot does not.
TEST_F(MergeTutorialTest, AGunMovedToAnotherGunPointEndsThePlacingStep) {
    StartAtTheMergeTutorial();
    // Six purchases instead of four, since two pieces go to gun points before the merge and an
    // equal pair must still be left.
    for (int purchase = 0; purchase < 6; ++purchase) Buy();
    ASSERT_EQ(Step(), 1);
    const std::vector<Ref<Cell>>& points = SceneBoard()->m_GunPointCells;
    // Point 0 stays free as the target of the last move. Guns placed this early do not end the
    // tutorial, because it is still at the merge step.
    for (const std::size_t i : {1, 2}) {
        DragWorld(Packages().front()->transform().Position(), points[i]->transform().Position());
        ASSERT_NE(points[i]->GetInTileObject(), nullptr) << "a gun stands on gun point " << i;
    }
    MergeAPair();
    TapOkOfTopPopup();
    ASSERT_EQ(Step(), 2);

    const Cell* slot = SceneBoard()->GetFreeWaitingCell();
    ASSERT_NE(slot, nullptr);
    DragWorld(points[2]->transform().Position(), slot->transform().Position());
    EXPECT_EQ(Step(), 2) << "a gun taken back to a waiting slot is not placed";
    // Moves the gun from point 1 to point 0: the target fills, the source empties and the tutorial
    // ends.
    DragWorld(points[1]->transform().Position(), points[0]->transform().Position());
    EXPECT_NE(points[0]->GetInTileObject(), nullptr);
    EXPECT_EQ(points[1]->GetInTileObject(), nullptr);
    EXPECT_EQ(Current(), TutorialType::NONE);
    EXPECT_EQ(Stored(TutorialType::MERGE_GUN), 1);
    ExpectTheWaveComesOnce();
}

}  // namespace
}  // namespace korvanta
