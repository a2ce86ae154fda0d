/*
 * Gathers one snapshot of the running game for choosing the next upgrade. FromGame reads gold,
 * guns and boxes from the profile, asks the scene whether the big gun's area and the boost buttons
 * can be reached, and takes the free boosts from the preferences. The helpers above it look up
 * scene objects and treat a missing one as not available, so a snapshot can be taken while the
 * board or HUD is absent. The result holds its own values and is not updated afterwards.
 */
#include "game/upgrade_situation.h"

#include "board/big_gun.h"
#include "board/player.h"
#include "foundation/box_type.h"
#include "config/game_data.h"
#include "game/known_object.h"
#include "platform/button.h"
#include "platform/game_object.h"
#include "platform/preferences.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "ui/panel_ingame.h"
#include "ui/popup_x2_gold.h"
#include "ui/popup_x2_gun_speed.h"
#include "ui/ui_gun_detail.h"

namespace korvanta {

namespace {

// Each link may be missing: no player, no big gun or no button object all give false. An area that
// exists but sits under an inactive parent counts as hidden too.
bool BigGunAreaShown() {
    static KnownObject<Player> known;
    const Player* player = known.Get();
    const BigGun* bigGun = player != nullptr ? player->GetBigGun() : nullptr;
    const GameObject* area = bigGun != nullptr ? bigGun->m_ButtonUpgrade.Get() : nullptr;
    return area != nullptr && area->IsActiveInHierarchy();
}

// Being visible is not enough: a button that is shown but disabled, itself or through a parent,
// does not count.
bool IsPressable(const Button* button) {
    return button != nullptr && button->gameObject().IsActiveInHierarchy() && button->IsInteractableInHierarchy();
}

// The HUD's boost buttons and whether each boost runs.
std::array<UpgradeSituation::BoostState, 3> Boosts(const PlayerProfile& profile) {
    static KnownObject<PanelIngame> known;
    const PanelIngame* panel = known.Get();
    // Takes a pointer to member so that one null check of the panel covers all three buttons.
    const auto offered = [panel](const Ref<Button> PanelIngame::*button) {
        return panel != nullptr && IsPressable((panel->*button).Get());
    };
    // The order must follow the Boost enum, because readers index this array by it.
    return {UpgradeSituation::BoostState{offered(&PanelIngame::m_ButtonX2GunSpeed), profile.IsInX2AttackSpeed()},
            UpgradeSituation::BoostState{offered(&PanelIngame::m_ButtonX2Gold), profile.IsInX2GoldEarnTime()},
            UpgradeSituation::BoostState{offered(&PanelIngame::m_ButtonAutoTap), profile.IsInAutoTapTime()}};
}

}  // namespace

// Adds up the price of each level from 1 to the one before the current level, at prestige pres +
// 1. A gun at level 4 sums the prices at levels 1, 2 and 3; a gun at level 1 adds nothing.
BigNumber UpgradeSituation::BuyBackPrice(const GunData& gun) {
    BigNumber total;
    for (int level = 1; level < gun.level; ++level) total = total + UIGunDetail::LevelUpPrice(gun.id, level, gun.pres + 1);
    return total;
}

// Without a profile the result keeps its defaults, apart from videoDue, which is set before the
// check.
UpgradeSituation UpgradeSituation::FromGame(bool videoDue) {
    UpgradeSituation situation;
    situation.videoDue = videoDue;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return situation;
    situation.gold = profile->GetGold();
    // One cap holds for all guns, so it is read once. A gun exactly at it cannot level up, even
    // when its own check would allow it.
    const int cap = UIGunDetail::GetLevelCap(profile->bl);
    for (const GunData& gun : profile->gData) {
        // The buy-back sum walks through every level, so it is worked out only for guns that can
        // prestige; the others keep a default number.
        situation.guns.push_back(Gun{gun.id, UIGunDetail::LevelUpPrice(gun.id, gun.level, gun.pres),
                                     gun.IsGoodToLevelUp() && gun.level < cap, gun.IsGoodToRankUp(),
                                     gun.IsGoodToPrestige(), gun.IsGoodToPrestige() ? BuyBackPrice(gun) : BigNumber()});
    }
    situation.bigGunReachable = BigGunAreaShown();
    situation.bigGunPrice = GameData::GetUpgradeBigGunPrice(profile->bl);
    situation.bigGunCanRankUp = profile->bb.IsGoodToRankUp();
    // The enum value is the index, so these three types must stay within 0 to 2 to fit the array.
    for (const BoxType type : {BoxType::COMMON, BoxType::RARE, BoxType::EPIC}) {
        situation.boxes[static_cast<std::size_t>(type)] = profile->GetRemainBox(type);
    }
    const Preferences& preferences = Preferences::Shared();
    // A key that was never written reads as 0, so a new player still has the free boost.
    situation.freeDoubleSpeed = preferences.GetInt(PopupX2GunSpeed::kFreeKey, 0) == 0;
    situation.freeDoubleGold = preferences.GetInt(PopupX2Gold::kFreeKey, 0) == 0;
    situation.boosts = Boosts(*profile);
    return situation;
}

}  // namespace korvanta
