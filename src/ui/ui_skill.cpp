/*
 * Stores a skill id and a click callback while drawing the tile; OnClick later hands that id back
 * to the callback.
 */
#include "ui/ui_skill.h"

#include <utility>

#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/image.h"
#include "platform/text.h"

namespace korvanta {

void UISkill::Init(int id, const std::string& sp, int level, std::function<void(int)> onClick) {
    m_SkillID = id;
    m_OnClickCallback = std::move(onClick);
    if (m_ImageSkill) m_ImageSkill->SetSprite(sp);
    if (m_TextLevel) m_TextLevel->SetText(std::to_string(level) + "/10");
}

void UISkill::OnClick() {
    // Calling an empty std::function throws, so a tile set up with a null callback needs this
    // test.
    if (m_OnClickCallback) m_OnClickCallback(m_SkillID);
}

void UISkill::Describe(ComponentTypeBuilder<UISkill>& type) {
    type.Field("m_ImageSkill", &UISkill::m_ImageSkill)
        .Field("m_TextLevel", &UISkill::m_TextLevel)
        .Field("m_ButtonClick", &UISkill::m_ButtonClick)
        .Method("OnClick", &UISkill::OnClick);
}

}  // namespace korvanta
