/*
 * Fills a pool with one tile for each configured skill and shows the selected skill in the detail
 * panel. Setup rebuilds the tiles from the configuration and the profile, and each tile reports a
 * tap through OnSelect, which Setup also calls to pick the first skill.
 */
#include "ui/popup_upgrade_skill.h"

#include "config/game_data.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "profile/profile_manager.h"
#include "ui/screen_sprites.h"
#include "ui/ui_panel_skill_detail.h"

namespace korvanta {

void PopupUpgradeSkill::Setup() {
    const std::vector<SkillConfig>& configs = GameData::Instance().GetAllSkillConfig();
    Transform* parent = m_UISkillParent ? &m_UISkillParent->transform() : &transform();
    m_UISkillPools.Init(static_cast<int>(configs.size()), m_UISkillTemplate, parent);
    m_UISkillPools.ShowFirst(configs.size());
    const PlayerProfile* profile = ProfileManager::MyProfile();
    for (std::size_t i = 0; i < configs.size(); ++i) {
        UISkill* tile = m_UISkillPools.At(i);
        if (tile == nullptr) continue;
        // Without a profile or a build for this skill, the tile shows 0 points.
        const SkillBuild* build = profile != nullptr ? profile->GetSkillBuild(configs[i].id) : nullptr;
        tile->Init(configs[i].id, ScreenSprites::Skill(configs[i].GetSpriteName()), build != nullptr ? build->GetPoint() : 0,
                   [this](int id) { OnSelect(id); });
    }
    // Each Setup returns the selection to the first skill. With no skills configured, the panel
    // gets -1 in place of an id.
    OnSelect(configs.empty() ? -1 : configs.front().id);
}

void PopupUpgradeSkill::OnSelect(int id) {
    if (m_UIPanelSkillDetail) m_UIPanelSkillDetail->Setup(id);
}

void PopupUpgradeSkill::OnScreenRequest(const ScreenRequest& /*request*/) { Setup(); }

void PopupUpgradeSkill::Describe(ComponentTypeBuilder<PopupUpgradeSkill>& type) {
    type.Inherit<UICanvas>().Field("m_UIPanelSkillDetail", &PopupUpgradeSkill::m_UIPanelSkillDetail)
        .Field("m_UISkillParent", &PopupUpgradeSkill::m_UISkillParent)
        .Field("m_UISkillTemplate", &PopupUpgradeSkill::m_UISkillTemplate);
}

}  // namespace korvanta
