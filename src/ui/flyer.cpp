/*
 * Moves a pooled reward icon in two tweens, a random burst and then the flight to the target,
 * timed by a coroutine.
 */
#include "ui/flyer.h"

#include <cmath>

#include "foundation/simple_pool.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/tweens.h"

namespace korvanta {

void Flyer::FlyToTargetOneSide(Vec2 target, FlyerCallback callback, bool /*rotate*/, int /*side*/,
                               float /*scaleTo*/) {
    StartRoutine(OneSideFlight(target, std::move(callback)));
}

// Both arguments are taken by value so that they live in the coroutine across its waits.
Routine Flyer::OneSideFlight(Vec2 target, FlyerCallback callback) {
    Random& random = Random::Shared();
    const float offsetY = random.Range(-kBurstRange, kBurstRange);
    const float offsetX = random.Range(-kBurstRange, kBurstRange);
    const Vec2 start = transform().Position();
    // Dividing the distance by the speed keeps the average burst speed equal: offsets 1.5 and 2
    // give 2.5 / 3, about 0.83 s.
    const float burstSeconds = std::sqrt(offsetX * offsetX + offsetY * offsetY) / kBurstSpeed;
    Tweens::Instance().Move(gameObject(), {start.x + offsetX, start.y + offsetY}, burstSeconds).SetEase(Ease::InOutQuad);
    co_await Wait(burstSeconds);
    Tweens::Instance().Move(gameObject(), target, kFlightSeconds).SetEase(Ease::InOutQuad);
    co_await Wait(kFlightSeconds);
    // The icon is handed back before the callback runs.
    SimplePool::Despawn(&gameObject());
    if (callback) callback();
    co_await EndOfFrame();
}

}  // namespace korvanta
