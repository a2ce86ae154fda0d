/*
 * Drives the cycle of waves as timed routines: a start method resets the counters, a routine shows
 * the banner and sends enemies along the stored road, and kills or arrivals settle the outcome.
 * The profile's wave number picks normal or boss wave, and BeginWave copies it so that the running
 * wave keeps its own number. Kills come in through the event queue, while arrivals go out to the
 * GameManager. m_WaveDecided separates the waves: once it is set, kills and losses are ignored
 * until the next BeginWave clears it. Pools must be filled through Init before anything spawns.
 */
#include "flow/spawner.h"

#include <string>

#include "board/way_cell.h"
#include "combat/boss.h"
#include "combat/enemy.h"
#include "config/game_data.h"
#include "flow/game_manager.h"
#include "foundation/screen_requests.h"
#include "flow/wave_outcomes.h"
#include "foundation/event_manager.h"
#include "foundation/game_event_queue.h"
#include "foundation/game_events.h"
#include "foundation/message_dispatcher.h"
#include "foundation/simple_pool.h"
#include "foundation/typed_event.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "foundation/wave_rules.h"

namespace korvanta {

namespace {

const std::string kEnemyFolder = "Enemy/";

// Reads the profile afresh on each call, so the result changes as soon as the wave number moves;
// without a profile it is wave 1.
int CurrentWave() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->wave : 1;
}

// Without a game controller nothing counts as paused, so the routines run on.
bool IsPaused() {
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->IsPauseGame();
}

bool TemplateExists(const std::string& path) {
    return Files::Exists(Resources::Instance().Root() + "/" + path + ".json");
}

// The spawner keeps no list of living enemies; the message reaches whatever listens under the
// ENEMY type.
void DeactivateAllEnemies() {
    MessageDispatcher::Instance()->DispatchMessage(IngameType::ENEMY, MessageTypes::Msg_Deactive);
}

// Sets up a pooled enemy for its walk: registry, record, hit points, way. nullptr (with the
// object back in its pool) when the record is missing.
template <class T>
T* SetUpEnemy(GameObject* go, int enemyID, const BigNumber& hp, float speedFactor, int level,
              std::vector<Vec2> way, std::function<void(T&)> arrived) {
    if (go == nullptr) return nullptr;
    T* enemy = go->GetComponent<T>();
    const CharacterInfo* chf = GameData::Instance().GetEnemyConfig(enemyID);
    // The object has already left its pool here, so a failed set-up must hand it back before
    // returning.
    if (enemy == nullptr || chf == nullptr) {
        Log::Write("Erro  spawner: no enemy " + std::to_string(enemyID) + " for " + go->name());
        SimplePool::Despawn(go);
        return nullptr;
    }
    enemy->RegisterInScene();
    enemy->SetEnemyID(enemyID);
    enemy->InitCharacterInfo(*chf);
    enemy->InitSpecification(hp, BigNumber::ZERO(), chf->speed * speedFactor, chf->maxSpeed, chf->acceleration, level, 1);
    // The walk starts after the record, hit points and speed are in place. The callback runs long
    // after this function has returned, so it holds its own copy of arrived.
    enemy->MoveByWay(std::move(way), [enemy, arrived] { arrived(*enemy); });
    return enemy;
}

// The enemy is taken off the road before the loss is told. Without a controller the arrival has no
// further effect.
void ArrivedEnemy(Enemy& enemy) {
    enemy.Deactive();
    if (GameManager* game = GameManager::Instance()) game->MarkLose();
}

}  // namespace

void Spawner::OnCreated() {
    // This binding is removed by hand in the destructor, which has to name the same event, object
    // and method.
    EventManager::StartListening(GameEvent::kWaveUp, EventListener::Bind(this, &Spawner::UpdateEnemyPools));
    TypedEvent<BossBrokeUp>::Listen(*this, [this](const BossBrokeUp& minis) { SpawnMinis(minis); });
    GameEventQueue& events = GameEventQueue::Main();
    events.Listen<EnemyKilled>(GameStage::COUNT, *this, [this](EnemyKilled&) { MarkKill(); });
    events.Listen<WaveWon>(GameStage::COUNT, *this, [this](const WaveWon& won) {
        // After a wave that ends the map no follow-up is scheduled here; the next wave waits for
        // an outside call such as StartSpawn.
        if (!WaveRules::EndsMap(won.wave)) StartNewWaveWin();
    });
}

