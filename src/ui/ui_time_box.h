#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class Text;

// The time box on the box button: the FREE badge while a free box is ready, else the time to
// the next one. currentState is the counter last shown (-1 before the first frame).
class UITimeBox : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UITimeBox>& type);
    int currentState = -1;

    void OnFrame() override;

private:
    // Set by the template only.
    Ref<Text> m_TextRemainingTimeBox;
    Ref<GameObject> m_PanelAdsBox;
    Ref<GameObject> m_PanelFreeBox;
};

}  // namespace korvanta
