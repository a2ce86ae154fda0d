/*
 * Drives the detail panel of one gun from a copied record plus the gun's configuration. Setup
 * stores both, picks the locked or the owned layout, then fills in statistics, stars, picture and
 * name from what that layout set. The button handlers check the live record in the profile, change
 * it there, and call AfterChange, which copies the record again, redraws and tells the listener.
 * Between changes, OnFrame renews the price and the state of the level-up button once a second,
 * and a rank-up or prestige also opens the celebration popup and informs the gun package manager.
 */
#include "ui/ui_gun_detail.h"

#include <algorithm>
#include <string>

#include "ads/reward_ads_manager.h"
#include "combat/ingame_object.h"  // before the gun manager, whose handles need the whole class
#include "board/gun_package_manager.h"
#include "config/character_info.h"
#include "config/game_data.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/particle_emitter.h"
#include "platform/text.h"
#include "profile/profile_manager.h"
#include "ui/gui_manager.h"
#include "ui/popup_up_gun.h"
#include "ui/screen_sprites.h"
#include "ui/ui_progress_bar.h"

namespace korvanta {

namespace {

// An unset reference is skipped, so a template may leave out a text without the callers having to
// check.
void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Progress above full is cut to 1 for the bar only: 1.4 fills it to 1.0, while the text is passed
// on unchanged.
void SetBar(const Ref<UIProgressBar>& bar, float progress, const std::string& text) {
    if (!bar) return;
    bar->SetProgress(std::min(progress, 1.0f));
    bar->SetTextProgress(text);
}

}  // namespace

// Integer division drops the remainder first: level 12 gives 12 / 5 * 5 + 5 = 15, level 15 gives
// 20, and level 3 gives 5, which is raised to 10.
int UIGunDetail::GetLevelCap(int bigGunLevel) { return std::max(bigGunLevel / 5 * 5 + 5, 10); }

// A non-null result also proves that a profile exists, which lets callers use the profile
// afterwards without another check. The pointer leads into the profile's own data, unlike the copy
// in m_GunData.
GunData* UIGunDetail::LiveGun(int id) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    return profile != nullptr ? profile->GetGunData(id) : nullptr;
}

void UIGunDetail::SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void UIGunDetail::SetButtonShown(const Ref<Button>& button, bool shown) const {
    if (button) button->gameObject().SetActive(shown);
}

// An empty gunData means the gun is not owned. The order matters: the id must be set before
// SetupUnlock looks up the unlock level, and the chosen layout sets the rank and prestige that the
// stars and the picture read after it.
void UIGunDetail::Setup(std::optional<GunData> gunData, const CharacterInfo* gunInfo) {
    m_GunData = std::move(gunData);
    m_GunInfo = gunInfo;
    // The configuration's id wins over the record's; with neither, the id is 0.
    m_GunID = gunInfo != nullptr ? gunInfo->id : (m_GunData ? m_GunData->id : 0);
    if (m_GunData) {
        SetupUpgrade();
    } else {
        SetupUnlock();
    }
    SetupStatistic();
    UpdatePrestige();
    if (m_ImageGun) m_ImageGun->SetSprite(ScreenSprites::UIGun(m_GunID, m_GunRank));
    // Without a localised name the configuration's own name is shown.
    const std::string name = gunInfo == nullptr ? std::string() : gunInfo->GetName().empty() ? gunInfo->name : gunInfo->GetName();
    SetText(m_TextName, name);
}