void Spawner::SpawnMinis(const BossBrokeUp& minis) {
    // The target has to grow before the count reaches the old one, because MarkKill wins on
    // equality. A boss wave starts with a target of 1; four minis raise it to 5.
    AddTargetKillEnemy(static_cast<int>(minis.positions.size()));
    for (const Vec2 pos : minis.positions) SpawnEnemyMini(minis.enemyID, pos, minis.hp, minis.level, minis.way);
}

Spawner::~Spawner() { EventManager::StopListening(GameEvent::kWaveUp, EventListener::Bind(this, &Spawner::UpdateEnemyPools)); }

void Spawner::Init() { PrepareEnemy(PoolWorld(CurrentWave())); }

void Spawner::UpdateEnemyPools() { Init(); }

// Integer division moves to the next world exactly when the wave reaches a multiple of kMapWaves:
// that wave itself already gives 2 the first time.
int Spawner::PoolWorld(int wave) { return wave / WaveRules::kMapWaves + 1; }

std::string Spawner::EnemyTemplatePath(const std::string& prefix, int world) {
    if (world < 1) world = 1;
    if (!TemplateExists(kEnemyFolder + prefix + std::to_string(world))) {
        // Templates are numbered from 1 without gaps; past the last one they repeat.
        int count = 0;
        while (TemplateExists(kEnemyFolder + prefix + std::to_string(count + 1))) ++count;
        // With five templates, world 7 becomes (7 - 1) % 5 + 1 = 2. With none at all the number
        // stays as it is, and PrepareEnemy logs the path it cannot load.
        if (count > 0) world = (world - 1) % count + 1;
    }
    return kEnemyFolder + prefix + std::to_string(world);
}

void Spawner::PrepareEnemy(int world) {
    struct PoolPlan {
        const char* name;
        std::string path;
        int copies;
    };
    // The pool names are the keys that SpawnEnemy, SpawnEnemyMini and SpawnBoss ask for, so they
    // stay the same in every world while only the template behind them changes.
    const PoolPlan plans[] = {{"Enemy", EnemyTemplatePath("Enemy_", world), kEnemyCopies},
                              {"EnemyMini", kEnemyFolder + "EnemyMini", kMiniCopies},
                              {"Boss", EnemyTemplatePath("Boss_", world), kBossCopies}};
    for (const PoolPlan& plan : plans) {
        // The old pool goes first, so the name can be filled from another world's template. A
        // missing template skips only its own kind.
        SimplePool::Release(plan.name);
        const ObjectTemplate* prefab = Resources::Instance().LoadTemplate(plan.path);
        if (prefab == nullptr) {
            Log::Write("Erro  spawner: no enemy template " + plan.path);
            continue;
        }
        SimplePool::Preload(prefab, plan.copies, plan.name);
    }
}

void Spawner::StartSpawn(const std::vector<Ref<WayCell>>& way) {
    // The road is kept for all following waves, until another StartSpawn replaces it.
    m_CurrentWay = way;
    StartNewWave(false);
}

void Spawner::StartNewWave(bool isWeakerBoss) {
    // The kind of wave follows the profile at this moment, so callers change the wave number
    // first. On a normal wave isWeakerBoss has no effect.
    if (WaveRules::IsBossWave(CurrentWave())) {
        StartBossWave(isWeakerBoss);
    } else {
        StartNormalWave();
    }
}

void Spawner::BeginWave(int enemies) {
    // Spawn routines share m_RemainingSpawnEnemy, so an older one still running would use up the
    // new wave's enemies.
    StopRoutine(m_SpawnRoutine);
    m_CurrentKilledEnemy = 0;
    m_RemainingSpawnEnemy = enemies;
    m_TargetKilledEnemy = enemies;
    m_WaveDecided = false;
    // Both start methods read this copy right after BeginWave, and ReportOutcome uses it later,
    // even if the profile has moved on by then.
    m_CurrentWave = CurrentWave();
}

void Spawner::StartNormalWave() {
    BeginWave(kNormalWaveEnemies);
    m_SpawnRoutine = StartRoutine(OnSpawning(GameData::GetEnemyIDByWave(m_CurrentWave), kSpawnRate, m_CurrentWave));
}

void Spawner::StartBossWave(bool isWeakerBoss) {
    BeginWave(kBossWaveEnemies);
    m_SpawnRoutine = StartRoutine(
        OnSpawningBoss(GameData::GetEnemyIDByWave(m_CurrentWave), kSpawnRate, m_CurrentWave, isWeakerBoss));
}

