/*
 * Drives the overlay's opacity from m_Left, the seconds of flash remaining: Flash fills it,
 * OnFrame fades it in a straight line, and OnEnabled clears what an earlier use left.
 */
#include "combat/hit_flash.h"

#include <algorithm>

#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/sprite_renderer.h"

namespace korvanta {

void HitFlash::Flash() {
    m_Left = m_Duration;
    ShowOpacity(m_Strength);
}

void HitFlash::OnEnabled() {
    m_Left = 0.0f;
    ShowOpacity(0.0f);
}

void HitFlash::OnFrame() {
    if (m_Left <= 0.0f) return;
    m_Left = std::max(m_Left - FrameClock::Instance().DeltaTime(), 0.0f);
    // With the defaults, 0.09 s left gives 0.85 x 0.09 / 0.12, about 0.64. The test avoids
    // dividing by zero.
    ShowOpacity(m_Duration > 0.0f ? m_Strength * m_Left / m_Duration : 0.0f);
}

void HitFlash::ShowOpacity(float opacity) const {
    SpriteRenderer* overlay = m_Overlay.Get();
    if (overlay == nullptr) return;
    overlay->SetEnabled(opacity > 0.0f);
    Color tint = overlay->GetTint();
    tint.a = opacity;
    overlay->SetTint(tint);
}

void HitFlash::Describe(ComponentTypeBuilder<HitFlash>& type) {
    type.Field("m_Overlay", &HitFlash::m_Overlay)
        .Field("m_Duration", &HitFlash::m_Duration)
        .Field("m_Strength", &HitFlash::m_Strength);
}

}  // namespace korvanta
