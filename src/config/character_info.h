#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/ability_config.h"
#include "foundation/big_number.h"
#include "platform/math_types.h"

namespace korvanta {

// The configuration of a gun (the big gun included) or of an enemy kind.
class CharacterInfo {
public:
    // Ability values of one rank, in the order of the ability types.
    using RankValues = std::vector<BigNumber>;

    int id = 0;
    std::string name;
    BigNumber hp;
    BigNumber increaseHP;
    int value2 = 0;
    int increaseValue2 = 0;
    int goldEarn = 0;
    float powerRate = 0.0f;
    float speed = 0.0f;
    float acceleration = 0.0f;
    float maxSpeed = 0.0f;
    float deadDropRate = 0.0f;
    float damagedDropRate = 0.0f;
    std::string assetName;
    bool isChangeImage = false;
    bool isRotateBody = false;
    int descriptionTextID = 0;
    int nameTextID = 0;
    int characterType = 0;
    int world = 0;
    std::vector<AbilityConfig> abilityConfigs;
    Color color = Color::White();
    std::vector<int> weapons;

    void init(int _id, const std::string& _name, const BigNumber& _hp, const BigNumber& _increaseHp,
              const std::string& _assetName);
    void initMovement(float _speed, float _accel, float _maxSpeed);
    void initRate(float _deadDropRate, float _damagedDropRate, int _goldEarn);
    void initWeapon(const std::vector<int>& _weapons);
    void initText(int nameID, int desID);
    void initCharacterType(int type);
    // One ability per entry of _abilityTypes, valued from the same position of each rank's
    // list. Throws ConfigError when a rank's list is shorter than the type list.
    void initAbility(const std::vector<int>& _abilityTypes, const std::array<RankValues, 4>& _abilityValues);

    std::string GetName() const { return {}; }
    std::string GetDescription() const { return {}; }
    int GetWorld() const { return world; }
};

}  // namespace korvanta
