#pragma once

#include "foundation/box_type.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class Text;

// One row of the box list: how many boxes of its type the player owns and the button that
// opens one over the list.
class UIBox : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIBox>& type);
    Ref<Text> m_TextRemainingBox;
    Ref<Button> m_ButtonOpen;
    int m_Amount = 0;

    // Reads the owned count; the open button works only with a box to open.
    void Setup();
    // Opens one box over the list. Does nothing without a box of this type, or while a box
    // is being opened already (a second quick tap).
    void OnOpen();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    BoxType m_BoxType = BoxType::COMMON;  // set by the template only
};

}  // namespace korvanta
