/*
 * Parses the named JSON texts into tables and answers lookups by id or level. The texts must be in
 * m_DataText before Load runs; LoadDataTextsFromResources puts them there. Each text-backed loader
 * clears its table, gets the array from ReadTable and passes the records through ForEachRecord, so
 * a bad record costs only itself and adds to m_RefusedRecords. The report methods then check what
 * the tables still lack, an empty string meaning nothing was found. Lookups hand out pointers into
 * the tables, which a new Load or a process reset invalidates.
 */
#include "config/game_data.h"

#include <array>
#include <exception>
#include <set>
#include <utility>

#include "config/config_error.h"
#include "config/config_record.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/resources.h"

namespace korvanta {

namespace {

void LogError(const std::string& message) { Log::Write("Erro  " + message); }

// "4, 6".
std::string IdList(const std::set<int>& ids) {
    // The set yields ids in ascending order and once each, so the list reads the same however the
    // gaps were found.
    std::string text;
    for (const int id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

// Runs read on every record of the array inside its own guard: a record that fails is
// logged and skipped, and the next one is read. Returns how many failed.
template <typename Read>
int ForEachRecord(const JsonText& array, std::string_view table, Read read) {
    int refused = 0;
    for (std::size_t i = 0; i < array.Count(); ++i) {
        try {
            // The position is the index in the array, counted from 0, and is what error messages
            // show.
            read(ConfigRecord(array.At(i), table, static_cast<int>(i)));
        } catch (const std::exception& error) {
            LogError(error.what());
            ++refused;
        }
    }
    return refused;
}

// Stores a record under its id unless that id is already loaded (the first one stays).
template <typename Record>
void InsertFirst(std::map<int, Record>& target, const Record& record, const ConfigRecord& source,
                 std::string_view table) {
    // emplace changes nothing when the id exists and reports false. The exception ends in
    // ForEachRecord, so a second record with id 3 is logged and counted as refused while the first
    // one stays.
    if (!target.emplace(record.id, record).second) {
        throw ConfigError("\"" + std::string(table) + "\" record " + std::to_string(source.Position()) + ": id " +
                          std::to_string(record.id) + " is already loaded");
    }
}

// The part that guns and enemies share. Any value that fails to parse throws, and the whole record
// is refused.
void ReadMovementAndRates(const ConfigRecord& r, CharacterInfo& info) {
    // Speed and MaxSpeed may be left out and are then 0, but a written 0 or negative is refused;
    // Acceleration may have any sign.
    info.initMovement(r.PositiveFloat("Speed", 0.0f), r.Float("Acceleration", 0.0f), r.PositiveFloat("MaxSpeed", 0.0f));
    info.initRate(r.Float("DeadDropRate", 0.0f), r.Float("DamagedDropRate", 0.0f), r.Int("GoldEarn", 0));
    info.isChangeImage = r.Bool("IsChangeImage", false);
    r.Bool("IsShowHP", false);  // must be a valid boolean; the game shows every health bar
    info.initWeapon(r.IntList("Weapons"));
    info.initText(r.Int("NameTextID", 0), r.Int("DescriptionID", 0));
}

CharacterInfo ReadGun(const ConfigRecord& r) {
    CharacterInfo info;
    // Hit points are not read for a gun: each one gets 100 with no increase.
    info.init(r.RequiredInt("ID"), r.Text("Name"), BigNumber(100.0), BigNumber(0.0), r.Text("AssetName"));
    info.powerRate = r.Float("Power", 0.0f);
    ReadMovementAndRates(r, info);
    // One list for each of the four ranks, matched by position with the types in AbilityPowers.
    const std::array<CharacterInfo::RankValues, 4> values = {r.BigNumberList("Values_1"), r.BigNumberList("Values_2"),
                                                             r.BigNumberList("Values_3"), r.BigNumberList("Values_4")};
    // Throws when a rank's list is shorter than the type list. BigNumberList drops items it cannot
    // parse, so one bad item can shorten a list enough to refuse the whole gun.
    info.initAbility(r.IntList("AbilityPowers"), values);
    return info;
}

CharacterInfo ReadEnemy(const ConfigRecord& r) {
    CharacterInfo info;
    const int id = r.RequiredInt("ID");
    // Enemy hit points are the one number besides the id that must be given, and they must be
    // above 0.
    const BigNumber hp(r.RequiredPositiveDouble("HP"), 0);
    const BigNumber increaseHp(static_cast<double>(r.Int("IncreaseHP", 0)));
    info.init(id, r.Text("Name"), hp, increaseHp, r.Text("AssetName"));
    info.color = r.Colour("Color");
    ReadMovementAndRates(r, info);
    return info;
}

// The weapon is returned only after every key has been read, so one malformed value refuses all of
// it. Absent numbers become 0, absent texts empty and an absent colour white.
PartInfo ReadWeapon(const ConfigRecord& r) {
    PartInfo p;
    p.id = r.RequiredInt("ID");
    p.name = r.Text("Name");
    p.damageOverTime = r.Float("DOT", 0.0f);
    p.increaseDamageOverTime = r.Float("IncreaseDOT", 0.0f);
    p.slowRate = r.Float("SlowRate", 0.0f);
    p.increaseSlowRate = r.Float("IncreaseSlowRate", 0.0f);
    p.bulletAoeDamage = r.Float("AoeDamage", 0.0f);
    p.bulletIncreaseAoeDamage = r.Float("IncreaseAoeDamage", 0.0f);
    p.bulletAmount = r.Int("BulletAmount", 0);
    p.bulletIncreaseAmount = r.Float("BulletIncreaseAmount", 0.0f);
    p.bulletSpeed = r.Float("BulletSpeed", 0.0f);
    p.bulletIncreaseSpeed = r.Float("BulletIncreaseSpeed", 0.0f);
    p.bulletMaxSpeed = r.Float("BulletMaxSpeed", 0.0f);
    p.bulletMinSpeed = r.Float("BulletMinSpeed", 0.0f);
    p.bulletAccelSpeed = r.Float("BulletAccelSpeed", 0.0f);
    p.bulletAccelTurn = r.Float("BulletAccelTurn", 0.0f);
    // AttackSpeed, AttackRange and Damage must be above 0 when given; left out, they stay 0.
    p.attackSpeed = r.PositiveFloat("AttackSpeed", 0.0f);
    p.increaseAttackSpeed = r.Float("IncreaseAS", 0.0f);
    p.attackRange = r.PositiveFloat("AttackRange", 0.0f);
    p.increaseAttackRange = r.Float("IncreaseAttackRange", 0.0f);
    p.damage = r.PositiveInt("Damage", 0);
    p.increaseDamage = r.Float("IncreaseDamage", 0.0f);
    p.bulletName = r.Text("BulletPrefabName");
    p.bulletAssetName = r.Text("BulletAssetName");
    p.isRotateBullet = r.Bool("IsRotateBullet", false);
    p.isShakeCamBullet = r.Bool("IsShakeCamBullet", false);
    p.shootType = r.Int("ShootType", 0);
    p.assetName = r.Text("AssetName");
    p.endEffectName = r.Text("EndEffectName");
    p.bulletColor = r.Colour("Color");
    return p;
}

}  // namespace

// Each name is both the file name under config/ and the key ReadTable looks for. A new table needs
// its name here, a loader called from Load and an entry in EmptyTableReport.
const std::vector<std::string>& GameData::DataTextNames() {
    static const std::vector<std::string> names = {"Gun",     "Weapon",  "Enemy",    "NormalBox",
                                                   "RareBox", "EpicBox", "GunPrice", "Skill"};
    return names;
}

GameData& GameData::Instance() {
    static GameData data;
    // The comma expression registers the reset once, on the first call, and then yields true. The
    // reset assigns a fresh GameData to the same object, so references to the instance stay valid
    // while pointers from its lookups do not.
    static const bool registered = (RegisterProcessReset([] { data = GameData(); }), true);
    (void)registered;
    return data;
}

// Only gathers texts; the tables change when Load is called afterwards. An unreadable file is
// logged and left out, and ReadTable later reports it as missing.
void GameData::LoadDataTextsFromResources() {
    m_DataText.clear();
    for (const std::string& name : DataTextNames()) {
        const FileText file = Resources::Instance().LoadText("config/" + name);
        if (file.ok) {
            m_DataText.push_back({name, file.text});
        } else {
            LogError("Configuration text \"" + name + "\" cannot be read: " + file.message);
        }
    }
}

const DataText* GameData::GetDataAssets(std::string_view name) const {
    for (const DataText& text : m_DataText) {
        if (text.name == name) {
            return &text;
        }
    }
    return nullptr;
}

void GameData::Load() {
    // Must come before the loaders, as each of them adds to the count.
    m_RefusedRecords = 0;
    // The loaders do not read one another's tables, so a gun may name a weapon that is not loaded
    // yet; MissingGunReport checks such links afterwards.
    LoadActiveGun();
    LoadGun();
    LoadWeapon();
    LoadEnemy();
    LoadBoxChance();
    LoadCardGunPrice();
    LoadSkillConfig();
    LoadPreconfigLevelBoxRewards();
    // Written even when records were refused; the count and the reports tell what was lost.
    Log::Write("Load Data success");
}

// A table counts as empty whether its text was missing, was not valid JSON or had every record
// refused. With no guns and no skills the message ends in "Gun", "Skill".
std::string GameData::EmptyTableReport() const {
    const std::pair<const char*, bool> tables[] = {
        {"Gun", m_GunConfigDic.empty()},
        {"Weapon", m_WeaponConfigDic.empty()},
        {"Enemy", m_EnemyConfigDic.empty()},
        {"NormalBox", m_CommonBoxRewardPackages.empty()},
        {"RareBox", m_RareBoxRewardPackages.empty()},
        {"EpicBox", m_EpicBoxRewardPackages.empty()},
        {"GunPrice", m_GunPriceDic.empty()},
        {"Skill", m_SkillConfigs.empty()},
    };
    std::string names;
    for (const auto& [name, empty] : tables) {
        if (empty) {
            names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        }
    }
    return names.empty() ? std::string() : "Configuration tables missing, unreadable or empty: " + names;
}

std::string GameData::MissingEnemyReport() const {
    std::set<int> missing;
    // The enemy of a wave repeats every six waves.
    for (int wave = 1; wave <= 6; ++wave) {
        const int id = GetEnemyIDByWave(wave);
        // A set, so an enemy that serves several of the six waves is named once.
        if (GetEnemyConfig(id) == nullptr) missing.insert(id);
    }
    return missing.empty() ? std::string()
                           : "Configuration text \"Enemy\" has no record for the enemies the waves need: " + IdList(missing);
}

std::string GameData::MissingGunReport() const {
    std::set<int> guns;
    std::set<int> weapons;
    // Gun 1 and the big gun must exist; other guns are not asked for here.
    for (const int id : {1, kBigGunID}) {
        if (GetGunConfig(id) == nullptr) guns.insert(id);
    }
    // The big gun's weapon is also looked up directly under the gun's own id, so it is required
    // even if no gun lists it.
    if (GetWeaponConfig(kBigGunID) == nullptr) weapons.insert(kBigGunID);
    // Every weapon of every loaded gun is checked, not just the first in its list.
    for (const auto& [id, gun] : m_GunConfigDic) {
        for (const int weapon : gun.weapons) {
            if (GetWeaponConfig(weapon) == nullptr) weapons.insert(weapon);
        }
    }
    std::string report;
    if (!guns.empty()) report = "Configuration text \"Gun\" has no record for the guns the board needs: " + IdList(guns);
    if (!weapons.empty()) {
        // The std::string conversion is needed because two character pointers cannot be added; ";
        // " appears only when a gun message stands before it.
        report += (report.empty() ? "" : "; ") +
                  std::string("Configuration text \"Weapon\" has no record for the weapons the guns fire: ") +
                  IdList(weapons);
    }
    return report;
}

// A missing text, invalid JSON and a root that is not an array are each logged and give an empty
// JsonText, which the loaders take as nothing to read. A single object such as {"ID": 1} is
// refused too: even one record needs the array around it.
JsonText GameData::ReadTable(std::string_view name) const {
    const std::string quoted = "Configuration text \"" + std::string(name) + "\"";
    const DataText* text = GetDataAssets(name);
    if (text == nullptr) {
        LogError(quoted + " is missing");
        return {};
    }
    JsonParse parsed = JsonText::Parse(text->text);
    if (!parsed.ok) {
        LogError(quoted + " is not valid JSON: " + parsed.message);
        return {};
    }
    if (!parsed.root.IsArray()) {
        LogError(quoted + " is not a JSON array of records");
        return {};
    }
    return parsed.root;
}

// A fixed list, independent of the guns that the Gun table actually holds.
void GameData::LoadActiveGun() { m_ActiveGunIDs = {1, 2, 3, 4, 5, 6}; }

void GameData::LoadGun() {
    // Cleared before reading, so a failed reload leaves an empty table, not the records of the
    // previous load.
    m_GunConfigDic.clear();
    const JsonText table = ReadTable("Gun");
    if (table.Count() == 0) {
        return;
    }
    m_RefusedRecords +=
        ForEachRecord(table, "Gun", [this](const ConfigRecord& r) { InsertFirst(m_GunConfigDic, ReadGun(r), r, "Gun"); });
}

void GameData::LoadWeapon() {
    m_WeaponConfigDic.clear();
    const JsonText table = ReadTable("Weapon");
    // An empty array passes this test and simply runs no records.
    if (!table.IsPresent()) {
        return;
    }
    m_RefusedRecords += ForEachRecord(table, "Weapon",
                  [this](const ConfigRecord& r) { InsertFirst(m_WeaponConfigDic, ReadWeapon(r), r, "Weapon"); });
}

void GameData::LoadEnemy() {
    m_EnemyConfigDic.clear();
    const JsonText table = ReadTable("Enemy");
    if (table.Count() == 0) {
        return;
    }
    // A refused enemy stays absent from the map; if a wave needs it, MissingEnemyReport names it.
    m_RefusedRecords += ForEachRecord(table, "Enemy",
                  [this](const ConfigRecord& r) { InsertFirst(m_EnemyConfigDic, ReadEnemy(r), r, "Enemy"); });
}

void GameData::LoadBoxChance() {
    LoadNormalBoxRewardPackages();
    LoadEpicBoxRewardPackages();
    LoadRareBoxRewardPackages();
}

void GameData::LoadNormalBoxRewardPackages() { LoadBoxRewardPackages("NormalBox", m_CommonBoxRewardPackages); }
void GameData::LoadEpicBoxRewardPackages() { LoadBoxRewardPackages("EpicBox", m_EpicBoxRewardPackages); }
void GameData::LoadRareBoxRewardPackages() { LoadBoxRewardPackages("RareBox", m_RareBoxRewardPackages); }

// Fills one box's list. Rows are appended in file order and repeated ids are kept, unlike the
// tables that use InsertFirst.
void GameData::LoadBoxRewardPackages(std::string_view name, std::vector<BoxRewardPackage>& target) {
    target.clear();
    const JsonText table = ReadTable(name);
    if (!table.IsPresent()) {
        return;
    }
    m_RefusedRecords += ForEachRecord(table, name, [&target](const ConfigRecord& r) {
        BoxRewardPackage row;
        const int id = r.RequiredInt("ID");
        const int item = r.Int("Item_ID", 0);
        // Checked before the cast, so no row holds a number outside the enum's range: 5 is
        // accepted, 6 throws and the row is refused.
        if (item < static_cast<int>(Item::GOLD) || item > static_cast<int>(Item::RANDOM_GUN_CARD)) {
            throw ConfigError("\"" + std::string(r.Table()) + "\" record " + std::to_string(r.Position()) +
                              " key \"Item_ID\": " + std::to_string(item) + " is not an item kind (0-5)");
        }
        row.Setup(id, static_cast<Item>(item), r.Int("Amount", 0), r.Int("Chance", 0));
        // Reached only when every key has parsed, so a refused row adds nothing to the box.
        target.push_back(row);
    });
}

void GameData::LoadCardGunPrice() {
    m_GunPriceDic.clear();
    const JsonText table = ReadTable("GunPrice");
    if (!table.IsPresent()) {
        return;
    }
    m_RefusedRecords += ForEachRecord(table, "GunPrice", [this](const ConfigRecord& r) {
        GunPrice price;
        const int id = r.RequiredInt("ID");
        // A written price must be above 0; a missing one is 0, as is a missing unlock level.
        price.init(id, r.PositiveInt("Price", 0), r.Int("UnlockLevel", 0));
        InsertFirst(m_GunPriceDic, price, r, "GunPrice");
    });
}

// Skills go into a list without a check for repeated ids; GetSkillConfig returns the first match,
// so a later duplicate is never found by id.
void GameData::LoadSkillConfig() {
    m_SkillConfigs.clear();
    const JsonText table = ReadTable("Skill");
    if (!table.IsPresent()) {
        return;
    }
    m_RefusedRecords += ForEachRecord(table, "Skill", [this](const ConfigRecord& r) {
        SkillConfig skill;
        skill.id = r.RequiredInt("ID");
        for (int level = 0; level < SkillConfig::kLevelCount; ++level) {
            // The key is built from the index: level 2 reads "L2". A level left out is worth 0.
            skill.values[static_cast<std::size_t>(level)] = r.Int("L" + std::to_string(level), 0);
        }
        m_SkillConfigs.push_back(skill);
    });
}

// These rewards are set in code, not read from a text, so they are present even when every table
// failed to load.
void GameData::LoadPreconfigLevelBoxRewards() {
    m_BoxRewardByLevelDic.clear();
    // Level first, then the gun whose card is given: level 5 gives one card of gun 2, level 100
    // one of gun 6.
    const std::pair<int, int> gunCardByLevel[] = {{5, 2}, {10, 3}, {20, 4}, {50, 5}, {100, 6}};
    for (const auto& [level, gunID] : gunCardByLevel) {
        ItemPackage card(Item::GUN_CARD, BigNumber(1.0));
        // id2 carries which gun the card is for, as the item kind alone does not say.
        card.id2 = gunID;
        BoxRewardConfig config;
        config.level = level;
        config.AddItemPackage(card);
        AddPreConfigReward(level, config);
    }
}

void GameData::AddPreConfigReward(int level, const BoxRewardConfig& config) {
    // emplace keeps the first reward of a level; a second call with the same level has no effect.
    m_BoxRewardByLevelDic.emplace(level, config);
}

// Gives nullptr for an unknown id. The pointer leads into the map and stays valid while other
// records are inserted, but not once the map is cleared.
const CharacterInfo* GameData::GetGunConfig(int id) const {
    const auto it = m_GunConfigDic.find(id);
    return it == m_GunConfigDic.end() ? nullptr : &it->second;
}

const CharacterInfo* GameData::GetEnemyConfig(int id) const {
    const auto it = m_EnemyConfigDic.find(id);
    return it == m_EnemyConfigDic.end() ? nullptr : &it->second;
}

const PartInfo* GameData::GetWeaponConfig(int id) const {
    const auto it = m_WeaponConfigDic.find(id);
    return it == m_WeaponConfigDic.end() ? nullptr : &it->second;
}

bool GameData::IsLaserGun(int gunID) const {
    const CharacterInfo* gun = GetGunConfig(gunID);
    // The first weapon decides, as in BalanceTable::GunDps. A gun without a record, a weapon or a
    // weapon record counts as not a laser.
    const PartInfo* weapon = gun != nullptr && !gun->weapons.empty() ? GetWeaponConfig(gun->weapons.front()) : nullptr;
    return weapon != nullptr && weapon->IsLaser();
}

std::vector<std::string> GameData::GetBulletNames() const {
    // The set removes names shared by several weapons and sorts them, so the result does not
    // depend on record order.
    std::set<std::string> names;
    for (const auto& [id, weapon] : m_WeaponConfigDic) {
        if (!weapon.bulletName.empty()) names.insert(weapon.bulletName);
    }
    return {names.begin(), names.end()};
}

const SkillConfig* GameData::GetSkillConfig(int id) const {
    for (const SkillConfig& skill : m_SkillConfigs) {
        if (skill.id == id) {
            return &skill;
        }
    }
    return nullptr;
}

// Matches the exact level only: 5 has a reward, while 6 gives nullptr and not the nearest one
// below.
const BoxRewardConfig* GameData::GetBoxRewardConfigByLevel(int level) const {
    const auto it = m_BoxRewardByLevelDic.find(level);
    return it == m_BoxRewardByLevelDic.end() ? nullptr : &it->second;
}

// A missing record is logged and gives 0. A record without a price also gives 0 but logs nothing,
// so the result alone cannot tell the two apart.
int GameData::GetGunPrice(int id) const {
    const auto it = m_GunPriceDic.find(id);
    if (it == m_GunPriceDic.end()) {
        LogError("no \"GunPrice\" record for gun " + std::to_string(id));
        return 0;
    }
    return it->second.price;
}

// Follows the same rule as GetGunPrice: 0 may mean a missing record, which is logged on each call,
// or an unlock level that is really 0.
int GameData::GetUnlockGunLevel(int id) const {
    const auto it = m_GunPriceDic.find(id);
    if (it == m_GunPriceDic.end()) {
        LogError("no \"GunPrice\" record for gun " + std::to_string(id));
        return 0;
    }
    return it->second.unlockLevel;
}

}  // namespace korvanta
