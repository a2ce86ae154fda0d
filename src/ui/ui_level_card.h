#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Text;

// One map card: "Level " and the map's number.
class UILevelCard : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UILevelCard>& type);
    Ref<Text> m_TextLevel;

    void Setup(int level);
};

}  // namespace korvanta
