/*
 * Takes effects from their pools, counts their lifetime down and sends them back, so the caller
 * need not end them.
 */
#include "combat/effect.h"

#include "foundation/simple_pool.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"

namespace korvanta {

void Effect::OnRunning() {
    m_LifeTime -= FrameClock::Instance().DeltaTime();
    if (m_LifeTime <= 0.0f) SimplePool::Despawn(&gameObject());
}

GameObject* Effect::PutEffect(std::string_view name, Vec2 position) {
    if (SimplePool::Find(name) == nullptr) return nullptr;
    GameObject* effect = SimplePool::Spawn(name, position, 0.0f);
    if (effect == nullptr) return nullptr;
    effect->transform().SetLocalScale(Vec2::One());
    effect->transform().SetPosition(position);
    // A reused object still carries its spent lifetime; without Setup it would go back on its
    // first frame.
    if (Effect* component = effect->GetComponent<Effect>()) component->Setup(1.0f);
    return effect;
}

}  // namespace korvanta
