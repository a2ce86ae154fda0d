#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/reward_ads_manager.h"
#include "board/board.h"
#include "board/player.h"
#include "boost_popup_fixture.h"
#include "combat/cell.h"
#include "combat/ingame_object.h"
#include "platform/game_object.h"
#include "platform/presentation_system.h"

namespace korvanta {
namespace {

// Popups the game raises on its own, in the main scene with its screens, touched through the
// real input path.
class RaisedPopupTest : public BoostPopupTest {
protected:
    void StartAt(int wave) {
        StartGame(wave);
        m_Touches = std::make_unique<PresentationSystem>(nullptr);  // touches reach the UI, nothing is drawn
    }

    void TearDown() override {
        m_Touches.reset();
        BoostPopupTest::TearDown();
    }

    static Vec2 ScreenOf(const Cell& cell) { return Camera::MainView().WorldToScreen(cell.transform().Position()); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().RunFrame(kDt);
    }

    // The game's requests for the lost wave's offers, in order.
    std::vector<std::string> Offers() const {
        static const std::vector<std::string> kOffers = {"OnOpenX2GunSpeed", "OnOpenX2GoldEarn", "POPUP_LOSING_BONUS",
                                                         "POPUP_AUTO_TAP"};
        std::vector<std::string> offers;
        for (const ScreenRequest& request : m_Requests) {
            if (std::find(kOffers.begin(), kOffers.end(), request.target) != kOffers.end()) offers.push_back(request.target);
        }
        return offers;
    }

    void LoseAWave() {
        m_Spawner->StartNewWave(false);
        m_Game->MarkLose();
        Run(1.0f);
    }

    std::unique_ptr<PresentationSystem> m_Touches;
};

// A won wave's level-up and a slot's notice, raised while the player drags a gun: neither
// takes the drag; the drag ends as a drop on the cell under the finger, the level-up comes
// 0.4 s after the finger lifts, and the notice after the level-up has closed.
TEST_F(RaisedPopupTest, RaisedPopupsWaitForTheFingerAndComeOneAtATime) {
    StartAt(8);
    Board* board = m_Game->m_Board.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(m_Game->SpawnGunPackageToWaitingBoard());
    Run(1.0f);
    const auto findCell = [board](bool taken) -> Cell* {
        for (const Ref<Cell>& cell : board->m_WaitingBoardCells) {
            if (cell && !cell->IsLocked && cell->IsTaken() == taken) return cell.Get();
        }
        return nullptr;
    };
    Cell* from = findCell(true);
    Cell* to = findCell(false);
    ASSERT_TRUE(from != nullptr && to != nullptr);
    IngameObject* piece = from->GetInTileObject();
    Player* hand = GameObject::FindObjectOfType<Player>();
    ASSERT_NE(hand, nullptr);
    auto* levelUp = Popup<UICanvas>(UIID::POPUP_LEVELUP);
    auto* slot = Popup<UICanvas>(UIID::POPUP_UNLOCKED_SLOT);

    Input& input = Input::Instance();
    input.PressAt(ScreenOf(*from));
    Frames(2);
    input.MoveTo((ScreenOf(*from) + ScreenOf(*to)) * 0.5f);
    Frames(2);
    ASSERT_EQ(hand->GetInHandObject(), piece);
    m_Game->WinWave(8);
    ASSERT_EQ(m_Requests.back().target, "POPUP_LEVELUP");
    ASSERT_FALSE(ScreenRequests::Raise(ScreenRequest{"POPUP_UNLOCKED_SLOT"}).expired());
    Run(1.0f);
    EXPECT_FALSE(IsUp(*levelUp)) << "nothing comes while the finger is down";
    EXPECT_FALSE(levelUp->gameObject().IsActiveInHierarchy());
    EXPECT_EQ(hand->GetInHandObject(), piece) << "the drag goes on";

    input.MoveTo(ScreenOf(*to));
    Frames(1);
    input.ReleaseAt(ScreenOf(*to));
    Frames(1);
    EXPECT_EQ(piece->GetCurrentCell(), to) << "the drag ends as a drop";
    Run(0.3f);
    EXPECT_FALSE(IsUp(*levelUp)) << "not before 0.4 s without a finger";
    Run(0.2f);
    EXPECT_TRUE(IsUp(*levelUp));
    EXPECT_FALSE(IsUp(*slot)) << "one at a time";
    Run(2.0f);
    EXPECT_FALSE(IsUp(*slot));

    levelUp->OnClose();
    Run(0.5f);
    EXPECT_FALSE(IsUp(*levelUp));
    EXPECT_TRUE(IsUp(*slot)) << "the next comes once the one before has closed";
}

// A slow starter losing wave after wave meets one offer at a time: losses while it is up add
// none and leave the rotation where it was; after it closes the next loss brings the next
// offer of the rotation.
TEST_F(RaisedPopupTest, LossesWhileAnOfferIsUpAddNoOffer) {
    StartAt(1);
    RewardAdsManager& ads = RewardAdsManager::Instance();
    ASSERT_EQ(ads.m_LoseRewardQueue.front(), WatchVideoRewardType::X2_SPEED);
    LoseAWave();
    ASSERT_EQ(Offers(), std::vector<std::string>{"OnOpenX2GunSpeed"});
    UICanvas* offer = GUIManager::Instance()->GetCurrentPopup();
    ASSERT_EQ(offer, Popup<UICanvas>(UIID::POPUP_DOUBLE_SPEED));
    for (int loss = 0; loss < 3; ++loss) LoseAWave();
    EXPECT_EQ(Offers().size(), 1u);
    EXPECT_EQ(GUIManager::Instance()->CurrentOpenedPopup(), std::vector<UICanvas*>{offer});
    EXPECT_EQ(ads.m_LoseRewardQueue.front(), WatchVideoRewardType::AUTO_TAP) << "the rotation moved once";

    offer->OnClose();
    Run(0.5f);
    LoseAWave();
    EXPECT_EQ(Offers(), (std::vector<std::string>{"OnOpenX2GunSpeed", "POPUP_AUTO_TAP"}));
    EXPECT_TRUE(IsUp(*Popup<UICanvas>(UIID::POPUP_AUTO_TAP)));
}

}  // namespace
}  // namespace korvanta
