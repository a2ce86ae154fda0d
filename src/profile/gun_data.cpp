/*
 * Does the arithmetic of one gun's cards, rank, level and prestige. The IsGoodTo tests tell
 * whether a step may be taken, and callers ask them first: rankUp and prestige themselves check
 * only the upper bound, not the cards or the level.
 */
#include "profile/gun_data.h"

#include <algorithm>
#include <limits>

#include "config/game_data.h"
#include "foundation/utilss.h"
#include "profile/profile_field_check.h"

namespace korvanta {

void GunData::addCard(int amount) { card = Utilss::SaturatingAdd(card, amount); }

void GunData::rankUp() {
    if (rank >= ProfileFieldCheck::kMaxRank) return;
    // Paid before the rank rises, since the cost is looked up by the rank still held.
    card = Utilss::SaturatingAdd(card, -GameData::GetCardToUpgradeRank(rank));
    rank = Utilss::SaturatingAdd(rank, 1);
}

bool GunData::IsGoodToRankUp() const {
    return rank < ProfileFieldCheck::kMaxRank && card >= GameData::GetCardToUpgradeRank(rank);
}

// The bar counts toward the rank-up the button offers: it is full exactly when the button shows.
float GunData::getRankProgress() const {
    const int cost = GameData::GetCardToUpgradeRank(rank);
    // A cost of 0 shows a full bar instead of dividing by zero.
    return cost == 0 ? 1.0f : static_cast<float>(card) / static_cast<float>(cost);
}

std::string GunData::getRankProgressString() const {
    return std::to_string(card) + "/" + std::to_string(GameData::GetCardToUpgradeRank(rank));
}

void GunData::levelUp() { level = Utilss::SaturatingAdd(level, 1); }

bool GunData::IsGoodToPrestige() const { return pres < ProfileFieldCheck::kMaxPrestige && level == getPrestigeLevel(); }

void GunData::prestige() {
    if (pres >= ProfileFieldCheck::kMaxPrestige) return;
    // The level starts over under a higher cap, while rank and cards stay. At pres 1 the cap is
    // 50; after this step it is 75.
    level = 1;
    pres = Utilss::SaturatingAdd(pres, 1);
}

// 25 for every prestige, held at the bounds of int.
int GunData::getPrestigeLevel() const { return Utilss::SaturatingAdd(getPrestigeBonusDamagePer(), 25); }

int GunData::getPrestigeBonusDamagePer() const {
    // Multiplied as long long, so a huge pres cannot overflow before the clamp.
    return static_cast<int>(std::clamp(25LL * pres, static_cast<long long>(std::numeric_limits<int>::min()),
                                       static_cast<long long>(std::numeric_limits<int>::max())));
}

float GunData::getLevelProgress() const {
    return static_cast<float>(level) / static_cast<float>(getPrestigeLevel());
}

std::string GunData::getLevelProgressString() const {
    return std::to_string(level) + "/" + std::to_string(getPrestigeLevel());
}

}  // namespace korvanta