Vec2 Spawner::StartPosition() const {
    const WayCell* first = m_CurrentWay.empty() ? nullptr : m_CurrentWay.front().Get();
    return first != nullptr ? first->transform().Position() : Vec2{};
}

std::vector<Vec2> Spawner::WayPoints() const {
    std::vector<Vec2> points;
    points.reserve(m_CurrentWay.size());
    for (const Ref<WayCell>& cell : m_CurrentWay) {
        // Cells that no longer exist are left out, so the way can have fewer points than
        // m_CurrentWay has cells.
        if (const WayCell* way = cell.Get()) points.push_back(way->transform().Position());
    }
    return points;
}

// A board without a road sends nobody, and says so.
bool Spawner::HasRoad() const {
    // Only an empty list counts as no road; whether its cells still exist is not checked.
    if (!m_CurrentWay.empty()) return true;
    Log::Write("Erro  spawner: the board has no road");
    return false;
}

Routine Spawner::OnSpawning(int id, float rate, int wave) {
    // The banner shows 1.5 s after the start and the first enemy follows 1.5 s later. Without a
    // pause the ten enemies leave at 3, 4 and so on up to 12 s.
    co_await Wait(kBannerDelay);
    ScreenRequests::Send(ScreenRequest{"ActiveStartWave", StartWaveBanner{wave, true}, false});
    co_await Wait(kBannerDelay);
    if (!HasRoad()) co_return;
    const Vec2 start = StartPosition();
    for (;;) {
        if (m_RemainingSpawnEnemy <= 0) {
            Log::Write("Done");
            co_return;
        }
        // The pause is looked at before each enemy, frame by frame, and the remaining count is
        // untouched meanwhile, so no enemy is lost to it.
        if (IsPaused()) {
            co_await EndOfFrame();
            continue;
        }
        SpawnEnemy(id, start, wave);
        --m_RemainingSpawnEnemy;
        co_await Wait(rate);
    }
}

Routine Spawner::OnSpawningBoss(int id, float rate, int wave, bool isWeakerBoss) {
    co_await Wait(kBannerDelay);
    ScreenRequests::Send(ScreenRequest{"ActiveStartWave", StartWaveBanner{wave, true}, false});
    co_await Wait(kBannerDelay);
    if (!HasRoad()) co_return;
    const Vec2 start = StartPosition();
    // A pause does not hold the boss back.
    while (m_RemainingSpawnEnemy > 0) {
        SpawnBoss(id, start, wave, isWeakerBoss);
        --m_RemainingSpawnEnemy;
        co_await Wait(rate);
    }
    Log::Write("Done");
}

Enemy* Spawner::SpawnEnemy(int enemyID, Vec2 pos, int level) {
    const CharacterInfo* chf = GameData::Instance().GetEnemyConfig(enemyID);
    // A missing record gives a placeholder of zero here; SetUpEnemy looks the record up again and
    // refuses the enemy.
    const BigNumber hp = GameData::GetHP(level, chf != nullptr ? chf->hp : BigNumber::ZERO());
    return SetUpEnemy<Enemy>(SimplePool::Spawn("Enemy", pos, 0.0f), enemyID, hp, 1.0f, level, WayPoints(), ArrivedEnemy);
}

Boss* Spawner::SpawnBoss(int enemyID, Vec2 pos, int level, bool isWeakerBoss) {
    const CharacterInfo* chf = GameData::Instance().GetEnemyConfig(enemyID);
    BigNumber hp = GameData::GetHP(level, chf != nullptr ? chf->hp : BigNumber::ZERO());
    // The cut applies after the level scaling: 1000 hit points become 700.
    if (isWeakerBoss) hp = hp * BigNumber(kWeakerBossHp);
    Sound::Play("boss");
    return SetUpEnemy<Boss>(SimplePool::Spawn("Boss", pos, 0.0f), enemyID, hp, 1.0f, level, WayPoints(),
                            [](Boss& boss) {
                                // Read before Deactive, so the reported share is what the boss had
                                // on arrival.
                                const float percentage = boss.GetCurrentHpPercentage();
                                boss.Deactive();
                                if (GameManager* game = GameManager::Instance()) game->MarkLoseBoss(percentage);
                            });
}

