#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/box_type.h"
#include "foundation/big_number.h"
#include "foundation/chance_table.h"
#include "foundation/time_refill_unit.h"
#include "platform/local_date_time.h"
#include "profile/cell_data.h"
#include "profile/gun_data.h"
#include "profile/skill_build.h"

namespace korvanta {

class GameData;

// The one persisted record of the player. The public fields are what the save holds, in
// the order of the save's JSON object (their names are its keys); the private fields are
// rebuilt from them when the profile loads and are never written.
//
// The parameterless constructor gives the empty record (what a save read from disk starts
// from, so a missing key keeps its value here); CreateNewProfile turns it into a new player.
// Gold lives in m_Gold and is mirrored into gold after every change.
class PlayerProfile {
public:
    static constexpr float kSaveCooldown = 5.0f;
    static constexpr int kFreeBoxRefillSeconds = 28800;
    static constexpr int kGoldBoostFactor = 2;
    // However many grants are stacked, a boost runs at most a day ahead of now.
    static constexpr double kLongestBoostSeconds = 24 * 3600;

    // ---- persisted, in save order ----
    int wave = 1;
    int reLv = 1;
    std::string gold = "0";
    int gem = 0;
    int cmBx = 0;
    int rrBx = 0;
    int epBx = 0;
    int bl = 1;
    int wStr = 0;
    int ps = 0;
    int plc = 1;
    std::string X2AS;
    std::string X2GE;
    std::string atTap;
    std::string wStrT;
    std::string LOT;
    std::string OG = "0";
    std::string plD;
    bool stuckB = false;
    std::vector<int> unlockedGun;
    std::vector<SkillBuild> spb;
    std::vector<CellData> boardData;
    std::vector<GunData> gData;
    GunData bb;

    PlayerProfile();

    // ---- creation, load and save hooks ----
    void CreateNewProfile();
    // Checks the fields read from a save, then rebuilds the private fields, counts the play
    // day and computes the offline income.
    void LoadLocalProfile();
    // Drops (and logs) owned gun kinds the configuration has no record of (the player keeps
    // gun 1 when none is left), unlocks the gun kinds that stand on the board but are not
    // owned when the configuration knows them, and drops board entries of kinds it does not
    // know. LoadLocalProfile runs it when the configuration is already loaded; the game
    // controller runs it again after loading the configuration.
    void CheckGunKinds(const GameData& data);
    // Brings the saved fields up to date with the live state (boardData from the board map,
    // the boost texts), leaving LOT as it is.
    void SyncSaveFields();
    // SyncSaveFields, then LOT = now.
    void PrepareDataToSave();
    std::string ToJsonString() const;
    // nullopt when the text is not a JSON object. Fields of the wrong type or out of range
    // take their defaults when the profile loads (LoadLocalProfile), never failing it.
    static std::optional<PlayerProfile> FromJsonString(const std::string& json);
    // Skipped while the save cooldown runs if checkCooldown; otherwise restarts the
    // cooldown, prepares the fields and hands the JSON text to ProfileManager.
    void SaveDataToLocal(bool checkCooldown);
    // Every frame: the save cooldown and the free-box counter.
    void Update(float deltaTime);

    // ---- gold ----
    BigNumber GetGold() const { return m_Gold; }
    BigNumber AddGold(const BigNumber& amount);
    BigNumber ConsumeGold(const BigNumber& amount);
    bool IsEnoughGold(const BigNumber& amount) const { return m_Gold >= amount; }

    // ---- gems ----
    int AddGem(int amount, bool isUpdate);
    int ConsumeGem(int amount);
    bool IsEnoughGem(int amount) const { return gem >= amount; }
    int GetGem() const { return gem; }

    // ---- boxes ----
    int GetRemainBox(BoxType boxType) const;
    void AddBox(BoxType boxType, int amount);

    // ---- gun collection ----
    // The first owned entry of that gun id, or nullptr. Pointers last until gData changes size.
    GunData* GetGunData(int id);
    const GunData* GetGunData(int id) const;
    GunData& UnlockGun(int id);
    void AddGunCard(int id, int amount);
    void GunRankUp(int id);
    void GunLevelUp(int id);
    void GunPrestige(int id);
    std::vector<GunData> GetGunDatas() const { return gData; }
    int GetGunMinLevel(int id) const;
    int GetRandomSpawnGun() const;

    // ---- big gun ----
    int LevelUpBigGun();
    void AddBigGunCard(int amount) { bb.addCard(amount); }
    // Like a level-up, a rank-up raises "UpgradeBigGun": the big gun on the board takes its
    // new rank and picture at once.
    void RankUpBigGun();
    int GetBigGunRank() const { return bb.rank; }
    int GetBigGunLevel() const { return bl; }
    int GetBigGunCard() const { return bb.card; }
    const GunData& GetBigGunData() const { return bb; }
    BigNumber GetSpawningLevel() const { return BigNumber(bl); }

