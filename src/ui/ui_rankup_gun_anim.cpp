#include "ui/ui_rankup_gun_anim.h"

#include "platform/image.h"

namespace korvanta {

void UIRankupGunAnim::OnChange() {
    if (m_Image) m_Image->SetSprite(m_NextSprite);
}

}  // namespace korvanta
