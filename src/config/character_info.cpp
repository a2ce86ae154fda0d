/*
 * Fills the record of a gun or enemy in groups of fields. The setters touch separate fields, so
 * they may run in any order, and they store what they get without checking it, except for
 * initAbility. That one checks its lists, then turns values listed by rank into one config per
 * ability.
 */
#include "config/character_info.h"

#include <string>

#include "config/config_error.h"

namespace korvanta {

void CharacterInfo::init(int _id, const std::string& _name, const BigNumber& _hp, const BigNumber& _increaseHp,
                         const std::string& _assetName) {
    id = _id;
    name = _name;
    hp = _hp;
    increaseHP = _increaseHp;
    assetName = _assetName;
}

void CharacterInfo::initMovement(float _speed, float _accel, float _maxSpeed) {
    speed = _speed;
    acceleration = _accel;
    maxSpeed = _maxSpeed;
}

void CharacterInfo::initRate(float _deadDropRate, float _damagedDropRate, int _goldEarn) {
    deadDropRate = _deadDropRate;
    damagedDropRate = _damagedDropRate;
    goldEarn = _goldEarn;
}

void CharacterInfo::initWeapon(const std::vector<int>& _weapons) { weapons = _weapons; }

void CharacterInfo::initText(int nameID, int desID) {
    nameTextID = nameID;
    descriptionTextID = desID;
}

void CharacterInfo::initCharacterType(int type) { characterType = type; }

void CharacterInfo::initAbility(const std::vector<int>& _abilityTypes,
                                const std::array<RankValues, 4>& _abilityValues) {
    // All ranks are checked before the old abilities are cleared, so a throw leaves the record as
    // it was. Surplus values in a rank's list are ignored.
    for (std::size_t rank = 0; rank < _abilityValues.size(); ++rank) {
        if (_abilityValues[rank].size() < _abilityTypes.size()) {
            throw ConfigError("rank " + std::to_string(rank + 1) + " lists " +
                              std::to_string(_abilityValues[rank].size()) + " ability values for " +
                              std::to_string(_abilityTypes.size()) + " abilities");
        }
    }
    abilityConfigs.clear();
    for (std::size_t i = 0; i < _abilityTypes.size(); ++i) {
        AbilityConfig ability;
        ability.abilityType = static_cast<AbilityType>(_abilityTypes[i]);
        // Takes position i from each rank's list: with types {1, 5} and lists {10, 1}, {20, 2},
        // {30, 3}, {40, 4}, ATTACK_SPEED gets 10, 20, 30, 40 and SLOW gets 1, 2, 3, 4.
        for (const RankValues& rankValues : _abilityValues) {
            ability.values.push_back(rankValues[i]);
        }
        abilityConfigs.push_back(ability);
    }
}

}  // namespace korvanta
