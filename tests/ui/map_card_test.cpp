/*
 * Plays whole stretches of the game to check what follows a won wave: the map card, the unlocked
 * slot notice, the boss's bar and the flying reward icons. Each test starts the game, at a chosen
 * wave where that matters, and lets simulated seconds pass with Run or RunUntil. Waves are won by
 * killing the enemies outright, so that the game's own sequence of win, popup and next wave
 * follows. The checks then compare the board, the spawner, the popups and the icon pool with each
 * other at set moments.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/base_gun.h"
#include "board/board.h"
#include "combat/cell.h"
#include "boost_popup_fixture.h"
#include "combat/enemy.h"
#include "combat/ingame_entity_manager.h"
#include "foundation/event_manager.h"
#include "foundation/pool.h"
#include "foundation/simple_pool.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "board/waiting_cell.h"
#include "ui/reward_icon_burst.h"
#include "ui/popup_map_card.h"
#include "ui/popup_unlocked_slot.h"
#include "ui/ui_boss_health.h"
#include "ui/ui_level_card.h"

namespace korvanta {
namespace {

// Kills through Damaged, with more damage than an enemy should withstand, so that each death takes
// the game's normal path. It reaches just the enemies present now; those that come later need
// another call.
void KillAll() {
    for (IngameObject* object : IngameEntityManager::Instance().GetAllEnemyByType(IngameType::ENEMY)) {
        if (auto* enemy = dynamic_cast<Enemy*>(object)) enemy->Damaged(BigNumber(1.0e30), Color::White(), "NoTextDamage");
    }
}

// An empty reference counts as not shown, and so does a button that is active itself but lies
// under a hidden parent.
bool Shown(const Ref<Button>& button) { return button && button->gameObject().IsActiveInHierarchy(); }

// Which gun stands on which cell, by cell id.
std::map<int, int> GunsOnCells(const Board& board) {
    std::map<int, int> guns;
    // Both lists go into one map by cell id, so an id used in both would let the later gun
    // overwrite the earlier one. Empty cells get no entry, which means that two equal maps also
    // agree on which cells are empty.
    for (const std::vector<Ref<Cell>>* cells : {&board.m_GunPointCells, &board.m_WaitingBoardCells}) {
        for (const Ref<Cell>& cell : *cells) {
            if (auto* gun = dynamic_cast<BaseGun*>(cell->GetInTileObject())) guns[cell->id] = gun->m_GunID;
        }
    }
    return guns;
}

class MapCardTest : public BoostPopupTest {};

TEST_F(MapCardTest, TheMapCardMovesTheBoardToTheNextWorldAndStartsTheWaveOnlyAfterGo) {
    // Wave 20 is the last one of world 1: winning it leads to wave 21 on the board of world 2.
    StartGame(20);
    Board* board = m_Game->m_Board.Get();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->m_World, 1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(m_Game->SpawnGunPackageToWaitingBoard());
    Run(0.5f);
    const std::map<int, int> before = GunsOnCells(*board);
    ASSERT_FALSE(before.empty());  // equal packages may have merged by themselves

    // KillAll hits only the enemies already on the field, so the wave first gets time to send them
    // out.
    Run(12.5f);
    KillAll();
    Run(0.2f);
    auto* card = Popup<PopupMapCard>(UIID::POPUP_MAP_CARD);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(IsUp(*card));
    EXPECT_TRUE(m_Game->IsPauseGame());
    EXPECT_FALSE(Shown(card->m_ButtonGo));
    EXPECT_FALSE(card->m_UILevelList[0]->gameObject().IsActiveInHierarchy()) << "map 0 has no card";
    EXPECT_EQ(card->m_UILevelList[1]->m_TextLevel->text(), "Map 1");
    EXPECT_EQ(card->m_UILevelList[3]->m_TextLevel->text(), "Map 3");

    // The card's own timing goes on although the game is paused: the box button is still hidden
    // after 1.5 s and has come by 2.5 s.
    Run(1.5f);
    EXPECT_FALSE(Shown(card->m_ButtonOpenBox));
    Run(1.0f);
    ASSERT_TRUE(Shown(card->m_ButtonOpenBox));
    card->OnOpenBox();
    Run(0.5f);
    EXPECT_FALSE(Shown(card->m_ButtonOpenBox));
    // The free box is on top of the card; the card waits for it.
    EXPECT_FALSE(Shown(card->m_ButtonGo));
    GUIManager::Instance()->GetUICanvasByID(UIID::POPUP_OPEN_BOX)->OnClose();
    Run(0.5f);
    ASSERT_TRUE(Shown(card->m_ButtonGo));

    // A long idle stretch shows that time alone moves nothing on: the old wave stays decided and
    // the world stays 1 until Go is pressed.
    Run(10.0f);
    EXPECT_TRUE(m_Spawner->IsWaveDecided()) << "no new wave before the player confirms";
    EXPECT_EQ(board->m_World, 1);

    // The second press must be ignored, or the board would move on twice and end in world 3. No
    // frame runs before the checks, so the new board and its guns have to be in place when OnGo
    // returns.
    card->OnGo();
    card->OnGo();
    EXPECT_EQ(board->m_World, 2);
    EXPECT_TRUE(card->m_PanelLoading->IsActiveInHierarchy());
    EXPECT_EQ(GunsOnCells(*board), before) << "every gun back on its cell";
    // Half a second after Go the next wave still waits. One second later the card is gone, the
    // pause is lifted and wave 21 has begun.
    Run(0.5f);
    EXPECT_TRUE(m_Spawner->IsWaveDecided());
    Run(1.0f);
    EXPECT_FALSE(IsUp(*card));
    EXPECT_FALSE(m_Game->IsPauseGame());
    EXPECT_FALSE(m_Spawner->IsWaveDecided());
    EXPECT_EQ(m_Profile->wave, 21);
}

TEST_F(MapCardTest, TheWinThatReachesASlotsLevelOpensItAndShowsTheUnlockedSlotNotice) {
    StartGame(9);
    Board* board = m_Game->m_Board.Get();
    ASSERT_NE(board, nullptr);
    auto* slot = dynamic_cast<WaitingCell*>(board->m_WaitingBoardCells[6].Get());
    ASSERT_NE(slot, nullptr);
    // The slot opens at level 10 and the game starts at wave 9, so a single win is enough to reach
    // it.
    ASSERT_EQ(slot->m_UnlockedLevel, 10);
    ASSERT_TRUE(slot->IsLocked);
    auto* notice = Popup<PopupUnlockedSlot>(UIID::POPUP_UNLOCKED_SLOT);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(IsUp(*notice));

    // The guns of the test kill each enemy as it comes.
    RunUntil([this] {
        KillAll();
        return m_Profile->wave == 10;
    }, 30.0f);
    Run(0.2f);
    // RunUntil may also stop at its 30 s limit, so the wave number is checked before anything is
    // concluded from the slot.
    ASSERT_EQ(m_Profile->wave, 10);
    EXPECT_FALSE(slot->IsLocked);
    EXPECT_TRUE(IsUp(*notice));
    EXPECT_TRUE(notice->gameObject().IsActiveInHierarchy());
    EXPECT_TRUE(static_cast<WaitingCell*>(board->m_WaitingBoardCells[7].Get())->IsLocked) << "the slot of level 15 stays shut";

    notice->OnClose();
    Run(1.0f);
    EXPECT_FALSE(IsUp(*notice));
}

// The boss's bar at the top shows while the boss walks and goes with it, however the boss
// goes: shot dead and taken back by its pool, also when the next map follows, or destroyed
// with no pool to go back to.
TEST_F(MapCardTest, TheBossBarGoesWithTheBoss) {
    struct Way {
        const char* name;
        int wave;
        std::function<void(GameManager&, PlayerProfile&)> end;
    };
    const std::vector<Way> ways = {
        {"shot dead", 10, [](GameManager&, PlayerProfile&) { KillAll(); }},
        {"shot dead on the map's last wave, then the next map", 20, [](GameManager& game, PlayerProfile&) {
             KillAll();
             // The next map is loaded one frame after the kill, without going through the map
             // card, so the bar must cope with the board changing right after the boss's death.
             Engine::Instance().RunFrame(kDt);
             game.ReloadBoardNextMap();
         }},
        {"shot dead after its pool went (the boss is destroyed)", 10, [](GameManager&, PlayerProfile&) {
             // The pool is released while the boss is alive, so at its death there is no pool to
             // return to. The bar must not depend on that return to notice that the boss has gone.
             SimplePool::Release("Boss");
             KillAll();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        StartGame(way.wave);
        const GameObject* health = GameObject::Find("BossHealth");
        ASSERT_NE(health, nullptr);
        const GameObject* bar = health->FindChild("Bar");
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->IsActiveInHierarchy());
        // The boss does not come at once, so the test waits for it, up to 20 s, and then half a
        // second more for the bar to appear.
        RunUntil([] { return UIBossHealth::FindBoss() != nullptr; }, 20.0f);
        ASSERT_NE(UIBossHealth::FindBoss(), nullptr);
        Run(0.5f);
        ASSERT_TRUE(bar->IsActiveInHierarchy());
        way.end(*m_Game, *m_Profile);
        Run(5.0f);
        EXPECT_EQ(UIBossHealth::FindBoss(), nullptr);
        EXPECT_FALSE(bar->IsActiveInHierarchy());
        // Each way needs a fresh game, so the fixture is taken down and set up again by hand. The
        // last round ends with a set-up that the test framework's own TearDown then clears.
        TearDown();
        SetUp();
    }
}

TEST_F(MapCardTest, ABurstOfGoldIconsPingsOnceAnIconAndAllReturnToTheirPool) {
    StartGame();
    int pings = 0;
    int updates = 0;
    const EventListener ping([&pings] { ++pings; });
    const EventListener update([&updates] { ++updates; });
    EventManager::StartListening("PingGold", ping);
    EventManager::StartListening("UpdateGold", update);
    // The pool's free count is the measure here: it must fall by exactly 15 while the icons fly
    // and return to this value afterwards. The pool needs at least 15 free icons for that
    // subtraction to hold.
    const std::size_t free = SimplePool::Find("Reward")->FreeCount();
    ASSERT_GE(free, 15u);
    RewardIconBurst::Show(ItemPackage(Item::GOLD, BigNumber(500)), {0.0f, -2.0f});
    Run(0.2f);
    EXPECT_EQ(SimplePool::Find("Reward")->FreeCount(), free - 15);
    Run(3.0f);
    // The 500 gold is shown by 15 icons, each with a ping of its own, but the amount is announced
    // with one update for the whole burst.
    EXPECT_EQ(pings, 15);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(SimplePool::Find("Reward")->FreeCount(), free) << "every icon back in its pool";

    // The same listener and counter serve the gems, and the count is not reset: 15 gold pings and
    // 10 gem pings make 25.
    EventManager::StartListening("PingGem", ping);
    RewardIconBurst::Show(ItemPackage(Item::GEM, BigNumber(5)), {0.0f, 0.0f});
    Run(3.5f);
    EXPECT_EQ(pings, 25) << "a gem burst flies ten icons";
    EXPECT_EQ(SimplePool::Find("Reward")->FreeCount(), free);
}

}  // namespace
}  // namespace korvanta
