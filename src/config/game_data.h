#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/box_reward_config.h"
#include "config/box_reward_package.h"
#include "foundation/box_type.h"
#include "config/character_info.h"
#include "config/gun_price.h"
#include "config/part_info.h"
#include "config/skill_config.h"
#include "foundation/big_number.h"
#include "platform/json_text.h"

namespace korvanta {

// A configuration text as the game ships it: its resource name and its JSON.
struct DataText {
    std::string name;
    std::string text;
};

// The game's read-only tables, loaded once at start-up from the eight configuration texts,
// and every balance formula. Lookups of an id that is not loaded give nullptr.
class GameData {
public:
    // The resource names of the configuration texts, in loading order.
    static const std::vector<std::string>& DataTextNames();

    // The one store of the game, created empty on first use; ResetAllProcessState empties it.
    static GameData& Instance();

    // The texts Load reads. Production code fills them from the resources
    // (LoadDataTextsFromResources); tests and tools pass them in.
    void SetDataTexts(std::vector<DataText> texts) { m_DataText = std::move(texts); }
    // Reads every configuration text from the resources ("config/Gun", ...); a text that
    // cannot be read is logged by name and left out, so Load reports it missing.
    void LoadDataTextsFromResources();
    // The first text with exactly that name, or nullptr.
    const DataText* GetDataAssets(std::string_view name) const;

    // Loads every table; a record that cannot be read is logged and skipped.
    void Load();
    // "" when every table holds at least one record; otherwise one line naming the
    // configuration texts that were missing, unreadable or empty. A wave must not start then.
    std::string EmptyTableReport() const;
    // How many records the last Load dropped because a value did not read or was out of range.
    int RefusedRecordCount() const { return m_RefusedRecords; }
    // "" when every enemy a wave can ask for (GetEnemyIDByWave) has a record; otherwise one
    // line naming the ids without one. No wave may start then either: the first wave that
    // needs a missing enemy would never end.
    std::string MissingEnemyReport() const;
    // "" when the records the board cannot do without are there: gun 1 (the first gun
    // bought), the big gun's gun and weapon, and every weapon a loaded gun names; otherwise
    // one line naming what is missing. No wave may start then.
    std::string MissingGunReport() const;
    // The big gun's ids in the gun and the weapon table.
    static constexpr int kBigGunID = 7;

    const CharacterInfo* GetGunConfig(int id) const;
    const CharacterInfo* GetEnemyConfig(int id) const;
    const PartInfo* GetWeaponConfig(int id) const;
    // The gun kind fires a laser: its first weapon's table says so.
    bool IsLaserGun(int gunID) const;
    // The bullet template names the weapons fire, each once, in name order (a laser fires none).
    std::vector<std::string> GetBulletNames() const;
    // Copies of the box tables: changing them does not change the tables.
    std::vector<BoxRewardPackage> GetCommonBoxRewards() const { return m_CommonBoxRewardPackages; }
    std::vector<BoxRewardPackage> GetRareBoxRewards() const { return m_RareBoxRewardPackages; }
    std::vector<BoxRewardPackage> GetEpicBoxRewards() const { return m_EpicBoxRewardPackages; }
    // The guns of the gun card screen, in their order.
    const std::vector<int>& GetActiveGunIDs() const { return m_ActiveGunIDs; }
    const std::vector<SkillConfig>& GetAllSkillConfig() const { return m_SkillConfigs; }
    const SkillConfig* GetSkillConfig(int id) const;
    const BoxRewardConfig* GetBoxRewardConfigByLevel(int level) const;
    // The gun's base level-up price and unlock wave; 0 (and a log line) without a record.
    int GetGunPrice(int id) const;
    int GetUnlockGunLevel(int id) const;

    // Balance formulas (static: they read no table).
    static BigNumber GetHP(int level, const BigNumber& baseHP);
    static BigNumber GetDamage(int level, const BigNumber& baseDamage, const BigNumber& bonusPer);
    static BigNumber GetBigGunDamage(int level, const BigNumber& baseDamage, const BigNumber& bonusPer);
    static BigNumber GetRankBonusDamage(int rank);
    static BigNumber GetUpgradeGunPrice(int level, const BigNumber& basePrice);
    static BigNumber GetUpgradeBigGunPrice(int level);
    static BigNumber GetSpawnGunCost(int level);
    static BigNumber GetEnemyGoldEarn(int level);
    static BigNumber GetBaseEnemyGoldEarn(int level);
    // At most 8 hours count; a negative time (a clock set back) earns nothing.
    static BigNumber GetOfflineIncome(int level, double totalSecond);
    // The bonuses that follow the player's current wave take it as an argument.
    static BigNumber GetLevelBonusGold(int wave);
    static BigNumber GetBonusGold(int ignoreTime, int wave);
    static BigNumber GetBaseBoxGold(int wave);
    static BigNumber GetLosingBonusGold(int wave);
    static int GetCardToUpgradeRank(int rank);
    static int GetBoxPrice(BoxType boxType);
    static int GetEnemyIDByWave(int wave);
    // A gun id drawn from the owned gun ids, lower ids weighing more (weight n - id + 2).
    static int GetRandomGunCard(const std::vector<int>& ownedGunIDs);

private:
    // The parsed array of a configuration text; an absent node (and a log line) when it is
    // missing or not a JSON array.
    JsonText ReadTable(std::string_view name) const;

    void LoadActiveGun();
    void LoadGun();
    void LoadWeapon();
    void LoadEnemy();
    void LoadBoxChance();
    void LoadNormalBoxRewardPackages();
    void LoadEpicBoxRewardPackages();
    void LoadRareBoxRewardPackages();
    void LoadCardGunPrice();
    void LoadSkillConfig();
    void LoadPreconfigLevelBoxRewards();
    void LoadBoxRewardPackages(std::string_view name, std::vector<BoxRewardPackage>& target);
    void AddPreConfigReward(int level, const BoxRewardConfig& config);

    std::vector<BoxRewardPackage> m_CommonBoxRewardPackages;
    std::vector<BoxRewardPackage> m_RareBoxRewardPackages;
    std::vector<BoxRewardPackage> m_EpicBoxRewardPackages;
    std::vector<DataText> m_DataText;
    std::vector<int> m_ActiveGunIDs;
    std::map<int, CharacterInfo> m_GunConfigDic;
    std::map<int, CharacterInfo> m_EnemyConfigDic;
    std::map<int, PartInfo> m_WeaponConfigDic;
    std::map<int, GunPrice> m_GunPriceDic;
    std::map<int, BoxRewardConfig> m_BoxRewardByLevelDic;
    std::vector<SkillConfig> m_SkillConfigs;
    int m_RefusedRecords = 0;
};

}  // namespace korvanta
