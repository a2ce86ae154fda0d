/*
 * Registers the tutorial's components, including its hand controller, with the component registry,
 * each under a text name equal to its class name.
 */
#include "tutorial/tutorial_components.h"

#include "platform/animator.h"
#include "platform/component_registry.h"
#include "tutorial/ui_hand_controller.h"
#include "tutorial/ui_tutorial_gun_fire.h"
#include "tutorial/ui_tutorial_merge.h"
#include "tutorial/ui_tutorial_trigger_tap_fire.h"
#include "tutorial/ui_tutorial_upgrade_gun.h"

namespace korvanta {

void RegisterTutorialComponents(ComponentRegistry& registry) {
    // The registry receives the name as a separate string, so renaming a class does not change the
    // name it is registered under.
    registry.Register<UITutorialGunFire>("UITutorialGunFire");
    registry.Register<UITutorialMerge>("UITutorialMerge");
    registry.Register<UITutorialUpgradeGun>("UITutorialUpgradeGun");
    registry.Register<UIHandController>("UIHandController");
    registry.Register<UITutorial_TriggerTapFire>("UITutorial_TriggerTapFire");
}

}  // namespace korvanta
