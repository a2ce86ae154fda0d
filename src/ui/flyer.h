#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

// Called when a flying reward icon reaches its counter.
using FlyerCallback = std::function<void()>;

// The pooled reward icon "Reward": it bursts out to a random point near where the reward
// was won, then flies to the HUD counter in one second and goes back to its pool.
class Flyer : public Behaviour {
public:
    static constexpr float kBurstRange = 3.0f;
    static constexpr float kBurstSpeed = 3.0f;
    static constexpr float kFlightSeconds = 1.0f;

    // Starts the flight to the world point target and returns at once. rotate, side and
    // scaleTo do not change the flight.
    void FlyToTargetOneSide(Vec2 target, FlyerCallback callback, bool rotate, int side, float scaleTo);

private:
    Routine OneSideFlight(Vec2 target, FlyerCallback callback);
};

}  // namespace korvanta
