/*
 * Runs the main scene through the frame loop and checks how the game manager reacts to won and
 * lost waves, mostly by looking at the profile's wave, the recorded screen requests, the pause
 * state and the spawner. Some tests play a wave and kill its enemies, while others call WinWave or
 * MarkLoseBoss directly to reach one rule without the fight. A popup named in m_Screens counts as
 * open and keeps its turn until CloseRaisedPopups, while any other popup is logged and refused.
 * That set therefore has to be filled before the request is raised.
 */
#include <string>
#include <vector>

#include "board/base_gun.h"
#include "board/board.h"
#include "combat/cell.h"
#include "board/map.h"
#include "combat/enemy.h"
#include "combat/ingame_entity_manager.h"
#include "config/game_data.h"
#include "flow_fixture.h"
#include "foundation/pool.h"
#include "foundation/simple_pool.h"
#include "platform/application.h"
#include "platform/camera.h"

namespace korvanta {
namespace {

// Collects the pointers into a vector of its own, so KillAll does not walk the entity manager's
// list while its enemies are being hit.
std::vector<Enemy*> LiveEnemies() {
    std::vector<Enemy*> enemies;
    for (IngameObject* object : IngameEntityManager::Instance().GetAllEnemyByType(IngameType::ENEMY)) {
        if (auto* enemy = dynamic_cast<Enemy*>(object)) enemies.push_back(enemy);
    }
    return enemies;
}

// Kills every enemy at once, as one step's bullets would, and ends the step.
void KillAll() {
    for (Enemy* enemy : LiveEnemies()) enemy->Damaged(BigNumber(1.0e30), Color::White(), "NoTextDamage");
    // The hits happen outside a frame step, so the queue is drained by hand, and only after the
    // whole loop; this way the win is already handled when KillAll returns.
    GameEventQueue::Main().Drain();
}

class GameManagerTest : public FlowTest {
protected:
    // Plays the current wave until everything is spawned, then kills it.
    void WinCurrentWave() {
        // Every fifth wave is a boss wave with a single enemy, so 3.2 s (192 frames) is enough,
        // while other waves get 12.5 s (750 frames). The profile must still name the running wave
        // here, because the win moves it on.
        Run(m_Profile->wave % 5 == 0 ? 3.2f : 12.5f);
        KillAll();
    }
};

// Start-up fills a pool for every bullet the weapons fire, under the name their shots ask
// for, so no shot has to build one.
TEST_F(GameManagerTest, StartUpPreloadsTheBulletsTheWeaponsFire) {
    StartMainScene(1);
    const std::vector<std::string> names = GameData::Instance().GetBulletNames();
    EXPECT_EQ(names, std::vector<std::string>{"Bullet"}) << "the shipped weapons fire one bullet template";
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Pool* pool = SimplePool::Find(name);
        ASSERT_NE(pool, nullptr);
        EXPECT_GE(pool->FreeCount(), static_cast<std::size_t>(GameManager::kBulletCopies));
    }
}

// An enemy table without an enemy that a wave needs stops the game at start-up with the
// broken-content report, instead of stalling at the first wave that needs it.
TEST_F(GameManagerTest, AnEnemyTableMissingAWavesEnemyStopsTheStart) {
    GameData& data = GameData::Instance();
    data.LoadDataTextsFromResources();
    std::vector<DataText> texts;
    for (const std::string& name : GameData::DataTextNames()) {
        const DataText* text = data.GetDataAssets(name);
        ASSERT_NE(text, nullptr) << name;
        // Only the Enemy text is replaced and the rest are copied unchanged, so the report can
        // name nothing else. IDs 1 to 3 remain of the six that the waves use, which is why the
        // message ends in 4, 5, 6.
        texts.push_back(name == "Enemy" ? DataText{name, R"([{"ID":1,"HP":8},{"ID":2,"HP":8},{"ID":3,"HP":8}])"} : *text);
    }
    data.SetDataTexts(texts);
    data.Load();
    // The short table has to be in GameData before the scene loads, because the check belongs to
    // start-up and its result is read after a single frame.
    ASSERT_TRUE(SceneManager::Instance().LoadScene("MainScene"));
    Run(kDt);
    EXPECT_EQ(GameManager::ConfigurationError(),
              "Configuration text \"Enemy\" has no record for the enemies the waves need: 4, 5, 6");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(GameManager::Instance()->IsStartGame());
}

TEST_F(GameManagerTest, WinningAMapsLastWaveOpensTheMapCardAndWaitsForIt) {
    m_Screens = {"POPUP_MAP_CARD"};
    StartMainScene(20);
    WinCurrentWave();
    ASSERT_EQ(m_Outcomes.size(), 1u);
    EXPECT_TRUE(m_Outcomes[0].won);
    EXPECT_TRUE(WasRequested("POPUP_MAP_CARD"));
    EXPECT_FALSE(WasRequested("POPUP_OPEN_BOX"));
    // This reference points into m_Requests, where another request could move the storage, so it
    // is used up before the frames run below.
    const ScreenRequest& card = m_Requests.back();
    ASSERT_NE(card.Get<MapCardRequest>(), nullptr);
    EXPECT_EQ(card.Get<MapCardRequest>()->commandCode, 1);
    EXPECT_EQ(card.Get<MapCardRequest>()->worlds, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(card.closePrevious);
    EXPECT_TRUE(m_Game->IsPauseGame());
    EXPECT_EQ(m_Profile->wave, 21);
    // The spawner starts nothing by itself; the card does, once the player confirms.
    const std::size_t requests = m_Requests.size();
    Run(10.0f);
    EXPECT_TRUE(m_Spawner->IsWaveDecided());
    EXPECT_EQ(m_Requests.size(), requests);
}

TEST_F(GameManagerTest, WithoutAMapCardTheNextMapStartsAtOnce) {
    StartMainScene(20);
    WinCurrentWave();
    EXPECT_TRUE(WasRequested("POPUP_MAP_CARD"));
    // With m_Screens empty the card is refused and its turn dropped, so wave 21 is already running
    // here without a single frame in between.
    EXPECT_FALSE(m_Game->IsPauseGame());
    EXPECT_FALSE(m_Spawner->IsWaveDecided());
    EXPECT_EQ(m_Spawner->m_TargetKilledEnemy, Spawner::kNormalWaveEnemies);
}

TEST_F(GameManagerTest, TheCameraStaysCentredOnTheBoardOfEveryMap) {
    StartMainScene(1);
    const auto cameraOverMap = [&] {
        // The offset between camera and map is compared, not the camera's own position, and the
        // map is read again on each call so that it is the one the board holds after a reload.
        return m_Game->MainCamera()->transform().Position().x - m_Game->m_Board->m_Map->transform().Position().x;
    };
    ASSERT_NE(m_Game->MainCamera(), nullptr);
    const float first = cameraOverMap();
    for (const int wave : {21, 41}) {
        m_Profile->wave = wave;
        m_Game->ReloadBoardNextMap();
        EXPECT_NEAR(cameraOverMap(), first, 1e-5f) << "wave " << wave;
    }
}

TEST_F(GameManagerTest, BossWavesPauseForTheRareBossBox) {
    m_Screens = {"POPUP_OPEN_BOX"};
    StartMainScene(4);
    // Wave 20 is left out although it divides by five: it ends a map and raises the map card
    // instead of the box.
    for (const int level : {5, 10, 15, 25, 35}) {
        // An empty log makes index 0 the first request of this win, not one left from the round
        // before.
        m_Requests.clear();
        m_Profile->wave = level;
        m_Game->WinWave(level);
        ASSERT_TRUE(WasRequested("POPUP_OPEN_BOX")) << "wave " << level;
        EXPECT_FALSE(WasRequested("POPUP_MAP_CARD"));
        EXPECT_EQ(m_Requests[0].target, "POPUP_OPEN_BOX");
        const OpenBoxRequest* box = m_Requests[0].Get<OpenBoxRequest>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->boxType, BoxType::RARE);
        EXPECT_TRUE(box->isBonusBox);
        EXPECT_TRUE(box->isBossBox);
        EXPECT_FALSE(m_Requests[0].closePrevious);
        EXPECT_TRUE(m_Game->IsPauseGame()) << "wave " << level;
        CloseRaisedPopups();
        EXPECT_FALSE(m_Game->IsPauseGame()) << "wave " << level;
    }
}

TEST_F(GameManagerTest, TheNextWaveWaitsThreeSecondsAndTheBoxAfterABossWin) {
    m_Screens = {"POPUP_OPEN_BOX"};
    StartMainScene(5);
    WinCurrentWave();
    ASSERT_TRUE(m_Game->IsPauseGame());
    // Held by the open box well past the three seconds.
    Run(5.0f);
    EXPECT_TRUE(m_Spawner->IsWaveDecided());
    CloseRaisedPopups();
    const double afterResume = RunUntil([this] { return !m_Spawner->IsWaveDecided(); }, 1.0f);
    // The spawner notices the end of the pause at its next check, at most kPauseCheck later; two
    // frames are allowed for rounding to whole frames.
    EXPECT_LE(afterResume, Spawner::kPauseCheck + 2 * kDt);
    EXPECT_EQ(m_Profile->wave, 6);
}

TEST_F(GameManagerTest, TheNextWaveStartsNoEarlierThanThreeSecondsAfterAWin) {
    StartMainScene(2);
    WinCurrentWave();
    ASSERT_EQ(m_Outcomes.size(), 1u);
    // The clock starts right after the kill, since KillAll has already decided the wave. The upper
    // bound below leaves 0.1 s, about six frames.
    const double wait = RunUntil([this] { return !m_Spawner->IsWaveDecided(); }, 5.0f);
    EXPECT_GE(wait, Spawner::kWinWait - 1e-6);
    EXPECT_LT(wait, Spawner::kWinWait + 0.1);
    EXPECT_EQ(m_Spawner->m_TargetKilledEnemy, Spawner::kNormalWaveEnemies);
}

TEST_F(GameManagerTest, LevelUpBonusOnlyForANewRecordEndingInFourOrNine) {
    m_Screens = {"POPUP_LEVELUP"};
    StartMainScene(2);
    struct Case {
        int level;
        int recordBefore;
        bool popup;
    };
    const Case cases[] = {
        {8, 8, true},    // record 8 -> 9
        {13, 13, true},  // record 13 -> 14
        {8, 9, false},   // the record stays
        {8, 12, false},
        {3, 3, false},   // not above wave 5
        {6, 6, false},   // record 6 -> 7 does not end in 4 or 9
    };
    for (const Case& c : cases) {
        m_Requests.clear();
        m_Profile->wave = c.level;
        // A win changes both the wave and the record, so each case sets both and does not depend
        // on the one before.
        m_Profile->reLv = c.recordBefore;
        m_Game->WinWave(c.level);
        EXPECT_EQ(WasRequested("POPUP_LEVELUP"), c.popup) << "wave " << c.level << " record " << c.recordBefore;
        if (c.popup) {
            ASSERT_NE(m_Requests[0].Get<GoldAmount>(), nullptr);
            // The bonus belongs to the wave reached, not the one won: winning wave 8 pays
            // GetLevelBonusGold(9).
            EXPECT_EQ(m_Requests[0].Get<GoldAmount>()->amount, GameData::GetLevelBonusGold(c.level + 1));
        }
        // POPUP_LEVELUP is taken as open here, yet unlike the box and the map card it does not
        // pause the game.
        EXPECT_FALSE(m_Game->IsPauseGame());
    }
}

TEST_F(GameManagerTest, ALostBossHoldsThePlayerUntilOneFightBoss) {
    StartMainScene(5);
    Run(3.2f);
    ASSERT_EQ(LiveEnemies().size(), 1u);
    // Requests from the start of the boss wave are dropped, so the empty log checked below speaks
    // only for the loss and the later win.
    m_Requests.clear();
    m_Game->MarkLoseBoss(50.0f);
    ASSERT_EQ(m_Outcomes.size(), 1u);
    EXPECT_EQ(m_Outcomes[0].wave, 5);
    EXPECT_FALSE(m_Outcomes[0].won);
    EXPECT_TRUE(m_Profile->IsStuckBoss());
    EXPECT_EQ(m_Profile->wave, 4);
    EXPECT_TRUE(m_Requests.empty()) << "above 30 % nothing is offered";

    // Winning the wave before the boss keeps the player there and shows nothing.
    m_Game->WinWave(4);
    EXPECT_EQ(m_Profile->wave, 4);
    EXPECT_TRUE(m_Requests.empty());

    m_Game->FightBoss();
    m_Game->FightBoss();  // a second tap does not skip the boss
    EXPECT_EQ(m_Profile->wave, 5);
    EXPECT_FALSE(m_Profile->IsStuckBoss());
    // Four seconds cover the three-second wait between waves. The target of one enemy then shows
    // that the boss wave started, not a normal one.
    RunUntil([this] { return !m_Spawner->IsWaveDecided(); }, 4.0f);
    EXPECT_FALSE(m_Spawner->IsWaveDecided());
    EXPECT_EQ(m_Spawner->m_TargetKilledEnemy, 1);
    EXPECT_EQ(m_Outcomes.size(), 1u) << "the dropped wave reports nothing";
}

TEST_F(GameManagerTest, FightBossDoesNothingUnlessHeldBeforeABoss) {
    StartMainScene(3);
    m_Game->FightBoss();
    m_Game->FightWeakerBoss();
    EXPECT_EQ(m_Profile->wave, 3);
    EXPECT_FALSE(m_Spawner->IsWaveDecided());
}

TEST_F(GameManagerTest, TheReduceBossOfferNeedsThirtyPercentOrLess) {
    m_Screens = {"POPUP_REDUCE_BOSS"};
    StartMainScene(5);
    m_Game->MarkLoseBoss(30.01f);
    EXPECT_FALSE(WasRequested("POPUP_REDUCE_BOSS"));
    EXPECT_FALSE(m_Game->IsPauseGame());

    // The first loss put the player back to wave 4, so the second one needs wave 5 and a fresh
    // wave again. The two values, 30.01 and 30, show that the limit itself still gets the offer.
    m_Profile->wave = 5;
    m_Spawner->StartNewWave(false);
    m_Game->MarkLoseBoss(30.0f);
    EXPECT_TRUE(WasRequested("POPUP_REDUCE_BOSS"));
    EXPECT_TRUE(m_Game->IsPauseGame());
}

TEST_F(GameManagerTest, AMissingPopupNeverHoldsTheGame) {
    StartMainScene(5);
    m_Game->MarkLoseBoss(10.0f);
    EXPECT_TRUE(WasRequested("POPUP_REDUCE_BOSS"));
    EXPECT_FALSE(m_Game->IsPauseGame());
    // The loss above lowered the wave, so it is set by hand; wave 10 then raises the boss box,
    // which nobody takes either.
    m_Profile->wave = 10;
    m_Game->WinWave(10);
    EXPECT_FALSE(m_Game->IsPauseGame());
}

TEST_F(GameManagerTest, AutoMergeTurnsOnAfterWaveFiveAndStaysOn) {
    StartMainScene(5);
    Run(kDt);
    EXPECT_FALSE(m_Game->IsAutoMatch());
    m_Profile->wave = 6;
    // The switch is updated while frames run, so each change of the wave needs a frame before it
    // is checked.
    Run(kDt);
    EXPECT_TRUE(m_Game->IsAutoMatch());
    m_Profile->wave = 4;
    Run(kDt);
    EXPECT_TRUE(m_Game->IsAutoMatch());
    EXPECT_TRUE(m_Game->IsStartGame());
}

TEST_F(GameManagerTest, AGunKindsNewLevelRaisesItsWeakerPiecesOnTheBoard) {
    // Wave 3 is below the point where automatic merging turns on, so the two equal level 1 pieces
    // stay apart.
    StartMainScene(3);
    Board* board = m_Game->m_Board.Get();
    ASSERT_NE(board, nullptr);
    // A package and a gun of level 1 and a merged gun of level 4, all of gun 1.
    const std::vector<std::pair<int, Cell*>> pieces = {
        {1, board->m_WaitingBoardCells[0].Get()}, {1, board->m_GunPointCells[0].Get()}, {4, board->m_GunPointCells[1].Get()}};
    for (const auto& [level, cell] : pieces) {
        BaseGun* piece = m_Game->SpawnGunPack(1, level);
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(piece->TakeCell(cell));
    }
    Run(kDt);
    const auto levels = [&pieces] {
        std::vector<int> out;
        // Levels are read through the cells, not through kept piece pointers. The cast relies on
        // each of the three cells still holding a gun piece.
        for (const auto& [level, cell] : pieces) out.push_back(static_cast<BaseGun*>(cell->GetInTileObject())->GetLevel());
        return out;
    };
    ASSERT_EQ(levels(), (std::vector<int>{1, 1, 4}));

    // Two level-ups take gun 1 from level 1 to 3, so the pieces at 1 rise to 3 and the merged one
    // keeps its 4. No frame runs before the check, so the board must change within the call.
    m_Profile->GunLevelUp(1);
    m_Profile->GunLevelUp(1);
    EXPECT_EQ(levels(), (std::vector<int>{3, 3, 4})) << "pieces below the kind's level come up to it, the others stay";
    EXPECT_EQ(m_Profile->GetCellData().at(board->m_GunPointCells[0]->id).level, 3) << "and the board is saved so";
}

}  // namespace
}  // namespace korvanta