void UIGunDetail::SetupUnlock() {
    SetShown(m_PanelLock, true);
    SetShown(m_PanelUnlocked, false);
    // Resets what an owned gun shown earlier may have left behind, since the picture and the stars
    // are drawn from these fields.
    m_GunRank = 1;
    m_GunLevel = 1;
    m_GunPrestige = 0;
    m_GunUnlockLevel = GameData::Instance().GetUnlockGunLevel(m_GunID);
    SetText(m_TextRequiredUnlockLevel, "Unlock at level " + std::to_string(m_GunUnlockLevel));
    SetText(m_TextLevel, "1");
    // A default-built record supplies the progress text, so a locked gun uses the same format as
    // an owned one.
    const GunData firstLevel;
    SetBar(m_UILevelProgress, 0.0f, firstLevel.getLevelProgressString());
    SetButtonShown(m_ButtonLevelUp, false);
    SetBar(m_UICardProgress, 0.0f, "0/10");
    SetButtonShown(m_ButtonUpgradeRank, false);
    SetButtonShown(m_ButtonPrestige, false);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // The unlock level is compared with the player's wave: for a gun unlocked at 20 the condition
    // shows at wave 19 and goes at wave 20. Without a profile it stays hidden.
    SetShown(m_PanelUnlockCondition, profile != nullptr && profile->wave < m_GunUnlockLevel);
}

void UIGunDetail::SetupUpgrade() {
    const GunData& gun = *m_GunData;
    SetShown(m_PanelLock, false);
    SetShown(m_PanelUnlockCondition, false);
    SetShown(m_PanelUnlocked, true);
    m_GunRank = gun.rank;
    m_GunLevel = gun.level;
    m_GunPrestige = gun.pres;
    SetText(m_TextLevel, std::to_string(gun.level));
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile the big gun counts as level 1, which gives a cap of 10.
    const int cap = GetLevelCap(profile != nullptr ? profile->bl : 1);
    // A gun standing at the cap is already held back: with a cap of 15, level 14 shows the upgrade
    // panel and level 15 the requirement.
    const bool belowCap = gun.level < cap;
    SetShown(m_PanelRequireBowLevel, !belowCap);
    SetShown(m_PanelUpgradeButton, belowCap);
    SetText(m_TextRequireBowLevel, std::to_string(cap));
    SetBar(m_UICardProgress, gun.getRankProgress(), gun.getRankProgressString());
    SetButtonShown(m_ButtonUpgradeRank, gun.IsGoodToRankUp());
    SetBar(m_UILevelProgress, gun.getLevelProgress(), gun.getLevelProgressString());
    const bool prestige = gun.IsGoodToPrestige();
    // The delay starts only when the button goes from hidden to shown, so a redraw while it is up
    // does not extend it. This must run before SetButtonShown below, which would make the button
    // active and hide that change.
    if (prestige && m_ButtonPrestige && !m_ButtonPrestige->gameObject().IsActiveSelf()) {
        m_PrestigeTapsFrom = FrameClock::Instance().RealTime() + kPrestigeTapDelay;
    }
    SetButtonShown(m_ButtonPrestige, prestige);
    // The two buttons exclude each other: a gun due for prestige cannot be levelled up from here
    // until it has been prestiged.
    SetButtonShown(m_ButtonLevelUp, !prestige);
    if (prestige) {
        SetText(m_TextBonusPrestigeDamage, "Damage +25%");
        SetText(m_TextBonusPrestigeLevel, "Max Level +25");
    }
    UpdateGunPrice();
}

void UIGunDetail::SetupStatistic() {
    if (m_GunInfo == nullptr) return;
    // A gun that is not owned shows the figures of rank 1, level 1 and no prestige bonus.
    const int rank = m_GunData ? m_GunData->rank : 1;
    const int level = m_GunData ? m_GunData->level : 1;
    const BigNumber bonus(m_GunData ? m_GunData->getPrestigeBonusDamagePer() : 0);
    const PartInfo* weapon =
        m_GunInfo->weapons.empty() ? nullptr : GameData::Instance().GetWeaponConfig(m_GunInfo->weapons.front());
    // Row 0 is the damage and ability i goes to row i + 1, so a gun with two abilities needs three
    // rows.
    const int rows = static_cast<int>(m_GunInfo->abilityConfigs.size()) + 1;
    Transform* parent = m_ParentStatistic ? &m_ParentStatistic->transform() : &transform();
    m_UIStatisticPool.Init(rows, m_UIStatisticTemplate, parent);
    m_UIStatisticPool.ShowFirst(rows);
    if (UIStatistic* damage = m_UIStatisticPool.At(0)) {
        // The base damage comes from the gun's first weapon; without a weapon or its configuration
        // it counts as 0.
        damage->Setup(ScreenSprites::Ability(AbilityType::DAMAGE),
                      GameData::GetDamage(level, BigNumber(weapon != nullptr ? weapon->damage : 0), bonus));
    }
    for (std::size_t i = 0; i < m_GunInfo->abilityConfigs.size(); ++i) {
        const AbilityConfig& ability = m_GunInfo->abilityConfigs[i];
        if (UIStatistic* row = m_UIStatisticPool.At(i + 1)) {
            row->Setup(ScreenSprites::Ability(ability.abilityType), ability.GetValueByRank(rank));
        }
    }
}

