#include "ui/ui_sound_toggle.h"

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

}  // namespace korvanta
