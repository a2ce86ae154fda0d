/*
 * Shows the big gun's level, rank, damage and upgrade price, and carries out its two upgrades.
 * UpdateStatistic is the full refresh: it copies rank and level from the profile into members,
 * then calls the smaller update methods, which partly rely on those copies. The upgrade handlers
 * read the profile afresh instead, change it, and call UpdateStatistic so that the card matches. A
 * rank-up then hands its old and new pictures to PopupUpGun.
 */
#include "ui/popup_upgrade_big_gun.h"

#include <algorithm>

#include "config/game_data.h"
#include "foundation/screen_request.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/text.h"
#include "profile/profile_manager.h"
#include "ui/gui_manager.h"
#include "ui/popup_up_gun.h"
#include "ui/popup_upgrade_skill.h"
#include "ui/screen_sprites.h"
#include "ui/ui_progress_bar.h"

namespace korvanta {

namespace {

// The big gun's record in the gun configuration and the weapon tables.
constexpr int kBigGunID = 7;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PopupUpgradeBigGun::OnCreated() {
    m_ID = UIID::POPUP_UPGRADE_BIG_GUN;
    UICanvas::OnCreated();
}

void PopupUpgradeBigGun::Setup() { UpdateStatistic(); }

// Rank 1 maps to entry 0, and ranks below 1 use it too. With three pictures, rank 5 gives index 4,
// which is cut to 2. When the template supplies no pictures, the name comes from ScreenSprites.
std::string PopupUpgradeBigGun::BigGunSprite(int rank) const {
    if (m_BigGunSprites.empty()) return ScreenSprites::UIBigGun(rank);
    const std::size_t index = static_cast<std::size_t>(std::max(rank - 1, 0));
    return m_BigGunSprites[std::min(index, m_BigGunSprites.size() - 1)];
}

void PopupUpgradeBigGun::UpdateStatistic() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    // These copies come first because UpdateUpgradeCost prices m_BigGunLevel and UpdateBigGunRank
    // draws m_BigGunRank. Without a profile the method has already returned, and the card keeps
    // its last contents.
    m_BigGunRank = profile->GetBigGunRank();
    m_BigGunLevel = profile->bl;
    if (m_TextLevel) m_TextLevel->SetText(std::to_string(m_BigGunLevel));
    if (m_TextUpgradeCost) m_TextUpgradeCost->SetText(GameData::GetUpgradeBigGunPrice(m_BigGunLevel).ToString2());
    const GameData& data = GameData::Instance();
    const PartInfo* weapon = data.GetWeaponConfig(kBigGunID);
    // Damage combines the level, the weapon's base damage and the bonus of the rank. A missing
    // weapon record counts as a base of 0.
    const BigNumber damage = GameData::GetBigGunDamage(m_BigGunLevel, BigNumber(weapon != nullptr ? weapon->damage : 0),
                                                       GameData::GetRankBonusDamage(m_BigGunRank));
    const CharacterInfo* config = data.GetGunConfig(kBigGunID);
    // One row is shown for each configured ability. A missing gun configuration gives 0 rows,
    // which also keeps the loop below from reading config when it is null.
    const int rows = config != nullptr ? static_cast<int>(config->abilityConfigs.size()) : 0;
    Transform* parent = m_ParentStatistic ? &m_ParentStatistic->transform() : &transform();
    m_UIStatisticPool.Init(rows, m_UIStatisticTemplate, parent);
    m_UIStatisticPool.ShowFirst(rows);
    for (int i = 0; i < rows; ++i) {
        // The rows differ in their ability picture only, and the same damage figure goes to each.
        if (UIStatistic* row = m_UIStatisticPool.At(i)) row->Setup(ScreenSprites::Ability(config->abilityConfigs[i].abilityType), damage);
    }
    UpdateUpgradeCost();
    UpdateCard();
    UpdateBigGunRank();
}

// Affects only whether the button can be pressed, as the price text is written by UpdateStatistic.
// The price follows the cached level, so that copy has to be current. With no profile manager the
// button is disabled.
void PopupUpgradeBigGun::UpdateUpgradeCost() {
    const ProfileManager* profiles = ProfileManager::Instance();
    if (m_ButtonUpgrade) {
        m_ButtonUpgrade->SetInteractable(profiles != nullptr &&
                                         profiles->IsEnoughGold(GameData::GetUpgradeBigGunPrice(m_BigGunLevel)));
    }
}

void PopupUpgradeBigGun::UpdateCard() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    const GunData& bigGun = profile->GetBigGunData();
    if (m_UIProgressRank) {
        m_UIProgressRank->SetProgress(bigGun.getRankProgress());
        m_UIProgressRank->SetTextProgress(bigGun.getRankProgressString());
    }
    // The rank button is hidden, not greyed out, until the gun is ready to rank up.
    if (m_ButtonUpgradeRank) m_ButtonUpgradeRank->gameObject().SetActive(bigGun.IsGoodToRankUp());
}

