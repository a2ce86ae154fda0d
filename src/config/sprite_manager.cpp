/*
 * Resolves ids, names and ranks to picture names and object templates. Describe binds the
 * configured lists, Init parses the JSON ones into records and builds the lookup maps, and the
 * getters search those records, maps and lists. When a map key comes up twice, the first entry
 * wins and the second is logged. Pointer getters answer a miss with nullptr, while string getters
 * built on Required, ByRank or FromList log it once and return the placeholder. Init has to run
 * before the first frame, because PreloadEffects works from its results.
 */
#include "config/sprite_manager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <cstdlib>
#include <string>

#include "foundation/simple_pool.h"
#include "platform/component_registry.h"
#include "platform/game_object.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/resources.h"
#include "platform/template_loader.h"

namespace korvanta {

SpriteManager* SpriteManager::s_Instance = nullptr;

namespace {

// The comma expression yields true whatever the registration returns, so a namespace-scope
// constant can run it during static initialization.
const bool kResetRegistered = (RegisterProcessReset([] { SpriteManager::ResetForTests(); }), true);

void LogError(const std::string& message) { Log::Write("Erro  SpriteManager: " + message); }

// "fx/bullet_rifle" is keyed "bullet_rifle"; "bullet_blaster=fx/bullet_rifle" is keyed
// "bullet_blaster".
std::pair<std::string, std::string> KeyAndPicture(const std::string& item) {
    // An explicit key is taken as written, with its folder and extension if it has them, and only
    // the first '=' splits. Without one, "fx/a.png" gets the key "a", but the picture stays
    // "fx/a.png".
    if (const std::size_t eq = item.find('='); eq != std::string::npos) return {item.substr(0, eq), item.substr(eq + 1)};
    const std::size_t slash = item.find_last_of('/');
    std::string key = slash == std::string::npos ? item : item.substr(slash + 1);
    if (const std::size_t dot = key.find_last_of('.'); dot != std::string::npos) key.resize(dot);
    return {key, item};
}

// Accepts a whole decimal number only: "12" reads as 12, while "12x", "1.5" and an empty text give
// nullopt, because strtol has to stop exactly at the end of the text.
std::optional<int> ReadInt(const JsonText& node) {
    const std::string text = node.Value();
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (end == nullptr || *end != '\0') return std::nullopt;
    return static_cast<int>(value);
}

// "#RRGGBB", "#RRGGBBAA", or [r, g, b(, a)] with channels 0-1.
std::optional<Color> ReadColor(const JsonText& node) {
    if (node.IsArray() && (node.Count() == 3 || node.Count() == 4)) {
        // Alpha starts at 1, so a three-channel colour comes out opaque.
        std::array<float, 4> c{1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < node.Count(); ++i) {
            if (!node.At(i).IsNumber()) return std::nullopt;
            c[i] = std::strtof(node.At(i).Value().c_str(), nullptr);
        }
        return Color{c[0], c[1], c[2], c[3]};
    }
    const std::string text = node.Value();
    // Seven characters are '#' and three hex pairs; nine add the alpha pair.
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    std::array<float, 4> c{1.0f, 1.0f, 1.0f, 1.0f};
    // i steps over the hex digits two at a time, past the '#', and i / 2 is the channel. "#FF8000"
    // gives 1, 128 / 255 (about 0.502) and 0, with alpha left at 1.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string pair = text.substr(i + 1, 2);
        char* end = nullptr;
        const long channel = std::strtol(pair.c_str(), &end, 16);
        if (end == nullptr || *end != '\0') return std::nullopt;
        c[i / 2] = static_cast<float>(channel) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

// Reads an enum value by exact name first, then by number, so "GUN_CARD" and "3" both give
// Item::GUN_CARD. The position in names is cast straight to the enum, so the array must list the
// names in the order of the enum's values, starting at 0. Numbers outside the array are refused.
template <class E, std::size_t N>
std::optional<E> ReadEnum(const JsonText& node, const std::array<const char*, N>& names) {
    const std::string text = node.Value();
    for (std::size_t i = 0; i < N; ++i) {
        if (text == names[i]) return static_cast<E>(i);
    }
    if (const std::optional<int> number = ReadInt(node); number && *number >= 0 && *number < static_cast<int>(N)) {
        return static_cast<E>(*number);
    }
    return std::nullopt;
}

// The order has to follow the numbers of Item, since ReadEnum casts the index.
constexpr std::array<const char*, 6> kItemNames{"GOLD", "GEM", "NORMAL_BOX", "GUN_CARD", "BIG_GUN_CARD", "RANDOM_GUN_CARD"};
// GetAbilitySprite and Init also index this array by AbilityType to name an ability in the log.
constexpr std::array<const char*, 8> kAbilityNames{"DAMAGE", "ATTACK_SPEED", "AOE", "BIG_BULLET",
                                                   "FIRE", "SLOW", "POISON", "GATLING"};

// Reads each record of a JSON array with read; a record it refuses is logged by its place.
template <class Record, class Read>
std::vector<Record> ReadList(const std::string& json, std::string_view listName, Read read) {
    std::vector<Record> records;
    // A list that was never configured is a normal empty list and is not logged.
    if (json.empty()) return records;
    const JsonParse parsed = JsonText::Parse(json);
    if (!parsed.ok || !parsed.root.IsArray()) {
        LogError(std::string(listName) + " is not a JSON list");
        return records;
    }
    for (std::size_t i = 0; i < parsed.root.Count(); ++i) {
        // A refused record does not stop the reading. Later records are still read, and the logged
        // place counts from 0.
        if (std::optional<Record> record = read(parsed.root.At(i))) records.push_back(std::move(*record));
        else LogError(std::string(listName) + " entry " + std::to_string(i) + " is not readable: " + parsed.root.At(i).Json());
    }
    return records;
}

}  // namespace

// The newest manager takes over s_Instance, even when an older one still exists.
void SpriteManager::OnCreated() {
    s_Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
}

// Only the current instance clears the pointer, so destroying an older manager leaves the newer
// one registered.
SpriteManager::~SpriteManager() {
    if (s_Instance == this) s_Instance = nullptr;
}

void SpriteManager::OnFirstFrame() {
    PreloadEffects();
}

void SpriteManager::Init() {
    // Must come first: the ability icon loop below goes through m_AbilityIcons, which is filled
    // here.
    ReadRecords();
    m_IngameObjectTemplateDic = BuildTemplates(m_IngameObjectTemplates, "m_IngameObjectTemplates");
    m_BulletTemplateDic = BuildTemplates(m_BulletTemplates, "m_BulletTemplates");
    m_GunTemplateDic = BuildTemplates(m_GunTemplates, "m_GunTemplates");
    m_SkillSpriteDic = BuildSprites(m_SkillSprites, "m_SkillSprites");
    m_BaseGunSpriteDic = BuildSprites(m_BaseGunSprites, "m_BaseGunSprites");
    m_BulletSpriteDic = BuildSprites(m_BulletSprites, "m_BulletSprites");
    m_UIGunSpriteDic = BuildSprites(m_UIGunSprites, "m_UIGunSprites");
    m_UIBigGunSpriteDic = BuildSprites(m_UIBigGunSprites, "m_UIBigGunSprites");
    m_IngameGunSpriteDic = BuildSprites(m_IngameGunSprites, "m_IngameGunSprites");
    // The other maps are replaced whole by assignment. This one is filled in place, so without the
    // clear a second Init would keep the old icons and report each repeated one as given twice.
    m_AbilityIconDic.clear();
    for (const AbilityIcon& icon : m_AbilityIcons) {
        if (!m_AbilityIconDic.emplace(icon.abilityType, icon.sprite).second) {
            // The index stays within kAbilityNames because ReadEnum let only its positions
            // through.
            LogError("ability icon " + std::string(kAbilityNames[static_cast<std::size_t>(icon.abilityType)]) + " is given twice");
        }
    }
}

// Turns the five JSON texts into records, replacing the lists of an earlier call. Each lambda
// decides which fields a row cannot do without by returning nullopt, and ReadList logs that row
// and leaves it out. Pointers that the getters handed out into the old lists are no longer valid
// afterwards.
void SpriteManager::ReadRecords() {
    m_GunPackageSprites = ReadList<GunPackageSpriteConfig>(m_GunPackageSpritesJson, "m_GunPackageSprites",
        [](const JsonText& row) -> std::optional<GunPackageSpriteConfig> {
            const std::optional<int> id = ReadInt(row["id"]);
            const std::optional<Color> color = ReadColor(row["packTextColor"]);
            // The text sprite is not part of this check; only the id and the colour decide whether
            // the row is kept.
            if (!id || !color) return std::nullopt;
            return GunPackageSpriteConfig{*id, row["packTextSprite"].Value(), *color};
        });
    m_ItemSprites = ReadList<ItemSprite>(m_ItemSpritesJson, "m_ItemSprites",
        [](const JsonText& row) -> std::optional<ItemSprite> {
            const std::optional<Item> item = ReadEnum<Item>(row["item"], kItemNames);
            if (!item) return std::nullopt;
            return ItemSprite{*item, row["sprite"].Value()};
        });
    m_AbilityIcons = ReadList<AbilityIcon>(m_AbilityIconsJson, "m_AbilityIcons",
        [](const JsonText& row) -> std::optional<AbilityIcon> {
            const std::optional<AbilityType> type = ReadEnum<AbilityType>(row["abilityType"], kAbilityNames);
            if (!type) return std::nullopt;
            return AbilityIcon{*type, row["sprite"].Value()};
        });
    m_EnemySprites = ReadList<EnemySprite>(m_EnemySpritesJson, "m_EnemySprites",
        [](const JsonText& row) -> std::optional<EnemySprite> {
            const std::optional<int> id = ReadInt(row["id"]);
            if (!id) return std::nullopt;
            return EnemySprite{*id, row["sprite"].Value()};
        });
    m_PreloadEffects = ReadList<EffectPreload>(m_PreloadEffectsJson, "m_PreloadEffects",
        [](const JsonText& row) -> std::optional<EffectPreload> {
            const std::optional<int> copies = ReadInt(row["copies"]);
            const std::string name = row["template"].Value();
            const std::string pool = row["pool"].Value();
            // Zero copies is a valid entry; a negative count, or a missing template or pool name,
            // drops the row.
            if (!copies || *copies < 0 || name.empty() || pool.empty()) return std::nullopt;
            return EffectPreload{name, *copies, pool};
        });
}

// Maps the key of each entry to its picture, as KeyAndPicture splits them. Two entries in
// different folders can share a key, such as "a/x" and "b/x"; emplace then keeps the first, and
// the second is only logged.
SpriteManager::SpriteDic SpriteManager::BuildSprites(const std::vector<std::string>& list, std::string_view listName) {
    SpriteDic dic;
    for (const std::string& item : list) {
        auto [key, picture] = KeyAndPicture(item);
        if (!dic.emplace(key, picture).second) LogError(std::string(listName) + " names \"" + key + "\" twice");
    }
    return dic;
}

// Keys each template by its own Name(). The map holds the same raw pointers as the list and does
// not own them, so the templates have to outlive it.
SpriteManager::TemplateDic SpriteManager::BuildTemplates(const std::vector<const ObjectTemplate*>& list,
                                                         std::string_view listName) {
    TemplateDic dic;
    for (const ObjectTemplate* item : list) {
        // An empty slot in the list is passed over without a log line.
        if (item == nullptr) continue;
        if (!dic.emplace(item->Name(), item).second) LogError(std::string(listName) + " names \"" + item->Name() + "\" twice");
    }
    return dic;
}

// Fills the pools ahead of use, under the pool name each record gives. It needs the records and
// the template map from Init, and an effect with an unknown template is logged while the rest
// still load.
void SpriteManager::PreloadEffects() const {
    if (isEditor) return;
    for (const EffectPreload& preload : m_PreloadEffects) {
        const ObjectTemplate* effect = GetIngameObjectTemplate(preload.templateName);
        if (effect == nullptr) {
            LogError("no effect template \"" + preload.templateName + "\" for the pool \"" + preload.poolName + "\"");
            continue;
        }
        SimplePool::Preload(effect, preload.copies, preload.poolName);
    }
}

namespace {

// Returns a pointer to the value inside the map, or nullptr, so a lookup copies nothing. The
// pointer lasts only as long as that entry, which a new Init replaces. Searching by string_view
// needs a map whose comparator accepts it without building a std::string.
template <class Dic>
auto FindIn(const Dic& dic, std::string_view name) -> decltype(&dic.begin()->second) {
    const auto found = dic.find(name);
    return found == dic.end() ? nullptr : &found->second;
}

}  // namespace

const ObjectTemplate* SpriteManager::GetIngameObjectTemplate(std::string_view name) const {
    const auto* found = FindIn(m_IngameObjectTemplateDic, name);
    // FindIn points at the stored template pointer, so it is checked before the dereference that
    // yields the template itself.
    return found != nullptr ? *found : nullptr;
}

const ObjectTemplate* SpriteManager::GetBulletTemplate(std::string_view name) const {
    const auto* found = FindIn(m_BulletTemplateDic, name);
    return found != nullptr ? *found : nullptr;
}

const ObjectTemplate* SpriteManager::GetGunTemplate(std::string_view name) const {
    const auto* found = FindIn(m_GunTemplateDic, name);
    return found != nullptr ? *found : nullptr;
}

// Enemy templates are not in the maps: they are asked of Resources by path, so "Slime" becomes
// "Enemy/Slime", and this getter does not depend on Init.
const ObjectTemplate* SpriteManager::GetEnemyTemplate(std::string_view name) const {
    return Resources::Instance().LoadTemplate("Enemy/" + std::string(name));
}

const std::string* SpriteManager::GetBulletSpriteByName(std::string_view name) const {
    return FindIn(m_BulletSpriteDic, name);
}

// Searches the rows in their configured order. If an item is listed twice, the first row answers,
// and no duplicate is logged for these lists.
const std::string* SpriteManager::GetItemSprite(Item item) const {
    for (const ItemSprite& row : m_ItemSprites) {
        if (row.item == item) return &row.sprite;
    }
    return nullptr;
}

const GunPackageSpriteConfig* SpriteManager::GetGunPackageSpriteConfig(int id) const {
    for (const GunPackageSpriteConfig& row : m_GunPackageSprites) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

const std::string* SpriteManager::GetGunPackageSprite(int id) const {
    const GunPackageSpriteConfig* row = GetGunPackageSpriteConfig(id);
    return row != nullptr ? &row->packTextSprite : nullptr;
}

const std::string* SpriteManager::GetEnemySprite(int id) const {
    for (const EnemySprite& row : m_EnemySprites) {
        if (row.id == id) return &row.sprite;
    }
    return nullptr;
}

// A package without a row gets opaque red instead of a log line.
Color SpriteManager::GetGunPackageBorderColor(int id) const {
    const GunPackageSpriteConfig* row = GetGunPackageSpriteConfig(id);
    return row != nullptr ? row->packTextColor : Color{1.0f, 0.0f, 0.0f, 1.0f};
}

// Spreads levels evenly over the badges. With 5 levels per badge, levels 1 to 5 give badge 1 and
// level 6 gives (6 - 1) / 5 + 1 = 2. Levels past the last badge keep it, because FromList clamps.
// A configured step below 1 counts as 1, which also avoids a division by zero.
std::string SpriteManager::GetLevelBadgeSprite(int level) const {
    const int perBadge = std::max(m_LevelsPerBadge, 1);
    return FromList(m_LevelBadgeSprites, (std::max(level, 1) - 1) / perBadge + 1, "level badge");
}

std::string SpriteManager::GetGunPackageBorderSprite(int rank) const {
    return FromList(m_GunPackageBorderSprites, rank, "package border");
}

std::string SpriteManager::GetGunPackageBorder2Sprite(int rank) const {
    return FromList(m_GunPackageBorder2Sprites, rank, "package inner border");
}

// The underscore after the id closes the prefix, so gun 1 does not pick up the pictures of gun 10.
std::string SpriteManager::GetGunSprite(int id, int rank) const {
    return ByRank(m_IngameGunSpriteDic, "gun_" + std::to_string(id) + "_", rank, "board gun picture");
}

std::string SpriteManager::GetUIGunSprite(int id, int rank) const {
    return ByRank(m_UIGunSpriteDic, "gun_" + std::to_string(id) + "_", rank, "screen gun picture");
}

std::string SpriteManager::GetUIBigGunSprite(int rank) const {
    // The keys in this map are '#' and the rank, such as "#3".
    return ByRank(m_UIBigGunSpriteDic, "#", rank, "big gun picture");
}

std::string SpriteManager::GetBaseGunSprite(std::string_view name) const {
    return Required(m_BaseGunSpriteDic, std::string(name), "gun base picture");
}

std::string SpriteManager::GetSkillSprite(std::string_view name) const {
    return Required(m_SkillSpriteDic, std::string(name), "skill icon");
}

std::string SpriteManager::GetAbilitySprite(AbilityType at) const {
    const auto found = m_AbilityIconDic.find(at);
    if (found != m_AbilityIconDic.end()) return found->second;
    const auto index = static_cast<std::size_t>(at);
    // A value beyond the known names is reported by its number, so the array is not read past its
    // end.
    ReportMissing("ability icon", index < kAbilityNames.size() ? kAbilityNames[index] : std::to_string(index));
    return kPlaceholder;
}

// Exact lookup for pictures that have no fallback rank: a miss is reported and the placeholder is
// returned.
std::string SpriteManager::Required(const SpriteDic& dic, const std::string& name, std::string_view what) const {
    if (const std::string* picture = FindIn(dic, name)) return *picture;
    ReportMissing(what, name);
    return kPlaceholder;
}

namespace {

// Picks a list entry for a world and starts over after the last one: with 3 entries, world 4 gives
// (4 - 1) % 3 = 0, the first. Worlds below 1 count as world 1. An empty list gives an empty string
// without a log line; that string is static because the function returns a reference.
const std::string& OfWorld(const std::vector<std::string>& list, int world) {
    static const std::string kNone;
    if (list.empty()) return kNone;
    const int count = static_cast<int>(list.size());
    return list[static_cast<std::size_t>(((std::max(world, 1) - 1) % count))];
}

}  // namespace

std::string SpriteManager::GetWorldEnemySprite(int world, bool isBoss) const {
    // The entry is returned whole, without the split at '=' that FromList makes.
    return OfWorld(isBoss ? m_WorldBossSprites : m_WorldEnemySprites, world);
}

std::string SpriteManager::GetWorldBossName(int world) const { return OfWorld(m_WorldBossNames, world); }

std::string SpriteManager::ByRank(const SpriteDic& dic, const std::string& prefix, int rank, std::string_view what) const {
    // The highest rank not above the one asked for, found in one pass over the names with
    // this prefix (a saved rank can be any number).
    int best = 0;
    const std::string* picture = nullptr;
    // The keys are sorted as text, so those sharing the prefix lie side by side from lower_bound
    // on. Text order puts "gun_1_10" before "gun_1_2", which is why the loop goes through all of
    // them and does not stop at the first rank that is too high.
    for (auto it = dic.lower_bound(prefix); it != dic.end() && it->first.starts_with(prefix); ++it) {
        const std::string_view digits = std::string_view(it->first).substr(prefix.size());
        int r = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), r);
        // The whole rest of the key must be a number of at least 1 that is not above the rank
        // asked for. With pictures for ranks 1, 3 and 10, rank 5 gets the picture of rank 3, while
        // rank 0 finds none and gets the placeholder.
        if (ec != std::errc() || end != digits.data() + digits.size() || r < 1 || r > rank || r <= best) continue;
        best = r;
        picture = &it->second;
    }
    if (picture != nullptr) return *picture;
    ReportMissing(what, prefix + std::to_string(rank));
    return kPlaceholder;
}

std::string SpriteManager::FromList(const std::vector<std::string>& list, int rank, std::string_view what) const {
    // This has to come before the clamp, whose upper bound would otherwise be 0 and lie below its
    // lower bound of 1.
    if (list.empty()) {
        ReportMissing(what, std::to_string(rank));
        return kPlaceholder;
    }
    // Ranks count from 1 and stay at the ends: in a list of 3, rank 0 gives the first entry and
    // rank 7 the last.
    const int index = std::clamp(rank, 1, static_cast<int>(list.size())) - 1;
    return KeyAndPicture(list[static_cast<std::size_t>(index)]).second;
}

void SpriteManager::ReportMissing(std::string_view what, std::string_view name) const {
    const std::string key = std::string(what) + " " + std::string(name);
    // The insert succeeds only for a new key, so a picture asked for again and again is logged
    // once. The key joins kind and name, so the same name missing as two kinds gives two lines.
    if (m_Reported.insert(key).second) LogError("no " + key + ", the placeholder stands in");
}

void SpriteManager::Describe(ComponentTypeBuilder<SpriteManager>& type) {
    // Lists bound with Json are held as raw text until ReadRecords parses them, so a new one needs
    // an entry here and a ReadList call there.
    type.Field("m_GoldSprite", &SpriteManager::m_GoldSprite)
        .Field("m_GemSprite", &SpriteManager::m_GemSprite)
        .Field("isEditor", &SpriteManager::isEditor)
        .Field("m_SkillSprites", &SpriteManager::m_SkillSprites)
        .Field("m_GunPackageBorderSprites", &SpriteManager::m_GunPackageBorderSprites)
        .Field("m_GunPackageBorder2Sprites", &SpriteManager::m_GunPackageBorder2Sprites)
        .Field("m_IngameObjectTemplates", &SpriteManager::m_IngameObjectTemplates)
        .Field("m_BulletTemplates", &SpriteManager::m_BulletTemplates)
        .Field("m_GunTemplates", &SpriteManager::m_GunTemplates)
        .Field("m_BaseGunSprites", &SpriteManager::m_BaseGunSprites)
        .Field("m_BulletSprites", &SpriteManager::m_BulletSprites)
        .Field("m_UIGunSprites", &SpriteManager::m_UIGunSprites)
        .Field("m_UIBigGunSprites", &SpriteManager::m_UIBigGunSprites)
        .Field("m_WorldEnemySprites", &SpriteManager::m_WorldEnemySprites)
        .Field("m_WorldBossSprites", &SpriteManager::m_WorldBossSprites)
        .Field("m_WorldBossNames", &SpriteManager::m_WorldBossNames)
        .Field("m_IngameGunSprites", &SpriteManager::m_IngameGunSprites)
        .Field("m_LevelBadgeSprites", &SpriteManager::m_LevelBadgeSprites)
        .Field("m_LevelsPerBadge", &SpriteManager::m_LevelsPerBadge)
        .Json("m_GunPackageSprites", &SpriteManager::m_GunPackageSpritesJson)
        .Json("m_ItemSprites", &SpriteManager::m_ItemSpritesJson)
        .Json("m_AbilityIcons", &SpriteManager::m_AbilityIconsJson)
        .Json("m_EnemySprites", &SpriteManager::m_EnemySpritesJson)
        .Json("m_PreloadEffects", &SpriteManager::m_PreloadEffectsJson);
}

}  // namespace korvanta
