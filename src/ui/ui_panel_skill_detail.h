#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Text;
class UIProgressBar;
class UISkill;

// The selected skill of the skill popup: its tile, its level bar and its description.
class UIPanelSkillDetail : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIPanelSkillDetail>& type);
    Ref<UISkill> m_UICurrentSkill;
    Ref<UIProgressBar> m_UISkillProgressBar;

    void Setup(int skillID);

private:
    Ref<Text> m_TextDes;  // set by the template only
};

}  // namespace korvanta
