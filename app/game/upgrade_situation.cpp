/*
 * Gathers what the upgrade plan weighs from the live game into one value: gold, prices, firepower,
 * boxes, boosts and what can be pressed. FromGame reads the profile for the player's progress and
 * the scene for the pieces on gun points and the shown buttons, while the helpers above it turn
 * missing objects into zero or false. Firepower is damage per second for gun kinds and big gun
 * alike, which lets the plan compare them.
 */
#include "game/upgrade_situation.h"

#include "board/base_gun.h"
#include "board/big_gun.h"
#include "board/gun_package_manager.h"
#include "board/player.h"
#include "combat/cell.h"
#include "config/balance_table.h"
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

// The static lookup is kept between calls and walks the scene again only when the known player
// object is gone or inactive.
bool BigGunAreaShown() {
    static KnownObject<Player> known;
    const Player* player = known.Get();
    const BigGun* bigGun = player != nullptr ? player->GetBigGun() : nullptr;
    const GameObject* area = bigGun != nullptr ? bigGun->m_ButtonUpgrade.Get() : nullptr;
    return area != nullptr && area->IsActiveInHierarchy();
}

bool IsPressable(const Button* button) {
    return button != nullptr && button->gameObject().IsActiveInHierarchy() && button->IsInteractableInHierarchy();
}

// The HUD's boost buttons and whether each boost runs.
std::array<UpgradeSituation::BoostState, 3> Boosts(const PlayerProfile& profile) {
    static KnownObject<PanelIngame> known;
    const PanelIngame* panel = known.Get();
    const auto offered = [panel](const Ref<Button> PanelIngame::*button) {
        return panel != nullptr && IsPressable((panel->*button).Get());
    };
    // The order must match UpgradeSituation::Boost, because the plan indexes this array by that
    // enum.
    return {UpgradeSituation::BoostState{offered(&PanelIngame::m_ButtonX2GunSpeed), profile.IsInX2AttackSpeed()},
            UpgradeSituation::BoostState{offered(&PanelIngame::m_ButtonX2Gold), profile.IsInX2GoldEarnTime()},
            UpgradeSituation::BoostState{offered(&PanelIngame::m_ButtonAutoTap), profile.IsInAutoTapTime()}};
}

// Taps a second: the auto tap's, or the bot's own hand.
constexpr double kAutoTapsPerSecond = 5.0;
constexpr double kHandTapsPerSecond = 3.0;
constexpr int kBigGunID = 7;

// A level with no table entry counts as zero damage.
double Dps(int gunID, int level) {
    const std::optional<BigNumber> dps = BalanceTable::GunDps(GameData::Instance(), gunID, level);
    return dps ? dps->ToDouble() : 0.0;
}

// Damage per second of the pieces of kind id standing on gun points, before bonuses.
double BoardDps(int id) {
    const GunPackageManager* manager = GunPackageManager::Instance();
    if (manager == nullptr) return 0.0;
    double dps = 0.0;
    // Packages are left out, and so are guns off the gun points.
    for (const Ref<BaseGun>& ref : manager->m_Guns) {
        const BaseGun* piece = ref.Get();
        const Cell* cell = piece != nullptr && !piece->IsDeactive() ? piece->GetCurrentCell() : nullptr;
        if (cell != nullptr && cell->IsGunPoint() && piece->m_GunID == id) dps += Dps(id, piece->GetLevel());
    }
    return dps;
}

double BigGunFirepower(const PlayerProfile& profile) {
    const PartInfo* weapon = GameData::Instance().GetWeaponConfig(kBigGunID);
    if (weapon == nullptr) return 0.0;
    const BigNumber tap = GameData::GetBigGunDamage(profile.bl, BigNumber(static_cast<double>(weapon->damage)),
                                                    GameData::GetRankBonusDamage(profile.bb.rank));
    // A tap of 40 damage gives 120 a second by hand and 200 while auto tap runs.
    return tap.ToDouble() * (profile.IsInAutoTapTime() ? kAutoTapsPerSecond : kHandTapsPerSecond);
}

}  // namespace

BigNumber UpgradeSituation::BuyBackPrice(const GunData& gun) {
    BigNumber total;
    // Sums the prices from level 1 up to the current level at the next prestige: a gun at level 4
    // pays the prices of levels 1, 2 and 3, and one at level 1 pays nothing.
    for (int level = 1; level < gun.level; ++level) total = total + UIGunDetail::LevelUpPrice(gun.id, level, gun.pres + 1);
    return total;
}

UpgradeSituation UpgradeSituation::FromGame(bool videoDue) {
    UpgradeSituation situation;
    situation.videoDue = videoDue;
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // Without a profile the caller gets the defaults with only videoDue filled in.
    if (profile == nullptr) return situation;
    situation.gold = profile->GetGold();
    const int cap = UIGunDetail::GetLevelCap(profile->bl);
    for (const GunData& gun : profile->gData) {
        const double bonus = GameData::GetRankBonusDamage(gun.rank).ToDouble() + gun.getPrestigeBonusDamagePer();
        // The big gun's cap hides the level-up and the prestige buttons alike.
        const bool held = gun.level >= cap;
        // One piece at the kind's own level is added to the board's damage, so a kind with nothing
        // on a gun point still has weight: 200 on the board plus 80, at a bonus of 50, is 280 *
        // 1.5 = 420. The buy-back price is worked out only for kinds ready to prestige.
        situation.guns.push_back(Gun{gun.id, UIGunDetail::LevelUpPrice(gun.id, gun.level, gun.pres),
                                     gun.IsGoodToLevelUp() && !held, gun.IsGoodToRankUp(), gun.IsGoodToPrestige() && !held,
                                     gun.IsGoodToPrestige() ? BuyBackPrice(gun) : BigNumber(), held,
                                     (BoardDps(gun.id) + Dps(gun.id, gun.level)) * (1.0 + bonus / 100.0), bonus});
    }
    situation.bigGunFirepower = BigGunFirepower(*profile);
    situation.bigGunReachable = BigGunAreaShown();
    situation.bigGunPrice = GameData::GetUpgradeBigGunPrice(profile->bl);
    situation.bigGunCanRankUp = profile->bb.IsGoodToRankUp();
    for (const BoxType type : {BoxType::COMMON, BoxType::RARE, BoxType::EPIC}) {
        situation.boxes[static_cast<std::size_t>(type)] = profile->GetRemainBox(type);
    }
    const Preferences& preferences = Preferences::Shared();
    // A key that is missing or 0 means the free boost is still to be had.
    situation.freeDoubleSpeed = preferences.GetInt(PopupX2GunSpeed::kFreeKey, 0) == 0;
    situation.freeDoubleGold = preferences.GetInt(PopupX2Gold::kFreeKey, 0) == 0;
    situation.boosts = Boosts(*profile);
    return situation;
}

}  // namespace korvanta
