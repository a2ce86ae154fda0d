#include "board/gun_level_up_fx.h"

#include "board/base_gun.h"
#include "platform/animator.h"
#include "platform/particle_emitter.h"
#include "platform/sprite_renderer.h"

namespace korvanta {

void GunLevelUpFx::Setup(const std::string& sprite) {
    if (SpriteRenderer* renderer = m_SpriteRenderer.Get()) renderer->SetSprite(sprite);
    if (ParticleEmitter* sparks = m_Sparks.Get()) sparks->Play();
    if (Animator* animator = m_Animator.Get()) {
        animator->SetTrigger("LevelUp");
    } else {
        UpgradeGunLevel();
    }
}

void GunLevelUpFx::UpgradeGunLevel() {
    if (SpriteRenderer* renderer = m_SpriteRenderer.Get()) renderer->SetSprite("");
    if (BaseGun* gun = m_BaseGun.Get()) gun->fxLevelUpDone();
}

}  // namespace korvanta
