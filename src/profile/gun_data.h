#pragma once

#include <string>

namespace korvanta {

// One gun kind the player owns (or the big gun's card data): its card rank and the cards
// toward the next rank, its upgrade level bought with gold, and its prestige count. Every
// prestige raises the level cap by 25 and the damage bonus by 25 %.
class GunData {
public:
    int id = 0;
    int rank = 1;
    int card = 0;
    int level = 1;
    int pres = 0;

    GunData() = default;
    GunData(int _id, int _rank, int _card, int _level, int _pres)
        : id(_id), rank(_rank), card(_card), level(_level), pres(_pres) {}

    void addCard(int amount);
    // Pays the cards of the rank held now, then ranks up; ranks, levels and prestiges stop
    // at the bounds loading holds saves to (ProfileFieldCheck), so the game never saves what
    // its own loader would repair.
    void rankUp();
    bool IsGoodToRankUp() const;
    // Progress shown toward the next rank: against the cost of rank + 1.
    float getRankProgress() const;
    std::string getRankProgressString() const;

    void levelUp();
    // The level cap of the current prestige.
    int getPrestigeLevel() const;
    bool IsGoodToLevelUp() const { return level < getPrestigeLevel(); }
    bool IsGoodToPrestige() const;
    void prestige();
    // Extra damage in percent.
    int getPrestigeBonusDamagePer() const;
    float getLevelProgress() const;
    std::string getLevelProgressString() const;

    friend bool operator==(const GunData&, const GunData&) = default;
};

}  // namespace korvanta
