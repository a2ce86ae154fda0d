#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class BaseGun;
class ParticleEmitter;
class SpriteRenderer;

// The merge animation of a piece: shows the piece's picture, throws out its sparks and plays
// "LevelUp"; the animation's end calls UpgradeGunLevel, which hides the picture and makes
// the piece ready again. Without an animator the piece is ready at once.
class GunLevelUpFx : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<GunLevelUpFx>& type);

    void Setup(const std::string& sprite);
    void UpgradeGunLevel();

private:
    // Set by the template only.
    Ref<BaseGun> m_BaseGun;
    Ref<SpriteRenderer> m_SpriteRenderer;
    Ref<Animator> m_Animator;
    Ref<ParticleEmitter> m_Sparks;
};

}  // namespace korvanta
