#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "board/board_components.h"
#include "combat/bullet.h"
#include "combat/character.h"
#include "combat/combat_components.h"
#include "combat/ingame_entity_manager.h"
#include "combat/stand_alone_gun.h"
#include "combat_reference.h"
#include "config/game_data.h"
#include "config/part_info.h"
#include "foundation/simple_pool.h"
#include "platform/circle_collider_2d.h"
#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics_2d.h"
#include "platform/process_state.h"
#include "platform/resources.h"
#include "config/sprite_manager.h"
#include "ui/ui_components.h"

// Every heap allocation of the process passes here, so a frame can count its own.
namespace {
std::atomic<long long> g_Allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
// g++ takes the free of a block from this operator new for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace korvanta {
namespace {

constexpr int kEnemies = 10;
constexpr int kLevel = 10;
constexpr float kFrame = 1.0f / 60.0f;
// The guns carry these weapons in turn: the blaster, the gatling and the rocket.
constexpr int kWeapons[] = {1, 2, 5};

void SetUpGame() {
    ResetAllProcessState();
    Log::SetQuiet(true);
    ComponentRegistry& registry = ComponentRegistry::Instance();
    RegisterPlatformComponents(registry);
    RegisterUiComponents(registry);
    RegisterBoardComponents(registry);
    RegisterCombatComponents(registry);
    Resources::Instance().SetRoot(KORVANTA_SOURCE_DIR "/assets");
    GameData::Instance().LoadDataTextsFromResources();
    GameData::Instance().Load();
    GameObject* catalogue = GameObject::Instantiate(Resources::Instance().LoadTemplate("Ingame/SpriteManager"));
    catalogue->GetComponent<SpriteManager>()->Init();
    catalogue->GetComponent<SpriteManager>()->PreloadEffects();
}

// An enemy that never dies, standing in the middle of the guns.
void MakeEnemy(Vec2 at) {
    GameObject* object = GameObject::Create("Enemy");
    object->SetTag("Enemy");
    object->transform().SetPosition(at);
    auto* collider = object->AddComponent<CircleCollider2D>();
    collider->SetRadius(0.3f);
    collider->SetIsTrigger(true);
    auto* enemy = object->AddComponent<Character>();
    enemy->m_IngameType = IngameType::ENEMY;
    enemy->m_Collider = collider;
    enemy->RegisterInScene();
    enemy->InitSpecification(BigNumber(1.0, 90), BigNumber(0), 0, 0, 0, 1, 1);
}

// Bullets flying slowly outwards through empty space, far from the enemies.
std::vector<Bullet*> MakeBullets(int count) {
    std::vector<Bullet*> bullets;
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(count);
        const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * (20.0f + static_cast<float>(i % 5));
        GameObject* object = SimplePool::Spawn("Bullet", at, 0);
        auto* bullet = object->GetComponent<Bullet>();
        bullet->RegisterInScene();
        bullet->InitBullet(BigNumber(1), 0.5f, 0.5f, 0.5f, 0, 0, IngameType::ENEMY, "bullet_blaster", 0, 1);
        bullet->FireTowardTarget(at * 2.0f);
        bullets.push_back(bullet);
    }
    return bullets;
}

// Takes every idle pooled bullet out once and gives it each gun's picture and blast, as a
// long fight would have, so the timed frames meet no bullet firing for the first time.
void WarmIdleBullets(int count) {
    std::vector<GameObject*> idle;
    for (int i = 0; i < count; ++i) idle.push_back(SimplePool::Spawn("Bullet", Vec2(), 0));
    for (GameObject* object : idle) {
        auto* bullet = object->GetComponent<Bullet>();
        for (const char* picture : {"bullet_blaster", "bullet_gatling", "bullet_rocket"}) {
            bullet->InitBullet(BigNumber(1), 0.5f, 0.5f, 0.5f, 0, 0, IngameType::ENEMY, picture, 0, 1);
        }
        bullet->m_EndEffectName = "Effect_Explosion";  // the rocket's, the longest
        SimplePool::Despawn(object);
    }
}

// Keeps the loose bullets from timing out.
void KeepFlying(const std::vector<Bullet*>& bullets) {
    for (Bullet* bullet : bullets) bullet->m_LifeTime = bullet->m_LifeTime2 = 0.0f;
}

// One frame of a busy wave: firing guns (the blaster, the gatling and the rocket with its
// blasts in turn; 30 in the benchmark scene) around 10 enemies, and loose bullets in flight
// besides the guns' own (300 in the benchmark scene). Arguments: loose bullets, guns.
void BM_CombatFrame(benchmark::State& state) {
    const int looseBullets = static_cast<int>(state.range(0));
    const int guns = static_cast<int>(state.range(1));
    SetUpGame();
    for (int i = 0; i < guns; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(guns);
        StandAloneGun::Make(Vec2(std::cos(angle), std::sin(angle)) * 3.5f, kWeapons[i % 3], kLevel);
    }
    for (int i = 0; i < kEnemies; ++i) MakeEnemy({static_cast<float>(i % 5) * 0.6f - 1.2f, static_cast<float>(i / 5) * 0.8f - 0.4f});
    const int pooled = looseBullets + 10 * guns + 100;
    SimplePool::Preload(SpriteManager::Instance()->GetBulletTemplate("Bullet"), pooled, "Bullet");
    std::vector<Bullet*> bullets = MakeBullets(looseBullets);
    WarmIdleBullets(pooled - looseBullets);
    // Pools warm (every pooled bullet has flown once), guns in rhythm.
    for (int i = 1; i <= 600; ++i) {
        Engine::Instance().RunFrame(kFrame);
        if (i % 120 == 0) KeepFlying(bullets);
    }

    int frames = 0;
    long long overlaps = 0;
    const long long allocationsBefore = g_Allocations.load();
    for (auto _ : state) {
        Engine::Instance().RunFrame(kFrame);
        overlaps += Physics2D::Instance().OverlapCount();
        if (++frames % 120 == 0) {
            state.PauseTiming();
            KeepFlying(bullets);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_Allocations.load() - allocationsBefore) / static_cast<double>(frames);
    state.counters["bullets_in_flight"] =
        static_cast<double>(IngameEntityManager::Instance().GetAllEnemyByType(IngameType::BULLET).size());
    state.counters["colliders"] = Physics2D::Instance().ColliderCount();
    state.counters["overlaps"] = static_cast<double>(overlaps) / static_cast<double>(frames);
    ResetAllProcessState();
}

// The benchmark scene first, then the loose bullets and the guns grown one at a time.
void CombatScenes(benchmark::internal::Benchmark* b) {
    b->Args({300, 30});
    for (int bullets : {10, 100, 1000, 3000}) b->Args({bullets, 30});
    for (int guns : {10, 60, 120, 240}) b->Args({300, guns});
}
BENCHMARK(BM_CombatFrame)->Apply(CombatScenes)->Unit(benchmark::kMicrosecond);

// The weapons of the fight as the configuration gives them at the guns' level.
std::vector<ReferenceWeapon> ReferenceWeapons() {
    std::vector<ReferenceWeapon> weapons;
    for (int id : kWeapons) {
        const PartInfo& p = *GameData::Instance().GetWeaponConfig(id);
        const float level = static_cast<float>(kLevel);
        ReferenceWeapon w;
        w.reload = p.GetAttackSpeedByLevel(kLevel, false, 0.0f);
        w.range = p.GetAttackRangeByLevel(kLevel);
        w.bulletAmount = p.GetBulletAmountByLevel(kLevel);
        w.speed = p.bulletSpeed + p.bulletIncreaseSpeed * level;
        w.maxSpeed = p.bulletMaxSpeed + p.bulletIncreaseSpeed * level;
        w.minSpeed = p.bulletMinSpeed;
        w.accel = p.bulletAccelSpeed;
        w.rotates = p.isRotateBullet;
        w.blasts = p.GetAoeDamagePercentage(kLevel) > 0.0f;
        w.effectTime = w.blasts ? 0.5f : 0.35f;
        w.damage = BigNumber(p.damage);
        weapons.push_back(w);
    }
    return weapons;
}

// The same fight as BM_CombatFrame as a plain data-oriented loop (combat_reference.h).
void BM_CombatReference(benchmark::State& state) {
    SetUpGame();
    CombatReference::Scene scene;
    scene.weapons = ReferenceWeapons();
    scene.looseBullets = static_cast<int>(state.range(0));
    scene.guns = static_cast<int>(state.range(1));
    scene.enemies = kEnemies;
    ResetAllProcessState();
    CombatReference fight(scene);
    for (int i = 1; i <= 600; ++i) {
        fight.RunFrame(kFrame);
        if (i % 120 == 0) fight.KeepFlying();
    }
    int frames = 0;
    long long overlaps = 0;
    const long long allocationsBefore = g_Allocations.load();
    for (auto _ : state) {
        fight.RunFrame(kFrame);
        overlaps += fight.OverlapCount();
        if (++frames % 120 == 0) fight.KeepFlying();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_Allocations.load() - allocationsBefore) / static_cast<double>(frames);
    state.counters["bullets_in_flight"] = fight.BulletCount();
    state.counters["colliders"] = fight.ColliderCount();
    state.counters["overlaps"] = static_cast<double>(overlaps) / static_cast<double>(frames);
}
BENCHMARK(BM_CombatReference)->Apply(CombatScenes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvanta
