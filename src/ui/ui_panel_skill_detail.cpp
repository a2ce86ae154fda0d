/*
 * Fills the detail panel for one skill from two sources: the player's profile gives the level and
 * progress, the game data gives the sprite name. Either lookup may yield null, and defaults are
 * then drawn instead.
 */
#include "ui/ui_panel_skill_detail.h"

#include <algorithm>

#include "config/game_data.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/text.h"
#include "profile/profile_manager.h"
#include "ui/screen_sprites.h"
#include "ui/ui_progress_bar.h"
#include "ui/ui_skill.h"

namespace korvanta {

void UIPanelSkillDetail::Setup(int skillID) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // A missing profile and a skill without a build end alike: level 0, an empty bar and the text
    // "0/10".
    const SkillBuild* build = profile != nullptr ? profile->GetSkillBuild(skillID) : nullptr;
    const int level = build != nullptr ? build->GetPoint() : 0;
    if (m_UISkillProgressBar) {
        m_UISkillProgressBar->SetProgress(build != nullptr ? std::min(build->GetLevelProgress(), 1.0f) : 0.0f);
        m_UISkillProgressBar->SetTextProgress(build != nullptr ? build->GetLevelProgressString() : "0/10");
    }
    const SkillConfig* config = GameData::Instance().GetSkillConfig(skillID);
    if (m_UICurrentSkill) {
        // The null callback makes this tile ignore presses, because UISkill::OnClick tests it
        // before calling.
        m_UICurrentSkill->Init(skillID, config != nullptr ? ScreenSprites::Skill(config->GetSpriteName()) : ScreenSprites::Skill(""),
                               level, nullptr);
    }
}

void UIPanelSkillDetail::Describe(ComponentTypeBuilder<UIPanelSkillDetail>& type) {
    type.Field("m_UICurrentSkill", &UIPanelSkillDetail::m_UICurrentSkill)
        .Field("m_UISkillProgressBar", &UIPanelSkillDetail::m_UISkillProgressBar)
        .Field("m_TextDes", &UIPanelSkillDetail::m_TextDes);
}

}  // namespace korvanta
