#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class Text;

// Shows the player's gems: on its first frame and on every "UpdateGem".
class UIGem : public Behaviour {
public:
    Ref<Text> m_TextAmount;

    void UpdateGem();

    void OnCreated() override;
    void OnFirstFrame() override { UpdateGem(); }
};

}  // namespace korvanta
