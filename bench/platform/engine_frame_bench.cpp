#include <benchmark/benchmark.h>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/process_state.h"

namespace korvanta {
namespace {

class Ticker : public Behaviour {
public:
    void OnFrame() override { ++ticks; }
    int ticks = 0;
};

// A frame with a few live behaviours next to many pooled, inactive ones: the inactive ones
// should not change the cost.
void BM_FrameWithInactivePool(benchmark::State& state) {
    ResetAllProcessState();
    for (int i = 0; i < 100; ++i) GameObject::Create("Live")->AddComponent<Ticker>();
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* pooled = GameObject::Create("Pooled");
        pooled->AddComponent<Ticker>();
        pooled->SetActive(false);
    }
    for (auto _ : state) Engine::Instance().RunFrame(1.0f / 60.0f);
    ResetAllProcessState();
}
BENCHMARK(BM_FrameWithInactivePool)->Arg(0)->Arg(10000);

// Spawning and releasing a pooled object: one enabled and one disabled call.
void BM_PoolSpawnAndRelease(benchmark::State& state) {
    ResetAllProcessState();
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->AddComponent<Ticker>();
    for (auto _ : state) {
        bullet->SetActive(false);
        bullet->SetActive(true);
    }
    ResetAllProcessState();
}
BENCHMARK(BM_PoolSpawnAndRelease);

}  // namespace
}  // namespace korvanta
