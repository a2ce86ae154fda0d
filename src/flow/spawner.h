#pragma once

#include <string>
#include <vector>

#include "flow/wave_type.h"
#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace korvanta {

class Boss;
struct BossBrokeUp;
class Enemy;
class WayCell;

// Runs the waves: ten enemies a normal wave, one boss every fifth wave, sent one second
// apart from the first cell of the road after the start banner. It counts kills, reports
// the one outcome of each wave to the game controller (a win on the last needed kill, a
// loss when an enemy walks off the road) and starts the next wave by itself, except after
// the last wave of a map. It keeps the enemy pools filled with the current world's
// templates ("Enemy/Enemy_" + world, "Enemy/Boss_" + world, "Enemy/EnemyMini").
class Spawner : public Behaviour {
public:
    static constexpr int kNormalWaveEnemies = 10;
    static constexpr int kBossWaveEnemies = 1;
    static constexpr float kSpawnRate = 1.0f;
    static constexpr float kBannerDelay = 1.5f;
    static constexpr float kWinWait = 3.0f;
    static constexpr float kLoseWait = 1.5f;
    static constexpr float kPauseCheck = 0.2f;
    static constexpr float kWeakerBossHp = 0.7f;
    static constexpr float kMiniSpeedFactor = 2.0f;
    static constexpr int kEnemyCopies = 10;
    static constexpr int kMiniCopies = 20;
    static constexpr int kBossCopies = 2;

    int m_RemainingSpawnEnemy = 0;
    int m_TargetKilledEnemy = 0;
    int m_CurrentKilledEnemy = 0;
    std::vector<Ref<WayCell>> m_CurrentWay;
    int m_WayAmount = 10;
    WaveType m_CurrentWaveType = WaveType::NORMAL;

    void OnCreated() override;
    ~Spawner() override;

    void Init();
    void UpdateEnemyPools();
    void StartSpawn(const std::vector<Ref<WayCell>>& way);
    void StartNewWave(bool isWeakerBoss);
    void StartNormalWave();
    void StartBossWave(bool isWeakerBoss);
    Enemy* SpawnEnemy(int enemyID, Vec2 pos, int level);
    Boss* SpawnBoss(int enemyID, Vec2 pos, int level, bool isWeakerBoss);
    Enemy* SpawnEnemyMini(int enemyID, Vec2 pos, const BigNumber& hp, int level, const std::vector<Vec2>& currentWay);
    void MarkKill();
    void AddTargetKillEnemy(int amount) { m_TargetKilledEnemy += amount; }
    // The minis of a broken boss join the wave.
    void SpawnMinis(const BossBrokeUp& minis);
    void WinWave();
    void StartNewWaveWin();
    // The wave is lost: it stops spawning, the wave number drops and the next wave follows.
    // A wave that already has its outcome ignores it.
    void LoseWave();
    void FightBoss();
    void FightWeakerBoss();
    static WaveType GetWaveType(int level);

    // The current wave has reported its outcome; kills and losses after it are ignored.
    bool IsWaveDecided() const { return m_WaveDecided; }
    // The world whose templates fill the pools of a wave: the next world's from a map's last wave.
    static int PoolWorld(int wave);
    // The template of a world: prefix + world while shipped, else the repeating cycle.
    static std::string EnemyTemplatePath(const std::string& prefix, int world);

private:
    void PrepareEnemy(int world);
    Vec2 StartPosition() const;
    bool HasRoad() const;
    std::vector<Vec2> WayPoints() const;
    void BeginWave(int enemies);
    void ReportOutcome(bool won);
    static void SaveOutcome();
    void StartFightBoss(bool isWeakerBoss);
    Routine OnSpawning(int id, float rate, int wave);
    Routine OnSpawningBoss(int id, float rate, int wave, bool isWeakerBoss);
    Routine WaitWhilePaused();
    Routine OnWinWait();
    Routine OnLoseWait();
    Routine OnFightBoss(bool isWeakerBoss);

    RoutineHandle m_SpawnRoutine;
    bool m_WaveDecided = false;
    int m_CurrentWave = 0;
};

}  // namespace korvanta
