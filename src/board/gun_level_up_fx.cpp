/*
 * Setup starts the level-up effect on a piece and UpgradeGunLevel ends it, blanking the picture
 * and reporting fxLevelUpDone to the gun.
 */
#include "board/gun_level_up_fx.h"

#include "board/base_gun.h"
#include "platform/animator.h"
#include "platform/component_registry.h"
#include "platform/particle_emitter.h"
#include "platform/sprite_renderer.h"

namespace korvanta {

void GunLevelUpFx::Setup(const std::string& sprite) {
    if (SpriteRenderer* renderer = m_SpriteRenderer.Get()) renderer->SetSprite(sprite);
    if (ParticleEmitter* sparks = m_Sparks.Get()) sparks->Play();
    if (Animator* animator = m_Animator.Get()) {
        animator->SetTrigger("LevelUp");
    } else {
        // Nothing else would end the effect here, so the picture set above is blanked again within
        // the same call.
        UpgradeGunLevel();
    }
}

void GunLevelUpFx::UpgradeGunLevel() {
    if (SpriteRenderer* renderer = m_SpriteRenderer.Get()) renderer->SetSprite("");
    if (BaseGun* gun = m_BaseGun.Get()) gun->fxLevelUpDone();
}

void GunLevelUpFx::Describe(ComponentTypeBuilder<GunLevelUpFx>& type) {
    // The animation finds UpgradeGunLevel by this registered name, so the two must stay equal.
    type.Field("m_BaseGun", &GunLevelUpFx::m_BaseGun)
        .Field("m_SpriteRenderer", &GunLevelUpFx::m_SpriteRenderer)
        .Field("m_Animator", &GunLevelUpFx::m_Animator)
        .Field("m_Sparks", &GunLevelUpFx::m_Sparks)
        .Method("UpgradeGunLevel", &GunLevelUpFx::UpgradeGunLevel);
}

}  // namespace korvanta
