#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class GameObject;
class Text;

// The time box on the box button: which box is ready (free or for a video) and the time to
// the next free one.
class UITimeBox : public Behaviour {
public:
    Ref<Text> m_TextRemainingTimeBox;
    Ref<GameObject> m_PanelAdsBox;
    Ref<GameObject> m_PanelFreeBox;
    int currentState = 0;

    void OnFrame() override;
};

}  // namespace korvanta