    // ---- skills ----
    SkillBuild* GetSkillBuild(int id);
    const SkillBuild* GetSkillBuild(int id) const;
    void LevelUpSkill(int id);
    void AddSkillBuild(const SkillBuild& build) { spb.push_back(build); }
    int GetSkillPoint() const { return ps; }
    void AddSkillPoint() { ++ps; }
    void ConsumeSkillPoint() { --ps; }

    // ---- board cells ----
    const std::map<int, CellData>& GetCellData() const { return m_BoardDataDic; }
    const CellData* GetCellData(int id) const;
    void SetCellData(int id, int gunID, int level);
    void ClearCellData(int id);

    // ---- levels ----
    int GetCurrentLevel() const { return wave; }
    int GetReachedLevel() const { return reLv; }
    int GetCurrentWorld() const;
    int WaveUp();
    void WaveDown(int amount);
    bool IsStuckBoss() const { return stuckB; }
    void UnStuckBoss();

    // ---- boosts (seconds on the local wall clock) ----
    void AddX2AttackSpeedTime(double time);
    void AddX2GoldEarnTime(double time);
    void AddAutoTapTime(double time);
    bool IsInX2AttackSpeed() const;
    bool IsInX2GoldEarnTime() const;
    bool IsInAutoTapTime() const;
    std::string GetX2ASRemainTime() const;
    std::string GetX2GoldRemainTime() const;
    std::string GetAutoTapRemainTime() const;
    // The gold a kill pays: the kill's gold, doubled while the double-gold boost runs. The one
    // place a gold boost applies; offline income and rewards are paid as they are.
    BigNumber GetKillGold(const BigNumber& gold) const;

    // ---- watch-video streak ----
    int GetWatchVideoStreak() const { return wStr; }
    int AddWatchVideoStreak();
    void ResetWatchVideoStreak() { wStr = 0; }
    bool IsFullWatchVideoStreak() const { return wStr > 4; }
    bool IsGoodToCountWatchStreak() const;
    void SaveWatchStreakDate();

    // ---- days played, free box ----
    int GetTotalPlayDate() const { return plc; }
    int GetCurrentTimeBoxState() const { return truTB.GetCurrentValue(); }
    bool IsGoodToGetFreeBox() const { return GetCurrentTimeBoxState() == 2; }
    bool IsGoodToGetAdsBox() const { return GetCurrentTimeBoxState() == 1; }
    void ConsumeTimeBox() { truTB.Consume(1); }
    // Hours, minutes and seconds to the next free box; "" while the counter is full.
    std::string GetRemainingTimeToFreeBox() const;

    // ---- offline income ----
    BigNumber GetOfflineIncome() const { return m_LastOfflineIncome; }
    double GetTotalOfflineMinute() const { return m_TotalOfflineMinute; }
    bool IsGoodToShowPopupIncome() const;
    void ApplyOfflineGold(const BigNumber& offlineGold);

    float GetSaveCooldownTime() const { return m_SaveCooldownTime; }

    // What GunLevelUp and GunPrestige call after the level table changes: the game
    // controller's check that raises board pieces below their kind's new level.
    static void SetCheckWeakerGunCallback(std::function<void()> callback);

private:
    void CheckFields();
    // boardData = the board map's entries in cell order.
    void RebuildBoardData();
    void UpdateGunChanceTable();
    void UpdateGunLevelDic();
    // Mirrors m_Gold into gold and tells the listeners of GoldChanged.
    void RefreshGoldText();
    void AfterGunLevelChange();
    void LoadOfflineIncome();
    void CheckPassDay();
    static void AddBoostTime(LocalDateTime& endTime, std::string& text, double time);
    static std::string RemainTime(const LocalDateTime& endTime);

    TimeRefillUnit truTB;
    std::map<int, CellData> m_BoardDataDic;
    std::map<int, int> m_GunLevelDic;
    ChanceTable<int> m_GunChanceTbl;
    LocalDateTime m_EndTimeX2AS;
    LocalDateTime m_EndTimeX2GE;
    LocalDateTime m_AutoTapTime;
    LocalDateTime m_WatchStreakTime;
    LocalDateTime m_PlayDateTime;
    BigNumber m_LastOfflineIncome;
    BigNumber m_Gold;
    float m_SaveCooldownTime = 0.0f;
    double m_TotalOfflineMinute = 0.0;
};

}  // namespace korvanta
