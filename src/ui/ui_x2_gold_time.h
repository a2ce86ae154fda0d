#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class Text;

// The remaining double-gold time, shown while the boost runs.
class UIx2GoldTime : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIx2GoldTime>& type);

    void OnFrame() override;

private:
    // Set by the template only.
    Ref<GameObject> m_PanelTime;
    Ref<Text> m_Textx2RemainTime;
};

}  // namespace korvanta
