#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class Text;

// One map card: "Level " and the map's number.
class UILevelCard : public Behaviour {
public:
    Ref<Text> m_TextLevel;

    void Setup(int level);
};

}  // namespace korvanta
