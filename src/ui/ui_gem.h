#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Text;

// Shows the player's gems: on its first frame and on every "UpdateGem".
class UIGem : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIGem>& type);

    void UpdateGem();

    void OnCreated() override;
    void OnFirstFrame() override { UpdateGem(); }

private:
    Ref<Text> m_TextAmount;  // set by the template only
};

}  // namespace korvanta
