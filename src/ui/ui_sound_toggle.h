#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Image;

// The menu's sound button: its icon shows whether the game's sounds are on, and a press
// switches them (the choice is kept between runs).
class UISoundToggle : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UISoundToggle>& type);

    // Bound to the button in the template.
    void OnClickToggle();
    void Refresh();

    void OnEnabled() override { Refresh(); }

private:
    // Set by the template only.
    Ref<Image> m_Icon;
    std::string m_SpriteOn = "icons/icon_sound_on";
    std::string m_SpriteOff = "icons/icon_sound_off";
};

}  // namespace korvanta
