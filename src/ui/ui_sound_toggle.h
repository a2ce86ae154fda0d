#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class Image;

// The menu's sound button: its icon shows whether the game's sounds are on, and a press
// switches them (the choice is kept between runs).
class UISoundToggle : public Behaviour {
public:
    Ref<Image> m_Icon;
    std::string m_SpriteOn = "icons/icon_sound_on";
    std::string m_SpriteOff = "icons/icon_sound_off";

    // Bound to the button in the template.
    void OnClickToggle();
    void Refresh();

    void OnEnabled() override { Refresh(); }
};

}  // namespace korvanta
