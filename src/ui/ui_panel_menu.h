#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Animator;
class GameObject;

// A drop-down menu: its button opens it over a dimming layer and closes it again.
class UIPanelMenu : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIPanelMenu>& type);
    bool IsOpened = false;

    // Bound to the menu button in the template.
    void OnClickButtonMenu();

    void OnFirstFrame() override;

private:
    // Set by the template only.
    Ref<GameObject> m_PanelBlack;
    Ref<Animator> m_Animator;
};

}  // namespace korvanta
