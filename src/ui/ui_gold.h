#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class Text;

// Shows the player's gold, refreshed every frame.
class UIGold : public Behaviour {
public:
    Ref<Text> m_TextGold;

    void OnFrame() override;
};

}  // namespace korvanta
