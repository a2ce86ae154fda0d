/*
 * Holds the player's whole progress and every change to it. Several values exist twice: a saved
 * form (texts and the boardData list) and a working form (m_Gold, the end times, the cell map).
 * LoadLocalProfile repairs the saved fields and builds the working ones from them, and
 * PrepareDataToSave writes the board and two of the boost times back before the JSON is made. The
 * other pairs are kept in step by the methods that change them. Gold, gem, wave and big gun
 * changes raise events for whoever shows them.
 */
#include "profile/player_profile.h"

#include <algorithm>
#include <utility>

#include "config/game_data.h"
#include "foundation/event_manager.h"
#include "foundation/game_events.h"
#include "foundation/typed_event.h"
#include "foundation/utilss.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/wall_clock.h"
#include "profile/gold_changed.h"
#include "profile/gold_ledger.h"
#include "profile/profile_field_check.h"
#include "profile/profile_json.h"
#include "profile/profile_manager.h"
#include "foundation/wave_rules.h"

namespace korvanta {

namespace {

// One callback for the process, not part of a profile, so copying or loading a profile leaves it
// alone. A process reset empties it.
std::function<void()>& CheckWeakerGunCallback() {
    static std::function<void()> callback;
    static const bool registered = (RegisterProcessReset([] { callback = nullptr; }), true);
    (void)registered;
    return callback;
}

// A date-time text of the profile; an empty or unreadable one gives fallback.
LocalDateTime ParseOr(const std::string& text, const LocalDateTime& fallback) {
    return LocalDateTime::Parse(text).value_or(fallback);
}

}  // namespace

PlayerProfile::PlayerProfile() : truTB(kFreeBoxRefillSeconds, 2, 2, "tmb") {}

void PlayerProfile::SetCheckWeakerGunCallback(std::function<void()> callback) {
    CheckWeakerGunCallback() = std::move(callback);
}

// ---- creation, load and save ----

void PlayerProfile::CreateNewProfile() {
    truTB = TimeRefillUnit(kFreeBoxRefillSeconds, 2, 2, "tmb");
    gold = "20";
    // The text and the number must start out equal; later RefreshGoldText keeps them so.
    m_Gold = BigNumber(20);
    bl = 1;
    wStr = 0;
    plc = 1;
    gem = 0;
    cmBx = rrBx = epBx = 1;
    // The earliest time there is: no boost is running, and a watch streak may be counted on the
    // first day.
    m_EndTimeX2AS = m_EndTimeX2GE = m_AutoTapTime = m_WatchStreakTime = LocalDateTime::MinValue();
    X2AS = X2GE = atTap = wStrT = LocalDateTime::MinValue().ToText();
    m_PlayDateTime = LocalDateTime::Today();
    plD = m_PlayDateTime.ToText();
    unlockedGun.clear();
    spb.clear();
    boardData.clear();
    gData.clear();
    m_BoardDataDic.clear();
    // A new player owns gun 1, so the spawn table has something to draw from.
    UnlockGun(1);
    bb = GunData(7, 1, 0, 1, 0);
    UpdateGunLevelDic();
}

void PlayerProfile::LoadLocalProfile() {
    Log::Write("Start Load Data");
    // Comes first, since everything below builds on the repaired fields.
    CheckFields();
    m_BoardDataDic.clear();
    // If two saved cells share an id, the later one wins.
    for (const CellData& cell : boardData) m_BoardDataDic[cell.id] = cell;
    const GameData& data = GameData::Instance();
    // With a config table empty, owned guns would look unknown and be dropped, so the check is
    // left out then.
    if (data.EmptyTableReport().empty()) CheckGunKinds(data);
    UpdateGunChanceTable();
    UpdateGunLevelDic();
    truTB.Load();
    // An unreadable amount loads as zero gold.
    m_Gold = ProfileFieldCheck::ReadAmount(gold).value_or(BigNumber());

    const LocalDateTime now = WallClock::Now();
    // An empty time becomes now, and a boost ending now is already over.
    if (X2AS.empty()) X2AS = now.ToText();
    m_EndTimeX2AS = ParseOr(X2AS, now);
    if (X2GE.empty()) X2GE = now.ToText();
    m_EndTimeX2GE = ParseOr(X2GE, now);
    if (plD.empty()) plD = LocalDateTime::Today().ToText();
    m_PlayDateTime = ParseOr(plD, LocalDateTime::Today());
    // Needs the play date read just above.
    CheckPassDay();
    if (atTap.empty()) atTap = now.ToText();
    m_AutoTapTime = ParseOr(atTap, now);
    if (wStrT.empty()) wStrT = now.ToText();
    m_WatchStreakTime = ParseOr(wStrT, now);
    LoadOfflineIncome();
    Log::Write("Done Load Data");
}

void PlayerProfile::CheckFields() {
    for (const std::string& problem : ProfileFieldCheck::Repair(*this)) Log::Write("Erro  " + problem);
}

void PlayerProfile::CheckGunKinds(const GameData& data) {
    const std::string unknown = ProfileFieldCheck::FirstUnknownGun(*this, data);
    if (!unknown.empty()) {
        Log::Write("Erro  " + unknown + "; every gun kind without a record is dropped");
        // One unknown gun starts the clean-up, but it removes all unknown ones in one go.
        std::erase_if(gData, [&data](const GunData& gun) { return data.GetGunConfig(gun.id) == nullptr; });
        // The collection is never left empty; gun 1 comes back at its starting values.
        if (gData.empty()) gData.emplace_back(1, 1, 0, 1, 0);
        UpdateGunChanceTable();
        UpdateGunLevelDic();
    }
    // Three cases for each piece: its gun is owned and it stays, its gun is known but not owned
    // and gets unlocked, or its gun is unknown and the piece goes. UnlockGun touches gData only,
    // so the iterator into the map stays valid.
    for (auto it = m_BoardDataDic.begin(); it != m_BoardDataDic.end();) {
        const CellData& cell = it->second;
        if (GetGunData(cell.gunID) != nullptr) {
            ++it;
        } else if (data.GetGunConfig(cell.gunID) != nullptr) {
            Log::Write("Erro  board cell " + std::to_string(cell.id) + " holds gun " + std::to_string(cell.gunID) +
                       " that was not owned; the gun is unlocked");
            UnlockGun(cell.gunID);
            ++it;
        } else {
            Log::Write("Erro  board cell " + std::to_string(cell.id) + " holds unknown gun " +
                       std::to_string(cell.gunID) + "; the piece is dropped");
            it = m_BoardDataDic.erase(it);
        }
    }
    RebuildBoardData();
}

void PlayerProfile::RebuildBoardData() {
    boardData.clear();
    for (const auto& [id, cell] : m_BoardDataDic) boardData.push_back(cell);
}

void PlayerProfile::SyncSaveFields() {
    // The map is the one that play changes; the list is written from it just before saving.
    RebuildBoardData();
    X2AS = m_EndTimeX2AS.ToText();
    X2GE = m_EndTimeX2GE.ToText();
}

void PlayerProfile::PrepareDataToSave() {
    SyncSaveFields();
    // The next load counts offline income from this moment.
    LOT = WallClock::Now().ToText();
}

std::string PlayerProfile::ToJsonString() const { return ProfileJson::Write(*this); }

std::optional<PlayerProfile> PlayerProfile::FromJsonString(const std::string& json) {
    ProfileJsonRead read = ProfileJson::Read(json);
    // Text that cannot be read gives no profile at all, while mere problems are logged and the
    // profile is still returned.
    if (!read.ok) {
        Log::Write("Erro  " + read.error);
        return std::nullopt;
    }
    for (const std::string& problem : read.problems) Log::Write("Erro  " + problem);
    return std::move(read.profile);
}

void PlayerProfile::SaveDataToLocal(bool checkCooldown) {
    // A save refused by the cooldown is not queued; the caller has to ask again. With
    // checkCooldown false it is written at once, and the cooldown starts anew.
    if (checkCooldown && m_SaveCooldownTime > 0.0f) return;
    m_SaveCooldownTime = kSaveCooldown;
    PrepareDataToSave();
    if (ProfileManager* manager = ProfileManager::Instance()) manager->SaveDataText(ToJsonString());
}

void PlayerProfile::Update(float deltaTime) {
    if (m_SaveCooldownTime > 0.0f) m_SaveCooldownTime -= deltaTime;
    truTB.Update();
}

// ---- gold and gems ----

void PlayerProfile::RefreshGoldText() {
    // Call after m_Gold has changed: both the saved text and the event take the new amount from
    // it.
    gold = m_Gold.ToString();
    TypedEvent<GoldChanged>::Raise(GoldChanged{this, m_Gold});
}

BigNumber PlayerProfile::AddGold(const BigNumber& amount) {
    // Zero or less adds nothing and raises no event, so this cannot be used to take gold away.
    if (amount <= BigNumber()) return m_Gold;
    GoldLedger::Earned(amount);
    m_Gold = m_Gold + amount;
    RefreshGoldText();
    return m_Gold;
}

BigNumber PlayerProfile::ConsumeGold(const BigNumber& amount) {
    m_Gold = m_Gold - amount;
    // Gold stops at zero: paying 50 out of 30 leaves 0, not -20. Whether the player can afford it
    // is for the caller to check beforehand.
    if (m_Gold < BigNumber()) m_Gold = BigNumber();
    RefreshGoldText();
    return m_Gold;
}

int PlayerProfile::AddGem(int amount, bool isUpdate) {
    if (amount <= 0) return gem;
    gem = Utilss::SaturatingAdd(gem, amount);
    if (isUpdate) EventManager::TriggerEvent(GameEvent::kUpdateGem);
    return gem;
}

int PlayerProfile::ConsumeGem(int amount) {
    // With too few gems nothing is taken: 5 gems asked for 8 stay 5. The event is raised either
    // way.
    if (gem >= amount) gem -= amount;
    EventManager::TriggerEvent(GameEvent::kUpdateGem);
    return gem;
}

// ---- boxes ----

int PlayerProfile::GetRemainBox(BoxType boxType) const {
    switch (boxType) {
        case BoxType::EPIC:
            return epBx;
        case BoxType::RARE:
            return rrBx;
        default:
            return cmBx;
    }
}

void PlayerProfile::AddBox(BoxType boxType, int amount) {
    switch (boxType) {
        case BoxType::COMMON:
            cmBx = Utilss::SaturatingAdd(cmBx, amount);
            break;
        case BoxType::RARE:
            rrBx = Utilss::SaturatingAdd(rrBx, amount);
            break;
        case BoxType::EPIC:
            epBx = Utilss::SaturatingAdd(epBx, amount);
            break;
    }
}

// ---- gun collection ----

GunData* PlayerProfile::GetGunData(int id) {
    // The pointer leads into gData, so it holds only until a gun is added or removed.
    const auto it = std::find_if(gData.begin(), gData.end(), [id](const GunData& g) { return g.id == id; });
    return it == gData.end() ? nullptr : &*it;
}

const GunData* PlayerProfile::GetGunData(int id) const { return const_cast<PlayerProfile*>(this)->GetGunData(id); }

GunData& PlayerProfile::UnlockGun(int id) {
    // Adds without looking for an existing entry, so callers check GetGunData first. The level
    // dictionary is left as it is: a gun missing there counts as level 1, which is what a new gun
    // has.
    gData.emplace_back(id, 1, 0, 1, 0);
    UpdateGunChanceTable();
    return gData.back();
}

void PlayerProfile::AddGunCard(int id, int amount) {
    GunData* gun = GetGunData(id);
    // Cards for a gun not yet owned unlock it first; the cards then count toward its next rank.
    if (gun == nullptr) gun = &UnlockGun(id);
    gun->addCard(amount);
}

void PlayerProfile::GunRankUp(int id) {
    if (GunData* gun = GetGunData(id)) gun->rankUp();
}

void PlayerProfile::GunLevelUp(int id) {
    GunData* gun = GetGunData(id);
    if (gun == nullptr) return;
    gun->levelUp();
    AfterGunLevelChange();
}

void PlayerProfile::GunPrestige(int id) {
    GunData* gun = GetGunData(id);
    if (gun == nullptr) return;
    gun->prestige();
    AfterGunLevelChange();
}

void PlayerProfile::AfterGunLevelChange() {
    // The dictionary is brought up to date before the callback, so a check that asks
    // GetGunMinLevel sees the new level.
    UpdateGunLevelDic();
    if (const auto& check = CheckWeakerGunCallback()) check();
}

int PlayerProfile::GetGunMinLevel(int id) const {
    const auto it = m_GunLevelDic.find(id);
    return it == m_GunLevelDic.end() ? 1 : it->second;
}

int PlayerProfile::GetRandomSpawnGun() const { return m_GunChanceTbl.GetRandomItem(); }

void PlayerProfile::UpdateGunChanceTable() {
    // Built anew from gData each time, with the same weight of 1 for each entry, so no gun is
    // favoured.
    m_GunChanceTbl.ClearTable();
    std::string line = "GunChanceBoard ";
    for (const GunData& gun : gData) {
        m_GunChanceTbl.AddItem(gun.id, 1);
        line += "+" + std::to_string(gun.id);
    }
    Log::Write(line);
}

void PlayerProfile::UpdateGunLevelDic() {
    m_GunLevelDic.clear();
    for (const GunData& gun : gData) {
        const auto [it, added] = m_GunLevelDic.try_emplace(gun.id, gun.level);
        // If an id appears twice, the higher level counts: 3 and 7 give 7.
        if (!added) it->second = std::max(it->second, gun.level);
    }
}

// ---- big gun, skills ----

int PlayerProfile::LevelUpBigGun() {
    bl = std::min(Utilss::SaturatingAdd(bl, 1), ProfileFieldCheck::kMaxLevel);
    EventManager::TriggerEvent(GameEvent::kUpgradeBigGun);
    return bl;
}

void PlayerProfile::RankUpBigGun() {
    bb.rankUp();
    EventManager::TriggerEvent(GameEvent::kUpgradeBigGun);
}

SkillBuild* PlayerProfile::GetSkillBuild(int id) {
    const auto it = std::find_if(spb.begin(), spb.end(), [id](const SkillBuild& s) { return s.id == id; });
    return it == spb.end() ? nullptr : &*it;
}

const SkillBuild* PlayerProfile::GetSkillBuild(int id) const {
    return const_cast<PlayerProfile*>(this)->GetSkillBuild(id);
}

void PlayerProfile::LevelUpSkill(int id) {
    SkillBuild* build = GetSkillBuild(id);
    // Starts at level 0 because the LevelUp below follows for new and old builds alike.
    if (build == nullptr) build = &spb.emplace_back(id, 0);
    build->LevelUp();
}

// ---- board cells ----

const CellData* PlayerProfile::GetCellData(int id) const {
    const auto it = m_BoardDataDic.find(id);
    return it == m_BoardDataDic.end() ? nullptr : &it->second;
}

void PlayerProfile::SetCellData(int id, int gunID, int level) {
    // Creates the cell if the id is new. Only the map changes here; boardData follows when the
    // fields are synced for a save.
    CellData& cell = m_BoardDataDic[id];
    cell.id = id;
    cell.gunID = gunID;
    cell.level = level;
}

void PlayerProfile::ClearCellData(int id) {
    m_BoardDataDic.erase(id);
    RebuildBoardData();
}

// ---- levels ----

int PlayerProfile::GetCurrentWorld() const { return Utilss::GetWorldByLevel(wave); }

int PlayerProfile::WaveUp() {
    const int next = std::min(Utilss::SaturatingAdd(wave, 1), ProfileFieldCheck::kMaxLevel);
    wave = next;
    // The record is taken before the boss check. If next is 10, a boss wave, and stuckB is set,
    // reLv becomes 10 while wave goes back to 9.
    if (next > reLv) reLv = next;
    // The boss holds the player on the wave before it.
    if (WaveRules::IsBossWave(next) && stuckB) wave = next - 1;
    EventManager::TriggerEvent(GameEvent::kWaveUp);
    return wave;
}

void PlayerProfile::WaveDown(int amount) {
    // Tested before the wave is lowered, because it is the wave being lost that counts. From then
    // on WaveUp stops short of a boss wave until UnStuckBoss.
    if (WaveRules::IsBossWave(wave)) {
        stuckB = true;
        EventManager::TriggerEvent(GameEvent::kUpdateFightBoss);
    }
    // A loss never goes below the first level after the last boss passed.
    const int floor = WaveRules::LastBossBefore(wave);
    Log::Write("Thresh " + std::to_string(floor));
    // A negative amount counts as 0, so a loss can never raise the wave. With a last boss at 10,
    // losing 5 from wave 12 gives 7, which the next line lifts to 11.
    wave = Utilss::SaturatingAdd(wave, -std::max(amount, 0));
    if (wave <= floor) wave = floor + 1;
}

void PlayerProfile::UnStuckBoss() {
    stuckB = false;
    EventManager::TriggerEvent(GameEvent::kUpdateFightBoss);
}

// ---- boosts ----

void PlayerProfile::AddBoostTime(LocalDateTime& endTime, std::string& text, double time) {
    const LocalDateTime now = WallClock::Now();
    // A boost that has run out starts from now, and a running one is extended: 60 seconds left
    // plus 30 makes 90. The next line holds the end to at most kLongestBoostSeconds from now.
    if (endTime < now) endTime = now;
    endTime = std::min(endTime.AddSeconds(time), now.AddSeconds(kLongestBoostSeconds));
    text = endTime.ToText();
}

std::string PlayerProfile::RemainTime(const LocalDateTime& endTime) {
    return Utilss::GetTimeStringFromSecond(endTime.SecondsSince(WallClock::Now()));
}

void PlayerProfile::AddX2AttackSpeedTime(double time) { AddBoostTime(m_EndTimeX2AS, X2AS, time); }
void PlayerProfile::AddX2GoldEarnTime(double time) { AddBoostTime(m_EndTimeX2GE, X2GE, time); }
void PlayerProfile::AddAutoTapTime(double time) { AddBoostTime(m_AutoTapTime, atTap, time); }
bool PlayerProfile::IsInX2AttackSpeed() const { return m_EndTimeX2AS > WallClock::Now(); }
bool PlayerProfile::IsInX2GoldEarnTime() const { return m_EndTimeX2GE > WallClock::Now(); }
bool PlayerProfile::IsInAutoTapTime() const { return m_AutoTapTime > WallClock::Now(); }
BigNumber PlayerProfile::GetKillGold(const BigNumber& gold) const {
    // The boost is looked up at the moment of the call, so a kill just after the end time pays the
    // plain amount.
    return IsInX2GoldEarnTime() ? gold * BigNumber(kGoldBoostFactor) : gold;
}
std::string PlayerProfile::GetX2ASRemainTime() const { return RemainTime(m_EndTimeX2AS); }
std::string PlayerProfile::GetX2GoldRemainTime() const { return RemainTime(m_EndTimeX2GE); }
std::string PlayerProfile::GetAutoTapRemainTime() const { return RemainTime(m_AutoTapTime); }

// ---- streak, days, free box ----

int PlayerProfile::AddWatchVideoStreak() {
    // The streak stays at 5 once it gets there.
    wStr = std::min(wStr + 1, 5);
    return wStr;
}

bool PlayerProfile::IsGoodToCountWatchStreak() const {
    // Counts calendar days, not 24 hours: a streak saved at any hour today may be counted again
    // from midnight.
    return m_WatchStreakTime.Date().AddDays(1) <= LocalDateTime::Today();
}

void PlayerProfile::SaveWatchStreakDate() {
    m_WatchStreakTime = LocalDateTime::Today();
    wStrT = m_WatchStreakTime.ToText();
}

void PlayerProfile::CheckPassDay() {
    const LocalDateTime today = LocalDateTime::Today();
    // However long the player was away, plc rises by one: three days missed still make one step. A
    // clock set back changes nothing.
    if (today >= m_PlayDateTime.AddDays(1)) {
        m_PlayDateTime = today;
        plc = std::min(plc + 1, ProfileFieldCheck::kMaxLevel);
        plD = m_PlayDateTime.ToText();
    }
}

std::string PlayerProfile::GetRemainingTimeToFreeBox() const { return truTB.GetTimeToNextAdd(3, "").value_or(""); }

// ---- offline income ----

void PlayerProfile::LoadOfflineIncome() {
    // Income not yet collected is carried over: 500 left from before and 200 for this absence make
    // 700.
    m_LastOfflineIncome = ProfileFieldCheck::ReadAmount(OG).value_or(BigNumber());
    // No last save, or a clock set back before it: no time away.
    const auto lastSave = LocalDateTime::Parse(LOT);
    const double elapsed = lastSave ? std::max(0.0, WallClock::Now().SecondsSince(*lastSave)) : 0.0;
    m_LastOfflineIncome = m_LastOfflineIncome + GameData::GetOfflineIncome(wave, elapsed);
    OG = m_LastOfflineIncome.ToString();
    m_TotalOfflineMinute = elapsed / 60.0;
}

bool PlayerProfile::IsGoodToShowPopupIncome() const {
    // All three limits are exclusive: exactly 5 minutes, 100 gold or wave 5 shows no popup.
    return m_TotalOfflineMinute > 5.0 && m_LastOfflineIncome > BigNumber(100) && wave > 5;
}

void PlayerProfile::ApplyOfflineGold(const BigNumber& offlineGold) {
    AddGold(offlineGold);
    // The waiting income is cleared whatever amount was paid, and moving LOT to now keeps the same
    // absence from being counted again.
    m_LastOfflineIncome = BigNumber();
    OG = "0";
    LOT = WallClock::Now().ToText();
}

}  // namespace korvanta