void UIGunDetail::UpdatePrestige() {
    // Five stars still fit the row; the sixth switches to the panel for high prestige.
    const bool many = m_GunPrestige > kStarRowLength;
    SetShown(m_PanelLowerStars, !many);
    SetShown(m_PanelHighStars, many);
    SetText(m_TextPrestige, std::to_string(m_GunPrestige));
    // Star i is lit while i is below the prestige, so prestige 3 lights indices 0, 1 and 2.
    for (std::size_t i = 0; i < m_ImageStars.size(); ++i) SetShown(m_ImageStars[i], static_cast<int>(i) < m_GunPrestige);
}

// The bound is inclusive: gun 1 is free at levels 1 and 2 and first costs gold at level 3.
// LevelUpPrice repeats this rule for callers without a panel, so the two must change together.
bool UIGunDetail::IsFree() const { return m_GunID == 1 && m_GunLevel <= kFreeLevelsOfFirstGun && m_GunPrestige == 0; }

BigNumber UIGunDetail::LevelUpPrice(int gunID, int level, int prestige) {
    if (gunID == 1 && level <= kFreeLevelsOfFirstGun && prestige == 0) return BigNumber(0);
    return GameData::GetUpgradeGunPrice(level, BigNumber(GameData::Instance().GetGunPrice(gunID)));
}

// Works from the copied record, so it is only as current as the last Setup or Refresh.
BigNumber UIGunDetail::CurrentLevelUpPrice() const {
    if (IsFree()) return BigNumber(0);
    return LevelUpPrice(m_GunID, m_GunData ? m_GunData->level : 1, m_GunPrestige);
}

void UIGunDetail::UpdateGunPrice() {
    m_LevelUpPrice = CurrentLevelUpPrice();
    SetText(m_TextLevelUpPrice, IsFree() ? std::string("Free") : m_LevelUpPrice.ToString3());
    const ProfileManager* profiles = ProfileManager::Instance();
    // Without a profile manager the button stays off, even for a free level.
    if (m_ButtonLevelUp) m_ButtonLevelUp->SetInteractable(profiles != nullptr && profiles->IsEnoughGold(m_LevelUpPrice));
}

// The player's gold can change while the panel is open, so whether the price is affordable is
// checked again at intervals. With no owned gun the countdown stands still.
void UIGunDetail::OnFrame() {
    if (!m_GunData) return;
    m_TimeUpdatePrice -= FrameClock::Instance().DeltaTime();
    if (m_TimeUpdatePrice > 0.0f) return;
    m_TimeUpdatePrice = kPriceRefreshSeconds;
    UpdateGunPrice();
}

// Copies the live record again and runs the whole Setup; if the profile has no such gun, the panel
// falls back to the locked layout.
void UIGunDetail::Refresh() {
    const GunData* gun = LiveGun(m_GunID);
    Setup(gun != nullptr ? std::optional<GunData>(*gun) : std::nullopt, m_GunInfo);
}

// Redraws first, so the listener is called when this panel already holds the new record.
void UIGunDetail::AfterChange() {
    Refresh();
    if (m_OnGunChanged) m_OnGunChanged();
}

// Ownership, progress and cap are read from the live record, but the price comes from the copy, so
// Refresh must run first. The profile needs no null check of its own because a non-null gun
// implies it.
bool UIGunDetail::CanLevelUp() const {
    const GunData* gun = LiveGun(m_GunID);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    return gun != nullptr && gun->IsGoodToLevelUp() && gun->level < GetLevelCap(profile->bl) &&
           profile->IsEnoughGold(CurrentLevelUpPrice());
}

