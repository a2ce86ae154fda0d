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
#include "ui/ui_canvas_members.h"
#include "ui/ui_gun_detail.h"
#include "ui/ui_gun_selector.h"
#include "ui/ui_panel_skill_detail.h"
#include "ui/ui_rankup_gun_anim.h"
#include "ui/ui_reward_card.h"
#include "ui/ui_skill.h"
#include "ui/ui_statistic.h"

namespace korvanta {

namespace {

void RegisterBoxes(ComponentRegistry& registry) {
    registry.Register<UIBox>("UIBox")
        .Enum("m_BoxType", &UIBox::m_BoxType,
              {{"COMMON", BoxType::COMMON}, {"RARE", BoxType::RARE}, {"EPIC", BoxType::EPIC}})
        .Field("m_TextRemainingBox", &UIBox::m_TextRemainingBox)
        .Field("m_ButtonOpen", &UIBox::m_ButtonOpen)
        .Method("OnOpen", &UIBox::OnOpen);
    registry.Register<UIFreeBox>("UIFreeBox")
        .Field("m_ButtonFree", &UIFreeBox::m_ButtonFree)
        .Field("m_TextLabel", &UIFreeBox::m_TextLabel)
        .Method("OnTake", &UIFreeBox::OnTake);
    registry.Register<UIBuyBox>("UIBuyBox")
        .Field("m_ButtonBuy", &UIBuyBox::m_ButtonBuy)
        .Field("m_TextBoxPrice", &UIBuyBox::m_TextBoxPrice)
        .Field("m_ActiveColor", &UIBuyBox::m_ActiveColor)
        .Field("m_InactiveColor", &UIBuyBox::m_InactiveColor)
        .Method("OnBuyBox", &UIBuyBox::OnBuyBox);
    RegisterUICanvasMembers(registry.Register<PopupBox>("PopupBox"))
        .Field("m_UICommonBox", &PopupBox::m_UICommonBox)
        .Field("m_UIRareBox", &PopupBox::m_UIRareBox)
        .Field("m_UIEpicBox", &PopupBox::m_UIEpicBox)
        .Field("m_UIBuyCommonBox", &PopupBox::m_UIBuyCommonBox)
        .Field("m_UIBuyRareBox", &PopupBox::m_UIBuyRareBox)
        .Field("m_UIBuyEpicBox", &PopupBox::m_UIBuyEpicBox);
    registry.Register<UIRewardCard>("UIRewardCard")
        .Field("m_TextAmount", &UIRewardCard::m_TextAmount)
        .Field("m_ImageBG", &UIRewardCard::m_ImageBG)
        .Field("m_ImageReward", &UIRewardCard::m_ImageReward)
        .Field("m_UIProgressCard", &UIRewardCard::m_UIProgressCard)
        .Field("m_BgSprites", &UIRewardCard::m_BgSprites)
        .Field("m_New", &UIRewardCard::m_New);
    RegisterUICanvasMembers(registry.Register<PopupOpenBox>("PopupOpenBox"))
        .Field("m_RewardCardTemplate", &PopupOpenBox::m_RewardCardTemplate)
        .Field("m_RewardCardParent", &PopupOpenBox::m_RewardCardParent)
        .Field("m_ButtonOpenBox", &PopupOpenBox::m_ButtonOpenBox)
        .Field("m_TextTotalReward", &PopupOpenBox::m_TextTotalReward)
        .Field("m_ImageBox", &PopupOpenBox::m_ImageBox)
        .Field("m_UIMainReward", &PopupOpenBox::m_UIMainReward)
        .Field("m_ShowCardAnimator", &PopupOpenBox::m_ShowCardAnimator)
        .Field("m_CommonBoxSprites", &PopupOpenBox::m_CommonBoxSprites)
        .Field("m_RareBoxSprites", &PopupOpenBox::m_RareBoxSprites)
        .Field("m_EpicBoxSprites", &PopupOpenBox::m_EpicBoxSprites)
        .Method("OnOpenBox", &PopupOpenBox::OnOpenBox)
        .Method("OnClose", &PopupOpenBox::OnClose);
}

void RegisterGoldOffers(ComponentRegistry& registry) {
    RegisterUICanvasMembers(registry.Register<PopupBonus>("PopupBonus"))
        .Field("m_TextIncome", &PopupBonus::m_TextIncome)
        .Field("m_ButtonWatch", &PopupBonus::m_ButtonWatch)
        .Method("OnClaim", &PopupBonus::OnClaim)
        .Method("OnWatch", &PopupBonus::OnWatch);
    RegisterUICanvasMembers(registry.Register<PopupLevelUp>("PopupLevelUp"))
        .Field("m_TextBonusGold", &PopupLevelUp::m_TextBonusGold)
        .Field("m_ButtonWatch", &PopupLevelUp::m_ButtonWatch)
        .Method("OnClaim", &PopupLevelUp::OnClaim)
        .Method("OnWatch", &PopupLevelUp::OnWatch);
    RegisterUICanvasMembers(registry.Register<PopupLosingBonus>("PopupLosingBonus"))
        .Field("m_TextIncome", &PopupLosingBonus::m_TextIncome)
        .Field("m_ButtonWatch", &PopupLosingBonus::m_ButtonWatch)
        .Method("OnWatch", &PopupLosingBonus::OnWatch);
}

void RegisterGunDetail(ComponentRegistry& registry) {
    registry.Register<UIGunDetail>("UIGunDetail")
        .Field("m_ButtonLevelUp", &UIGunDetail::m_ButtonLevelUp)
        .Field("m_ButtonUpgradeRank", &UIGunDetail::m_ButtonUpgradeRank)
        .Field("m_ButtonPrestige", &UIGunDetail::m_ButtonPrestige)
        .Field("m_ImageGun", &UIGunDetail::m_ImageGun)
        .Field("m_TextName", &UIGunDetail::m_TextName)
        .Field("m_TextLevel", &UIGunDetail::m_TextLevel)
        .Field("m_TextLevelUpPrice", &UIGunDetail::m_TextLevelUpPrice)
        .Field("m_TextBonusPrestigeDamage", &UIGunDetail::m_TextBonusPrestigeDamage)
        .Field("m_TextBonusPrestigeLevel", &UIGunDetail::m_TextBonusPrestigeLevel)
        .Field("m_TextPrestige", &UIGunDetail::m_TextPrestige)
        .Field("m_TextRequireBowLevel", &UIGunDetail::m_TextRequireBowLevel)
        .Field("m_TextRequiredUnlockLevel", &UIGunDetail::m_TextRequiredUnlockLevel)
        .Field("m_UILevelProgress", &UIGunDetail::m_UILevelProgress)
        .Field("m_UICardProgress", &UIGunDetail::m_UICardProgress)
        .Field("m_PanelLock", &UIGunDetail::m_PanelLock)
        .Field("m_PanelUnlockCondition", &UIGunDetail::m_PanelUnlockCondition)
        .Field("m_PanelUnlocked", &UIGunDetail::m_PanelUnlocked)
        .Field("m_PanelLowerStars", &UIGunDetail::m_PanelLowerStars)
        .Field("m_PanelHighStars", &UIGunDetail::m_PanelHighStars)
        .Field("m_PanelRequireBowLevel", &UIGunDetail::m_PanelRequireBowLevel)
        .Field("m_PanelUpgradeButton", &UIGunDetail::m_PanelUpgradeButton)
        .Field("m_UpgradeEffect", &UIGunDetail::m_UpgradeEffect)
        .Field("m_ParentStatistic", &UIGunDetail::m_ParentStatistic)
        .Field("m_UIStatisticTemplate", &UIGunDetail::m_UIStatisticTemplate)
        .Field("m_ImageStars", &UIGunDetail::m_ImageStars)
        .Method("OnUpgradeLevel", &UIGunDetail::OnUpgradeLevel)
        .Method("OnUpgradeRank", &UIGunDetail::OnUpgradeRank)
        .Method("OnWatchToPrestige", &UIGunDetail::OnWatchToPrestige);
}

void RegisterGunScreens(ComponentRegistry& registry) {
    registry.Register<UIStatistic>("UIStatistic")
        .Field("m_ImageStatistic", &UIStatistic::m_ImageStatistic)
        .Field("m_TextValue", &UIStatistic::m_TextValue);
    registry.Register<UIGunSelector>("UIGunSelector")
        .Field("m_ImageBG", &UIGunSelector::m_ImageBG)
        .Field("m_ImageGun", &UIGunSelector::m_ImageGun)
        .Field("m_ImageLock", &UIGunSelector::m_ImageLock)
        .Method("OnSelect", &UIGunSelector::OnSelect);
    RegisterGunDetail(registry);
    RegisterUICanvasMembers(registry.Register<PopupGunCard>("PopupGunCard"))
        .Field("m_UIGunDetail", &PopupGunCard::m_UIGunDetail)
        .Field("m_UIGunSelectorTemplate", &PopupGunCard::m_UIGunSelectorTemplate)
        .Field("m_UIGunSelectorParent", &PopupGunCard::m_UIGunSelectorParent)
        .Field("m_SelectorPoint", &PopupGunCard::m_SelectorPoint);
    RegisterUICanvasMembers(registry.Register<PopupUpgradeBigGun>("PopupUpgradeBigGun"))
        .Field("m_ImageBigGun", &PopupUpgradeBigGun::m_ImageBigGun)
        .Field("m_ImageStars", &PopupUpgradeBigGun::m_ImageStars)
        .Field("m_BigGunSprites", &PopupUpgradeBigGun::m_BigGunSprites)
        .Field("m_ButtonUpgrade", &PopupUpgradeBigGun::m_ButtonUpgrade)
        .Field("m_ButtonUpgradeRank", &PopupUpgradeBigGun::m_ButtonUpgradeRank)
        .Field("m_ButtonSkill", &PopupUpgradeBigGun::m_ButtonSkill)
        .Field("m_TextUpgradeCost", &PopupUpgradeBigGun::m_TextUpgradeCost)
        .Field("m_TextLevel", &PopupUpgradeBigGun::m_TextLevel)
        .Field("m_TextHighRank", &PopupUpgradeBigGun::m_TextHighRank)
        .Field("m_PanelLowRank", &PopupUpgradeBigGun::m_PanelLowRank)
        .Field("m_PanelHighRank", &PopupUpgradeBigGun::m_PanelHighRank)
        .Field("m_ParentStatistic", &PopupUpgradeBigGun::m_ParentStatistic)
        .Field("m_UIStatisticTemplate", &PopupUpgradeBigGun::m_UIStatisticTemplate)
        .Field("m_UIProgressRank", &PopupUpgradeBigGun::m_UIProgressRank)
        .Method("OnUpgradeLevel", &PopupUpgradeBigGun::OnUpgradeLevel)
        .Method("OnUpgradeRank", &PopupUpgradeBigGun::OnUpgradeRank)
        .Method("OnOpenSkill", &PopupUpgradeBigGun::OnOpenSkill);
    registry.Register<UISkill>("UISkill")
        .Field("m_ImageSkill", &UISkill::m_ImageSkill)
        .Field("m_TextLevel", &UISkill::m_TextLevel)
        .Field("m_ButtonClick", &UISkill::m_ButtonClick)
        .Method("OnClick", &UISkill::OnClick);
    registry.Register<UIPanelSkillDetail>("UIPanelSkillDetail")
        .Field("m_UICurrentSkill", &UIPanelSkillDetail::m_UICurrentSkill)
        .Field("m_UISkillProgressBar", &UIPanelSkillDetail::m_UISkillProgressBar)
        .Field("m_TextDes", &UIPanelSkillDetail::m_TextDes);
    RegisterUICanvasMembers(registry.Register<PopupUpgradeSkill>("PopupUpgradeSkill"))
        .Field("m_UIPanelSkillDetail", &PopupUpgradeSkill::m_UIPanelSkillDetail)
        .Field("m_UISkillParent", &PopupUpgradeSkill::m_UISkillParent)
        .Field("m_UISkillTemplate", &PopupUpgradeSkill::m_UISkillTemplate);
    registry.Register<UIRankupGunAnim>("UIRankupGunAnim")
        .Field("m_Image", &UIRankupGunAnim::m_Image)
        .Method("OnChange", &UIRankupGunAnim::OnChange);
    RegisterUICanvasMembers(registry.Register<PopupUpGun>("PopupUpGun"))
        .Field("m_UIRankUpGunAnim", &PopupUpGun::m_UIRankUpGunAnim)
        .Field("m_TextGunRank", &PopupUpGun::m_TextGunRank)
        .Field("m_TextHighStars", &PopupUpGun::m_TextHighStars)
        .Field("m_ImageGunRank", &PopupUpGun::m_ImageGunRank)
        .Field("m_AnimatorGun", &PopupUpGun::m_AnimatorGun)
        .Field("m_PanelHighStars", &PopupUpGun::m_PanelHighStars)
        .Field("m_PanelLowStars", &PopupUpGun::m_PanelLowStars)
        .Field("m_PanelRankTitle", &PopupUpGun::m_PanelRankTitle)
        .Field("m_PanelStarTitle", &PopupUpGun::m_PanelStarTitle)
        .Field("m_StarGlows", &PopupUpGun::m_StarGlows)
        .Field("m_LowStars", &PopupUpGun::m_LowStars);
}

}  // namespace

void RegisterPopupComponents(ComponentRegistry& registry) {
    RegisterBoxes(registry);
    RegisterGoldOffers(registry);
    RegisterGunScreens(registry);
}

}  // namespace korvanta
