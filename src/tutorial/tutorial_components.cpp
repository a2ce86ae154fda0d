#include "tutorial/tutorial_components.h"

#include "platform/animator.h"
#include "platform/component_registry.h"
#include "tutorial/ui_hand_controller.h"
#include "tutorial/ui_tutorial_gun_fire.h"
#include "tutorial/ui_tutorial_merge.h"
#include "tutorial/ui_tutorial_trigger_tap_fire.h"
#include "tutorial/ui_tutorial_upgrade_gun.h"

namespace korvanta {

namespace {

template <class T>
ComponentTypeBuilder<T> RegisterOverlay(ComponentRegistry& registry, const char* name) {
    auto builder = registry.Register<T>(name);
    builder.Enum("m_TutorialType", &UITutorial::m_TutorialType,
                 {{"NONE", TutorialType::NONE},
                  {"BIG_GUN_FIRE", TutorialType::BIG_GUN_FIRE},
                  {"MERGE_GUN", TutorialType::MERGE_GUN},
                  {"UPGRADE_BIG_GUN", TutorialType::UPGRADE_BIG_GUN},
                  {"UPGRADE_GUN", TutorialType::UPGRADE_GUN}});
    return builder;
}

}  // namespace

void RegisterTutorialComponents(ComponentRegistry& registry) {
    RegisterOverlay<UITutorialGunFire>(registry, "UITutorialGunFire").Field("m_Hand", &UITutorialGunFire::m_Hand);
    RegisterOverlay<UITutorialMerge>(registry, "UITutorialMerge")
        .Field("m_Hand", &UITutorialMerge::m_Hand)
        .Field("m_HandAnimator", &UITutorialMerge::m_HandAnimator)
        .Field("m_UIHandController", &UITutorialMerge::m_UIHandController)
        .Field("m_Hint", &UITutorialMerge::m_Hint);
    RegisterOverlay<UITutorialUpgradeGun>(registry, "UITutorialUpgradeGun").Field("m_Hand", &UITutorialUpgradeGun::m_Hand);
    registry.Register<UIHandController>("UIHandController");
    registry.Register<UITutorial_TriggerTapFire>("UITutorial_TriggerTapFire");
}

}  // namespace korvanta
