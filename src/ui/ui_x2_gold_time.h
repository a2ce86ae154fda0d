#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class GameObject;
class Text;

// The remaining double-gold time, shown while the boost runs.
class UIx2GoldTime : public Behaviour {
public:
    Ref<GameObject> m_PanelTime;
    Ref<Text> m_Textx2RemainTime;

    void OnFrame() override;
};

}  // namespace korvanta