void PopupUpgradeBigGun::UpdateBigGunRank() {
    if (m_ImageBigGun) m_ImageBigGun->SetSprite(BigGunSprite(m_BigGunRank));
    // Rank 5 still fills the star row, and rank 6 switches to the number. In the row, rank 3 shows
    // the stars at indexes 0 to 2 and hides the others.
    const bool high = m_BigGunRank > kStarRowLength;
    SetShown(m_PanelHighRank, high);
    SetShown(m_PanelLowRank, !high);
    if (m_TextHighRank) m_TextHighRank->SetText(std::to_string(m_BigGunRank));
    for (std::size_t i = 0; i < m_ImageStars.size(); ++i) SetShown(m_ImageStars[i], static_cast<int>(i) < m_BigGunRank);
}

void PopupUpgradeBigGun::OnUpgradeLevel() {
    ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr) return;
    // The price is taken from the profile's level and not from m_BigGunLevel, so the charge is
    // right even if the card was not refreshed. It must be worked out before LevelUpBigGun raises
    // the level.
    const BigNumber price = GameData::GetUpgradeBigGunPrice(profiles->GetMyProfile().bl);
    // The guard is taken last, so a tap refused for lack of gold does not use it up.
    if (!profiles->IsEnoughGold(price) || !m_TapGuard.Take()) return;
    profiles->ConsumeGold(price, true);
    profiles->GetMyProfile().LevelUpBigGun();
    // The card is refreshed before the event, so listeners run with the new level already in the
    // profile and on the card.
    UpdateStatistic();
    EventManager::TriggerEvent(GameEvent::kBigGunLevelUp);
}

void PopupUpgradeBigGun::OnUpgradeRank() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr || !profile->GetBigGunData().IsGoodToRankUp() || !m_TapGuard.Take()) return;
    profile->RankUpBigGun();
    UpdateStatistic();
    // Read after the rank-up, so this is the new rank and rank - 1 is the one just left: reaching
    // rank 3 shows the change from picture 2 to picture 3.
    const int rank = profile->GetBigGunRank();
    if (GUIManager* manager = GUIManager::Instance()) {
        // The celebration is optional. If the popup can't be found, the new rank still stands.
        if (auto* popup = dynamic_cast<PopupUpGun*>(manager->GetUICanvasByID(UIID::POPUP_UP_GUN))) {
            // The pictures must be set before the popup is shown, because its OnEnabled acts on
            // what the setup stored.
            popup->SetupBigGun(BigGunSprite(std::max(rank - 1, 1)), BigGunSprite(rank));
            manager->ShowUIPopup(popup, false);
        }
    }
}

void PopupUpgradeBigGun::OnOpenSkill() {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    if (auto* popup = dynamic_cast<PopupUpgradeSkill*>(manager->GetUICanvasByID(UIID::POPUP_UPGRADE_SKILL))) {
        // The skill tiles are filled before the popup appears.
        popup->Setup();
        manager->ShowUIPopup(popup, true);
    }
}

void PopupUpgradeBigGun::OnScreenRequest(const ScreenRequest& /*request*/) { Setup(); }

void PopupUpgradeBigGun::Describe(ComponentTypeBuilder<PopupUpgradeBigGun>& type) {
    type.Inherit<UICanvas>().Field("m_ImageBigGun", &PopupUpgradeBigGun::m_ImageBigGun)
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
}

}  // namespace korvanta
