#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

struct GoldChanged;
class Text;

// Shows the player's gold: the current amount when it appears, then every change of it.
class UIGold : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIGold>& type);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    Ref<Text> m_TextGold;  // set by the template only

    void ShowCurrentGold();
    void OnGoldChanged(const GoldChanged& change);
};

}  // namespace korvanta
