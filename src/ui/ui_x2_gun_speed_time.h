#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class Text;

// The remaining double-gun-speed time, shown while the boost runs; it also raises
// "UpdateX2Speed" for the guns, first after one second and then every two.
class UIx2GunSpeedTime : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIx2GunSpeedTime>& type);
    static constexpr float kUpdatePeriod = 2.0f;

    float m_UpdateTime = 1.0f;

    void OnFrame() override;

private:
    // Set by the template only.
    Ref<GameObject> m_PanelTime;
    Ref<Text> m_Textx2RemainTime;
};

}  // namespace korvanta
