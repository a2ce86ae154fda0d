#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class Text;

// The free box of the box list: while the free-box counter holds a box, its button gives a
// common box, opened at once over the list and taken from the counter; with none, the
// button rests and tells the time to the next one.
class UIFreeBox : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIFreeBox>& type);
    Ref<Button> m_ButtonFree;
    Ref<Text> m_TextLabel;

    // Takes one box from the counter and opens it; nothing without one, or while a box is
    // being opened already.
    void OnTake();

    void OnFrame() override;
};

}  // namespace korvanta
