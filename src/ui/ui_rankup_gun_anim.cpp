/*
 * Swaps the image to m_NextSprite when OnChange is called, so the sprite name has to be set before
 * that moment.
 */
#include "ui/ui_rankup_gun_anim.h"

#include "platform/component_registry.h"
#include "platform/image.h"

namespace korvanta {

void UIRankupGunAnim::OnChange() {
    if (m_Image) m_Image->SetSprite(m_NextSprite);
}

void UIRankupGunAnim::Describe(ComponentTypeBuilder<UIRankupGunAnim>& type) {
    type.Field("m_Image", &UIRankupGunAnim::m_Image)
        .Method("OnChange", &UIRankupGunAnim::OnChange);
}

}  // namespace korvanta
