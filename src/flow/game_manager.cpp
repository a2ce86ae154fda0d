#include "flow/game_manager.h"

#include "ads/reward_ads_manager.h"
#include "board/base_gun.h"
#include "board/big_gun.h"
#include "board/board.h"
#include "combat/cell.h"
#include "board/gun_count_check.h"
#include "board/gun_package_manager.h"
#include "board/gun_take_cell.h"
#include "board/map.h"
#include "board/player.h"
#include "combat/effect.h"
#include "config/game_data.h"
#include "foundation/screen_requests.h"
#include "flow/spawner.h"
#include "flow/tutorial_gate.h"
#include "foundation/event_manager.h"
#include "foundation/game_event_queue.h"
#include "foundation/game_events.h"
#include "foundation/message_dispatcher.h"
#include "foundation/simple_pool.h"
#include "foundation/utilss.h"
#include "platform/application.h"
#include "platform/camera.h"
#include "platform/component_registry.h"
#include "platform/launch_options.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "platform/transform.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "config/sprite_manager.h"
#include "foundation/wave_rules.h"

namespace korvanta {

GameManager* GameManager::s_Instance = nullptr;

// Hands out a reference to one shared function, so assigning to the result installs the starter;
// it is empty until then. Being a local static, it exists from the first call, whatever the order
// of static initialisation.
std::function<void()>& GameManager::AutoplayStarter() {
    static std::function<void()> start;
    return start;
}

namespace {

std::string& ConfigurationErrorText() {
    static std::string text;
    return text;
}

// Registered once for the whole process; runs on every ResetAllProcessState().
const bool kResetRegistered = (RegisterProcessReset([] { GameManager::ResetForTests(); }), true);

PlayerProfile* Profile() { return ProfileManager::MyProfile(); }


}  // namespace

// Empty unless StopOnBrokenContent has run since the last reset.
const std::string& GameManager::ConfigurationError() { return ConfigurationErrorText(); }

// Keeps the report for ConfigurationError and then asks the application to quit. The call returns
// to Init, which must still return false to keep the game from starting.
void GameManager::StopOnBrokenContent(const std::string& report) {
    ConfigurationErrorText() = report;
    Log::Warn("korvanta: " + report);
    Application::Quit();
}

void GameManager::ResetForTests() {
    s_Instance = nullptr;
    GamePause::ReleaseAll();
    ConfigurationErrorText().clear();
}

void GameManager::OnCreated() {
    s_Instance = this;
    GamePause::ReleaseAll();
    // A won wave moves the game on: the next wave, and what the player is offered.
    GameEventQueue::Main().Listen<WaveWon>(GameStage::COUNT, *this, [this](const WaveWon& won) {
        if (s_Instance == this) WinWave(won.wave);
    });
    GameObject::DontDestroyOnLoad(&gameObject());
    RewardAdsManager::Instance().Init();
    RewardAdsManager::SetGameStartedCheck([] { return s_Instance != nullptr && s_Instance->IsStartGame(); });
    // A gun kind's new level raises the pieces of that kind on the board to it.
    PlayerProfile::SetCheckWeakerGunCallback([] {
        if (s_Instance != nullptr) s_Instance->CheckAndLevelUpWeakerGun();
    });
    Input::Instance().SetMultiTouchEnabled(true);
}

GameManager::~GameManager() {
    if (s_Instance != this) return;
    s_Instance = nullptr;
    GamePause::ReleaseAll();
}

Camera* GameManager::MainCamera() const { return m_MainCamera.Get(); }

void GameManager::SetMainCamera(Camera* camera) { m_MainCamera = camera; }

void GameManager::OnFirstFrame() {
    // When Init refuses the content, no wave, notification or autoplay starts either.
    if (!Init()) return;
    StartGame();
    m_PushNotificationManager.ScheduleDailyPush();
    StartAutoplay();
}

void GameManager::OnAppPause(bool paused) {
    // Scheduled on the way into the background, not on the return.
    if (paused) m_PushNotificationManager.ScheduleDailyPush();
}

void GameManager::OnAppQuit() { m_PushNotificationManager.ScheduleDailyPush(); }

void GameManager::StartAutoplay() {
    // Needs both the launch option and an installed starter, because calling an empty
    // std::function throws. The first pair of parentheses fetches the function, the second runs
    // it.
    if (LaunchOptions::Current().autoplay && AutoplayStarter()) AutoplayStarter()();
}

bool GameManager::Init() {
    // The catalogue first: the gun manager and the weapons find their templates in it. A scene
    // without one gets the shipped catalogue.
    if (SpriteManager::Instance() == nullptr) {
        GameObject::Instantiate(Resources::Instance().LoadTemplate("Ingame/SpriteManager"));
    }
    SpriteManager* catalogue = SpriteManager::Instance();
    if (catalogue != nullptr) catalogue->Init();
    GameData& data = GameData::Instance();
    // The tables are read once a process: guns and weapons already in play keep pointers
    // into them, so a second game manager must not rebuild them under their feet.
    if (!data.EmptyTableReport().empty()) {
        data.LoadDataTextsFromResources();
        data.Load();
    }
    // No wave may start on an empty table: a configuration text that is missing, unreadable
    // or without a single good record stops the game here with one line naming it; so does an
    // enemy table without an enemy a wave needs, and a gun or weapon table without a record
    // the board needs.
    std::string report = data.EmptyTableReport();
    if (report.empty()) report = data.MissingEnemyReport();
    if (report.empty()) report = data.MissingGunReport();
    if (!report.empty()) {
        StopOnBrokenContent(report);
        return false;
    }
    if (GunPackageManager* guns = m_GunPackManager.Get()) guns->Init();
    PreloadBullets(catalogue);
    if (Spawner* spawner = m_Spawner.Get()) spawner->Init();
    // The profile was loaded before the tables: what it owns and what its board holds is
    // checked against them now.
    if (PlayerProfile* profile = Profile()) profile->CheckGunKinds(data);
    if (Board* board = m_Board.Get()) {
        board->Init();
        if (const PlayerProfile* profile = Profile()) {
            const GunCountCheck::Pieces saved = GunCountCheck::Saved(profile->GetCellData());
            board->LoadGunBoardData(profile->GetCellData());
            GunCountCheck::CheckLoaded(saved);
        }
    }
    CheckAndLevelUpWeakerGun();
    return true;
}

void GameManager::PreloadBullets(const SpriteManager* catalogue) {
    if (catalogue == nullptr) return;
    // The bullet templates the weapons fire, each under the name their shots ask the pool for,
    // so the first shot finds its bullets ready.
    for (const std::string& name : GameData::Instance().GetBulletNames()) {
        // A pool that already exists, for instance from an earlier manager, isn't filled again.
        if (SimplePool::Find(name) != nullptr) continue;
        // A bullet name without a template is passed over here without a log line.
        if (const ObjectTemplate* bullet = catalogue->GetBulletTemplate(name)) SimplePool::Preload(bullet, kBulletCopies, name);
    }
}

void GameManager::StartGame() {
    // Raised before the wave starts, and it stays raised even if StartNewWave finds no spawner or
    // board and only logs.
    bStartGame = true;
    StartNewWave();
    if (Player* player = m_Player.Get()) player->StartGame();
    // Comes last, so the lock is put on after Player::StartGame has run.
    LockForBigGunTutorial();
}

// Applies only while the gate reports that it is waiting for the big gun tutorial. The player is
// locked even if there is no big gun to hold back.
void GameManager::LockForBigGunTutorial() const {
    const TutorialGate* tutorial = TutorialGate::Current();
    if (tutorial == nullptr || !tutorial->IsWaitingBigGunTutorial()) return;
    Player* player = m_Player.Get();
    if (player == nullptr) return;
    player->SetLock(true);
    if (BigGun* bigGun = player->GetBigGun()) bigGun->IsHoldingFire = true;
}

void GameManager::StartNewWave() {
    Spawner* spawner = m_Spawner.Get();
    const Board* board = m_Board.Get();
    if (spawner == nullptr || board == nullptr) {
        Log::Write("Erro  GameManager: no spawner or board in the scene");
        return;
    }
    // The ways are read from the board at this moment, so after a map change the board must be
    // reloaded before this is called.
    spawner->StartSpawn(board->m_Ways);
}

void GameManager::OnFrame() {
    const PlayerProfile* profile = Profile();
    // The limit itself is still excluded: merging switches on from the first wave above
    // kAutoMergeAfterWave. The flags are only ever set here, so repeating this each frame changes
    // nothing.
    if (profile == nullptr || profile->wave <= kAutoMergeAfterWave) return;
    bAutoMach = true;
    if (GunPackageManager* guns = m_GunPackManager.Get()) guns->bAutoMerge = true;
}

void GameManager::MarkLose() {
    Spawner* spawner = m_Spawner.Get();
    // The first loss decides the wave. Calls that arrive once it is decided return here, without a
    // second sound, message or offer.
    if (spawner == nullptr || spawner->IsWaveDecided()) return;
    spawner->LoseWave();
    Sound::Play("loss");
    // The enemies are the receivers, so the player's loss is announced to them as a win.
    MessageDispatcher::Instance()->DispatchMessage(IngameType::ENEMY, MessageTypes::Msg_Win);
    OfferLoseReward();
}

void GameManager::MarkLoseBoss(float percentageHP) {
    Spawner* spawner = m_Spawner.Get();
    if (spawner == nullptr || spawner->IsWaveDecided()) return;
    spawner->LoseWave();
    Sound::Play("loss");
    MessageDispatcher::Instance()->DispatchMessage(IngameType::ENEMY, MessageTypes::Msg_Win);
    // Unlike MarkLose, this offers no reward. The game pauses for the popup only if the boss is at
    // or below kReduceBossPercentage, and otherwise runs on.
    if (percentageHP <= kReduceBossPercentage) PauseFor(ScreenRequest{"POPUP_REDUCE_BOSS", NoValues{}, true});
}

void GameManager::OfferLoseReward() {
    // One offer at a time: a loss while the last offer waits or is up adds none, and the
    // rotation moves on only when an offer is made.
    if (!m_LoseOffer.expired()) return;
    const PlayerProfile* profile = Profile();
    switch (RewardAdsManager::Instance().GetLoseRewardType()) {
        case WatchVideoRewardType::X2_SPEED:
            m_LoseOffer = ScreenRequests::Raise(ScreenRequest{"OnOpenX2GunSpeed", NoValues{}, true});
            break;
        case WatchVideoRewardType::X2_GOLD:
            m_LoseOffer = ScreenRequests::Raise(ScreenRequest{"OnOpenX2GoldEarn", NoValues{}, true});
            break;
        case WatchVideoRewardType::GOLD:
            m_LoseOffer = ScreenRequests::Raise(ScreenRequest{
                "POPUP_LOSING_BONUS", GoldAmount{GameData::GetLosingBonusGold(profile != nullptr ? profile->wave : 1)}, true});
            break;
        case WatchVideoRewardType::AUTO_TAP:
            m_LoseOffer = ScreenRequests::Raise(ScreenRequest{"POPUP_AUTO_TAP", NoValues{}, true});
            break;
        default:
            break;
    }
}

void GameManager::WinWave(int level) {
    PlayerProfile* profile = Profile();
    if (profile == nullptr) return;
    const int record = profile->reLv;
    profile->WaveUp();
    Sound::Play("win");
    if (TutorialGate* tutorial = TutorialGate::Current()) tutorial->CheckShowTutorial();
    if (WaveRules::EndsMap(level)) {
        OpenMapCard(level);
    } else if (WaveRules::IsBossWave(level)) {
        PauseFor(ScreenRequest{"POPUP_OPEN_BOX", OpenBoxRequest{BoxType::RARE, true, true}, false});
    } else if (level > kAutoMergeAfterWave && record % 5 == 3 && profile->reLv > record) {
        ScreenRequests::Raise(ScreenRequest{"POPUP_LEVELUP", GoldAmount{GameData::GetLevelBonusGold(profile->wave)}, false});
    }
    EventManager::TriggerEvent(GameEvent::kCheckBonus);
    EventManager::TriggerEvent(GameEvent::kLevelUp);
}

void GameManager::OpenMapCard(int level) {
    const int w = Utilss::GetWorldByLevel(level);
    if (PauseFor(ScreenRequest{"POPUP_MAP_CARD", MapCardRequest{1, {w - 1, w, w + 1, w + 2}}, true})) return;
    // Without the card the player goes on to the next map at once.
    ReloadBoardNextMap();
    StartNewWave();
}

bool GameManager::PauseFor(const ScreenRequest& request) { return !ScreenRequests::Raise(request, true).expired(); }

void GameManager::DoubleSpeed(double minute) {
    // Minutes become seconds, so 2.5 adds 150. The time is added before the messages, so it is
    // already in the profile when the guns hear of it.
    if (PlayerProfile* profile = Profile()) profile->AddX2AttackSpeedTime(minute * 60.0);
    MessageDispatcher* dispatcher = MessageDispatcher::Instance();
    dispatcher->DispatchMessage(IngameType::GUN, MessageTypes::Msg_DoubleSpeed);
    dispatcher->DispatchMessage(IngameType::BIG_GUN, MessageTypes::Msg_DoubleSpeed);
}

void GameManager::DoubleGoldEarn(double minute) {
    if (PlayerProfile* profile = Profile()) profile->AddX2GoldEarnTime(minute * 60.0);
}

void GameManager::FightBoss() {
    PlayerProfile* profile = Profile();
    Spawner* spawner = m_Spawner.Get();
    // Only a player stuck at a boss may call it up. The spawner is checked first too, so the stuck
    // state isn't cleared when no fight can start.
    if (profile == nullptr || spawner == nullptr || !profile->IsStuckBoss()) return;
    profile->UnStuckBoss();
    spawner->FightBoss();
}

void GameManager::FightWeakerBoss() {
    PlayerProfile* profile = Profile();
    Spawner* spawner = m_Spawner.Get();
    if (profile == nullptr || spawner == nullptr || !profile->IsStuckBoss()) return;
    profile->UnStuckBoss();
    spawner->FightWeakerBoss();
}

// The order is fixed: recall the guns, note the old map's position, reload, move the camera, then
// put the pieces back from the profile's cell data.
void GameManager::ReloadBoardNextMap() {
    // Lives until the method returns, so it spans the recall, the reload and the restoring of the
    // pieces.
    GunCountCheck::Scope check("a map change");
    if (GunPackageManager* guns = m_GunPackManager.Get()) guns->RecallAllGun();
    Board* board = m_Board.Get();
    if (board == nullptr) return;
    const Map* before = board->m_Map.Get();
    // Copied as a number before ReloadBoard, which may replace the map; afterwards the old pointer
    // is only tested for null and never followed.
    const float wasAt = before != nullptr ? before->transform().Position().x : 0.0f;
    board->ReloadBoard();
    // A reloaded layout stands left of where the first one stood: the camera goes with it,
    // so the new board is as centred on the screen as the first.
    const Map* after = board->m_Map.Get();
    if (Camera* camera = m_MainCamera.Get(); camera != nullptr && before != nullptr && after != nullptr) {
        // Moves the camera by the map's own shift, sideways only: a map going from x = 4 to x = -6
        // moves it by -10.
        camera->transform().Translate({after->transform().Position().x - wasAt, 0.0f});
    }
    if (const PlayerProfile* profile = Profile()) board->ReloadGunBoardData(profile->GetCellData());
}

void GameManager::CheckAndLevelUpWeakerGun() {
    if (GunPackageManager* guns = m_GunPackManager.Get()) guns->CheckAndLevelUpWeakerGun();
}

bool GameManager::SpawnGunPackageToWaitingBoard() {
    const Board* board = m_Board.Get();
    Cell* cell = board != nullptr ? board->GetFreeWaitingCell() : nullptr;
    const PlayerProfile* profile = Profile();
    // The cell is checked before anything is spawned, so a full waiting board returns false and
    // leaves no package without a place.
    if (cell == nullptr || profile == nullptr) return false;
    GunCountCheck::Scope check("buying a package");
    BaseGun* package = SpawnGunPack(profile->GetRandomSpawnGun(), -1);
    if (package == nullptr) return false;
    // Tells the running check about the new piece, so that it is expected when the scope ends.
    check.Adds(package->m_GunID, package->GetLevel());
    package->TakeCell(cell);
    package->SetPos(cell->transform().Position());
    return true;
}

BaseGun* GameManager::SpawnGunPack(int gunID, int level) {
    GunPackageManager* guns = m_GunPackManager.Get();
    if (guns == nullptr) return nullptr;
    // A negative level, such as the -1 used above, calls the overload without a level; 0 is passed
    // on as a real level.
    return level < 0 ? guns->SpawnGunPackage(gunID) : guns->SpawnGunPackage(gunID, level);
}

bool GameManager::GunTakeCell(BaseGun* gun, Cell* targetCell) {
    // The namespace is needed: inside the class the plain name finds this member and hides the
    // free function.
    return gun != nullptr && korvanta::GunTakeCell(*gun, targetCell);
}

GameObject* GameManager::PutEffect(const std::string& name, Vec2 position) { return Effect::PutEffect(name, position); }

void GameManager::Describe(ComponentTypeBuilder<GameManager>& type) {
    // The fields are the scene references the methods test before use. FightBoss is the one method
    // bound by name, so its string must stay if the method is renamed.
    type.Field("m_MainCamera", &GameManager::m_MainCamera)
        .Field("m_Board", &GameManager::m_Board)
        .Field("m_Spawner", &GameManager::m_Spawner)
        .Field("m_GunPackManager", &GameManager::m_GunPackManager)
        .Field("m_Player", &GameManager::m_Player)
        .Method("FightBoss", &GameManager::FightBoss);
}

}  // namespace korvanta
