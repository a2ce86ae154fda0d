/*
 * Times contact reporting, a raycast and a point query on a field of circle triggers. Battlefield
 * builds the scene from a fixed seed, so runs with the same counts get the same layout. The
 * contact benchmark moves the bullets before each report; the two query benchmarks leave the scene
 * still.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/circle_collider_2d.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/layer_mask.h"
#include "platform/physics_2d.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

class HitCounter : public Behaviour {
public:
    void OnTriggerEnter(Collider2D& /*other*/) override { ++hits; }
    long hits = 0;
};

// A busy wave: enemies strung along a winding road in a portrait play area, bullets
// spread over it, the bullets moving a little every frame.
struct Battlefield {
    std::vector<GameObject*> enemies;
    std::vector<GameObject*> bullets;
    std::mt19937 random{7};

    Battlefield(int enemyCount, int bulletCount) {
        ResetAllProcessState();  // benchmark runs repeat: start each on an empty scene
        std::uniform_real_distribution<float> x(-4.5f, 4.5f), y(-8.0f, 8.0f);
        // The factor 0.3 narrows x from 4.5 to 1.35 either side of the middle. Enemies go on layer
        // 3 and bullets on 4, which lets the raycast pick out enemies.
        for (int i = 0; i < enemyCount; ++i) enemies.push_back(Spawn("Enemy", {x(random) * 0.3f, y(random)}, 0.4f, 3));
        for (int i = 0; i < bulletCount; ++i) bullets.push_back(Spawn("Bullet", {x(random), y(random)}, 0.1f, 4));
    }

    static GameObject* Spawn(const char* name, Vec2 at, float radius, int layer) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(at);
        object->SetLayer(layer);
        auto* collider = object->AddComponent<CircleCollider2D>();
        collider->SetRadius(radius);
        collider->SetIsTrigger(true);
        object->AddComponent<HitCounter>();
        return object;
    }

    void MoveBullets() {
        for (GameObject* bullet : bullets) {
            Vec2 p = bullet->transform().Position() + Vec2{0.0f, 0.15f};
            // Wrapping by the field's height of 16 keeps the bullets among the enemies however
            // long the run: 7.9 moves to 8.05 and comes back in at -7.95.
            if (p.y > 8.0f) p.y -= 16.0f;
            bullet->transform().SetPosition(p);
        }
    }
};

void BM_ContactPhase(benchmark::State& state) {
    Battlefield field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // The move is inside the timed loop, so its cost is part of the figure.
        field.MoveBullets();
        Physics2D::Instance().ReportContacts();
    }
    state.counters["colliders"] = Physics2D::Instance().ColliderCount();
}
BENCHMARK(BM_ContactPhase)->Args({100, 200})->Args({200, 400});

void BM_LaserRaycast(benchmark::State& state) {
    Battlefield field(100, 200);
    // Must stay the layer that Battlefield gives its enemies.
    const LayerMask enemies = LayerMask::OfLayer(3);
    for (auto _ : state) {
        // From y -8 upwards over 16 units, the ray spans the field's full height through the
        // middle, where the enemies are.
        benchmark::DoNotOptimize(Physics2D::Instance().Raycast({0, -8}, {0, 1}, 16, enemies));
    }
}
BENCHMARK(BM_LaserRaycast);

void BM_PointQuery(benchmark::State& state) {
    Battlefield field(100, 200);
    for (auto _ : state) benchmark::DoNotOptimize(Physics2D::Instance().OverlapPointAll({0, 0}));
}
BENCHMARK(BM_PointQuery);

}  // namespace
}  // namespace korvanta
