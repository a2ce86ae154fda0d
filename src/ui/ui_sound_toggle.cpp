/*
 * Flips the global mute setting and redraws the icon from it. Sound holds the state and no copy is
 * kept here, so refreshing on enable picks up a change made elsewhere.
 */
#include "ui/ui_sound_toggle.h"

#include "platform/component_registry.h"
#include "platform/image.h"
#include "platform/sound.h"

namespace korvanta {

void UISoundToggle::OnClickToggle() {
    Sound::SetMuted(!Sound::IsMuted());
    Refresh();
}

void UISoundToggle::Refresh() {
    if (Image* icon = m_Icon.Get()) icon->SetSprite(Sound::IsMuted() ? m_SpriteOff : m_SpriteOn);
}

void UISoundToggle::Describe(ComponentTypeBuilder<UISoundToggle>& type) {
    type.Field("m_Icon", &UISoundToggle::m_Icon)
        .Field("m_SpriteOn", &UISoundToggle::m_SpriteOn)
        .Field("m_SpriteOff", &UISoundToggle::m_SpriteOff)
        .Method("OnClickToggle", &UISoundToggle::OnClickToggle);
}

}  // namespace korvanta
