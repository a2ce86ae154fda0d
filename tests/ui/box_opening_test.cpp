#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boost_popup_fixture.h"
#include "foundation/event_manager.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/presentation_system.h"
#include "platform/rect_transform.h"
#include "platform/text.h"
#include "ui/panel_ingame.h"
#include "config/game_data.h"
#include "profile/profile_manager.h"
#include "ui/popup_box.h"
#include "ui/popup_gun_card.h"
#include "ui/ui_gun_selector.h"
#include "ui/ui_progress_bar.h"
#include "ui/popup_map_card.h"
#include "ui/popup_open_box.h"
#include "platform/image.h"
#include "ui/ui_box.h"
#include "ui/ui_free_box.h"

namespace korvanta {
namespace {

// The box list opened from the HUD's box button, and the boxes opened from its rows, in the
// main scene.
class BoxOpeningTest : public BoostPopupTest {
protected:
    void StartWithBoxes(int common) {
        StartGame(10);
        m_Touches = std::make_unique<PresentationSystem>(nullptr);  // buttons take touches, nothing is drawn
        m_Profile->AddBox(BoxType::COMMON, common);
        EventManager::StartListening("OpenBoxDone", EventListener([this] { ++m_BoxesDone; }));
        m_Hud = GUIManager::Instance()->GetPanelIngame();
        ASSERT_NE(m_Hud, nullptr);
        m_Hud->OnOpenBox();
        Run(0.5f);
        m_List = Popup<PopupBox>(UIID::POPUP_BOX);
        m_Opening = Popup<PopupOpenBox>(UIID::POPUP_OPEN_BOX);
        ASSERT_TRUE(m_List != nullptr && m_Opening != nullptr);
        ASSERT_TRUE(IsUp(*m_List));
    }

    void TearDown() override {
        m_Touches.reset();
        BoostPopupTest::TearDown();
    }

    // The common row's open button, as the player presses it.
    void OpenCommonBox() {
        m_List->m_UICommonBox->OnOpen();
        Run(0.5f);
    }

    // Taps the open button until the box is done.
    void RevealAndClose() {
        const int done = m_BoxesDone;
        for (int tap = 0; tap < 20 && m_BoxesDone == done; ++tap) {
            m_Opening->OnOpenBox();
            Run(1.2f);
        }
        ASSERT_EQ(m_BoxesDone, done + 1);
    }