Enemy* Spawner::SpawnEnemyMini(int enemyID, Vec2 pos, const BigNumber& hp, int level,
                               const std::vector<Vec2>& currentWay) {
    // Unlike the other two kinds, a mini takes its hit points as given, without GetHP, and walks
    // the way it was handed instead of the stored road. The factor doubles its speed but not the
    // record's maxSpeed.
    return SetUpEnemy<Enemy>(SimplePool::Spawn("EnemyMini", pos, 0.0f), enemyID, hp, kMiniSpeedFactor, level,
                             currentWay, ArrivedEnemy);
}

void Spawner::MarkKill() {
    if (m_WaveDecided) return;
    ++m_CurrentKilledEnemy;
    // In a normal wave the tenth kill wins. Later kills stop at the check above, so one wave
    // cannot be won twice.
    if (m_CurrentKilledEnemy == m_TargetKilledEnemy) WinWave();
}

void Spawner::ReportOutcome(bool won) {
    // Set before the report, so a listener that calls back into the spawner already finds the wave
    // closed.
    m_WaveDecided = true;
    WaveOutcomes::Report(WaveOutcome{m_CurrentWave, won});
}

// The profile as the outcome left it is saved: a killed game then replays at most the wave
// that was in play.
void Spawner::SaveOutcome() {
    if (ProfileManager* profiles = ProfileManager::Instance()) profiles->SaveWaveOutcome();
}

void Spawner::WinWave() {
    // Taken before the outcome is reported, so WaveWon carries the number as it stood before any
    // listener ran.
    const int level = CurrentWave();
    ReportOutcome(true);
    GameEventQueue::Main().Raise(WaveWon{level});
}

void Spawner::StartNewWaveWin() { StartRoutine(OnWinWait()); }

void Spawner::LoseWave() {
    if (m_WaveDecided) return;
    // The lost wave sends no more enemies: the next wave brings its own.
    StopRoutine(m_SpawnRoutine);
    m_RemainingSpawnEnemy = 0;
    ReportOutcome(false);
    // The number drops before the save and before the next start, so both see the lower wave.
    // Losing boss wave 5 leads back to normal wave 4.
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->WaveDown(1);
    SaveOutcome();
    StartRoutine(OnLoseWait());
}

void Spawner::FightBoss() { StartFightBoss(false); }

void Spawner::FightWeakerBoss() { StartFightBoss(true); }

void Spawner::StartFightBoss(bool isWeakerBoss) {
    // Raised before the new wave starts, so a player held at wave 4 meets the boss of wave 5.
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->WaveUp();
    // This also ends a pending win or lose wait, which would otherwise start a second wave. It
    // must come before StartRoutine below, or it would stop the new routine too.
    StopAllRoutines();
    // The wave being played is dropped without an outcome: its kills and losses no longer count.
    m_WaveDecided = true;
    m_RemainingSpawnEnemy = 0;
    StartRoutine(OnFightBoss(isWeakerBoss));
}

WaveType Spawner::GetWaveType(int /*level*/) { return WaveType::NORMAL; }

// Returns at once when nothing is paused; otherwise the end of a pause is noticed up to 0.2 s
// late.
Routine Spawner::WaitWhilePaused() {
    while (IsPaused()) co_await Wait(kPauseCheck);
}

Routine Spawner::OnWinWait() {
    // With the two banner delays, the first enemy appears 6 s after the win if nothing pauses.
    co_await Wait(kWinWait);
    co_await WaitWhilePaused();
    StartNewWave(false);
}

Routine Spawner::OnLoseWait() {
    co_await Wait(kLoseWait);
    co_await WaitWhilePaused();
    // Enemies stay visible for the first 1.5 s after the loss. They are cleared before
    // StartNewWave, as the message would also hit newly spawned ones.
    DeactivateAllEnemies();
    co_await Wait(kLoseWait);
    co_await WaitWhilePaused();
    StartNewWave(false);
}

Routine Spawner::OnFightBoss(bool isWeakerBoss) {
    co_await Wait(kLoseWait);
    co_await WaitWhilePaused();
    DeactivateAllEnemies();
    co_await WaitWhilePaused();
    co_await Wait(kLoseWait);
    // The choice of boss travels as a parameter from the button's method to SpawnBoss; no field
    // remembers it, so later waves fall back to the full boss.
    StartNewWave(isWeakerBoss);
}

}  // namespace korvanta
