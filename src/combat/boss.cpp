/*
 * Raises one event that describes ten minis on a circle around the boss, and leaves spawning to
 * its listeners.
 */
#include "combat/boss.h"

#include <cmath>
#include <numbers>

#include "foundation/game_events.h"
#include "foundation/typed_event.h"
#include "platform/transform.h"

namespace korvanta {

void Boss::BreakToMini() {
    BossBrokeUp minis{m_EnemyID, m_Level, GetMaxHp() / BigNumber(2), {}, m_WayPos};
    const Vec2 center = transform().Position();
    for (int i = 0; i < kMiniCount; ++i) {
        // For i = 5 the angle is pi, which puts that mini 0.4 left of the centre.
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kMiniCount;
        minis.positions.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * kMiniSpread);
    }
    TypedEvent<BossBrokeUp>::Raise(minis);
}

}  // namespace korvanta