void UIGunDetail::OnUpgradeLevel() {
    Refresh();  // the price of the gun as it is now
    // The guard is asked last, so a tap refused by the conditions never reaches it.
    if (!CanLevelUp() || !m_TapGuard.Take()) return;
    ProfileManager& profiles = *ProfileManager::Instance();
    // The price still belongs to the level being left, because the copy is renewed only in
    // AfterChange.
    profiles.ConsumeGold(CurrentLevelUpPrice(), true);
    profiles.GetMyProfile().GunLevelUp(m_GunID);
    AfterChange();
    if (m_UpgradeEffect) m_UpgradeEffect->Play();
    EventManager::TriggerEvent(GameEvent::kUpgradeLevel);
}

void UIGunDetail::OnUpgradeRank() {
    const GunData* gun = LiveGun(m_GunID);
    if (gun == nullptr || !gun->IsGoodToRankUp() || !m_TapGuard.Take()) return;
    ProfileManager::MyProfile()->GunRankUp(m_GunID);
    AfterChange();
    if (GUIManager* manager = GUIManager::Instance()) {
        // The cast gives null both for a missing popup and for one of another type; the rank-up
        // itself stands either way.
        if (auto* popup = dynamic_cast<PopupUpGun*>(manager->GetUICanvasByID(UIID::POPUP_UP_GUN))) {
            popup->Setup(m_GunID);
            manager->ShowUIPopup(popup, false);
        }
    }
    if (GunPackageManager* guns = GunPackageManager::Instance()) guns->UpdateGunRank(m_GunID);
}

void UIGunDetail::OnWatchToPrestige() {
    const GunData* gun = LiveGun(m_GunID);
    // Checked before the video, so the player is not asked to watch one for a prestige that is not
    // due.
    if (gun == nullptr || !gun->IsGoodToPrestige()) return;
    if (FrameClock::Instance().RealTime() < m_PrestigeTapsFrom || !m_TapGuard.Take()) return;
    // The reward may arrive after this panel is gone; the reference is tested before use, where a
    // plain this could dangle.
    const Ref<UIGunDetail> self(this);
    const int gunID = m_GunID;
    // The video may end after another gun was selected: the gun asked about is the one paid.
    RewardAdsManager::Instance().ShowRewardAds([self, gunID] {
        if (self) self->PrestigeGun(gunID);
    });
}

void UIGunDetail::OnPrestige() { PrestigeGun(m_GunID); }

void UIGunDetail::PrestigeGun(int id) {
    const GunData* gun = LiveGun(id);
    // Checked again because the record may have changed while the video ran, for example through
    // an earlier prestige.
    if (gun == nullptr || !gun->IsGoodToPrestige()) return;
    ProfileManager::MyProfile()->GunPrestige(id);
    // If another gun has been selected meanwhile, the panel keeps showing that one.
    if (id == m_GunID) AfterChange();
    if (GunPackageManager* guns = GunPackageManager::Instance()) guns->PrestigeGuns(id);
    // Fetched again after the change, so the popup gets the new prestige count and the current
    // rank.
    gun = LiveGun(id);
    if (GUIManager* manager = GUIManager::Instance()) {
        if (auto* popup = dynamic_cast<PopupUpGun*>(manager->GetUICanvasByID(UIID::POPUP_UP_GUN))) {
            popup->SetupUpgradePrestige(ScreenSprites::UIGun(id, gun->rank), gun->pres);
            manager->ShowUIPopup(popup, false);
        }
    }
}

// The strings are the names templates use, so they must stay in step with the templates. The
// record, the configuration and the listener are not bound here; they come from code.
void UIGunDetail::Describe(ComponentTypeBuilder<UIGunDetail>& type) {
    type.Field("m_ButtonLevelUp", &UIGunDetail::m_ButtonLevelUp)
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

}  // namespace korvanta
