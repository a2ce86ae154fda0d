/*
 * Enters the popup and widget classes of the box, gold and gun screens in the component registry,
 * each under a string equal to its class name. RegisterPopupComponents is the single way in and
 * calls one helper per group. The classes are template arguments of Register, so a new entry also
 * needs its header included above.
 */
#include "ui/popup_components.h"

#include "platform/animator.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/image.h"
#include "platform/text.h"
#include "ui/ui_progress_bar.h"
#include "platform/particle_emitter.h"
#include "ui/popup_bonus.h"
#include "ui/popup_gun_card.h"
#include "ui/popup_up_gun.h"
#include "ui/popup_upgrade_big_gun.h"
#include "ui/popup_upgrade_skill.h"
#include "ui/popup_box.h"
#include "ui/popup_level_up.h"
#include "ui/popup_losing_bonus.h"
#include "ui/popup_open_box.h"
#include "ui/ui_box.h"
#include "ui/ui_buy_box.h"
#include "ui/ui_free_box.h"
#include "ui/ui_gun_detail.h"
#include "ui/ui_gun_selector.h"
#include "ui/ui_panel_skill_detail.h"
#include "ui/ui_rankup_gun_anim.h"
#include "ui/ui_reward_card.h"
#include "ui/ui_skill.h"
#include "ui/ui_statistic.h"

namespace korvanta {

namespace {

// The box widgets come before PopupBox, which has fields of type UIBox and UIBuyBox.
void RegisterBoxes(ComponentRegistry& registry) {
    registry.Register<UIBox>("UIBox");
    registry.Register<UIFreeBox>("UIFreeBox");
    registry.Register<UIBuyBox>("UIBuyBox");
    registry.Register<PopupBox>("PopupBox");
    registry.Register<UIRewardCard>("UIRewardCard");
    registry.Register<PopupOpenBox>("PopupOpenBox");
}

// Only the concrete gold popups are entered. Their shared base PopupGoldOffer has no entry, and
// PopupLevelUp and PopupLosingBonus name UICanvas as the parent in their Describe.
void RegisterGoldOffers(ComponentRegistry& registry) {
    registry.Register<PopupBonus>("PopupBonus");
    registry.Register<PopupLevelUp>("PopupLevelUp");
    registry.Register<PopupLosingBonus>("PopupLosingBonus");
}

void RegisterGunDetail(ComponentRegistry& registry) {
    registry.Register<UIGunDetail>("UIGunDetail");
}

// UIGunSelector and UIGunDetail are entered ahead of PopupGunCard, which refers to both in its
// fields.
void RegisterGunScreens(ComponentRegistry& registry) {
    registry.Register<UIStatistic>("UIStatistic");
    registry.Register<UIGunSelector>("UIGunSelector");
    RegisterGunDetail(registry);
    registry.Register<PopupGunCard>("PopupGunCard");
    registry.Register<PopupUpgradeBigGun>("PopupUpgradeBigGun");
    registry.Register<UISkill>("UISkill");
    registry.Register<UIPanelSkillDetail>("UIPanelSkillDetail");
    registry.Register<PopupUpgradeSkill>("PopupUpgradeSkill");
    registry.Register<UIRankupGunAnim>("UIRankupGunAnim");
    registry.Register<PopupUpGun>("PopupUpGun");
}

}  // namespace

void RegisterPopupComponents(ComponentRegistry& registry) {
    RegisterBoxes(registry);
    RegisterGoldOffers(registry);
    RegisterGunScreens(registry);
}

}  // namespace korvanta
