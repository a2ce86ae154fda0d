#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/ability_type.h"
#include "config/item.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class ObjectTemplate;

// One gun kind's package row: its lettering picture and border colour.
struct GunPackageSpriteConfig {
    int id = 0;
    std::string packTextSprite;
    Color packTextColor = Color::White();
};

struct ItemSprite {
    Item item = Item::GOLD;
    std::string sprite;
};

struct AbilityIcon {
    AbilityType abilityType = AbilityType::DAMAGE;
    std::string sprite;
};

struct EnemySprite {
    int id = 0;
    std::string sprite;
};

// The one place where the game finds its pictures and object templates by name or id. Its
// lists are template data; Init turns them into dictionaries keyed by each asset's own name,
// and its first frame preloads the pooled effects. Pictures are picture-catalogue names
// ("guns/gun_1_1"). A sprite list item is a picture name, keyed by its file name
// ("fx/bullet_rifle" is "bullet_rifle"), or "key=picture" to key it otherwise.
//
// A name-pattern lookup (gun, base, big-gun, skill, ability pictures and the border lists)
// never fails: a rank above the last picture takes the highest rank that has one, and a
// picture that is missing altogether gives the placeholder and one log line.
class SpriteManager : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<SpriteManager>& type);
    static constexpr const char* kPlaceholder = "placeholder";

    // One pool the first frame fills: copies of a template under a pool name.
    struct EffectPreload {
        std::string templateName;
        int copies = 0;
        std::string poolName;
    };

    static SpriteManager* Instance() { return s_Instance; }

    std::string m_GoldSprite;
    std::string m_GemSprite;
    bool isEditor = false;
    std::vector<std::string> m_SkillSprites;
    std::vector<std::string> m_GunPackageBorderSprites;
    std::vector<std::string> m_GunPackageBorder2Sprites;
    std::vector<const ObjectTemplate*> m_IngameObjectTemplates;
    std::vector<const ObjectTemplate*> m_BulletTemplates;
    std::vector<const ObjectTemplate*> m_GunTemplates;
    std::vector<std::string> m_BaseGunSprites;
    std::vector<std::string> m_BulletSprites;
    std::vector<std::string> m_UIGunSprites;
    std::vector<std::string> m_UIBigGunSprites;
    std::vector<std::string> m_IngameGunSprites;
    // What each world sends, for the screens that announce it: index world - 1, and past
    // the last entry they start again from the first, as the enemy templates do.
    std::vector<std::string> m_WorldEnemySprites;
    std::vector<std::string> m_WorldBossSprites;
    std::vector<std::string> m_WorldBossNames;
    // The plates behind a piece's level number, one for every m_LevelsPerBadge levels.
    std::vector<std::string> m_LevelBadgeSprites;
    int m_LevelsPerBadge = 5;
    // Record lists as JSON text (template fields), read by Init.
    std::string m_GunPackageSpritesJson;
    std::string m_ItemSpritesJson;
    std::string m_AbilityIconsJson;
    std::string m_EnemySpritesJson;
    std::string m_PreloadEffectsJson;

    std::vector<GunPackageSpriteConfig> m_GunPackageSprites;
    std::vector<ItemSprite> m_ItemSprites;
    std::vector<AbilityIcon> m_AbilityIcons;
    std::vector<EnemySprite> m_EnemySprites;
    std::vector<EffectPreload> m_PreloadEffects;

    void OnCreated() override;
    void OnFirstFrame() override;
    ~SpriteManager() override;

    // Builds every dictionary; a bad record or a name given twice is logged and skipped.
    void Init();
    // Fills the effect pools of the preload list, unless isEditor.
    void PreloadEffects() const;

    // nullptr when missing.
    const ObjectTemplate* GetIngameObjectTemplate(std::string_view name) const;
    const ObjectTemplate* GetBulletTemplate(std::string_view name) const;
    const ObjectTemplate* GetGunTemplate(std::string_view name) const;
    const ObjectTemplate* GetEnemyTemplate(std::string_view name) const;
    const std::string* GetBulletSpriteByName(std::string_view name) const;
    const std::string* GetItemSprite(Item item) const;
    const GunPackageSpriteConfig* GetGunPackageSpriteConfig(int id) const;
    const std::string* GetGunPackageSprite(int id) const;
    const std::string* GetEnemySprite(int id) const;
    // Pure red without a row.
    Color GetGunPackageBorderColor(int id) const;

    // Name-pattern lookups: never missing (see above).
    std::string GetGunPackageBorderSprite(int rank) const;
    std::string GetGunPackageBorder2Sprite(int rank) const;
    std::string GetGunSprite(int id, int rank) const;
    std::string GetUIGunSprite(int id, int rank) const;
    std::string GetUIBigGunSprite(int rank) const;
    // The picture of the enemies or the boss that world sends, and the boss's name; "" when
    // the lists are empty.
    std::string GetWorldEnemySprite(int world, bool isBoss) const;
    std::string GetWorldBossName(int world) const;
    std::string GetBaseGunSprite(std::string_view name) const;
    std::string GetSkillSprite(std::string_view name) const;
    std::string GetAbilitySprite(AbilityType at) const;
    // The plate of a level's tier; the last plate for every level beyond the list.
    std::string GetLevelBadgeSprite(int level) const;

    // The lookups that found no picture and got the placeholder ("skill icon 9").
    const std::set<std::string, std::less<>>& MissingPictures() const { return m_Reported; }

    static void ResetForTests() { s_Instance = nullptr; }

private:
    using SpriteDic = std::map<std::string, std::string, std::less<>>;
    using TemplateDic = std::map<std::string, const ObjectTemplate*, std::less<>>;

    static SpriteDic BuildSprites(const std::vector<std::string>& list, std::string_view listName);
    static TemplateDic BuildTemplates(const std::vector<const ObjectTemplate*>& list, std::string_view listName);
    void ReadRecords();
    // The picture under name, else the placeholder and one log line.
    std::string Required(const SpriteDic& dic, const std::string& name, std::string_view what) const;
    // "gun_" + id + "_" + rank, the rank lowered to the highest one with a picture.
    std::string ByRank(const SpriteDic& dic, const std::string& prefix, int rank, std::string_view what) const;
    std::string FromList(const std::vector<std::string>& list, int rank, std::string_view what) const;
    void ReportMissing(std::string_view what, std::string_view name) const;

    TemplateDic m_IngameObjectTemplateDic;
    TemplateDic m_BulletTemplateDic;
    TemplateDic m_GunTemplateDic;
    SpriteDic m_SkillSpriteDic;
    SpriteDic m_BaseGunSpriteDic;
    SpriteDic m_BulletSpriteDic;
    SpriteDic m_UIGunSpriteDic;
    SpriteDic m_UIBigGunSpriteDic;
    SpriteDic m_IngameGunSpriteDic;
    std::map<AbilityType, std::string> m_AbilityIconDic;
    mutable std::set<std::string, std::less<>> m_Reported;

    static SpriteManager* s_Instance;
};

}  // namespace korvanta