    std::unique_ptr<PresentationSystem> m_Touches;

public:
    PanelIngame* m_Hud = nullptr;
    PopupBox* m_List = nullptr;
    PopupOpenBox* m_Opening = nullptr;
    int m_BoxesDone = 0;
};

// However the opening popup goes, the opening is over: "OpenBoxDone" once, and the box list
// opens the next box at once.
TEST_F(BoxOpeningTest, EveryWayTheOpeningGoesEndsIt) {
    struct Way {
        const char* name;
        std::function<void(BoxOpeningTest&)> away;
    };
    const std::vector<Way> ways = {
        {"closed", [](BoxOpeningTest& t) { t.m_Opening->OnClose(); }},
        {"back key", [](BoxOpeningTest&) { Input::Instance().PressBack(); }},
        {"a lost wave's offer over it", [](BoxOpeningTest&) { ASSERT_TRUE(Open("POPUP_LOSING_BONUS", BigNumber(50))); }},
    };
    StartWithBoxes(static_cast<int>(ways.size()) + 1);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const int done = m_BoxesDone;
        OpenCommonBox();
        ASSERT_TRUE(m_Opening->IsOpening());
        ASSERT_TRUE(IsUp(*m_Opening));
        way.away(*this);
        Run(1.0f);
        EXPECT_FALSE(m_Opening->IsOpening());
        EXPECT_EQ(m_BoxesDone, done + 1);
        EXPECT_FALSE(IsUp(*m_Opening));
        // Whatever stood over the list goes; the empty opening does not come back.
        while (UICanvas* top = GUIManager::Instance()->GetCurrentPopup()) {
            if (top == m_List) break;
            top->OnClose();
            Run(1.0f);
        }
        EXPECT_FALSE(IsUp(*m_Opening));
        ASSERT_TRUE(IsUp(*m_List));
    }
    const int owned = m_Profile->GetRemainBox(BoxType::COMMON);
    OpenCommonBox();
    EXPECT_TRUE(m_Opening->IsOpening()) << "the list's open button opens the next box";
    EXPECT_EQ(m_Profile->GetRemainBox(BoxType::COMMON), owned - 1);
}

// The large card shows over the open button: a tap on it reveals the next card, as a tap
// beside it does.
TEST_F(BoxOpeningTest, ATapOnTheLargeCardRevealsTheNextCard) {
    StartWithBoxes(1);
    OpenCommonBox();
    ASSERT_TRUE(m_Opening->IsOpening());
    const GameObject& card = m_Opening->m_UIMainReward->gameObject();
    TapOn(m_Opening->m_ButtonOpenBox->gameObject());  // the box opens and the first card shows
    Run(1.5f);
    ASSERT_TRUE(card.IsActiveInHierarchy());
    ASSERT_EQ(m_Opening->m_TotalOpenedReward, 1);
    for (int k = 1; k <= m_Opening->m_TotalReward; ++k) {
        TapOn(card);
        Run(1.5f);
        EXPECT_EQ(m_Opening->m_TotalOpenedReward, k + 1) << "tap " << k << " on the large card";
    }
}

// While the free-box counter holds a box, the list's free button opens a common box as a gift
// and takes it from the counter; with none left it rests.
TEST_F(BoxOpeningTest, TheFreeBoxButtonGivesACommonBoxWhileTheCounterHoldsOne) {
    StartWithBoxes(0);
    UIFreeBox* free = m_List->gameObject().GetComponentInChildren<UIFreeBox>();
    ASSERT_NE(free, nullptr);
    ASSERT_EQ(m_Profile->GetCurrentTimeBoxState(), 2);
    for (const int left : {1, 0}) {
        SCOPED_TRACE(left);
        EXPECT_TRUE(free->m_ButtonFree->interactable());
        const int owned = m_Profile->GetRemainBox(BoxType::COMMON);
        TapOn(free->m_ButtonFree->gameObject());
        Run(0.5f);
        EXPECT_TRUE(m_Opening->IsOpening());
        EXPECT_EQ(m_Opening->m_SelectedBoxType, BoxType::COMMON);
        EXPECT_GT(m_Opening->m_TotalReward, 0);
        EXPECT_EQ(m_Profile->GetCurrentTimeBoxState(), left);
        EXPECT_GE(m_Profile->GetRemainBox(BoxType::COMMON), owned) << "a gift, not an owned box";
        m_Opening->OnClose();
        Run(1.0f);
    }
    EXPECT_FALSE(free->m_ButtonFree->interactable());
    EXPECT_EQ(free->m_TextLabel->text(), "Free box in " + m_Profile->GetRemainingTimeToFreeBox());
    free->OnTake();
    Run(0.5f);
    EXPECT_FALSE(m_Opening->IsOpening());
    EXPECT_EQ(m_Profile->GetCurrentTimeBoxState(), 0);
}

// The box list raises the HUD's box button like the other bottom-bar popups, and a popup that
// goes under the next one leaves the next one's button raised.
TEST_F(BoxOpeningTest, TheBoxListRaisesTheBoxButtonWhileItIsUp) {
    StartWithBoxes(0);
    const auto raised = [this]() {
        std::vector<int> up;
        for (std::size_t i = 0; i < m_Hud->m_ImageButtons.size(); ++i) {
            if (m_Hud->m_ImageButtons[i]->transform().LocalPosition().y == PanelIngame::kSelectedButtonY) {
                up.push_back(static_cast<int>(i));
            }
        }
        return up;
    };
    const std::vector<int> box{3};
    const std::vector<int> gold{1};
    EXPECT_EQ(raised(), box);
    EXPECT_FALSE(m_Hud->m_ButtonBox->interactable());
    m_Hud->OnOpenX2GoldEarn();  // shown over the list, closing it
    Run(1.0f);
    EXPECT_EQ(raised(), gold);
    EXPECT_TRUE(m_Hud->m_ButtonBox->interactable());
    GUIManager::Instance()->GetCurrentPopup()->OnClose();
    Run(1.0f);
    ASSERT_TRUE(IsUp(*m_List)) << "the list comes back";
    EXPECT_EQ(raised(), box);
    m_List->OnClose();
    Run(1.0f);
    EXPECT_TRUE(raised().empty());
    EXPECT_TRUE(m_Hud->m_ButtonBox->interactable());
}

// A box of the player's own ends when a popup the game shows paused covers it: the game stays
// paused for that popup, and a map card counts only the box it gives for its go button.
TEST_F(BoxOpeningTest, ABoxEndedUnderAPausedPopupLeavesTheGamePausedForIt) {
    StartWithBoxes(2);
    OpenCommonBox();
    ASSERT_TRUE(m_Opening->IsOpening());
    ASSERT_FALSE(m_Game->IsPauseGame());
    // The boss of wave 10 wins with little left: the weaker-boss offer covers the box.
    m_Game->MarkLoseBoss(10.0f);
    Run(1.0f);
    auto* offer = Popup<UICanvas>(UIID::POPUP_REDUCE_BOSS);
    ASSERT_TRUE(IsUp(*offer));
    EXPECT_FALSE(m_Opening->IsOpening()) << "the covered box is over";
    EXPECT_TRUE(m_Game->IsPauseGame()) << "the box's end does not resume the offer's pause";
    Run(5.0f);
    EXPECT_TRUE(m_Spawner->IsWaveDecided()) << "no wave behind the offer";
    offer->OnClose();
    Run(0.5f);
    EXPECT_FALSE(m_Game->IsPauseGame());

    // The map's last wave won while the next own box opens: the card covers it.
    ASSERT_TRUE(IsUp(*m_List));
    OpenCommonBox();
    ASSERT_TRUE(m_Opening->IsOpening());
    m_Profile->wave = 20;
    m_Game->WinWave(20);
    Run(1.0f);
    auto* card = Popup<PopupMapCard>(UIID::POPUP_MAP_CARD);
    ASSERT_TRUE(IsUp(*card));
    EXPECT_FALSE(m_Opening->IsOpening());
    EXPECT_FALSE(card->m_ButtonGo->gameObject().IsActiveInHierarchy()) << "the hidden box is not the card's";
    EXPECT_TRUE(m_Game->IsPauseGame());
    Run(2.0f);
    ASSERT_TRUE(card->m_ButtonOpenBox->gameObject().IsActiveInHierarchy());
    const int rare = m_Profile->GetRemainBox(BoxType::RARE);
    card->OnOpenBox();
    Run(0.5f);
    ASSERT_TRUE(m_Opening->IsOpening());
    EXPECT_TRUE(m_Opening->IsBossBox);
    EXPECT_EQ(m_Profile->GetRemainBox(BoxType::RARE), rare) << "the card's box is a gift";
    EXPECT_FALSE(card->m_ButtonGo->gameObject().IsActiveInHierarchy());
    RevealAndClose();
    EXPECT_TRUE(card->m_ButtonGo->gameObject().IsActiveInHierarchy());
    EXPECT_TRUE(m_Game->IsPauseGame()) << "the card holds the game until go";
}

// A boss's box asked for while the player's own box shows its cards waits for it, and the
// game waits with it.
TEST_F(BoxOpeningTest, ABossBoxWaitsForThePlayersBoxBeingOpened) {
    StartWithBoxes(1);
    OpenCommonBox();
    m_Opening->OnOpenBox();
    Run(1.2f);
    ASSERT_EQ(m_Opening->m_TotalOpenedReward, 1);
    const std::vector<ItemPackage> own = m_Opening->m_Rewards;
    m_Game->WinWave(10);
    Run(1.0f);
    EXPECT_TRUE(m_Game->IsPauseGame());
    EXPECT_FALSE(m_Opening->IsBossBox);
    EXPECT_EQ(m_Opening->m_TotalOpenedReward, 1);
    EXPECT_EQ(m_Opening->m_Rewards.size(), own.size());
    RevealAndClose();
    Run(0.5f);
    ASSERT_TRUE(m_Opening->IsOpening()) << "the boss's box comes next";
    EXPECT_TRUE(m_Opening->IsBossBox);
    EXPECT_TRUE(m_Game->IsPauseGame());
    RevealAndClose();
    Run(0.5f);
    EXPECT_FALSE(m_Game->IsPauseGame());
}

// Each card of a box shows its gun as it stood after that card, so two cards of one gun count
// up; and the gun cards waiting under the box list show the new counts when they come back.
TEST_F(BoxOpeningTest, EachCardShowsItsOwnStepAndTheGunCardsUnderneathFollow) {
    StartWithBoxes(0);
    m_List->OnClose();
    Run(0.5f);
    m_Hud->OnOpenGunCard();
    Run(0.5f);
    auto* gunCards = Popup<PopupGunCard>(UIID::POPUP_GUN_CARD);
    ASSERT_TRUE(IsUp(*gunCards));
    m_Hud->OnOpenBox();  // over the gun cards, closing them
    Run(0.5f);
    ASSERT_FALSE(gunCards->gameObject().IsActiveInHierarchy());

    // Epic boxes until one holds two cards of one gun (random cards go to the guns owned).
    std::size_t a = 0;
    std::size_t b = 0;
    for (int box = 0; box < 30 && b == 0; ++box) {
        ASSERT_TRUE(PopupOpenBox::ShowBox(BoxType::EPIC, true, false));
        Run(0.5f);
        const std::vector<ItemPackage>& rewards = m_Opening->m_Rewards;
        for (std::size_t i = 0; i < rewards.size() && b == 0; ++i) {
            for (std::size_t j = i + 1; j < rewards.size() && b == 0; ++j) {
                if (rewards[i].item == Item::GUN_CARD && rewards[j].item == Item::GUN_CARD && rewards[i].id2 == rewards[j].id2) {
                    a = i;
                    b = j;
                }
            }
        }
        RevealAndClose();
    }
    ASSERT_NE(b, 0u) << "no box with two cards of one gun";
    const int gun = m_Opening->m_Rewards[a].id2;
    const GunData& owned = *m_Profile->GetGunData(gun);
    const auto shown = [this](std::size_t k) {
        const UIProgressBar* bar = m_Opening->m_UIMiniRewards.At(k)->gameObject().GetComponentInChildren<UIProgressBar>(true);
        return bar != nullptr && bar->m_TextProgress ? bar->m_TextProgress->text() : std::string();
    };
    const std::string cost = "/" + std::to_string(GameData::GetCardToUpgradeRank(owned.rank));
    const int later = owned.card;
    const int earlier = later - m_Opening->m_Rewards[b].amount.ToInt();
    EXPECT_EQ(shown(a), std::to_string(earlier) + cost);
    EXPECT_EQ(shown(b), std::to_string(later) + cost);

    m_List->OnClose();
    Run(1.0f);
    ASSERT_TRUE(IsUp(*gunCards)) << "the gun cards come back";
    for (std::size_t i = 0; i < gunCards->m_UIGunSelectorPool.Count(); ++i) {
        const UIGunSelector* tile = gunCards->m_UIGunSelectorPool.At(i);
        if (tile == nullptr || !tile->m_GunData || tile->m_GunData->id != gun) continue;
        EXPECT_EQ(tile->m_GunData->card, later);
    }

    // A card of a gun not owned yet unlocks its tile at once.
    const int locked = 5;
    ASSERT_EQ(m_Profile->GetGunData(locked), nullptr);
    ItemPackage card(Item::GUN_CARD, BigNumber(1));
    card.id2 = locked;
    ProfileManager::Instance()->ProcessItemPackage(card);
    bool unlocked = false;
    for (std::size_t i = 0; i < gunCards->m_UIGunSelectorPool.Count(); ++i) {
        const UIGunSelector* tile = gunCards->m_UIGunSelectorPool.At(i);
        unlocked = unlocked || (tile != nullptr && tile->m_GunData && tile->m_GunData->id == locked);
    }
    EXPECT_TRUE(unlocked);
}

}  // namespace
}  // namespace korvanta
