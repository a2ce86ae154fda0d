/*
 * Shows the remaining attack-speed boost and, on a separate countdown, raises kUpdateX2Speed. The
 * event does not depend on the panel: it goes out with no boost running and even without a
 * profile.
 */
#include "ui/ui_x2_gun_speed_time.h"

#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/text.h"
#include "profile/profile_manager.h"

namespace korvanta {

void UIx2GunSpeedTime::OnFrame() {
    if (const PlayerProfile* profile = ProfileManager::MyProfile()) {
        const bool running = profile->IsInX2AttackSpeed();
        if (running && m_Textx2RemainTime) m_Textx2RemainTime->SetText(profile->GetX2ASRemainTime());
        if (m_PanelTime) m_PanelTime->SetActive(running);
    }
    m_UpdateTime -= FrameClock::Instance().DeltaTime();
    // Refilling the countdown here spaces the events about kUpdatePeriod apart instead of raising
    // one each frame.
    if (m_UpdateTime < 0.0f) {
        m_UpdateTime = kUpdatePeriod;
        EventManager::TriggerEvent(GameEvent::kUpdateX2Speed);
    }
}

void UIx2GunSpeedTime::Describe(ComponentTypeBuilder<UIx2GunSpeedTime>& type) {
    type.Field("m_PanelTime", &UIx2GunSpeedTime::m_PanelTime)
        .Field("m_Textx2RemainTime", &UIx2GunSpeedTime::m_Textx2RemainTime);
}

}  // namespace korvanta
