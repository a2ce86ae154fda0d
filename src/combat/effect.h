#pragma once

#include <string_view>

#include "combat/bullet_explosion_color.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

class GameObject;

// The base of the short pooled visual effects (hit sparks, poison puffs, blasts' looks): it
// goes back to its pool when its lifetime has run out. It counts every frame, also while the
// game is paused.
class Effect : public Behaviour {
public:
    float m_LifeTime = 0.0f;

    void Setup(float lifeTime) { m_LifeTime = lifeTime; }
    virtual void SetColor(Color /*c*/) {}
    virtual void SetColor(BulletExplosionColor /*colorIndex*/) {}
    virtual void OnRunning();

    void OnFrame() override { OnRunning(); }

    // Takes the pooled effect name at position, at scale 1, with a lifetime of 1 s. nullptr
    // (and nothing else) when there is no such pool or it gives nothing. The game
    // controller's PutEffect is this.
    static GameObject* PutEffect(std::string_view name, Vec2 position);
};

}  // namespace korvanta
