#include "profile/gun_data.h"

#include "config/game_data.h"

namespace korvanta {

void GunData::rankUp() {
    card -= GameData::GetCardToUpgradeRank(rank);
    ++rank;
}

bool GunData::IsGoodToRankUp() const { return card >= GameData::GetCardToUpgradeRank(rank); }

float GunData::getRankProgress() const {
    const int cost = GameData::GetCardToUpgradeRank(rank + 1);
    return cost == 0 ? 1.0f : static_cast<float>(card) / static_cast<float>(cost);
}

std::string GunData::getRankProgressString() const {
    return std::to_string(card) + "/" + std::to_string(GameData::GetCardToUpgradeRank(rank + 1));
}

void GunData::prestige() {
    level = 1;
    ++pres;
}

float GunData::getLevelProgress() const {
    return static_cast<float>(level) / static_cast<float>(getPrestigeLevel());
}

std::string GunData::getLevelProgressString() const {
    return std::to_string(level) + "/" + std::to_string(getPrestigeLevel());
}

}  // namespace korvanta
